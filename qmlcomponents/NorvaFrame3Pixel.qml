import QtQuick 2.5
import "."

// A wide frame of three-pixel edges and corners, empty inside.
NorvaFrame8Pic {
    readonly property int borderWidth: 3

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: parent.borderWidth
        border.color: NorvaStyle.grey3
    }
}
