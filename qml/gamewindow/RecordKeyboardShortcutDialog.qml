import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// Records the keys of a hotkey: while it is shown the client records every key press and the
// controller shows the cleaned sequence, with a warning when another action holds it or the client
// reserves it. The content has a fixed size, so the dialog stays where it is while keys change,
// and OK sits in the middle below the dialog's centre; only a long action name, shown whole on
// further lines, makes it higher.
NorvaDialog {
    id: recordDialog

    property RecordKeyboardShortcutDialogController controller: null

    caption: qsTrId("recordhotkey_caption")

    Item {
        width: 320
        height: 120 + Math.max(0, actionDescriptionText.height - chatModeText.height)

        Column {
            width: parent.width
            spacing: NorvaStyle.marginRelated

            NorvaText {
                id: actionDescriptionText
                objectName: "actionDescriptionText"
                width: parent.width
                styleType: "Dialog"
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                text: recordDialog.controller ? qsTrId("recordhotkey_description").arg(
                                                    recordDialog.controller.actionDescription) : ""
            }
            NorvaText {
                id: chatModeText
                objectName: "chatModeText"
                width: parent.width
                styleType: "Dialog"
                text: recordDialog.controller && recordDialog.controller.chatModeOn
                      ? qsTrId("recordhotkey_chatmode_on") : qsTrId("recordhotkey_chatmode_off")
            }
            NorvaSunkenRectangle {
                width: parent.width
                height: 24

                NorvaText {
                    objectName: "keySequenceText"
                    anchors.centerIn: parent
                    styleType: "Dialog"
                    textFormat: Text.PlainText
                    text: recordDialog.controller ? recordDialog.controller.keySequence : ""
                }
            }
            NorvaText {
                objectName: "warningText"
                width: parent.width
                styleType: "Dialog"
                wrapMode: Text.Wrap
                color: "#ff6060"
                textFormat: Text.PlainText
                text: !recordDialog.controller ? ""
                      : recordDialog.controller.keySequenceHardcoded ? qsTrId("recordhotkey_hardcoded")
                      : recordDialog.controller.keySequenceOccupant !== ""
                        ? qsTrId("recordhotkey_occupied_by").arg(recordDialog.controller.keySequenceOccupant)
                      : recordDialog.controller.keySequenceOccupied ? qsTrId("recordhotkey_occupied") : ""
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "clearButton"
                width: 60
                text: qsTrId("recordhotkey_clear")
                onClicked: if (recordDialog.controller) recordDialog.controller.onClearButtonClicked()
            }
            NorvaButton {
                objectName: "okButton"
                width: 60
                text: qsTrId("ok")
                onClicked: if (recordDialog.controller) recordDialog.controller.onOkButtonClicked()
            }
            NorvaButton {
                objectName: "cancelButton"
                width: 60
                text: qsTrId("cancel")
                onClicked: if (recordDialog.controller) recordDialog.controller.onCancelButtonClicked()
            }
        }
    }
}
