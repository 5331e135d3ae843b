import QtQuick 2.5
import "."

// A light frame drawn over something to mark it as selected or hovered.
BorderImage {
    border { left: 2; top: 2; right: 2; bottom: 2 }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: NorvaStyle.white1
    }
}
