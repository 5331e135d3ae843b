import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// A bug report: the classification, preset by how the dialog was opened, and the player's
// comment. Escape closes it.
NorvaDialog {
    id: bugReportDialog

    property BugReportDialogController controller: null
    property int selectedClassificationIndex: bugReportDialog.controller
                                              ? bugReportDialog.controller.preselectedClassificationIndex : -1
    property alias comment: commentField.text

    function closeDialog() {
        if (bugReportDialog.controller)
            bugReportDialog.controller.requestClose()
    }

    caption: qsTrId("bugreport_caption")
    initialFocusItem: commentField

    Component.onCompleted: {
        bugReportDialog.onCancelPressedFunction = bugReportDialog.closeDialog
    }

    ColumnLayout {
        width: 380
        spacing: NorvaStyle.marginRelated

        Column {
            objectName: "classificationList"
            Layout.fillWidth: true
            spacing: 2

            Repeater {
                model: bugReportDialog.controller ? bugReportDialog.controller.classifications : []

                NorvaButton {
                    objectName: "classification_" + index
                    width: parent.width
                    text: modelData
                    checkable: true
                    checked: index === bugReportDialog.selectedClassificationIndex
                    // A click toggles the button and so ends the binding: bind again, so that only
                    // the chosen classification's button stays down.
                    onClicked: {
                        bugReportDialog.selectedClassificationIndex = index
                        checked = Qt.binding(function() { return index === bugReportDialog.selectedClassificationIndex })
                    }
                }
            }
        }

        NorvaTextArea {
            id: commentField
            objectName: "commentField"
            Layout.fillWidth: true
            Layout.preferredHeight: 100
            wrapMode: TextEdit.Wrap
            Keys.onEscapePressed: bugReportDialog.closeDialog()
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "sendButton"
                text: qsTrId("bugreport_send")
                enabled: bugReportDialog.comment.length > 0
                onClicked: {
                    if (bugReportDialog.controller)
                        bugReportDialog.controller.requestSendBugReport(bugReportDialog.selectedClassificationIndex,
                                                                        bugReportDialog.comment)
                }
            }

            NorvaButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: bugReportDialog.closeDialog()
            }
        }
    }
}
