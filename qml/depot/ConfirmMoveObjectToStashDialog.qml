import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// Asks before a move into the supply stash or the stowing of a container's content; the check
// box decides whether to ask next time.
NorvaDialog {
    id: confirmDialog

    property var controller: null

    caption: qsTrId("confirm_move_to_stash_caption")

    function accept() {
        if (confirmDialog.controller)
            confirmDialog.controller.onYesClicked(askAgain.checkedAskAgain)
    }

    function reject() {
        if (confirmDialog.controller)
            confirmDialog.controller.onNoClicked()
    }

    Component.onCompleted: {
        confirmDialog.onReturnPressedFunction = confirmDialog.accept
        confirmDialog.onCancelPressedFunction = confirmDialog.reject
    }

    ColumnLayout {
        width: 320
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "messageText"
            Layout.fillWidth: true
            text: qsTrId("confirm_move_to_stash_text")
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        NorvaCheckBox {
            id: askAgain
            objectName: "askAgainCheckBox"
            // Checked means: do not ask again.
            text: qsTrId("store_purchase_confirmation_do_not_show_again")
            shouldBeChecked: confirmDialog.controller ? !confirmDialog.controller.showThisDialogAgain : false
            property bool checkedAskAgain: !checked
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "yesButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("yes")
                onClicked: confirmDialog.controller.onYesClicked(askAgain.checkedAskAgain)
            }
            NorvaButton {
                objectName: "noButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("no")
                onClicked: confirmDialog.reject()
            }
        }
    }
}
