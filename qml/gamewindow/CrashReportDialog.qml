import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// Offered at the start after a crash: what the minimal report sends, the player's comment and
// the recent log messages that only the full report adds. Cancel sends the minimal report.
NorvaDialog {
    id: crashReportDialog

    property CrashReportDialogController controller: null

    function sendReport(FullReport) {
        if (crashReportDialog.controller)
            crashReportDialog.controller.sendReport(commentText.text, FullReport)
    }

    caption: qsTrId("crashreport_dialog_caption")
    initialFocusItem: commentText

    Component.onCompleted: {
        crashReportDialog.onCancelPressedFunction = function() { crashReportDialog.sendReport(false) }
    }

    ColumnLayout {
        width: 560
        spacing: NorvaStyle.marginRelated

        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("crashreport_dialog_description")
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        RowLayout {
            spacing: NorvaStyle.marginRelated
            NorvaText {
                text: qsTrId("crashreport_dialog_basic_report_caption")
                styleType: "Dialog"
                font.bold: true
            }
            NorvaText {
                objectName: "basicReportHelpMarker"
                text: "(?)"
                styleType: "Dialog"
                tooltipText: qsTrId("crashreport_dialog_basic_report_description")
            }
        }

        // The text area scrolls its own text.
        NorvaTextArea {
            objectName: "submittedInformationText"
            Layout.fillWidth: true
            Layout.preferredHeight: 120
            readOnly: true
            wrapMode: TextEdit.Wrap
            text: crashReportDialog.controller ? crashReportDialog.controller.submittedInformation : ""
        }

        NorvaText {
            text: qsTrId("crashreport_dialog_user_comment")
            styleType: "Dialog"
        }

        NorvaTextField {
            id: commentText
            objectName: "commentText"
            Layout.fillWidth: true
            maximumLength: 1024
            placeholderText: qsTrId("enter_comment")
        }

        RowLayout {
            spacing: NorvaStyle.marginRelated
            NorvaText {
                text: qsTrId("crashreport_dialog_full_report_caption")
                styleType: "Dialog"
                font.bold: true
            }
            NorvaText {
                objectName: "fullReportHelpMarker"
                text: "(?)"
                styleType: "Dialog"
                tooltipText: qsTrId("crashreport_dialog_full_report_description")
            }
        }

        // The text area scrolls its own text.
        NorvaTextArea {
            objectName: "logMessagesText"
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            readOnly: true
            wrapMode: TextEdit.Wrap
            text: crashReportDialog.controller ? crashReportDialog.controller.logMessages : ""
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "sendFullReportButton"
                text: qsTrId("crashreport_dialog_send_full_report")
                onClicked: crashReportDialog.sendReport(true)
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: crashReportDialog.onCancelPressedFunction()
            }
        }
    }
}
