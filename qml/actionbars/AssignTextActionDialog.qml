import QtQuick 2.12
import QtQuick.Layouts 1.1
import QtQuick.Controls 2.12 as Controls2
import Norva.Components 1.0

// Puts a chat text on an action button, sent at once or left in the chat input.
NorvaDialog {
    id: dialog

    property var controller: null

    function accept() {
        if (dialog.controller)
            dialog.controller.onOkClicked(textField.text, sendCheckBox.checked)
    }

    caption: dialog.controller ? dialog.controller.buttonName : ""
    initialFocusItem: textField

    Component.onCompleted: {
        dialog.onReturnPressedFunction = dialog.accept
        dialog.onCancelPressedFunction = function() { if (dialog.controller) dialog.controller.onCloseClicked() }
    }

    ColumnLayout {
        width: 360
        spacing: NorvaStyle.marginRelated

        NorvaTextField {
            id: textField
            objectName: "textField"
            Layout.fillWidth: true
            text: dialog.controller ? dialog.controller.text : ""
            Keys.onReturnPressed: dialog.accept()
            Keys.onEnterPressed: dialog.accept()
        }

        Controls2.CheckBox {
            id: sendCheckBox
            objectName: "sendAutomaticallyCheckBox"
            // The label in the dialogs' text colour: the control's own dark one vanishes on the dark panel.
            palette.windowText: NorvaStyle.textColors["Dialog"]
            text: qsTrId("actionbar_tooltip_label_sendautomatically")
            checked: dialog.controller ? dialog.controller.sendAutomatically : true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: dialog.accept()
            }
            NorvaButton {
                objectName: "applyButton"
                text: qsTrId("apply")
                onClicked: if (dialog.controller) dialog.controller.onApplyClicked(textField.text, sendCheckBox.checked)
            }
            NorvaButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.onCloseClicked()
            }
        }
    }
}
