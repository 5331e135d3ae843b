import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// A tutorial hint of the game server: a picture and its caption. The button, Return and Escape
// close it.
NorvaDialog {
    id: hintDialog

    property TutorialHintDialogController controller: null

    function closeDialog() {
        if (hintDialog.controller)
            hintDialog.controller.requestClose()
    }

    caption: hintDialog.controller ? hintDialog.controller.caption : ""
    initialFocusItem: hintDialog

    Component.onCompleted: {
        hintDialog.onReturnPressedFunction = hintDialog.closeDialog
        hintDialog.onCancelPressedFunction = hintDialog.closeDialog
    }

    ColumnLayout {
        width: picture.implicitWidth + 2 * NorvaStyle.dialogMarginBorder
        spacing: NorvaStyle.marginRelated

        Image {
            id: picture
            objectName: "tutorialHintPicture"
            Layout.alignment: Qt.AlignHCenter
            source: hintDialog.controller ? hintDialog.controller.imagePath : ""
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        NorvaButton {
            objectName: "okButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("ok")
            onClicked: hintDialog.closeDialog()
        }
    }
}
