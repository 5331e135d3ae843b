import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The server's word that a store purchase went through. OK, Return and Escape close it.
NorvaDialog {
    id: successDialog

    property StorePurchaseSuccessDialogController controller: null

    function close() {
        if (successDialog.controller)
            successDialog.controller.requestClose()
    }

    caption: qsTrId("store_purchase_success_caption")
    initialFocusItem: okButton

    Component.onCompleted: {
        successDialog.onReturnPressedFunction = successDialog.close
        successDialog.onCancelPressedFunction = successDialog.close
    }

    ColumnLayout {
        width: 360
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "messageText"
            Layout.fillWidth: true
            text: successDialog.controller ? successDialog.controller.message : ""
            // The text comes from the server: shown as it is, never as markup.
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        NorvaButton {
            id: okButton
            objectName: "okButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("ok")
            onClicked: successDialog.close()
        }
    }
}
