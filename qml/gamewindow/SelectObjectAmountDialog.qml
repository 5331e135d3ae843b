import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// Asks how many pieces of a stack to move, stow or retrieve. The chooser starts at the whole
// stack and reports every change to the controller; OK and Return complete the action, Cancel and
// Escape give up.
NorvaDialog {
    id: amountDialog

    property SelectObjectAmountDialogController controller: null
    readonly property int maxAmount: controller ? controller.maxAmount : 0
    readonly property var slotData: controller ? controller.slotData : null

    caption: controller ? controller.caption : ""

    function accept() {
        if (amountDialog.controller)
            amountDialog.controller.okButtonClicked()
    }

    function cancel() {
        if (amountDialog.controller)
            amountDialog.controller.cancelButtonClicked()
    }

    initialFocusItem: amountSlider

    Component.onCompleted: {
        amountDialog.onReturnPressedFunction = amountDialog.accept
        amountDialog.onCancelPressedFunction = amountDialog.cancel
        amountDialog.onKeyPressedFunction = function(key, modifiers) { amountSlider.leftRightPressed(key) }
    }

    ColumnLayout {
        width: 300
        spacing: NorvaStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            SingleObjecAppearanceInstanceRenderer {
                objectName: "objectRenderer"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                typeid: amountDialog.slotData ? amountDialog.slotData.displayTypeID : 0
                cumulativeCount: amountDialog.slotData ? amountDialog.slotData.cumulativeCount : 1
            }

            NorvaText {
                objectName: "messageText"
                Layout.fillWidth: true
                text: amountDialog.controller ? amountDialog.controller.message : ""
                textFormat: Text.PlainText
                styleType: "Dialog"
                wrapMode: Text.Wrap
            }
        }

        NorvaText {
            objectName: "amountText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: Math.round(amountSlider.value) + " / " + amountDialog.maxAmount
            textFormat: Text.PlainText
            styleType: "Dialog"
        }

        NorvaSlider {
            id: amountSlider
            objectName: "amountSlider"
            Layout.fillWidth: true
            minimumValue: 1
            maximumValue: Math.max(1, amountDialog.maxAmount)
            stepSize: 1
            shouldBeValue: amountDialog.maxAmount
            onValueChanged: {
                if (amountDialog.controller)
                    amountDialog.controller.setCurrentAmount(Math.round(value))
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "okButton"

                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("ok")
                onClicked: amountDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("cancel")
                onClicked: amountDialog.cancel()
            }
        }
    }
}
