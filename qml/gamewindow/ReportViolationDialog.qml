import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The report of a rule violation: whom and what it is about, the reasons offered for its kind with
// the selected reason's description, and the player's comment and translation. Escape cancels.
NorvaDialog {
    id: reportDialog

    property ReportViolationController controller: null
    property int selectedReasonIndex: -1
    property alias comment: commentField.text
    property alias translation: translationField.text

    function cancel() {
        if (reportDialog.controller)
            reportDialog.controller.cancelReport()
    }

    function selectReason(Index) {
        reportDialog.selectedReasonIndex = Index
        if (reportDialog.controller)
            reportDialog.controller.selectReportReason(Index)
    }

    caption: qsTrId("ruleviolation_caption")
    initialFocusItem: commentField

    Component.onCompleted: {
        reportDialog.onCancelPressedFunction = reportDialog.cancel
    }

    ColumnLayout {
        width: 400
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "reportedNameText"
            Layout.fillWidth: true
            text: reportDialog.controller ? reportDialog.controller.reportedCharacterName : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
        }

        NorvaText {
            objectName: "reportedStatementText"
            Layout.fillWidth: true
            visible: text.length > 0
            text: reportDialog.controller ? reportDialog.controller.reportedStatement : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(Math.max(reasonList.count, 1), 8) * 20 + 2
            color: NorvaStyle.tableViewBackgroundColor
            clip: true

            ListView {
                id: reasonList
                objectName: "reasonList"
                anchors.fill: parent
                anchors.margins: 1
                model: reportDialog.controller ? reportDialog.controller.ruleViolationReasons : []
                delegate: Rectangle {
                    objectName: "reason_" + index
                    width: reasonList.width
                    height: 20
                    color: index === reportDialog.selectedReasonIndex ? NorvaStyle.tableViewSelectionColor
                                                                      : NorvaStyle.tableViewItemBackgroundColor

                    NorvaText {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: reportDialog.selectReason(index)
                    }
                }
            }
        }

        NorvaText {
            objectName: "reasonDescriptionText"
            Layout.fillWidth: true
            text: reportDialog.controller ? reportDialog.controller.selectedReportReasonDescription : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        NorvaTextField {
            id: commentField
            objectName: "commentField"
            Layout.fillWidth: true
            placeholderText: qsTrId("ruleviolation_comment")
            Keys.onEscapePressed: reportDialog.cancel()
        }

        NorvaTextField {
            id: translationField
            objectName: "translationField"
            Layout.fillWidth: true
            visible: reportDialog.controller !== null && reportDialog.controller.dialogType !== "bot"
            placeholderText: qsTrId("ruleviolation_translation")
            Keys.onEscapePressed: reportDialog.cancel()
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            // A report needs a reason; the server refuses one without.
            NorvaButton {
                objectName: "submitButton"
                text: qsTrId("ruleviolation_submit")
                enabled: reportDialog.selectedReasonIndex >= 0
                onClicked: {
                    if (reportDialog.controller)
                        reportDialog.controller.submitReport(reportDialog.comment, reportDialog.translation)
                }
            }

            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: reportDialog.cancel()
            }
        }
    }
}
