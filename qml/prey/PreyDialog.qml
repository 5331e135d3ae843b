import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The prey dialog: the tab row, the player's prey wildcards and hunting-task tokens, the active
// tab's page and the close button. Everything it shows comes from the controller; the buttons
// only forward to it.
NorvaDialog {
    id: preyDialog
    objectName: "preyDialog"

    property PreyDialogController controller: null
    readonly property int activeTab: controller ? controller.activeTab : PreyDialogController.NoTabInitialState

    caption: qsTrId("prey_dialog_caption")

    // The digit keys 1 to 3 ask for a list reroll of that prey slot, as its button does.
    function rerollListOfSlot(Slot) {
        if (!controller || activeTab !== PreyDialogController.PreyCreatures || !controller.preyPageController)
            return
        var Slots = controller.preyPageController.preyList
        if (Slot < Slots.length && !Slots[Slot].isLocked)
            Slots[Slot].listRerollClicked()
    }

    Component.onCompleted: {
        preyDialog.onReturnPressedFunction = function() { if (controller) controller.closeButtonClicked() }
        preyDialog.onCancelPressedFunction = function() { if (controller) controller.closeButtonClicked() }
        preyDialog.onKeyPressedFunction = function(Key, Modifiers) {
            if (Modifiers === Qt.NoModifier && Key >= Qt.Key_1 && Key <= Qt.Key_3)
                preyDialog.rerollListOfSlot(Key - Qt.Key_1)
        }
    }

    // One size whatever the tabs and slots show, inside the smallest window: three slots side by
    // side, and a page taller than its place scrolls under the tab row, so the close button and
    // the third slot stay in sight and the dialog keeps its place while the player chooses.
    ColumnLayout {
        objectName: "preyDialogContent"
        width: 760
        height: 480
        spacing: NorvaStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "preyTabButton"
                text: qsTrId("prey_dialog_tab_prey_creatures")
                checkable: true
                checked: preyDialog.activeTab === PreyDialogController.PreyCreatures
                onClicked: {
                    if (preyDialog.controller)
                        preyDialog.controller.requestTabSwitch(PreyDialogController.PreyCreatures)
                    checked = Qt.binding(function() { return preyDialog.activeTab === PreyDialogController.PreyCreatures })
                }
            }
            NorvaButton {
                objectName: "huntingTasksTabButton"
                text: qsTrId("prey_dialog_tab_hunting_tasks")
                checkable: true
                checked: preyDialog.activeTab === PreyDialogController.HuntingTasks
                onClicked: {
                    if (preyDialog.controller)
                        preyDialog.controller.requestTabSwitch(PreyDialogController.HuntingTasks)
                    checked = Qt.binding(function() { return preyDialog.activeTab === PreyDialogController.HuntingTasks })
                }
            }
            Item {
                Layout.fillWidth: true
            }
            NorvaText {
                objectName: "preyWildcardsText"
                // The prey page's count with its group separators; the dialog's own count is read
                // too, so the text follows the wildcards while the hunting tasks are shown.
                text: {
                    var Controller = preyDialog.controller
                    if (!Controller || !Controller.preyPageController)
                        return qsTrId("prey_dialog_wildcards").arg(0)
                    Controller.preyWildcards
                    return qsTrId("prey_dialog_wildcards").arg(Controller.preyPageController.preyWildcards)
                }
                textFormat: Text.PlainText
                styleType: "Dialog"
            }
            NorvaButton {
                objectName: "getMorePreyWildcardsButton"
                text: "+"
                tooltipText: qsTrId("prey_dialog_get_more_wildcards")
                onClicked: {
                    if (!preyDialog.controller)
                        return
                    if (preyDialog.activeTab === PreyDialogController.PreyCreatures && preyDialog.controller.preyPageController)
                        preyDialog.controller.preyPageController.getMorePreyWildcardsClicked()
                    else
                        preyDialog.controller.getMorePreyWildcardsClicked()
                }
            }
            NorvaText {
                objectName: "preyHuntingTaskTokensText"
                text: qsTrId("prey_dialog_hunting_task_tokens")
                          .arg(preyDialog.controller ? preyDialog.controller.preyHuntingTaskTokens : 0)
                textFormat: Text.PlainText
                styleType: "Dialog"
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        NorvaScrollView {
            objectName: "preyPageView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: preyDialog.activeTab === PreyDialogController.PreyCreatures

            PreyDialogPreyPage {
                objectName: "preyPage"
                page: preyDialog.activeTab === PreyDialogController.PreyCreatures && preyDialog.controller
                      ? preyDialog.controller.preyPageController : null
            }
        }

        NorvaScrollView {
            objectName: "huntingTasksPageView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: preyDialog.activeTab === PreyDialogController.HuntingTasks

            PreyDialogHuntingTasksPage {
                objectName: "huntingTasksPage"
                page: preyDialog.activeTab === PreyDialogController.HuntingTasks && preyDialog.controller
                      ? preyDialog.controller.huntingTasksPageController : null
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        NorvaButton {
            objectName: "closeButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("close")
            onClicked: if (preyDialog.controller) preyDialog.controller.closeButtonClicked()
        }
    }
}
