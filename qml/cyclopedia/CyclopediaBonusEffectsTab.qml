import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The bonus effects tab: every known bonus effect with its cost, the race it is assigned to and
// the one action that fits its state (unlock, assign to the race picked below, clear), the races
// that can take an effect with their name filter with the look of the race picked, and the store
// button with its tooltip. The
// controller decides everything; the view forwards the player's choices.
Item {
    id: bonusEffectsTab
    objectName: "cyclopediaBonusEffectsTab"

    property QtObject controller: null

    ListView {
        id: effectList
        objectName: "bonusEffectList"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: storeButton.top
        anchors.margins: NorvaStyle.marginNarrow
        width: parent.width * 0.6
        clip: true
        spacing: 2
        model: bonusEffectsTab.controller ? bonusEffectsTab.controller.monsterBonusEffects : []
        currentIndex: bonusEffectsTab.controller ? bonusEffectsTab.controller.selectedBonusEffectId : 0
        delegate: MouseArea {
            objectName: "bonusEffectRow"
            width: effectList.width
            height: 40
            onClicked: bonusEffectsTab.controller.selectedBonusEffectId = index
            Rectangle {
                anchors.fill: parent
                color: index === effectList.currentIndex ? "#404040" : "#202020"
            }
            Image {
                id: effectIcon
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                source: modelData.imageSource
            }
            Column {
                anchors.left: effectIcon.right
                anchors.leftMargin: NorvaStyle.marginNarrow
                anchors.verticalCenter: parent.verticalCenter
                NorvaText {
                    textFormat: Text.PlainText
                    text: modelData.name
                    styleType: "Dialog"
                }
                NorvaText {
                    textFormat: Text.PlainText
                    text: modelData.assigned
                          ? bonusEffectsTab.controller.findMonsterNameByRaceID(modelData.assignedMonsterRaceID) : ""
                    styleType: "Dialog"
                }
            }
            // The race the effect is assigned to, as it looks.
            AppearanceInstanceRenderer {
                id: assignedRaceOutfit
                objectName: "assignedRaceOutfit"
                anchors.right: costText.left
                anchors.rightMargin: NorvaStyle.marginNarrow
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                clip: true
                center: true
                shrinkToFit: true
                visible: modelData.assigned && modelData.hasAppearanceInstance
                appearanceInstances: [
                    OutfitAppearanceInstance {
                        typeid: modelData.creatureOutfitId
                        headColor: modelData.creatureHeadColor
                        torsoColor: modelData.creatureTorsoColor
                        legsColor: modelData.creatureLegsColor
                        detailColor: modelData.creatureDetailColor
                        firstAddOn: modelData.creatureFirstAddOn
                        secondAddOn: modelData.creatureSecondAddOn
                        // The renderer draws a changed look only when asked to create it anew.
                        onTypeidChanged: assignedRaceOutfit.refreshAppearanceInstances()
                        onOutfitConfigurationChanged: assignedRaceOutfit.refreshAppearanceInstances()
                    }
                ]
            }
            NorvaText {
                id: costText
                objectName: "bonusEffectCost"
                anchors.right: parent.right
                anchors.rightMargin: NorvaStyle.marginNarrow
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                // Clearing an unlocked effect costs gold, unlocking one bonus points: each of the
                // amount's long and short forms names its unit.
                text: modelData.resourceCostString.split("\u009c").map(function (amount) {
                    return qsTrId(modelData.unlocked ? "cyclopedia_bonus_effect_cost_gold"
                                                     : "cyclopedia_bonus_effect_cost_points").arg(amount)
                }).join("\u009c")
                color: modelData.notEnoughResource ? "#ff5050" : "#c0c0c0"
            }
        }
    }

    Column {
        id: detailColumn
        anchors.left: effectList.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: NorvaStyle.marginNarrow
        spacing: NorvaStyle.marginNarrow
        readonly property QtObject effect: effectList.currentItem && bonusEffectsTab.controller
                                           && effectList.currentIndex < bonusEffectsTab.controller.monsterBonusEffects.length
                                           ? bonusEffectsTab.controller.monsterBonusEffects[effectList.currentIndex] : null

        NorvaText {
            objectName: "bonusEffectDescription"
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: detailColumn.effect ? detailColumn.effect.description : ""
            styleType: "Dialog"
        }
        NorvaTextField {
            id: nameFilter
            objectName: "monsterNameFilter"
            width: parent.width
            placeholderText: qsTrId("search_field_placeholder")
            visible: detailColumn.effect !== null && detailColumn.effect.unlocked && !detailColumn.effect.assigned
            text: bonusEffectsTab.controller ? bonusEffectsTab.controller.unassignedMonstersNameFilter : ""
            onTextChanged: {
                if (bonusEffectsTab.controller)
                    bonusEffectsTab.controller.unassignedMonstersNameFilter = text
            }
        }
        ListView {
            id: raceList
            objectName: "assignableRaceList"
            width: parent.width
            height: 120
            clip: true
            visible: nameFilter.visible
            model: bonusEffectsTab.controller ? bonusEffectsTab.controller.monsterInfos : []
            delegate: MouseArea {
                width: raceList.width
                height: 16
                onClicked: {
                    bonusEffectsTab.controller.temporarySelectedMonsterIndex = index
                    bonusEffectsTab.controller.temporarySelectedMonsterRaceID = modelData.id
                }
                Rectangle {
                    anchors.fill: parent
                    color: bonusEffectsTab.controller && index === bonusEffectsTab.controller.temporarySelectedMonsterIndex
                           ? "#404040" : "transparent"
                }
                NorvaText {
                    textFormat: Text.PlainText
                    text: modelData.name
                    styleType: "Dialog"
                }
            }
        }
        // The race picked for the assignment, as it looks.
        AppearanceInstanceRenderer {
            id: selectedRaceOutfit
            objectName: "selectedRaceOutfit"
            readonly property QtObject tab: bonusEffectsTab.controller
            width: 64
            height: 64
            clip: true
            center: true
            shrinkToFit: true
            visible: raceList.visible && tab !== null && tab.hasTemporarySelectedMonsterAppearanceInstance
            appearanceInstances: [
                OutfitAppearanceInstance {
                    typeid: bonusEffectsTab.controller ? bonusEffectsTab.controller.temporarySelectedMonsterOutfitId : 0
                    headColor: bonusEffectsTab.controller ? bonusEffectsTab.controller.temporarySelectedMonsterHeadColor
                                                          : "black"
                    torsoColor: bonusEffectsTab.controller ? bonusEffectsTab.controller.temporarySelectedMonsterTorsoColor
                                                           : "black"
                    legsColor: bonusEffectsTab.controller ? bonusEffectsTab.controller.temporarySelectedMonsterLegsColor
                                                          : "black"
                    detailColor: bonusEffectsTab.controller ? bonusEffectsTab.controller.temporarySelectedMonsterDetailColor
                                                            : "black"
                    firstAddOn: bonusEffectsTab.controller ? bonusEffectsTab.controller.temporarySelectedMonsterFirstAddOn
                                                           : false
                    secondAddOn: bonusEffectsTab.controller ? bonusEffectsTab.controller.temporarySelectedMonsterSecondAddOn
                                                            : false
                    // The renderer draws a changed look only when asked to create it anew.
                    onTypeidChanged: selectedRaceOutfit.refreshAppearanceInstances()
                    onOutfitConfigurationChanged: selectedRaceOutfit.refreshAppearanceInstances()
                }
            ]
        }
        NorvaButton {
            objectName: "bonusEffectActionButton"
            readonly property QtObject effect: detailColumn.effect
            visible: effect !== null
            enabled: effect !== null && !effect.notEnoughResource
                     && (effect.assigned || !effect.unlocked
                         || (bonusEffectsTab.controller.canAssignMoreBonusEffects
                             && bonusEffectsTab.controller.temporarySelectedMonsterRaceID !== 0))
            text: effect === null ? "" : !effect.unlocked ? qsTrId("monsters_unlock_bonus_effect")
                                                          : effect.assigned ? qsTrId("monsters_remove_bonus_effect")
                                                                            : qsTrId("monsters_assign_bonus_effect")
            width: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
            onClicked: {
                if (!effect.unlocked)
                    bonusEffectsTab.controller.unlockBonusEffect(effect.id)
                else if (effect.assigned)
                    bonusEffectsTab.controller.clearBonusEffect(effect.id)
                else
                    bonusEffectsTab.controller.assignBonusEffectToMonster(
                                effect.id, bonusEffectsTab.controller.temporarySelectedMonsterRaceID)
            }
        }
    }

    NorvaButton {
        id: storeButton
        objectName: "bonusEffectsStoreButton"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: NorvaStyle.marginNarrow
        text: qsTrId("monster_bonus_effects_store_button")
        width: Math.max(NorvaStyle.buttonWidthWider, textFitWidth)
        tooltipText: bonusEffectsTab.controller && bonusEffectsTab.controller.showStoreButtonTooltip
                     ? bonusEffectsTab.controller.storeButtonTooltip : ""
        onClicked: bonusEffectsTab.controller.onStoreButtonClicked()
    }
}
