import QtQuick 2.5
import QtQuick.Controls 1.4
import "."

// A text that becomes checked while the pointer is on it, one at a time within its exclusive
// group; reports each change and can forward it to another item's "checked".
Item {
    id: hoverText

    property bool checked: false
    property ExclusiveGroup exclusiveGroup: null
    property var forwardTo: null
    property bool checkAutomatically: true
    property string hoverText: ""

    signal toggled(bool ContainsMouse)

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight

    onExclusiveGroupChanged: if (exclusiveGroup) exclusiveGroup.bindCheckable(hoverText)
    onCheckedChanged: if (forwardTo) forwardTo.checked = checked

    NorvaText {
        id: label
        anchors.fill: parent
        text: hoverText.hoverText
        styleType: hoverText.checked ? "White" : "Dialog"
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onContainsMouseChanged: {
            if (hoverText.checkAutomatically && containsMouse)
                hoverText.checked = true
            hoverText.toggled(containsMouse)
        }
    }
}
