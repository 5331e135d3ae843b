import QtQuick 2.5
import QtQuick.Layouts 1.1
import "."

// A caption, a message and a row of buttons; every click and key goes to the controller, which
// decides which button it means.
NorvaDialog {
    id: messageDialog

    property string message: ""
    property var buttons: []
    // The dialog's controller: any object with the four handlers called below.
    property var controller: null
    property bool textCentered: false
    property bool useStyledText: false

    Component.onCompleted: {
        messageDialog.onReturnPressedFunction = function() {
            if (messageDialog.controller)
                messageDialog.controller.onDialogReturnKeyPressed()
        }
        messageDialog.onCancelPressedFunction = function() {
            if (messageDialog.controller)
                messageDialog.controller.onDialogEscapeKeyPressed()
        }
        messageDialog.onKeyPressedFunction = function(Key, Modifiers) {
            if (messageDialog.controller)
                messageDialog.controller.onDialogKeyPressed(Key, Modifiers)
        }
    }

    ColumnLayout {
        spacing: NorvaStyle.marginUnrelated

        NorvaText {
            objectName: "messageText"
            // Long texts wrap at a readable width; short ones keep the dialog narrow.
            Layout.preferredWidth: Math.min(implicitWidth, NorvaStyle.tooltipRestrictedWidth)
            Layout.fillWidth: true
            text: messageDialog.message
            styleType: "Dialog"
            textFormat: messageDialog.useStyledText ? Text.StyledText : Text.PlainText
            horizontalAlignment: messageDialog.textCentered ? Text.AlignHCenter : Text.AlignLeft
            wrapMode: Text.Wrap
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            id: buttonRow
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            Repeater {
                model: messageDialog.buttons
                delegate: NorvaButton {
                    objectName: "messageDialogButton"
                    Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, implicitWidth)
                    text: modelData ? modelData.label : ""
                    onClicked: {
                        if (messageDialog.controller && modelData)
                            messageDialog.controller.onDialogButtonClicked(modelData.identifier)
                    }
                }
            }
        }
    }
}
