import QtQuick 2.5
import "."

// The row of spell group cooldowns with the single spells' cooldowns beside it. Each entry is an
// object with "icon" and "progress" (0 to 1 of the cooldown that is left).
Item {
    id: cooldownBar

    property var spellGroupCooldowns: []
    property var spellCooldowns: []

    implicitHeight: 22

    Row {
        anchors.fill: parent
        spacing: 1
        Repeater {
            model: cooldownBar.spellGroupCooldowns.concat(cooldownBar.spellCooldowns)
            delegate: Item {
                width: 20
                height: 20
                Image {
                    anchors.fill: parent
                    source: modelData.icon !== undefined ? modelData.icon : ""
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: parent.height * Math.max(0, Math.min(1, modelData.progress !== undefined ? modelData.progress : 0))
                    color: NorvaStyle.black2
                    opacity: 0.6
                }
            }
        }
    }
}
