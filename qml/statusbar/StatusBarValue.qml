import QtQuick 2.12

// One value of the status bar as a bar with "current / maximum" on it.
Item {
    id: value

    property int current: 0
    property int maximum: 0
    // 0 to 1.
    property real fraction: 0
    property color barColor: "#b42828"
    property int textPixelSize: 10

    Rectangle {
        anchors.fill: parent
        color: "#181818"
        border.color: "#505050"
    }
    Rectangle {
        objectName: "fill"
        x: 1
        y: 1
        height: parent.height - 2
        width: Math.max(0, (parent.width - 2) * value.fraction)
        color: value.barColor
    }
    Text {
        textFormat: Text.PlainText
        objectName: "valueText"
        anchors.centerIn: parent
        color: "#f0f0f0"
        font.pixelSize: value.textPixelSize
        text: value.current + " / " + value.maximum
    }
}
