import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The important message about game balance changes: its caption, text and link come from the
// message file as they are. Clearing the tick dismisses this message for good.
NorvaDialog {
    id: balancingDialog

    property EmergencyDialogController controller: null
    readonly property var messageData: balancingDialog.controller ? balancingDialog.controller.dialogData : ({})

    function accept() {
        if (balancingDialog.controller)
            balancingDialog.controller.onOKClicked()
    }

    caption: balancingDialog.messageData.caption !== undefined ? balancingDialog.messageData.caption
                                                               : qsTrId("important_balancing_message_caption")

    Component.onCompleted: {
        balancingDialog.onReturnPressedFunction = balancingDialog.accept
        balancingDialog.onCancelPressedFunction = balancingDialog.accept
    }

    ColumnLayout {
        width: 420
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "messageText"
            Layout.fillWidth: true
            text: balancingDialog.messageData.text !== undefined ? balancingDialog.messageData.text : ""
            textFormat: Text.StyledText
            styleType: "Dialog"
            wrapMode: Text.Wrap
            onLinkActivated: {
                if (balancingDialog.controller)
                    balancingDialog.controller.linkClicked(link)
            }
        }

        NorvaCheckBox {
            objectName: "showAgainCheckBox"
            text: qsTrId("important_balancing_message_show_again")
            checked: balancingDialog.controller ? balancingDialog.controller.showAgain : true
            onClicked: {
                if (balancingDialog.controller)
                    balancingDialog.controller.showAgain = checked
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        NorvaButton {
            objectName: "okButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("ok")
            onClicked: balancingDialog.accept()
        }
    }
}
