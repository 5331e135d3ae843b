import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// A countdown: the text, a bar that fills as the time runs and the remaining time. Cancel and
// Escape stop waiting.
NorvaDialog {
    id: waitDialog

    property WaitDialogController controller: null

    function abortWait() {
        if (waitDialog.controller)
            waitDialog.controller.abortWait()
    }

    caption: waitDialog.controller ? waitDialog.controller.dialogCaption : ""

    Component.onCompleted: {
        waitDialog.onCancelPressedFunction = waitDialog.abortWait
    }

    ColumnLayout {
        width: 360
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "dialogText"
            Layout.fillWidth: true
            text: waitDialog.controller ? waitDialog.controller.dialogText : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        Rectangle {
            objectName: "progressBar"
            Layout.fillWidth: true
            height: 12
            color: NorvaStyle.textFieldBackgroundColor
            border.color: NorvaStyle.grey2

            Rectangle {
                objectName: "progressFill"
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
                width: (parent.width - 2) * (waitDialog.controller ? waitDialog.controller.fillPercentage : 0)
                color: NorvaStyle.blue2
            }
        }

        NorvaText {
            objectName: "remainingText"
            Layout.fillWidth: true
            text: waitDialog.controller ? waitDialog.controller.waitTextWithRemainingDuration : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        NorvaButton {
            objectName: "cancelButton"
            Layout.alignment: Qt.AlignRight
            text: qsTrId("cancel")
            onClicked: waitDialog.abortWait()
        }
    }
}
