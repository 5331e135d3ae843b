import QtQuick 2.12
import QtQuick.Layouts 1.1
import "."

// One text over the game view: a speech bubble, a non-player character's text or a screen
// message. The overlay places it at the controller's position; the template reports the size its
// text took back to the controller.
RowLayout {
    id: root

    property QtObject controller: null
    property string text: root.controller !== null ? root.controller.text : ""
    property color color: root.controller !== null ? root.controller.textColor : "#ffffff"
    property color styleColor: root.controller !== null ? root.controller.styleColor : "#000000"
    property bool isHtmlText: root.controller !== null ? root.controller.isHtmlText : false
    property bool showBoundingRect: root.controller !== null ? root.controller.showBoundingRect : false
    property bool isVisible: root.controller !== null ? root.controller.isVisible : false
    property point textPosition: root.controller !== null ? root.controller.position : Qt.point(0, 0)
    property int maximumWidth: root.controller !== null ? root.controller.maximumWidth : 0

    visible: root.isVisible

    onTextPositionChanged: {
        if (root.x !== root.textPosition.x)
            root.x = root.textPosition.x
        if (root.y !== root.textPosition.y)
            root.y = root.textPosition.y
    }

    function setContentSizeInController() {
        if (root.controller !== null)
            root.controller.calculatedSize = Qt.size(talkbox.width, talkbox.height)
    }

    NorvaText {
        id: talkbox
        objectName: "talkbox"

        visible: true
        style: Text.Outline
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        width: implicitWidth
        Layout.maximumWidth: root.maximumWidth
        color: root.color
        styleColor: root.styleColor
        text: root.text
        textFormat: root.isHtmlText ? Text.RichText : Text.PlainText

        onWidthChanged: root.setContentSizeInController()
        onHeightChanged: root.setContentSizeInController()

        Loader {
            id: debugBoundingRect
            objectName: "debugBoundingRect"

            anchors.fill: parent
            sourceComponent: root.showBoundingRect ? debugBoundingRectComponent : null
        }
    }

    Component {
        id: debugBoundingRectComponent

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            Component.onCompleted: border.color = Qt.binding(function() { return talkbox.color })
        }
    }
}
