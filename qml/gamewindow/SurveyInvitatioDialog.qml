import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The invitation to an online survey: yes opens it, no declines it, ask later (only the first
// time) postpones it. Escape counts as ask later when it is offered, as no otherwise.
NorvaDialog {
    id: surveyDialog

    property SurveyInvitationDialogController controller: null

    caption: qsTrId("survey_invitation_caption")

    Component.onCompleted: {
        surveyDialog.onReturnPressedFunction = function() {
            if (surveyDialog.controller)
                surveyDialog.controller.onYesClicked()
        }
        surveyDialog.onCancelPressedFunction = function() {
            if (!surveyDialog.controller)
                return
            if (surveyDialog.controller.showAskLater)
                surveyDialog.controller.onAskLaterClicked()
            else
                surveyDialog.controller.onNoClicked()
        }
    }

    ColumnLayout {
        width: 400
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "invitationText"
            Layout.fillWidth: true
            text: surveyDialog.controller ? surveyDialog.controller.invitationText : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        NorvaText {
            objectName: "dateText"
            Layout.fillWidth: true
            text: qsTrId("survey_invitation_until").arg(surveyDialog.controller ? surveyDialog.controller.dateString : "")
            textFormat: Text.PlainText
            styleType: "Dialog"
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "yesButton"
                text: qsTrId("yes")
                onClicked: surveyDialog.controller.onYesClicked()
            }
            NorvaButton {
                objectName: "askLaterButton"
                visible: surveyDialog.controller !== null && surveyDialog.controller.showAskLater
                text: qsTrId("survey_invitation_ask_later")
                onClicked: surveyDialog.controller.onAskLaterClicked()
            }
            NorvaButton {
                objectName: "noButton"
                text: qsTrId("no")
                onClicked: surveyDialog.controller.onNoClicked()
            }
        }
    }
}
