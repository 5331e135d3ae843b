import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// One line of text for a name or a code. The controller fills the texts and the limits when it
// creates the view; OK hands the field's text over, Cancel and Escape give up.
NorvaDialog {
    id: enterTextDialog

    property GenericEnterTextDialogController controller: null
    property string description: ""
    property int maxInputLength: 0
    property string enteredText: ""
    property bool intOnly: false

    function accept() {
        if (enterTextDialog.controller)
            enterTextDialog.controller.onOkClicked(textField.text)
    }

    function cancel() {
        if (enterTextDialog.controller)
            enterTextDialog.controller.onCancelClicked()
    }

    initialFocusItem: textField

    Component.onCompleted: {
        enterTextDialog.onReturnPressedFunction = enterTextDialog.accept
        enterTextDialog.onCancelPressedFunction = enterTextDialog.cancel
    }

    ColumnLayout {
        width: 360
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "descriptionText"
            Layout.fillWidth: true
            text: enterTextDialog.description
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        NorvaTextField {
            id: textField
            objectName: "textField"
            Layout.fillWidth: true
            text: enterTextDialog.enteredText
            maximumLength: enterTextDialog.maxInputLength > 0 ? enterTextDialog.maxInputLength : 32767
            validator: enterTextDialog.intOnly ? digitsValidator : null
            Keys.onReturnPressed: enterTextDialog.accept()
            Keys.onEnterPressed: enterTextDialog.accept()
            Keys.onEscapePressed: enterTextDialog.cancel()

            RegExpValidator {
                id: digitsValidator
                regExp: /[0-9]*/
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
                onClicked: enterTextDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: enterTextDialog.cancel()
            }
        }
    }
}
