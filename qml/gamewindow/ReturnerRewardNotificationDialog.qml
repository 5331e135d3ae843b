import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The notice that a reward awaits a returning player; continuing lets the login go on.
NorvaDialog {
    id: returnerDialog

    property ReturnerRewardDialogController controller: null

    function proceed() {
        if (returnerDialog.controller)
            returnerDialog.controller.onContinueClicked()
    }

    caption: qsTrId("returner_reward_notification_caption")

    Component.onCompleted: {
        returnerDialog.onReturnPressedFunction = returnerDialog.proceed
        returnerDialog.onCancelPressedFunction = returnerDialog.proceed
    }

    ColumnLayout {
        width: 380
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "notificationText"
            Layout.fillWidth: true
            text: returnerDialog.controller ? returnerDialog.controller.dialogText : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        NorvaButton {
            objectName: "continueButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("returner_reward_notification_continue")
            onClicked: returnerDialog.proceed()
        }
    }
}
