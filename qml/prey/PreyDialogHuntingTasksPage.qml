import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The hunting-tasks tab: one column per hunting-task slot with its state, the offered races and
// the requests the slot offers. The page controller confirms them and sends them on.
RowLayout {
    id: huntingTasksPage

    property var page: null

    spacing: NorvaStyle.marginUnrelated

    // A button's text with what it costs, in English group separators; the bare text while the
    // price is unknown (-1).
    function goldPriced(textId, price) {
        return price < 0 ? qsTrId(textId)
                         : qsTrId("prey_dialog_button_gold_price").arg(qsTrId(textId))
                                                                   .arg(Number(price).toLocaleString(Qt.locale("en_US"), "f", 0))
    }
    function wildcardPriced(textId, price) {
        return price < 0 ? qsTrId(textId)
                         : qsTrId(price === 1 ? "prey_dialog_button_wildcard_price" : "prey_dialog_button_wildcard_price_plural")
                           .arg(qsTrId(textId)).arg(price)
    }

    Repeater {
        objectName: "huntingTaskSlots"
        model: huntingTasksPage.page ? huntingTasksPage.page.slots : []
        delegate: NorvaSunkenRectangle {
            id: taskFrame

            readonly property var taskView: modelData
            readonly property int taskState: taskView.slotState
            readonly property bool selecting: taskState === PreyDialogController.SelectionGrid
                                              || taskState === PreyDialogController.SelectionAll

            objectName: "huntingTaskSlot_" + index
            Layout.alignment: Qt.AlignTop
            // Three slots side by side fill the dialog's width whatever they show.
            implicitWidth: 240
            implicitHeight: taskColumn.implicitHeight + 2 * NorvaStyle.marginRelated

            ColumnLayout {
                id: taskColumn
                x: NorvaStyle.marginRelated
                y: NorvaStyle.marginRelated
                width: parent.width - 2 * NorvaStyle.marginRelated
                spacing: NorvaStyle.marginRelated

                NorvaText {
                    objectName: "taskStateText"
                    Layout.fillWidth: true
                    text: taskFrame.taskState === PreyDialogController.Locked ? qsTrId("prey_dialog_slot_locked")
                        : taskFrame.taskState === PreyDialogController.Running
                          ? qsTrId("prey_dialog_task_progress").arg(taskFrame.taskView.amountHunted)
                                                                 .arg(taskFrame.taskView.amountToHunt)
                        : taskFrame.taskState === PreyDialogController.Finished ? qsTrId("prey_dialog_task_finished")
                        : taskFrame.selecting ? qsTrId("prey_dialog_slot_selecting")
                        : qsTrId("prey_dialog_slot_inactive")
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                // The race a running or finished task hunts: the one race of its list.
                Repeater {
                    model: taskFrame.taskState === PreyDialogController.Running
                           || taskFrame.taskState === PreyDialogController.Finished ? taskFrame.taskView.races : null
                    delegate: NorvaText {
                        objectName: "taskRaceName"
                        Layout.fillWidth: true
                        visible: index === 0
                        text: qsTrId("prey_dialog_task_race").arg(model.name)
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                        elide: Text.ElideRight
                    }
                }
                // All races to choose from: a name filter over them. The slot view shows the
                // whole list again whenever the slot changes, and so does the field.
                NorvaText {
                    objectName: "taskRaceFilterLabel"
                    Layout.fillWidth: true
                    visible: taskFrame.taskState === PreyDialogController.SelectionAll
                    text: qsTrId("prey_dialog_bestiary_filter")
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    font.pixelSize: 10
                }
                NorvaTextSearchField {
                    id: taskRaceFilter
                    objectName: "taskRaceFilter"
                    Layout.fillWidth: true
                    implicitHeight: 22
                    visible: taskFrame.taskState === PreyDialogController.SelectionAll
                    onSearchTextChanged: taskFrame.taskView.setRacesFilter(searchText)
                    Connections {
                        target: taskFrame.taskView
                        function onSlotChanged() { taskRaceFilter.clearSearch() }
                    }
                }
                Repeater {
                    id: taskRaces
                    objectName: "taskRaces"
                    model: taskFrame.selecting ? taskFrame.taskView.races : null
                    // A race starts with the small amount of kills, or with the big one once the
                    // player has unlocked it; each names its kills and its reward range.
                    delegate: RowLayout {
                        Layout.fillWidth: true
                        NorvaButton {
                            objectName: "startTaskButton_" + index
                            Layout.fillWidth: true
                            // A race that is also one of the player's prey says so.
                            text: model.isPreySelected ? qsTrId("prey_dialog_race_is_prey").arg(model.name) : model.name
                            tooltipText: qsTrId("prey_dialog_hunt_amount_tooltip").arg(model.smallHuntAmount)
                                         .arg(model.smallHuntAmountMinimumReward).arg(model.smallHuntAmountMaximumReward)
                            onClicked: taskFrame.taskView.startPreyHuntTask(model.id, false)
                        }
                        NorvaButton {
                            objectName: "startBigTaskButton_" + index
                            visible: model.bigHuntAmountUnlocked
                            text: qsTrId("prey_dialog_big_hunt_amount").arg(model.bigHuntAmount)
                            tooltipText: qsTrId("prey_dialog_hunt_amount_tooltip").arg(model.bigHuntAmount)
                                         .arg(model.bigHuntAmountMinimumReward).arg(model.bigHuntAmountMaximumReward)
                            onClicked: taskFrame.taskView.startPreyHuntTask(model.id, true)
                        }
                    }
                }
                NorvaText {
                    objectName: "taskNoRaceText"
                    Layout.fillWidth: true
                    visible: taskFrame.selecting && taskRaces.count === 0
                    text: taskRaceFilter.searchText === "" ? qsTrId("prey_dialog_bestiary_empty")
                                                           : qsTrId("prey_dialog_bestiary_no_match")
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    wrapMode: Text.Wrap
                }
                NorvaText {
                    id: taskRewardText
                    objectName: "taskRewardText"
                    Layout.fillWidth: true
                    visible: taskFrame.taskState === PreyDialogController.Running
                             || taskFrame.taskState === PreyDialogController.Finished
                    text: qsTrId("prey_dialog_task_reward").arg(taskFrame.taskView.rewardTokens)
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
                NorvaText {
                    objectName: "taskRewardRatingText"
                    Layout.fillWidth: true
                    visible: taskRewardText.visible
                    // The reward's rating as filled stars of five.
                    readonly property int rating: Math.max(0, Math.min(5, taskFrame.taskView.rewardRating))
                    text: qsTrId("prey_dialog_task_reward_rating")
                          .arg("\u2605".repeat(rating) + "\u2606".repeat(5 - rating))
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                }
                NorvaButton {
                    objectName: "rerollRacesButton"
                    Layout.fillWidth: true
                    visible: taskFrame.selecting
                    text: taskFrame.taskView.freeListRerollAvailable
                          ? qsTrId("prey_list_reroll_is_free")
                          : huntingTasksPage.goldPriced("prey_dialog_list_reroll",
                                                        huntingTasksPage.page ? huntingTasksPage.page.goldRerollPrice : -1)
                    onClicked: taskFrame.taskView.rerollRaces()
                }
                // The share of the wait for the free list reroll still to go.
                SlimProgressbar {
                    objectName: "taskFreeListRerollBar"
                    Layout.fillWidth: true
                    visible: taskFrame.selecting && !taskFrame.taskView.freeListRerollAvailable
                    progressbarPercent: 100 * taskFrame.taskView.timeToFreeListRerollProgress
                }
                NorvaButton {
                    objectName: "selectAllRacesButton"
                    Layout.fillWidth: true
                    visible: taskFrame.taskState === PreyDialogController.SelectionGrid
                    text: huntingTasksPage.wildcardPriced("prey_dialog_select_all_races",
                                                          huntingTasksPage.page ? huntingTasksPage.page.raceSelectionPrice : -1)
                    onClicked: taskFrame.taskView.selectAllRaces()
                }
                NorvaButton {
                    objectName: "cancelTaskButton"
                    Layout.fillWidth: true
                    visible: taskFrame.taskState === PreyDialogController.Running
                    text: huntingTasksPage.goldPriced("prey_dialog_cancel_task",
                                                      huntingTasksPage.page ? huntingTasksPage.page.cancelHuntingTaskPrice : -1)
                    onClicked: taskFrame.taskView.cancelHuntingTask()
                }
                NorvaButton {
                    objectName: "rerollRewardButton"
                    Layout.fillWidth: true
                    visible: taskFrame.taskState === PreyDialogController.Running
                    text: huntingTasksPage.wildcardPriced("prey_dialog_reroll_reward",
                                                          huntingTasksPage.page ? huntingTasksPage.page.rerollRewardPrice : -1)
                    onClicked: taskFrame.taskView.rerollReward()
                }
                NorvaButton {
                    objectName: "claimRewardButton"
                    Layout.fillWidth: true
                    visible: taskFrame.taskState === PreyDialogController.Finished
                    text: qsTrId("prey_dialog_claim_reward")
                    onClicked: taskFrame.taskView.claimReward()
                }
                NorvaButton {
                    objectName: "unlockTaskPermanentlyButton"
                    Layout.fillWidth: true
                    visible: taskFrame.taskState === PreyDialogController.Locked
                    text: qsTrId("prey_dialog_unlock_permanently")
                    onClicked: taskFrame.taskView.unlockSlotPermanently()
                }
                NorvaButton {
                    objectName: "unlockTaskWithPremiumButton"
                    Layout.fillWidth: true
                    visible: taskFrame.taskState === PreyDialogController.Locked && taskFrame.taskView.unlockOption === 0
                    text: qsTrId("prey_dialog_unlock_with_premium")
                    onClicked: taskFrame.taskView.unlockSlotWithPremium()
                }
            }
        }
    }
}
