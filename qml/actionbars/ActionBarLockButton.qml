import QtQuick 2.12
import Norva.Components 1.0

// The lock switch of one side's action bars, drawn as a padlock: closed while the side is locked
// (its buttons then keep their contents against drags), open otherwise. A click asks the side's
// manager to flip the side's lock option; the picture follows the option, not the click.
Item {
    id: lockButton

    // The side's action bar manager (TActionBarManager), set by the side that shows the button.
    property var manager: null
    readonly property bool locked: manager !== null && manager.locked

    objectName: "actionBarLockButton"
    width: NorvaStyle.actionBarLockButtonWidth
    height: NorvaStyle.actionBarLockButtonHeight

    // The shackle: lowered into the body when locked, raised and shifted aside when open.
    Rectangle {
        objectName: "actionBarLockShackle"
        x: lockButton.locked ? 2 : 4
        y: lockButton.locked ? 2 : 0
        width: lockButton.width - 4
        height: 8
        radius: 3
        color: "transparent"
        border.width: 2
        border.color: mouseArea.containsMouse ? "#e0e0e0" : "#b0b0b0"
    }

    Rectangle {
        objectName: "actionBarLockBody"
        x: 0
        y: 7
        width: lockButton.width
        height: lockButton.height - 7
        radius: 1
        color: lockButton.locked ? "#c89b3c" : "#808080"
        border.color: "#202020"
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            if (lockButton.manager !== null)
                lockButton.manager.onLockButtonClicked()
        }
    }
}
