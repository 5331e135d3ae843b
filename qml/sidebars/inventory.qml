import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The equipment slots with soul points and capacity beside them, and the tactics buttons: combat
// mode, chase mode, secure mode and PvP mode. A slot reports clicks, drags and drops by its id;
// the controller turns them into game actions.
NorvaSidebarPanel {
    id: inventoryPanel
    objectName: "inventoryPanel"

    // The slot models by slot id (0 to 11), set by the controller.
    property var inventoryContainerSlotsModel: []
    readonly property var controller: panelController
    readonly property bool minimized: controller ? controller.inventoryMinimized : false

    signal slotClicked(int slotId, int mouseButton, int keyboardModifiers)
    signal slotEntered(int slotId)
    signal slotExited(int slotId)
    signal slotStartDrag(int slotId, QtObject sourceItem)
    signal slotDragDropped(int slotId)
    signal slotTargetSelected(int slotId)
    signal stopClicked()

    width: 172

    content: Column {
        width: inventoryPanel.width
        spacing: 2

        Grid {
            objectName: "slotGrid"
            visible: !inventoryPanel.minimized
            columns: 4
            spacing: 2

            Repeater {
                model: inventoryPanel.inventoryContainerSlotsModel.slice(1)
                delegate: Rectangle {
                    objectName: "slot_" + modelData.slotID
                    readonly property int slotId: modelData.slotID
                    readonly property bool hasObject: modelData.objectID > 0
                    width: 40
                    height: 40
                    color: "#303030"
                    border.color: "#606060"

                    Image {
                        anchors.fill: parent
                        source: parent.hasObject ? "" : modelData.backgroundImage
                    }
                    // The object in the slot, drawn as the other object views draw it.
                    SingleObjecAppearanceInstanceRenderer {
                        objectName: "slotObject_" + modelData.slotID
                        anchors.centerIn: parent
                        width: 32
                        height: 32
                        visible: parent.hasObject
                        typeid: parent.hasObject ? modelData.objectID : 0
                        cumulativeCount: Math.max(1, Math.min(modelData.objectCount, 255))
                        liquidType: modelData.liquidType
                        hookDirection: modelData.hookDirection
                    }
                    // The renderers' text: a pile's size or the objects in a container.
                    Text {
                        textFormat: Text.PlainText
                        objectName: "slotText_" + modelData.slotID
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 1
                        color: "#f0f0f0"
                        font.pixelSize: 9
                        text: modelData.text
                    }
                    // The tutorial points at this slot.
                    Rectangle {
                        objectName: "slotTutorialMarker_" + modelData.slotID
                        anchors.fill: parent
                        visible: modelData.tutorialMarkerID !== 0
                        color: "transparent"
                        border.color: "#ffd040"
                        border.width: 2
                        // The tutorial's hints find the slot by its marker's id.
                        NorvaTutorialMarker {
                            anchors.fill: parent
                            markerID: modelData.tutorialMarkerID
                        }
                    }
                    // Objects dragged inside the game window land here.
                    DropArea {
                        anchors.fill: parent
                        enabled: modelData.acceptsDrop
                        keys: ["application/x-move-norva-object"]
                        onDropped: inventoryPanel.slotDragDropped(parent.slotId)
                    }
                    // While the player chooses a target, a release over the slot chooses it.
                    NorvaTargetSelection {
                        objectName: "slotTargetSelection_" + parent.slotId
                        anchors.fill: parent
                        onTargetSelected: inventoryPanel.slotTargetSelected(parent.slotId)
                    }
                    MouseArea {
                        id: slotMouseArea
                        property point pressPosition
                        property bool dragStarted: false
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                        onPressed: {
                            pressPosition = Qt.point(mouse.x, mouse.y)
                            dragStarted = false
                        }
                        // A drag starts once a held left button has moved a few pixels.
                        onPositionChanged: {
                            if (!dragStarted && (pressedButtons & Qt.LeftButton) && parent.hasObject
                                    && modelData.isUpdatable
                                    && Math.abs(mouse.x - pressPosition.x) + Math.abs(mouse.y - pressPosition.y) > 4) {
                                dragStarted = true
                                inventoryPanel.slotStartDrag(parent.slotId, slotMouseArea)
                            }
                        }
                        onClicked: {
                            if (!dragStarted)
                                inventoryPanel.slotClicked(parent.slotId, mouse.button, mouse.modifiers)
                        }
                        onEntered: inventoryPanel.slotEntered(parent.slotId)
                        onExited: inventoryPanel.slotExited(parent.slotId)

                        // A loot container names the categories it collects, one per line.
                        Tooltip {
                            anchors.fill: parent
                            useRichText: true
                            text: modelData.lootContainerTooltip
                        }
                    }
                }
            }
        }
        Row {
            spacing: 6
            Text {
                textFormat: Text.PlainText
                objectName: "soulText"
                color: "#f0f0f0"
                font.pixelSize: 10
                text: qsTrId("inventory_soul") + " " + (inventoryPanel.controller ? inventoryPanel.controller.soulpoints : 0)
            }
            Text {
                textFormat: Text.PlainText
                objectName: "capacityText"
                // Red when nothing more can be carried, green while a boost raises the capacity.
                color: !inventoryPanel.controller ? "#f0f0f0"
                       : inventoryPanel.controller.hasZeroCapacity ? "#f05050"
                       : inventoryPanel.controller.hasCapacityBoost ? "#60d060" : "#f0f0f0"
                font.pixelSize: 10
                text: qsTrId("inventory_capacity") + " " + (inventoryPanel.controller ? inventoryPanel.controller.capacity : 0)

                Lenshelp {
                    objectName: "capacityLenshelp"
                    anchors.fill: parent
                    caption: qsTrId("inventory_capacity_lenshelp_caption")
                    content: qsTrId("inventory_capacity_lenshelp")
                }
            }
        }
        // The player's current states: conditions, resting area, marks and hunger.
        PlayerStateIcons {
            objectName: "playerStates"
            height: 9
            states: inventoryPanel.controller ? inventoryPanel.controller.playerStates : []
        }
        Row {
            spacing: 2
            Repeater {
                model: [
                    { name: "offensive", request: "onCombatModeOffensiveRequested", property: "combatOffensive" },
                    { name: "balanced", request: "onCombatModeBalancedRequested", property: "combatBalanced" },
                    { name: "defensive", request: "onCombatModeDefensiveRequested", property: "combatDefensive" }
                ]
                delegate: NorvaButton {
                    objectName: "combat_" + modelData.name
                    width: Math.max(24, textFitWidth)
                    height: 20
                    text: modelData.name.charAt(0).toUpperCase()
                    useButtonShouldBeChecked: true
                    buttonShouldBeChecked: inventoryPanel.controller ? inventoryPanel.controller[modelData.property] : false
                    onClicked: if (inventoryPanel.controller) inventoryPanel.controller[modelData.request]()
                }
            }
            NorvaButton {
                objectName: "chaseButton"
                width: Math.max(24, textFitWidth)
                height: 20
                text: "C"
                useButtonShouldBeChecked: true
                buttonShouldBeChecked: inventoryPanel.controller ? inventoryPanel.controller.chaseEnabled : false
                onClicked: if (inventoryPanel.controller) inventoryPanel.controller.onToggleChaseMode()
            }
            NorvaButton {
                objectName: "secureButton"
                width: Math.max(24, textFitWidth)
                height: 20
                text: "S"
                useButtonShouldBeChecked: true
                buttonShouldBeChecked: inventoryPanel.controller ? inventoryPanel.controller.secureModeEnabled : false
                onClicked: if (inventoryPanel.controller)
                               inventoryPanel.controller.onSecureModeEnabledRequested(!inventoryPanel.controller.secureModeEnabled)
            }
            NorvaButton {
                objectName: "stopButton"
                width: Math.max(30, textFitWidth)
                height: 20
                text: qsTrId("inventory_stop")
                onClicked: inventoryPanel.stopClicked()
            }
        }
        // The PvP modes, from the most peaceful to the most hostile; the server says whether the
        // player may choose among them.
        Row {
            spacing: 2
            Repeater {
                model: [
                    { name: "dove", label: "D", request: "onPvPModeDoveRequested", property: "pvpModeDove" },
                    { name: "whiteHand", label: "W", request: "onPvPModeWhiteHandRequested", property: "pvpModeWhiteHand" },
                    { name: "yellowHand", label: "Y", request: "onPvPModeYellowHandRequested", property: "pvpModeYellowHand" },
                    { name: "redFist", label: "R", request: "onPvPModeRedFistRequested", property: "pvpModeRedFist" }
                ]
                delegate: NorvaButton {
                    objectName: "pvp_" + modelData.name
                    width: Math.max(24, textFitWidth)
                    height: 20
                    text: modelData.label
                    enabled: inventoryPanel.controller ? inventoryPanel.controller.exportModeButtonEnable : false
                    useButtonShouldBeChecked: true
                    buttonShouldBeChecked: inventoryPanel.controller ? inventoryPanel.controller[modelData.property] : false
                    onClicked: if (inventoryPanel.controller) inventoryPanel.controller[modelData.request]()
                }
            }
        }
        Row {
            spacing: 2
            NorvaButton {
                objectName: "blessingsButton"
                width: Math.max(100, textFitWidth)
                height: 20
                text: qsTrId("inventory_blessings")
                tooltipText: inventoryPanel.controller ? inventoryPanel.controller.blessings : ""
                color: inventoryPanel.controller ? inventoryPanel.controller.blessingButtonColor : ""
                onClicked: if (inventoryPanel.controller) inventoryPanel.controller.onBlessingsButtonClicked()
            }
            // Opens the store inbox that lies in slot 11; shows the slot's own picture.
            Rectangle {
                objectName: "storeInboxButton"
                width: 24
                height: 20
                color: storeInboxMouseArea.pressed ? "#202020" : "#303030"
                border.color: storeInboxMouseArea.containsMouse ? "#c0c0c0" : "#606060"

                Image {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    sourceSize: Qt.size(16, 16)
                    source: "/images/inventory-store-inbox.png"
                }
                MouseArea {
                    id: storeInboxMouseArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: if (inventoryPanel.controller) inventoryPanel.controller.onStoreInboxButtonClicked()
                }
            }
        }
    }
}
