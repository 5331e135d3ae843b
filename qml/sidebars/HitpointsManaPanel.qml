import QtQuick 2.12
import Norva.Components 1.0

// The player's hit points and mana as two bars with their values. Hidden while the client option
// "statusPanelEnabled" is off; a right click asks for the panel's context menu.
NorvaSidebarPanel {
    id: hitpointsManaPanel
    objectName: "hitpointsManaPanel"

    readonly property int currentHitpoints: panelController ? panelController.currentHitpoints : 0
    readonly property int maxHitpoints: panelController ? panelController.maxHitpoints : 0
    readonly property int currentMana: panelController ? panelController.currentMana : 0
    readonly property int maxMana: panelController ? panelController.maxMana : 0

    function fraction(current, maximum) {
        return maximum > 0 ? Math.max(0, Math.min(1, current / maximum)) : 0
    }

    visible: panelController ? panelController.visible : true
    width: 172
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    onClicked: if (mouse.button === Qt.RightButton && panelController) panelController.requestContextMenu()

    content: Column {
        width: hitpointsManaPanel.width
        spacing: 2

        Repeater {
            model: [
                { name: "hitpoints", colour: "#c83232", current: hitpointsManaPanel.currentHitpoints,
                  maximum: hitpointsManaPanel.maxHitpoints },
                { name: "mana", colour: "#3250c8", current: hitpointsManaPanel.currentMana,
                  maximum: hitpointsManaPanel.maxMana }
            ]
            delegate: Item {
                width: parent.width
                height: 14

                Rectangle {
                    anchors.fill: parent
                    color: "#202020"
                    border.color: "#505050"
                }
                Rectangle {
                    objectName: modelData.name + "Bar"
                    x: 1
                    y: 1
                    height: parent.height - 2
                    width: (parent.width - 2) * hitpointsManaPanel.fraction(modelData.current, modelData.maximum)
                    color: modelData.colour
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: modelData.name + "Text"
                    anchors.centerIn: parent
                    color: "#f0f0f0"
                    font.pixelSize: 10
                    text: modelData.current + " / " + modelData.maximum
                }
            }
        }
    }
}
