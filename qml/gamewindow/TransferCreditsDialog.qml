import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The receiver and the amount of a store credit transfer. The amount moves in whole packets up to
// the transferable credits; Transfer hands both over, Cancel and Escape give up.
NorvaDialog {
    id: transferDialog

    property TransferCreditsDialogController controller: null
    property int packetSize: transferDialog.controller && transferDialog.controller.creditPacketSize > 0
                             ? transferDialog.controller.creditPacketSize : 1
    property int maximumAmount: transferDialog.controller
                                ? Math.floor(transferDialog.controller.transferableCredits / transferDialog.packetSize)
                                  * transferDialog.packetSize
                                : 0
    property int amount: Math.min(transferDialog.packetSize, transferDialog.maximumAmount)

    function accept() {
        if (transferDialog.controller && receiverField.text.length > 0 && transferDialog.amount > 0)
            transferDialog.controller.requestTransfer(receiverField.text, transferDialog.amount)
    }

    function cancel() {
        if (transferDialog.controller)
            transferDialog.controller.requestCancel()
    }

    function changeAmount(Packets) {
        transferDialog.amount = Math.max(transferDialog.packetSize > transferDialog.maximumAmount ? 0
                                                                                                 : transferDialog.packetSize,
                                          Math.min(transferDialog.maximumAmount,
                                                   transferDialog.amount + Packets * transferDialog.packetSize))
    }

    caption: qsTrId("transfer_credits_caption")
    initialFocusItem: receiverField

    Component.onCompleted: {
        transferDialog.onReturnPressedFunction = transferDialog.accept
        transferDialog.onCancelPressedFunction = transferDialog.cancel
    }

    ColumnLayout {
        width: 340
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "transferableText"
            Layout.fillWidth: true
            text: qsTrId("transfer_credits_transferable").arg(
                      transferDialog.controller
                      ? transferDialog.controller.formatCreditNumber(transferDialog.controller.transferableCredits) : "0")
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        NorvaText {
            text: qsTrId("transfer_credits_receiver")
            styleType: "Dialog"
        }

        NorvaTextField {
            id: receiverField
            objectName: "receiverField"
            Layout.fillWidth: true
            maximumLength: transferDialog.controller ? transferDialog.controller.maximumNameLength : 29
            Keys.onReturnPressed: transferDialog.accept()
            Keys.onEnterPressed: transferDialog.accept()
            Keys.onEscapePressed: transferDialog.cancel()
        }

        RowLayout {
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "lessButton"
                text: "-"
                enabled: transferDialog.amount > transferDialog.packetSize
                onClicked: transferDialog.changeAmount(-1)
            }
            NorvaText {
                objectName: "amountText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("transfer_credits_amount").arg(
                          transferDialog.controller ? transferDialog.controller.formatCreditNumber(transferDialog.amount)
                                                    : "0")
                styleType: "Dialog"
            }
            NorvaButton {
                objectName: "moreButton"
                text: "+"
                enabled: transferDialog.amount + transferDialog.packetSize <= transferDialog.maximumAmount
                onClicked: transferDialog.changeAmount(1)
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "transferButton"
                text: qsTrId("transfer_credits_transfer")
                enabled: receiverField.text.length > 0 && transferDialog.amount > 0
                onClicked: transferDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: transferDialog.cancel()
            }
        }
    }
}
