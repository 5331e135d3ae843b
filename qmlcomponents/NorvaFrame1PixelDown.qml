import QtQuick 2.5
import "."

// A sunken frame of one-pixel edges: dark above and left, light below and right.
NorvaFrame4Pic {
    readonly property int borderWidth: 1
    readonly property int marginsToContent: borderWidth + 1

    Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 1; color: "#1A1A1A" }
    Rectangle { anchors { left: parent.left; top: parent.top; bottom: parent.bottom } width: 1; color: "#1A1A1A" }
    Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: "#6A6A6A" }
    Rectangle { anchors { right: parent.right; top: parent.top; bottom: parent.bottom } width: 1; color: "#6A6A6A" }
}
