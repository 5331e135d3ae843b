import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The prey tab: one column per prey slot with its state, monster, bonus and the requests the
// slot offers, under the three prices. The page controller confirms every paid request.
ColumnLayout {
    id: preyPage

    property var page: null

    spacing: NorvaStyle.marginRelated

    // A price holds several renderings joined by U+009C; the text around it goes with each one, so
    // whichever rendering fits still reads as a price.
    function priceText(textId, price) {
        return NorvaStyle.mapRenderings(price, function(rendering) { return qsTrId(textId).arg(rendering) })
    }

    // A price in wildcards, "1 wildcard" or "2 wildcards".
    function wildcardPriceText(singularText, pluralText, price) {
        return (price === "1" ? singularText : pluralText).arg(price)
    }

    RowLayout {
        spacing: NorvaStyle.marginUnrelated

        NorvaText {
            objectName: "listRerollPriceText"
            text: preyPage.priceText("prey_dialog_list_reroll_price", preyPage.page ? preyPage.page.listRerollPrice : "")
            textFormat: Text.PlainText
            styleType: "Dialog"
            color: preyPage.page && preyPage.page.listRerollTooExpensive ? NorvaStyle.red1 : NorvaStyle.white1
        }
        NorvaText {
            objectName: "bonusRerollPriceText"
            text: preyPage.wildcardPriceText(qsTrId("prey_dialog_bonus_reroll_price"),
                                            qsTrId("prey_dialog_bonus_reroll_price_plural"),
                                            preyPage.page ? preyPage.page.bonusRerollPrice : "")
            textFormat: Text.PlainText
            styleType: "Dialog"
            color: preyPage.page && preyPage.page.bonusRerollTooExpensive ? NorvaStyle.red1 : NorvaStyle.white1
        }
        NorvaText {
            objectName: "choosePreyPriceText"
            text: preyPage.wildcardPriceText(qsTrId("prey_dialog_choose_prey_price"),
                                            qsTrId("prey_dialog_choose_prey_price_plural"),
                                            preyPage.page ? preyPage.page.choosePreyPrice : "")
            textFormat: Text.PlainText
            styleType: "Dialog"
            color: preyPage.page && preyPage.page.choosePreyTooExpensive ? NorvaStyle.red1 : NorvaStyle.white1
        }
    }

    RowLayout {
        spacing: NorvaStyle.marginUnrelated

        Repeater {
            objectName: "preySlots"
            model: preyPage.page ? preyPage.page.preyList : []
            delegate: NorvaSunkenRectangle {
                id: slotFrame

                readonly property var slotView: modelData

                objectName: "preySlot_" + index
                Layout.alignment: Qt.AlignTop
                // Three slots side by side fill the dialog's width whatever they show.
                implicitWidth: 240
                implicitHeight: slotColumn.implicitHeight + 2 * NorvaStyle.marginRelated

                ColumnLayout {
                    id: slotColumn
                    x: NorvaStyle.marginRelated
                    y: NorvaStyle.marginRelated
                    width: parent.width - 2 * NorvaStyle.marginRelated
                    spacing: NorvaStyle.marginRelated

                    NorvaText {
                        objectName: "slotStateText"
                        Layout.fillWidth: true
                        text: slotFrame.slotView.isLocked ? qsTrId("prey_dialog_slot_locked")
                            : slotFrame.slotView.isActive ? slotFrame.slotView.monsterName
                            : slotFrame.slotView.isSelecting ? qsTrId("prey_dialog_slot_selecting")
                            : qsTrId("prey_dialog_slot_inactive")
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    // The bonus's picture beside its type, value, grade and time left.
                    RowLayout {
                        Layout.fillWidth: true
                        visible: slotFrame.slotView.isActive
                        spacing: NorvaStyle.marginRelated
                        Image {
                            objectName: "slotBonusIcon"
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: 32
                            Layout.preferredHeight: 32
                            source: slotFrame.slotView.isActive ? slotFrame.slotView.bonusIcon : ""
                        }
                        NorvaText {
                            objectName: "slotBonusText"
                            Layout.fillWidth: true
                            visible: slotFrame.slotView.isActive
                            text: slotFrame.slotView.bonusTypeText + " " + slotFrame.slotView.bonusValueText + "\n"
                                  + slotFrame.slotView.bonusGradeText + "\n"
                                  + (slotFrame.slotView.timeLeft.indexOf(":") >= 0
                                     ? qsTrId("prey_dialog_time_left_clock").arg(slotFrame.slotView.timeLeft)
                                     : qsTrId("prey_dialog_time_left").arg(slotFrame.slotView.timeLeft))
                            textFormat: Text.PlainText
                            styleType: "Dialog"
                            wrapMode: Text.Wrap
                        }
                    }
                    Repeater {
                        objectName: "gridMonsters"
                        model: slotFrame.slotView.isGridSelecting ? slotFrame.slotView.listRerollData : []
                        delegate: NorvaButton {
                            objectName: "gridMonsterButton_" + index
                            Layout.fillWidth: true
                            text: modelData.monsterName
                            onClicked: slotFrame.slotView.confirmGridPreyCreatureClicked(index)
                        }
                    }
                    // The choice from the bestiary: the offered races (hunted ones first), a name
                    // filter over them and the confirmation of the race picked.
                    ColumnLayout {
                        id: bestiaryChoice
                        objectName: "bestiaryChoice"

                        property int chosenRaceId: 0
                        property string chosenRaceName: ""
                        readonly property var races: slotFrame.slotView.isBestiarySelecting
                                                     ? slotFrame.slotView.bestiarySelectionModel : null

                        Layout.fillWidth: true
                        visible: slotFrame.slotView.isBestiarySelecting
                        spacing: NorvaStyle.marginRelated

                        NorvaText {
                            Layout.fillWidth: true
                            text: qsTrId("prey_dialog_bestiary_caption")
                            textFormat: Text.PlainText
                            styleType: "Dialog"
                            wrapMode: Text.Wrap
                        }
                        NorvaText {
                            objectName: "bestiaryFilterLabel"
                            Layout.fillWidth: true
                            text: qsTrId("prey_dialog_bestiary_filter")
                            textFormat: Text.PlainText
                            styleType: "Dialog"
                            font.pixelSize: 10
                        }
                        NorvaTextSearchField {
                            id: bestiaryFilter
                            objectName: "bestiaryFilter"
                            Layout.fillWidth: true
                            implicitHeight: 22
                            onSearchTextChanged: slotFrame.slotView.setMonsterRacesFilter(searchText)
                        }
                        Repeater {
                            id: bestiaryRaces
                            objectName: "bestiaryRaces"
                            model: bestiaryChoice.races
                            delegate: NorvaButton {
                                objectName: "bestiaryRaceButton_" + index
                                Layout.fillWidth: true
                                checkable: true
                                checked: bestiaryChoice.chosenRaceId === model.id
                                text: model.isHuntingTaskSelected
                                      ? qsTrId("prey_dialog_bestiary_race_hunted").arg(model.name) : model.name
                                onClicked: {
                                    bestiaryChoice.chosenRaceId = model.id
                                    bestiaryChoice.chosenRaceName = model.name
                                    checked = Qt.binding(function() { return bestiaryChoice.chosenRaceId === model.id })
                                }
                            }
                        }
                        NorvaText {
                            objectName: "bestiaryNoRaceText"
                            Layout.fillWidth: true
                            visible: bestiaryRaces.count === 0
                            text: bestiaryFilter.searchText === "" ? qsTrId("prey_dialog_bestiary_empty")
                                                                   : qsTrId("prey_dialog_bestiary_no_match")
                            textFormat: Text.PlainText
                            styleType: "Dialog"
                            wrapMode: Text.Wrap
                        }
                        NorvaButton {
                            objectName: "bestiaryConfirmButton"
                            Layout.fillWidth: true
                            enabled: bestiaryChoice.chosenRaceId !== 0
                            text: bestiaryChoice.chosenRaceId !== 0
                                  ? qsTrId("prey_dialog_bestiary_confirm").arg(bestiaryChoice.chosenRaceName)
                                  : qsTrId("prey_dialog_bestiary_pick_first")
                            onClicked: slotFrame.slotView.confirmBestiaryPreyCreatureClicked(bestiaryChoice.chosenRaceId)
                        }
                        // A new offer forgets the race picked from the old one.
                        Connections {
                            target: slotFrame.slotView
                            function onStateChanged() {
                                bestiaryChoice.chosenRaceId = 0
                                bestiaryChoice.chosenRaceName = ""
                                bestiaryFilter.clearSearch()
                            }
                        }
                    }
                    NorvaText {
                        objectName: "freeListRerollText"
                        Layout.fillWidth: true
                        visible: !slotFrame.slotView.isLocked
                        // The countdown after its label, in its first variant that fits; a clock
                        // reads as hours and minutes.
                        elide: Text.ElideRight
                        text: slotFrame.slotView.hasFreeListReroll
                              ? qsTrId("prey_list_reroll_is_free")
                              : NorvaStyle.mapRenderings(slotFrame.slotView.timeToFreeListReroll, function(rendering) {
                                    return rendering.indexOf(":") >= 0
                                           ? qsTrId("prey_dialog_free_list_reroll_in_clock").arg(rendering)
                                           : qsTrId("prey_dialog_free_list_reroll_in").arg(rendering)
                                })
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                    }
                    // The share of the wait for the free list reroll still to go.
                    SlimProgressbar {
                        objectName: "freeListRerollBar"
                        Layout.fillWidth: true
                        visible: !slotFrame.slotView.isLocked && !slotFrame.slotView.hasFreeListReroll
                        progressbarPercent: 100 * slotFrame.slotView.timeToFreeListRerollProgress
                    }
                    NorvaButton {
                        objectName: "listRerollButton"
                        Layout.fillWidth: true
                        visible: !slotFrame.slotView.isLocked
                        text: qsTrId("prey_dialog_list_reroll")
                        onClicked: slotFrame.slotView.listRerollClicked()
                    }
                    NorvaButton {
                        objectName: "bonusRerollButton"
                        Layout.fillWidth: true
                        visible: slotFrame.slotView.isActive
                        text: qsTrId("prey_dialog_bonus_reroll")
                        onClicked: slotFrame.slotView.rerollPreyBonusClicked()
                    }
                    NorvaButton {
                        objectName: "choosePreyButton"
                        Layout.fillWidth: true
                        visible: !slotFrame.slotView.isLocked && !slotFrame.slotView.isBestiarySelecting
                        text: qsTrId("prey_dialog_choose_prey")
                        onClicked: slotFrame.slotView.choosePreyClicked()
                    }
                    NorvaText {
                        objectName: "automaticExtendText"
                        Layout.fillWidth: true
                        visible: slotFrame.slotView.isActive
                        text: slotFrame.slotView.automaticExtendTypeText
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                    }
                    RowLayout {
                        visible: slotFrame.slotView.isActive
                        spacing: NorvaStyle.marginRelated
                        NorvaButton {
                            objectName: "autoRerollButton"
                            text: qsTrId("prey_auto_reroll")
                            onClicked: slotFrame.slotView.autoExtendPreydClicked(
                                           slotFrame.slotView.automaticPreyExtendType === 1 ? 0 : 1)
                        }
                        NorvaButton {
                            objectName: "lockPreyButton"
                            text: qsTrId("prey_lock_prey")
                            onClicked: slotFrame.slotView.autoExtendPreydClicked(
                                           slotFrame.slotView.automaticPreyExtendType === 2 ? 0 : 2)
                        }
                    }
                    NorvaButton {
                        objectName: "unlockPermanentlyButton"
                        Layout.fillWidth: true
                        visible: slotFrame.slotView.isLocked && slotFrame.slotView.unlockOption !== 2
                        text: qsTrId("prey_dialog_unlock_permanently")
                        onClicked: slotFrame.slotView.unlockPermanentlyClicked()
                    }
                    NorvaButton {
                        objectName: "unlockWithPremiumButton"
                        Layout.fillWidth: true
                        visible: slotFrame.slotView.isLocked && slotFrame.slotView.unlockOption === 0
                        text: qsTrId("prey_dialog_unlock_with_premium")
                        onClicked: slotFrame.slotView.unlockWithPermiumClicked()
                    }
                }
            }
        }
    }
}
