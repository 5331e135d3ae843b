import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0
import QtGraphicalEffects 1.12

// One battle list: a row per creature of the controller's sorted and filtered model with its
// outfit, name, hit points (and a party member's mana), status icons and frame colours, a row of
// filter buttons the player can hide, and a button for the configuration menu. A row's tooltip
// names the creature, a player's vocation and its distance. A row reports hovering, clicks and
// target picks by creature id; the controller ("widgetController") turns them into game actions.
NorvaSidebarWidget {
    id: battleListWidget
    objectName: "battleListWidget"

    readonly property QtObject controller: widgetController
    readonly property QtObject listModel: controller ? controller.battleListModel : null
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

    // The filters stay on top; the rows below them scroll, with a scroll bar and the wheel, in the
    // height the column leaves the widget, so a list squeezed by its neighbours keeps every row in reach.
    content: Item {
        width: battleListWidget.width
        height: parent ? parent.height : 0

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
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        color: "#f0f0f0"
                        font.pixelSize: 8
                        text: qsTrId(modelData.text)
                    }
                }
            }
        }

        // A list without rows says why: nobody in sight, or its filters hide everyone.
        Text {
            objectName: "emptyListText"
            anchors.top: filterFlow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 6
            readonly property QtObject listModel: battleListWidget.controller ? battleListWidget.controller.battleListModel
                                                                             : null
            text: listModel ? listModel.emptyText : ""
            visible: text !== ""
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            color: "#c0c0c0"
            font.pixelSize: 10
        }

        NorvaScrollView {
            id: creatureScrollView
            objectName: "creatureScrollView"
            anchors.top: filterFlow.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 2

            Flickable {
                id: creatureFlickable
                objectName: "creatureFlickable"
                contentWidth: width
                contentHeight: creatureColumn.height

                function scrollTo(position) {
                    contentY = Math.max(0, Math.min(contentHeight - height, position))
                }

                // The wheel over the rows moves them row by row; at either end the turn passes on,
                // to a column that scrolls.
                MouseArea {
                    objectName: "creatureWheelArea"
                    width: creatureFlickable.width
                    height: Math.max(creatureFlickable.height, creatureColumn.height)
                    acceptedButtons: Qt.NoButton
                    onWheel: {
                        var before = creatureFlickable.contentY
                        var steps = wheel.angleDelta.y / 120
                        creatureFlickable.scrollTo(before - steps * (battleListWidget.rowHeight + creatureColumn.spacing))
                        wheel.accepted = creatureFlickable.contentY !== before
                    }
                }

                Column {
                    id: creatureColumn
                    objectName: "creatureColumn"
                    width: creatureFlickable.width
                    spacing: 1

                    Repeater {
                        objectName: "creatureRepeater"
                        model: battleListWidget.controller ? battleListWidget.controller.battleListModel : null
                        delegate: Item {
                            id: creatureRow
                            objectName: "creatureRow_" + index
                            readonly property int rowIndex: index
                            readonly property int rowCreatureId: creatureID
                            readonly property string rowCreatureName: creatureName
                            // The frames around the row, outermost first, one pixel each.
                            readonly property int frameCount: frameColorsOuterToInner.length
                            // A party member beyond the distance that shares experience is dimmed.
                            readonly property bool outOfSharedExperience: showMana && !isInSharedXPDistance
                            // A party member the party view lists from beyond the map's view: its
                            // look fades and its name greys; the tooltip says why.
                            readonly property bool outOfView: !isInViewport
                            readonly property var shownStatusIcons: statusIcons.filter(function(source) { return source !== "" })
                            width: creatureColumn.width
                            height: battleListWidget.rowHeight

                            Rectangle {
                                anchors.fill: parent
                                color: isTemporarySelected ? "#505050" : "#282828"
                            }
                            Repeater {
                                model: frameColorsOuterToInner
                                Rectangle {
                                    objectName: "creatureFrame_" + creatureRow.rowIndex + "_" + index
                                    anchors.fill: parent
                                    anchors.margins: index
                                    color: "transparent"
                                    border.width: 1
                                    border.color: modelData
                                }
                            }
                            Item {
                                id: rowInner
                                anchors.fill: parent
                                anchors.margins: creatureRow.frameCount
                                opacity: creatureRow.outOfSharedExperience ? 0.5 : 1.0

                                AppearanceInstanceRenderer {
                                    id: creatureOutfit
                                    objectName: "creatureOutfit_" + index
                                    x: 1
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 20
                                    height: 20
                                    clip: true
                                    center: true
                                    shrinkToFit: true
                                    visible: creatureOutfitId !== 0
                                    opacity: creatureRow.outOfView ? 0.4 : 1.0
                                    appearanceInstances: [
                                        OutfitAppearanceInstance {
                                            typeid: creatureOutfitId
                                            headColor: creatureHeadColor
                                            torsoColor: creatureTorsoColor
                                            legsColor: creatureLegsColor
                                            detailColor: creatureDetailColor
                                            firstAddOn: creatureFirstAddOn
                                            secondAddOn: creatureSecondAddOn
                                            // The renderer draws a changed look only when asked to create it anew.
                                            onTypeidChanged: creatureOutfit.refreshAppearanceInstances()
                                            onOutfitConfigurationChanged: creatureOutfit.refreshAppearanceInstances()
                                        }
                                    ]
                                }
                                Text {
                                    id: nameText
                                    objectName: "creatureName_" + index
                                    x: creatureOutfit.x + creatureOutfit.width + 2
                                    y: 0
                                    width: iconRow.x - x - 1
                                    elide: Text.ElideRight
                                    textFormat: Text.PlainText
                                    color: creatureRow.outOfView ? "#909090" : "#f0f0f0"
                                    font.pixelSize: 10
                                    font.italic: creatureRow.outOfView
                                    text: creatureName
                                }
                                // The fiendish mark: the name glows as on the map.
                                Loader {
                                    objectName: "creatureFiendishMark_" + index
                                    x: nameText.x
                                    y: nameText.y
                                    width: nameText.width
                                    height: nameText.height
                                    active: isFiendishMonster
                                    sourceComponent: Glow {
                                        source: nameText
                                        cached: true
                                        radius: NorvaStyle.fiendishMonsterGlowRadius
                                        samples: NorvaStyle.fiendishMonsterGlowSamples
                                        spread: NorvaStyle.fiendishMonsterGlowSpread
                                        color: NorvaStyle.fiendishMonsterGlowColor
                                    }
                                }
                                // Skull, party, guild and summon marks and the creature's own icons, as on the map.
                                Row {
                                    id: iconRow
                                    objectName: "creatureStatusIcons_" + index
                                    anchors.right: parent.right
                                    anchors.rightMargin: 1
                                    y: 1
                                    spacing: 1
                                    Repeater {
                                        model: creatureRow.shownStatusIcons
                                        Image {
                                            objectName: "creatureStatusIcon"
                                            smooth: false
                                            source: modelData
                                        }
                                    }
                                }
                                Rectangle {
                                    objectName: "creatureHealthBar_" + index
                                    x: nameText.x
                                    y: showMana ? parent.height - 8 : parent.height - 5
                                    width: parent.width - x - 2
                                    height: 4
                                    color: "#000000"
                                    Rectangle {
                                        width: parent.width * Math.max(0, Math.min(1, healthProgressbarPercent))
                                        height: parent.height
                                        color: healthProgressbarColor
                                    }
                                }
                                Rectangle {
                                    objectName: "creatureManaBar_" + index
                                    visible: showMana
                                    x: nameText.x
                                    y: parent.height - 4
                                    width: parent.width - x - 2
                                    height: 3
                                    color: "#000000"
                                    Rectangle {
                                        width: parent.width * Math.max(0, Math.min(1, manaProgressbarPercent))
                                        height: parent.height
                                        color: "blue"
                                    }
                                }
                            }
                            // The tutorial points at this creature.
                            Rectangle {
                                objectName: "creatureTutorialMarker_" + index
                                anchors.fill: parent
                                visible: tutorialMarkerID !== NorvaStyle.noTutorialMarker
                                color: "transparent"
                                border.color: "#ffd040"
                                border.width: 2
                                // The tutorial's hints find the row by its marker's id.
                                NorvaTutorialMarker {
                                    anchors.fill: parent
                                    markerID: tutorialMarkerID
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
                                // Inside the row's area, which keeps its hover while the tooltip's is on.
                                Tooltip {
                                    objectName: "creatureTooltip_" + creatureRow.rowIndex
                                    anchors.fill: parent
                                    text: battleListWidget.listModel
                                          ? battleListWidget.listModel.rowTooltip(creatureName, playerVocation,
                                                                                  distanceToPlayer, isInViewport)
                                          : ""
                                }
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
    }
}
