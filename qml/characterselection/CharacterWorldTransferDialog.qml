import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// A world-transfer offer: which conditions the character meets and the worlds it may move to.
// The transfer button takes the chosen world while the character meets every condition.
NorvaDialog {
    id: transferDialog

    property CharacterWorldTransferDialogController controller: null
    property string chosenWorld: ""

    function confirm() {
        if (transferDialog.controller && transferDialog.controller.canTransfer)
            transferDialog.controller.requestWorldTransfer(transferDialog.chosenWorld)
    }

    function cancel() {
        if (transferDialog.controller)
            transferDialog.controller.requestClose()
    }

    caption: transferDialog.controller && transferDialog.controller.isExpressWorldTransfer
             ? qsTrId("characterworldtransfer_caption_express") : qsTrId("characterworldtransfer_caption")

    Component.onCompleted: {
        transferDialog.onReturnPressedFunction = transferDialog.confirm
        transferDialog.onCancelPressedFunction = transferDialog.cancel
    }

    ColumnLayout {
        width: 480
        spacing: NorvaStyle.marginRelated

        NorvaText {
            objectName: "characterNameText"
            Layout.fillWidth: true
            text: transferDialog.controller ? transferDialog.controller.characterName : ""
            textFormat: Text.PlainText
            styleType: "Dialog"
            font.bold: true
        }

        Repeater {
            objectName: "conditionsRepeater"
            model: transferDialog.controller ? transferDialog.controller.conditions : []
            delegate: NorvaText {
                objectName: "condition_" + index
                Layout.fillWidth: true
                text: (modelData.meetsCondition ? "\u2713 " : "\u2717 ") + modelData.conditionText
                textFormat: Text.PlainText
                color: modelData.meetsCondition ? NorvaStyle.green1 : NorvaStyle.red1
            }
        }

        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("characterworldtransfer_choose_world")
            styleType: "Dialog"
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 160
            color: NorvaStyle.tableViewBackgroundColor
            clip: true

            ListView {
                id: worldListView
                objectName: "worldListView"
                anchors.fill: parent
                model: transferDialog.controller ? transferDialog.controller.worlds : []
                delegate: Rectangle {
                    objectName: "worldRow_" + modelData.worldName
                    width: worldListView.width
                    height: 22
                    color: transferDialog.chosenWorld === modelData.worldName
                           ? NorvaStyle.tableViewSelectionColor
                           : (index % 2 ? NorvaStyle.tableViewAlternateBackgroundColor
                                        : NorvaStyle.tableViewItemBackgroundColor)

                    NorvaText {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        text: modelData.detailedWorldName
                        opacity: modelData.lockedForTransfer ? 0.5 : 1.0
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !modelData.lockedForTransfer
                        onClicked: transferDialog.chosenWorld = modelData.worldName
                    }
                }
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "transferButton"
                text: qsTrId("characterworldtransfer_transfer")
                enabled: transferDialog.controller !== null && transferDialog.controller.canTransfer
                         && transferDialog.chosenWorld !== ""
                onClicked: transferDialog.confirm()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: transferDialog.cancel()
            }
        }
    }
}
