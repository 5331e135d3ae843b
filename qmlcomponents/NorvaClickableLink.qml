import QtQuick 2.5
import "."

// A whole text that acts as a link: underlined while hovered, reports a click.
NorvaText {
    id: link

    signal linkClicked()

    font.underline: linkMouse.containsMouse
    color: NorvaStyle.blue1

    MouseArea {
        id: linkMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.linkClicked()
    }
}
