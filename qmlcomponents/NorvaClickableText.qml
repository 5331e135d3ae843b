import QtQuick 2.5
import "."

// A text whose links can be clicked; reports the clicked link. Over a link the pointer shows the
// pointing hand: the client's cursor controller installs the application's cursor, so the text
// asks it for the hand rather than setting a shape of its own.
NorvaText {
    id: clickableText

    signal clicked(string link)

    onLinkActivated: clickableText.clicked(link)
    onVisibleChanged: if (!visible) pointingHand.request(false)
    Component.onDestruction: pointingHand.request(false)

    QtObject {
        id: pointingHand

        // Whether this text holds the cursor controller's pointing-hand request; only then does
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
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        hoverEnabled: true
        cursorShape: clickableText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPositionChanged: pointingHand.request(clickableText.linkAt(mouse.x, mouse.y) !== "")
        onContainsMouseChanged: pointingHand.request(containsMouse && clickableText.linkAt(mouseX, mouseY) !== "")
    }
}
