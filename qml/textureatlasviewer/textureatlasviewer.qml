import QtQuick 2.12
import QtQuick.Window 2.12
import QtQuick.Controls 1.4
import Qt.labs.settings 1.0
import com.orlwick.qmlcomponents 1.0

// Shows the scene graph's texture atlas at a zoom chosen with the mouse wheel.
Window {
    id: rootElement

    property var zoomFactors: [0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.8, 0.9, 1, 1.25, 1.5, 2, 3, 4, 5, 10]
    property int currentZoomFactorIndex: 8
    property real zoomFactor: zoomFactors[currentZoomFactorIndex]

    title: "Texture Atlas Viewer"
    color: "grey"
    visible: true
    x: 50
    y: 50
    width: 600
    height: 400

    Settings {
        category: "TextureAtlasViewer"
    }

    ScrollView {
        anchors.fill: parent

        Flickable {
            anchors.fill: parent
            contentWidth: textureAtlasWrapper.width
            contentHeight: textureAtlasWrapper.height

            Rectangle {
                id: textureAtlasWrapper
                objectName: "textureAtlasWrapper"
                color: "grey"
                border.color: "black"
                border.width: 1
                width: textureAtlasViewer.width + 2
                height: textureAtlasViewer.height + 2

                TextureAtlasViewer {
                    id: textureAtlasViewer
                    objectName: "textureAtlasViewer"
                    x: 1
                    y: 1
                    width: atlasWidth * rootElement.zoomFactor
                    height: atlasHeight * rootElement.zoomFactor
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        propagateComposedEvents: true
        onWheel: {
            if (wheel.angleDelta.y > 0) {
                currentZoomFactorIndex = Math.min(currentZoomFactorIndex + 1, zoomFactors.length - 1)
            } else if (wheel.angleDelta.y < 0) {
                currentZoomFactorIndex = Math.max(currentZoomFactorIndex - 1, 0)
            }
        }
    }
}
