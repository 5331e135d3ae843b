import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// One battle list: a row per creature of the controller's sorted and filtered model with its
// name, hit points and frame colours, a row of filter buttons the player can hide, and a button
// for the configuration menu. A row reports hovering, clicks and target picks by creature id; the
// controller ("widgetController") turns them into game actions.
NorvaSidebarWidget {
    id: battleListWidget
    objectName: "battleListWidget"

    readonly property QtObject controller: widgetController
    readonly property int rowHeight: 22
    // Bumped on every options change, so the filter buttons read their state anew.
    property int optionsRevision: 0
    // The creature of the row under the pointer, 0 for none.
    property int hoveredCreatureId: 0

    function setHoveredCreature(creatureId) {
        if (hoveredCreatureId === creatureId)
            return
        hoveredCreatureId = creatureId
        currentlyHoveredCreatureChanged(creatureId)
    }

    signal currentlyHoveredCreatureChanged(int creatureId)
    signal creatureClicked(int creatureId, int mouseButton, int keyboardModifiers)
    signal creatureTargetSelected(int creatureId)

    caption: {
        if (controller && controller.name !== "")
            return controller.name
        return controller && controller.isPartyView ? qsTrId("battlelist_party_caption")
                                                    : qsTrId("battlelist_caption")
    }
    width: 172
    // Beside other widgets the list keeps its filter buttons and three rows of creatures in sight,
    // and opens with room for five.
    minContentHeight: filterFlow.height + 3 * (rowHeight + 1) + 5
    maxContentHeight: 10000
    initialContentHeight: filterFlow.height + 5 * (rowHeight + 1) + 5
    // Maximized, the list shows its filters and every creature in view, and follows them.
    growsWithContentWhenMaximized: true
    maximizedContentHeight: Math.max(minContentHeight, filterFlow.height + creatureColumn.height + 6)

    Connections {
        target: battleListWidget.controller
        ignoreUnknownSignals: true
        function onOptionsChanged() { battleListWidget.optionsRevision += 1 }
    }

    customButtonContainerData: [
        MouseArea {
            objectName: "filterButtonsToggle"
            width: 14
            height: 14
            onClicked: if (battleListWidget.controller) battleListWidget.controller.onFilterButtonsVisibleClicked()
            Rectangle { anchors.fill: parent; color: "#404060"; border.color: "#8080a0" }
            Text { anchors.centerIn: parent; color: "#f0f0f0"; font.pixelSize: 9; text: "F" }
        },
        MouseArea {
            objectName: "configureButton"
            width: 14
            height: 14
            onClicked: if (battleListWidget.controller) battleListWidget.controller.onShowConfigurationMenu()
            Rectangle { anchors.fill: parent; color: "#404060"; border.color: "#8080a0" }
            Text { anchors.centerIn: parent; color: "#f0f0f0"; font.pixelSize: 9; text: "*" }
        }
    ]

    content: Item {
        width: battleListWidget.width
        height: Math.max(battleListWidget.minContentHeight, creatureColumn.height + filterFlow.height + 6)

        Flow {
            id: filterFlow
            objectName: "filterButtons"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 2
            spacing: 2
            visible: battleListWidget.controller ? battleListWidget.controller.filterButtonsVisible : false
            height: visible ? implicitHeight : 0

            Repeater {
                model: [
                    { key: 0, text: "battlelist_filter_hide_players" },
                    { key: 5, text: "battlelist_filter_hide_npcs" },
                    { key: 6, text: "battlelist_filter_hide_monsters" },
                    { key: 7, text: "battlelist_filter_hide_non_skulled_players" },
                    { key: 8, text: "battlelist_filter_hide_party_members" },
                    { key: 9, text: "battlelist_filter_hide_player_summons" },
                    { key: 10, text: "battlelist_filter_hide_members_of_own_guild" },
                    { key: 1, text: "battlelist_filter_hide_knights" },
                    { key: 2, text: "battlelist_filter_hide_paladins" },
                    { key: 3, text: "battlelist_filter_hide_druids" },
                    { key: 4, text: "battlelist_filter_hide_sorcerers" }
                ]
                delegate: MouseArea {
                    objectName: "filterButton_" + modelData.key
                    readonly property bool active: battleListWidget.optionsRevision >= 0 && battleListWidget.controller
                                                   ? battleListWidget.controller.isFilterActive(modelData.key) : false
                    width: filterText.width + 6
                    height: 14
                    onClicked: if (battleListWidget.controller) battleListWidget.controller.toggleFilter(modelData.key)
                    Rectangle {
                        anchors.fill: parent
                        color: parent.active ? "#705030" : "#303030"
                        border.color: "#606060"
                    }
                    Text {
                        id: filterText
                        anchors.centerIn: parent
                        color: "#f0f0f0"
                        font.pixelSize: 8
                        text: qsTrId(modelData.text)
                    }
                }
            }
        }

        Column {
            id: creatureColumn
            objectName: "creatureColumn"
            anchors.top: filterFlow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 2
            spacing: 1

            Repeater {
                objectName: "creatureRepeater"
                model: battleListWidget.controller ? battleListWidget.controller.battleListModel : null
                delegate: Item {
                    objectName: "creatureRow_" + index
                    readonly property int rowCreatureId: creatureID
                    readonly property string rowCreatureName: creatureName
                    width: creatureColumn.width
                    height: battleListWidget.rowHeight

                    Rectangle {
                        anchors.fill: parent
                        color: isTemporarySelected ? "#505050" : "#282828"
                        border.width: frameColorsOuterToInner.length > 0 ? 1 : 0
                        border.color: frameColorsOuterToInner.length > 0 ? frameColorsOuterToInner[0] : "transparent"
                    }
                    Text {
                        objectName: "creatureName_" + index
                        x: 4
                        y: 1
                        width: parent.width - 8
                        elide: Text.ElideRight
                        color: "#f0f0f0"
                        font.pixelSize: 10
                        text: creatureName
                    }
                    Rectangle {
                        x: 4
                        y: parent.height - 7
                        width: parent.width - 8
                        height: 4
                        color: "#000000"
                        Rectangle {
                            width: parent.width * Math.max(0, Math.min(1, healthProgressbarPercent))
                            height: parent.height
                            color: healthProgressbarColor
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                        onEntered: battleListWidget.setHoveredCreature(parent.rowCreatureId)
                        // The next row's enter may come first: only the hovered row's exit clears.
                        onExited: if (battleListWidget.hoveredCreatureId === parent.rowCreatureId)
                                      battleListWidget.setHoveredCreature(0)
                        onClicked: battleListWidget.creatureClicked(parent.rowCreatureId, mouse.button, mouse.modifiers)
                    }
                    // While the player chooses a target, a release over the row chooses its creature.
                    NorvaTargetSelection {
                        objectName: "creatureTargetSelection_" + parent.rowCreatureId
                        anchors.fill: parent
                        onTargetSelected: battleListWidget.creatureTargetSelected(parent.rowCreatureId)
                    }
                }
            }
        }
    }
}
