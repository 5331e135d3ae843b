import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// Shows a text and, when it may be changed, edits it: an object's text, a list of names, the
// guild's message of the day or a text of the client's own. Everything shown comes from the
// controller's modelData; OK submits an editable text, Cancel and Escape give up.
NorvaDialog {
    id: editTextDialog

    property EditTextController controller: null
    readonly property var model: controller ? controller.modelData : null
    readonly property bool editable: model ? model.textIsEditable : false

    caption: model ? model.dialogCaption : ""

    function accept() {
        if (!editTextDialog.controller)
            return
        if (editTextDialog.editable)
            editTextDialog.controller.submitNewText(textArea.text)
        else
            editTextDialog.controller.abortEditing()
    }

    function cancel() {
        if (editTextDialog.controller)
            editTextDialog.controller.abortEditing()
    }

    initialFocusItem: textArea

    Component.onCompleted: {
        editTextDialog.onCancelPressedFunction = editTextDialog.cancel
    }

    ColumnLayout {
        width: 420
        spacing: NorvaStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            SingleObjecAppearanceInstanceRenderer {
                objectName: "objectRenderer"
                visible: editTextDialog.model ? editTextDialog.model.hasDisplaySprite : false
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                typeid: editTextDialog.model ? editTextDialog.model.objectID : 0
                cumulativeCount: editTextDialog.model ? editTextDialog.model.objectCount : 1
                liquidType: editTextDialog.model ? editTextDialog.model.liquidType : 0
                hookDirection: editTextDialog.model ? editTextDialog.model.hookDirection : 0
            }

            NorvaText {
                objectName: "descriptionText"
                Layout.fillWidth: true
                visible: text !== ""
                text: editTextDialog.model ? editTextDialog.model.editDescription : ""
                textFormat: Text.PlainText
                styleType: "Dialog"
                wrapMode: Text.Wrap
            }
        }

        NorvaText {
            objectName: "phishingWarningText"
            Layout.fillWidth: true
            visible: editTextDialog.model ? editTextDialog.model.showPhishingWarning : false
            text: qsTrId("edit_text_phishing_warning")
            textFormat: Text.PlainText
            styleType: "Dialog"
            color: NorvaStyle.red1
            wrapMode: Text.Wrap
        }

        NorvaText {
            objectName: "recentlyTradedWarningText"
            Layout.fillWidth: true
            visible: editTextDialog.model ? editTextDialog.model.showRecentlyTradedWarning : false
            text: qsTrId("edit_text_recently_traded_warning")
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        NorvaTextArea {
            id: textArea
            objectName: "textArea"
            Layout.fillWidth: true
            Layout.preferredHeight: 240
            text: editTextDialog.model ? editTextDialog.model.editText : ""
            readOnly: !editTextDialog.editable
            maximumLength: editTextDialog.model ? editTextDialog.model.maximumEditTextLength : 0
            Keys.onEscapePressed: editTextDialog.cancel()
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "reportButton"

                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                visible: editTextDialog.model ? editTextDialog.model.showReportButton : false
                text: qsTrId("edit_text_report_button")
                onClicked: {
                    if (editTextDialog.controller)
                        editTextDialog.controller.reportText()
                }
            }
            Item {
                Layout.fillWidth: true
            }
            NorvaButton {
                objectName: "okButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("ok")
                onClicked: editTextDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                visible: editTextDialog.editable
                text: qsTrId("cancel")
                onClicked: editTextDialog.cancel()
            }
        }
    }
}
