import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The login code that the account's e-mail received, with a button that asks for a new code and
// a line of information from the login (for example that a new code is on its way).
NorvaDialog {
    id: emailCodeDialog

    property TwoFactorEMailCodeEnterTextDialogController controller: null
    property string description: ""
    property string buttonDescription: ""
    property int maxInputLength: 0
    property string enteredText: ""
    property bool intOnly: false
    property bool buttonVisible: false
    property string additionalInfo: ""
    property bool additionalInfoTextVisible: false

    function accept() {
        if (emailCodeDialog.controller)
            emailCodeDialog.controller.onOkClicked(codeField.text)
    }

    function cancel() {
        if (emailCodeDialog.controller)
            emailCodeDialog.controller.onCancelClicked()
    }

    initialFocusItem: codeField

    Component.onCompleted: {
        emailCodeDialog.onReturnPressedFunction = emailCodeDialog.accept
        emailCodeDialog.onCancelPressedFunction = emailCodeDialog.cancel
    }

    ColumnLayout {
        width: 400
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "descriptionText"
            Layout.fillWidth: true
            text: emailCodeDialog.description
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        NorvaTextField {
            id: codeField
            objectName: "codeField"
            Layout.fillWidth: true
            text: emailCodeDialog.enteredText
            maximumLength: emailCodeDialog.maxInputLength > 0 ? emailCodeDialog.maxInputLength : 32767
            validator: emailCodeDialog.intOnly ? digitsValidator : null
            Keys.onReturnPressed: emailCodeDialog.accept()
            Keys.onEnterPressed: emailCodeDialog.accept()
            Keys.onEscapePressed: emailCodeDialog.cancel()

            RegExpValidator {
                id: digitsValidator
                regExp: /[0-9]*/
            }
        }

        NorvaText {
            objectName: "additionalInfoText"
            Layout.fillWidth: true
            visible: emailCodeDialog.additionalInfoTextVisible
            text: emailCodeDialog.additionalInfo
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        NorvaButton {
            objectName: "requestNewCodeButton"
            visible: emailCodeDialog.buttonVisible
            text: emailCodeDialog.buttonDescription
            onClicked: {
                if (emailCodeDialog.controller)
                    emailCodeDialog.controller.onButtonClicked()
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
                text: qsTrId("ok")
                onClicked: emailCodeDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: emailCodeDialog.cancel()
            }
        }
    }
}
