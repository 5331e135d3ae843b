import QtQuick 2.12
import QtGraphicalEffects 1.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The bestiary tab: the classification tiles, the races of a classification or of a search, and
// the page of one race with its figures, element bars, loot, bonus effect and tracking. The
// controller decides everything; the view shows its lists and forwards the player's choices.
Item {
    id: monstersTab
    objectName: "cyclopediaMonstersTab"

    property QtObject controller: null
    readonly property int dialogState: controller ? controller.dialogState : 0

    Row {
        id: searchRow
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: NorvaStyle.marginNarrow
        spacing: NorvaStyle.marginNarrow

        NorvaTextField {
            id: searchField
            objectName: "monsterSearchField"
            width: 180
            placeholderText: qsTrId("monsters_search_placeholder")
            onAccepted: {
                if (monstersTab.controller)
                    monstersTab.controller.requestMonsterSearch(text)
            }
        }
        NorvaButton {
            objectName: "monsterSearchButton"
            text: qsTrId("monsters_search")
            width: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
            onClicked: {
                if (monstersTab.controller)
                    monstersTab.controller.requestMonsterSearch(searchField.text)
            }
        }
        NorvaButton {
            objectName: "monsterBackButton"
            visible: monstersTab.dialogState !== 0
            text: qsTrId("monsters_back")
            width: Math.max(NorvaStyle.buttonWidthDefault, textFitWidth)
            onClicked: {
                if (!monstersTab.controller)
                    return
                if (monstersTab.dialogState === 2)
                    monstersTab.controller.requestSwitchBackToRaceSummary()
                else
                    monstersTab.controller.requestSwitchBackToClassificationSummary()
            }
        }
    }

    // A paged grid of tiles with its page buttons.
    component PagedGrid: Item {
        id: pagedGrid
        property var tiles: []
        property int currentPage: 0
        property int totalPages: 0
        property Component tile
        signal pageRequested(int page)

        Grid {
            id: tileGrid
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            columns: 5
            spacing: NorvaStyle.marginNarrow
            Repeater {
                model: pagedGrid.tiles
                delegate: Loader {
                    property QtObject tileData: modelData
                    sourceComponent: pagedGrid.tile
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: NorvaStyle.marginNarrow
            NorvaButton {
                objectName: "previousPageButton"
                text: "<"
                enabled: pagedGrid.currentPage > 1
                onClicked: pagedGrid.pageRequested(pagedGrid.currentPage - 1)
            }
            NorvaText {
                objectName: "pageText"
                text: pagedGrid.currentPage + " / " + pagedGrid.totalPages
                styleType: "Dialog"
            }
            NorvaButton {
                objectName: "nextPageButton"
                text: ">"
                enabled: pagedGrid.currentPage < pagedGrid.totalPages
                onClicked: pagedGrid.pageRequested(pagedGrid.currentPage + 1)
            }
        }
    }

    PagedGrid {
        objectName: "classificationGrid"
        visible: monstersTab.dialogState === 0
        anchors.fill: parent
        anchors.topMargin: searchRow.height + 2 * NorvaStyle.marginNarrow
        anchors.margins: NorvaStyle.marginNarrow
        tiles: monstersTab.controller ? monstersTab.controller.monsterClassificationSummary : []
        currentPage: monstersTab.controller ? monstersTab.controller.monsterClassificationCurrentPage : 0
        totalPages: monstersTab.controller ? monstersTab.controller.monsterClassificationTotalPages : 0
        onPageRequested: monstersTab.controller.requestClassificationPageSwitch(page)
        tile: MouseArea {
            objectName: "classificationTile"
            width: 110
            height: 76
            onClicked: monstersTab.controller.requestClassificationSelection(tileData.name)
            Column {
                anchors.centerIn: parent
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    source: tileData ? tileData.imageSource : ""
                }
                NorvaText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: tileData ? tileData.name : ""
                    styleType: "Dialog"
                }
                NorvaText {
                    objectName: "classificationKnown"
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: tileData ? qsTrId("monsters_classification_known").arg(tileData.knownMonsters)
                                                                            .arg(tileData.totalMonsters) : ""
                    styleType: "Dialog"
                }
            }
        }
    }

    PagedGrid {
        objectName: "raceGrid"
        visible: monstersTab.dialogState === 1
        anchors.fill: parent
        anchors.topMargin: searchRow.height + 2 * NorvaStyle.marginNarrow
        anchors.margins: NorvaStyle.marginNarrow
        tiles: monstersTab.controller ? monstersTab.controller.monsterRaceSummary : []
        currentPage: monstersTab.controller ? monstersTab.controller.monsterRacesCurrentPage : 0
        totalPages: monstersTab.controller ? monstersTab.controller.monsterRacesTotalPages : 0
        onPageRequested: monstersTab.controller.requestMonsterPageSwitch(page)
        tile: MouseArea {
            objectName: "raceTile"
            // Wide enough for the knowledge line under the name; tall enough for the race's look.
            width: 140
            height: 96
            onClicked: monstersTab.controller.onMonsterRaceClicked(tileData.raceID)
            Column {
                anchors.centerIn: parent
                // A known race shows its look; an unknown one only its question mark.
                AppearanceInstanceRenderer {
                    id: tileOutfit
                    objectName: "raceTileOutfit"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 48
                    height: 48
                    clip: true
                    center: true
                    shrinkToFit: true
                    visible: tileData !== null && tileData.hasAppearanceInstance && !tileData.isUnknown
                    // A tile is made with its race: its look is there before any change.
                    Component.onCompleted: refreshAppearanceInstances()
                    appearanceInstances: [
                        OutfitAppearanceInstance {
                            typeid: tileData && !tileData.isUnknown ? tileData.creatureOutfitId : 0
                            headColor: tileData ? tileData.creatureHeadColor : "black"
                            torsoColor: tileData ? tileData.creatureTorsoColor : "black"
                            legsColor: tileData ? tileData.creatureLegsColor : "black"
                            detailColor: tileData ? tileData.creatureDetailColor : "black"
                            firstAddOn: tileData ? tileData.creatureFirstAddOn : false
                            secondAddOn: tileData ? tileData.creatureSecondAddOn : false
                            onTypeidChanged: tileOutfit.refreshAppearanceInstances()
                            onOutfitConfigurationChanged: tileOutfit.refreshAppearanceInstances()
                        }
                    ]
                }
                NorvaText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: tileData ? (tileData.isUnknown ? "?" : tileData.name) : ""
                    styleType: "Dialog"
                }
                NorvaText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textFormat: Text.PlainText
                    text: tileData ? tileData.unlockState : ""
                    styleType: "Dialog"
                }
            }
        }
    }

    Flickable {
        id: singleRace
        objectName: "singleRacePage"
        readonly property QtObject race: monstersTab.controller ? monstersTab.controller.singleMonster : null
        visible: monstersTab.dialogState === 2 && race !== null
        anchors.fill: parent
        anchors.topMargin: searchRow.height + 2 * NorvaStyle.marginNarrow
        anchors.margins: NorvaStyle.marginNarrow
        contentHeight: raceColumn.height
        clip: true

        Column {
            id: raceColumn
            width: singleRace.width
            spacing: NorvaStyle.marginNarrow

            AppearanceInstanceRenderer {
                id: raceOutfit
                objectName: "raceOutfit"
                width: 64
                height: 64
                clip: true
                center: true
                shrinkToFit: true
                visible: singleRace.race !== null && singleRace.race.hasAppearanceInstance
                appearanceInstances: [
                    OutfitAppearanceInstance {
                        typeid: singleRace.race ? singleRace.race.creatureOutfitId : 0
                        headColor: singleRace.race ? singleRace.race.creatureHeadColor : "black"
                        torsoColor: singleRace.race ? singleRace.race.creatureTorsoColor : "black"
                        legsColor: singleRace.race ? singleRace.race.creatureLegsColor : "black"
                        detailColor: singleRace.race ? singleRace.race.creatureDetailColor : "black"
                        firstAddOn: singleRace.race ? singleRace.race.creatureFirstAddOn : false
                        secondAddOn: singleRace.race ? singleRace.race.creatureSecondAddOn : false
                        // The renderer draws a changed look only when asked to create it anew.
                        onTypeidChanged: raceOutfit.refreshAppearanceInstances()
                        onOutfitConfigurationChanged: raceOutfit.refreshAppearanceInstances()
                    }
                ]
            }
            NorvaText {
                objectName: "raceName"
                textFormat: Text.PlainText
                text: singleRace.race ? singleRace.race.name : ""
                styleType: "Dialog"
            }
            NorvaText {
                objectName: "raceFigures"
                textFormat: Text.PlainText
                text: singleRace.race ? [singleRace.race.unlockState, singleRace.race.monsterDifficultyString,
                                         singleRace.race.monsterRarityString].join("  ") : ""
                styleType: "Dialog"
            }
            // The combat figures come with the first stage of details; before it they are unknown.
            NorvaText {
                objectName: "raceCombatFigures"
                visible: singleRace.race !== null && singleRace.race.hasDetails1
                textFormat: Text.PlainText
                text: singleRace.race ? qsTrId("monsters_race_combat_figures").arg(singleRace.race.hitpointsString)
                                                                               .arg(singleRace.race.experienceString)
                                                                               .arg(singleRace.race.speedString)
                                                                               .arg(singleRace.race.armorString) : ""
                styleType: "Dialog"
            }
            // The kills the character has made and the kills each stage of details needs.
            NorvaText {
                objectName: "raceKills"
                visible: singleRace.race !== null
                textFormat: Text.PlainText
                text: singleRace.race ? qsTrId("monsters_race_kills").arg(singleRace.race.totalKills)
                                                                      .arg(singleRace.race.details1Kills)
                                                                      .arg(singleRace.race.details2Kills)
                                                                      .arg(singleRace.race.details3Kills) : ""
                styleType: "Dialog"
            }
            // How the race fights, whether its loot is very rare and what unlocking it brings.
            NorvaText {
                objectName: "raceTraits"
                readonly property var traits: {
                    var Race = singleRace.race
                    if (!Race)
                        return []
                    var Traits = []
                    if (Race.isMeleeAttacker)
                        Traits.push(qsTrId("monsters_race_attack_melee"))
                    if (Race.isRangedAttacker)
                        Traits.push(qsTrId("monsters_race_attack_ranged"))
                    if (Race.isSpellcaster)
                        Traits.push(qsTrId("monsters_race_attack_spells"))
                    if (Race.doesNotAttack)
                        Traits.push(qsTrId("monsters_race_attack_none"))
                    if (Race.isVeryRare)
                        Traits.push(qsTrId("monsters_race_very_rare"))
                    // The bonus points are known with the race's combat figures, which also name
                    // how it attacks.
                    if (Race.isMeleeAttacker || Race.isRangedAttacker || Race.doesNotAttack)
                        Traits.push(qsTrId("monsters_race_bonus_points").arg(Race.bonusPointsOnUnlockString))
                    return Traits
                }
                visible: traits.length > 0
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: traits.join(", ")
                styleType: "Dialog"
            }
            NorvaText {
                objectName: "raceLocations"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: singleRace.race ? qsTrId("monsters_race_locations").arg(singleRace.race.monsterLocations) : ""
                styleType: "Dialog"
            }
            Repeater {
                model: singleRace.race ? singleRace.race.monsterSensitivities : []
                delegate: Row {
                    objectName: "sensitivityRow"
                    spacing: NorvaStyle.marginNarrow
                    // The element's name also tells which bar is meant while the value is unknown.
                    NorvaText {
                        objectName: "sensitivityElement"
                        width: 70
                        textFormat: Text.PlainText
                        text: modelData.elementName
                        styleType: "Dialog"
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 100
                        height: 8
                        color: "#202020"
                        Rectangle {
                            width: parent.width * modelData.fillPercentage
                            height: parent.height
                            color: "#a08040"
                        }
                    }
                    NorvaText {
                        textFormat: Text.PlainText
                        text: modelData.readableSensitivity
                        styleType: "Dialog"
                    }
                }
            }
            Repeater {
                model: singleRace.race ? singleRace.race.monsterLoot : []
                delegate: Column {
                    objectName: "lootGroup"
                    property QtObject lootGroup: modelData
                    NorvaText {
                        objectName: "lootRarity"
                        textFormat: Text.PlainText
                        text: lootGroup.rarityString
                        styleType: "Dialog"
                        Tooltip {
                            objectName: "lootRarityTooltip"
                            anchors.fill: parent
                            text: lootGroup.rarityTooltip
                        }
                    }
                    Grid {
                        objectName: "lootGrid"
                        columns: lootGroup.lootColumns
                        rows: lootGroup.lootRows
                        spacing: 1
                        Repeater {
                            model: lootGroup.lootItems
                            delegate: MouseArea {
                                objectName: "lootCell"
                                width: 34
                                height: 34
                                acceptedButtons: Qt.LeftButton | Qt.RightButton
                                enabled: !modelData.isEmpty && !modelData.isSecretOrUnknown
                                onClicked: {
                                    if (mouse.button === Qt.RightButton)
                                        monstersTab.controller.requestContextMenuForItem(modelData.appearanceTypeID)
                                    else
                                        monstersTab.controller.requestSwitchToItemInfo(modelData.appearanceTypeID)
                                }
                                Rectangle {
                                    anchors.fill: parent
                                    color: "#181818"
                                    border.color: "#404040"
                                }
                                Image {
                                    anchors.fill: parent
                                    visible: source != ""
                                    source: modelData.lootvalueImageSourceUnderItem
                                }
                                SingleObjecAppearanceInstanceRenderer {
                                    objectName: "lootCellRenderer"
                                    anchors.centerIn: parent
                                    width: 32
                                    height: 32
                                    visible: !modelData.isSecretOrUnknown
                                    typeid: modelData.appearanceTypeID
                                    liquidType: modelData.liquidType
                                    hookDirection: modelData.hookDirection
                                }
                                Image {
                                    anchors.fill: parent
                                    visible: source != ""
                                    source: modelData.lootvalueImageSourceOverItem
                                }
                                // Objects that only drop during special events carry a mark in
                                // their corner.
                                Rectangle {
                                    objectName: "lootSpecialEventMark"
                                    anchors.right: parent.right
                                    anchors.top: parent.top
                                    anchors.margins: 2
                                    width: 7
                                    height: 7
                                    radius: 3.5
                                    visible: modelData.isSpecialEventOnly
                                    color: NorvaStyle.gold1
                                    border.color: "#000000"
                                }
                                Tooltip {
                                    objectName: "lootCellTooltip"
                                    anchors.fill: parent
                                    text: {
                                        if (modelData.isEmpty)
                                            return ""
                                        var Lines = [modelData.name, modelData.dropCountString]
                                        if (modelData.isSpecialEventOnly)
                                            Lines.push(qsTrId("monsters_loot_special_event_only"))
                                        return Lines.filter(function(Line) { return Line !== "" }).join("\n")
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Row {
                spacing: NorvaStyle.marginNarrow
                // The assigned bonus effect's icon, glowing where the renderer can draw the glow.
                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: bonusEffectIcon.implicitWidth
                    height: bonusEffectIcon.implicitHeight
                    visible: bonusEffectIcon.source != ""
                    Loader {
                        objectName: "bonusEffectIconGlow"
                        anchors.fill: parent
                        active: singleRace.race !== null && singleRace.race.bonusEffectAssigned
                                && singleRace.race.graphicEffectsSupported
                        sourceComponent: Glow {
                            source: bonusEffectIcon
                            radius: 4
                            samples: 9
                            spread: 0.4
                            color: NorvaStyle.gold1
                        }
                    }
                    Image {
                        id: bonusEffectIcon
                        objectName: "bonusEffectIcon"
                        source: singleRace.race ? singleRace.race.bonusEffectIcon : ""
                        Tooltip {
                            anchors.fill: parent
                            text: singleRace.race ? singleRace.race.bonusEffectDescription : ""
                        }
                    }
                }
                NorvaText {
                    objectName: "bonusEffectName"
                    textFormat: Text.PlainText
                    text: singleRace.race
                          ? qsTrId("monsters_race_bonus_effects").arg(singleRace.race.availableBonusEffects.join(", ")) : ""
                    styleType: "Dialog"
                }
                NorvaButton {
                    objectName: "assignBonusEffectButton"
                    visible: singleRace.race !== null && !singleRace.race.bonusEffectAssigned
                    enabled: singleRace.race !== null && singleRace.race.bonusEffectSelectionEnabled
                             && singleRace.race.canAssignAnotherEffect
                    text: qsTrId("monsters_assign_bonus_effect")
                    width: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                    onClicked: {
                        monstersTab.controller.requestBonusEffectSwitch(0)
                        monstersTab.controller.requestAssignBonusEffect()
                    }
                }
                NorvaButton {
                    objectName: "unassignBonusEffectButton"
                    visible: singleRace.race !== null && singleRace.race.bonusEffectAssigned
                    enabled: singleRace.race !== null && singleRace.race.canAffordCurrentlySelectedEffectUnassignment
                    text: qsTrId("monsters_remove_bonus_effect")
                    width: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                    onClicked: monstersTab.controller.requestUnassignBonusEffect()
                }
                NorvaText {
                    objectName: "unassignCost"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: singleRace.race !== null && singleRace.race.bonusEffectAssigned
                    textFormat: Text.PlainText
                    text: singleRace.race ? qsTrId("monsters_race_unassign_cost").arg(singleRace.race.unassignCostString) : ""
                    styleType: "Dialog"
                }
            }
            Row {
                spacing: NorvaStyle.marginNarrow
                NorvaButton {
                    objectName: "trackRaceButton"
                    enabled: monstersTab.controller !== null
                             && (monstersTab.controller.isMonsterTracked || monstersTab.controller.canTrackMoreMonsters)
                    text: monstersTab.controller && monstersTab.controller.isMonsterTracked
                          ? qsTrId("monsters_stop_tracking") : qsTrId("monsters_start_tracking")
                    width: Math.max(NorvaStyle.buttonWidthWider, textFitWidth)
                    onClicked: monstersTab.controller.requestToggleBestiaryTracking()
                }
                NorvaButton {
                    objectName: "openTrackerWidgetButton"
                    text: qsTrId("monsters_open_tracker_widget")
                    width: Math.max(NorvaStyle.buttonWidthWider, textFitWidth)
                    onClicked: monstersTab.controller.requestOpenBestiaryTrackerWidget()
                }
            }
        }
    }
}
