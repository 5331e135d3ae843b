import QtQuick 2.5
import "."

// A whole text that acts as a link: underlined while hovered, reports a click. While hovered the
// pointer shows the pointing hand: the client's cursor controller installs the application's
// cursor, so the link asks it for the hand rather than setting a shape of its own.
NorvaText {
    id: link

    signal linkClicked()

    font.underline: linkMouse.containsMouse
    color: NorvaStyle.blue1
    onVisibleChanged: if (!visible) pointingHand.request(false)
    Component.onDestruction: pointingHand.request(false)

    QtObject {
        id: pointingHand

        // Whether this link holds the cursor controller's pointing-hand request; only then does
        // it take the request back, so that it never clears another item's.
        property bool requested: false

        function request(wanted) {
            if (wanted === requested)
                return
            requested = wanted
            if (typeof norvaMouseCursorController !== "undefined" && norvaMouseCursorController)
                norvaMouseCursorController.setPointingHand(wanted)
        }
    }

    MouseArea {
        id: linkMouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onContainsMouseChanged: pointingHand.request(containsMouse)
        onClicked: link.linkClicked()
    }
}
