import QtQuick 2.5
import "."

// A wide frame of three-pixel edges around a dark filled area.
BorderImage {
    readonly property int borderWidth: 3

    border { left: borderWidth; top: borderWidth; right: borderWidth; bottom: borderWidth }

    Rectangle {
        anchors.fill: parent
        color: NorvaStyle.black1
        border.width: parent.borderWidth
        border.color: NorvaStyle.grey3
    }
}
