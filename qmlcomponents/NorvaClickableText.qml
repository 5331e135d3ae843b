import QtQuick 2.5
import "."

// A text whose links can be clicked; reports the clicked link.
NorvaText {
    id: clickableText

    signal clicked(string link)

    onLinkActivated: clickableText.clicked(link)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: clickableText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
