import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The reminder of payments due for characters bought in character trades: one row per character
// with the amount and the date. The tick silences the reminder for a day.
NorvaDialog {
    id: duePaymentDialog

    property CharacterTradeDuePaymentDialogController controller: null

    function closeReminder() {
        if (duePaymentDialog.controller)
            duePaymentDialog.controller.onClosePressed(doNotShowAgainCheckBox.checked)
    }

    caption: qsTrId("charactertrade_due_payment_caption")

    Component.onCompleted: {
        duePaymentDialog.onReturnPressedFunction = duePaymentDialog.closeReminder
        duePaymentDialog.onCancelPressedFunction = duePaymentDialog.closeReminder
    }

    ColumnLayout {
        width: 460
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "explanationText"
            Layout.fillWidth: true
            text: qsTrId("charactertrade_due_payment_text")
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        ColumnLayout {
            objectName: "paymentTable"
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: NorvaStyle.marginRelated

                NorvaText {
                    objectName: "characterHeading"
                    Layout.fillWidth: true
                    text: qsTrId("charactertrade_due_payment_column_character")
                    font.bold: true
                    styleType: "Dialog"
                }
                NorvaText {
                    objectName: "amountHeading"
                    Layout.preferredWidth: 100
                    horizontalAlignment: Text.AlignRight
                    text: qsTrId("charactertrade_due_payment_column_amount")
                    font.bold: true
                    styleType: "Dialog"
                }
                // The date column keeps a wide gap after the right-aligned amounts, so that
                // neither the heads nor a row's two figures read as one phrase.
                NorvaText {
                    objectName: "dateHeading"
                    Layout.preferredWidth: 150
                    Layout.leftMargin: NorvaStyle.marginWide
                    text: qsTrId("charactertrade_due_payment_column_date")
                    font.bold: true
                    styleType: "Dialog"
                }
            }

            Repeater {
                model: duePaymentDialog.controller ? duePaymentDialog.controller.duePayments : null
                delegate: RowLayout {
                    Layout.fillWidth: true
                    spacing: NorvaStyle.marginRelated

                    NorvaText {
                        objectName: "characterName"
                        Layout.fillWidth: true
                        text: model.characterName
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                        elide: Text.ElideRight
                    }
                    NorvaText {
                        objectName: "dueAmount"
                        Layout.preferredWidth: 100
                        horizontalAlignment: Text.AlignRight
                        text: model.dueAmountString
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                    }
                    NorvaText {
                        objectName: "dueDate"
                        Layout.preferredWidth: 150
                        Layout.leftMargin: NorvaStyle.marginWide
                        text: model.dueDateString
                        textFormat: Text.PlainText
                        styleType: "Dialog"
                    }
                }
            }
        }

        NorvaCheckBox {
            id: doNotShowAgainCheckBox
            objectName: "doNotShowAgainCheckBox"
            text: qsTrId("charactertrade_due_payment_do_not_show_again")
            checked: false
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        NorvaButton {
            objectName: "closeButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("charactertrade_due_payment_close")
            onClicked: duePaymentDialog.closeReminder()
        }
    }
}
