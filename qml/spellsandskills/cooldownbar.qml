import QtQuick 2.12

// The content of the game window's cooldown bar: the spell groups on the left, the single spells
// that cool down beside them. "bar" is the bar item that holds the controller's two lists.
Item {
    id: content

    property Item bar: null

    Rectangle {
        anchors.fill: parent
        color: "#181818"
    }
    Row {
        id: groupRow
        objectName: "spellGroupCooldownRow"
        spacing: 1
        Repeater {
            model: content.bar ? content.bar.spellGroupCooldowns : []
            delegate: CooldownIcon {
                entry: modelData
            }
        }
    }
    Row {
        objectName: "spellCooldownRow"
        x: groupRow.width + 8
        spacing: 1
        Repeater {
            model: content.bar ? content.bar.spellCooldowns : []
            delegate: CooldownIcon {
                entry: modelData
            }
        }
    }
}
