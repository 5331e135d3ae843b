import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The account's characters that may become its main character; the chosen one is confirmed with
// the change button.
NorvaDialog {
    id: mainCharDialog

    property MainCharacterChangeDialogController controller: null
    property string chosenCharacter: ""

    function confirm() {
        if (mainCharDialog.controller)
            mainCharDialog.controller.requestMainCharChange(mainCharDialog.chosenCharacter)
    }

    function cancel() {
        if (mainCharDialog.controller)
            mainCharDialog.controller.requestClose()
    }

    caption: qsTrId("maincharacterchange_caption")

    Component.onCompleted: {
        mainCharDialog.onReturnPressedFunction = mainCharDialog.confirm
        mainCharDialog.onCancelPressedFunction = mainCharDialog.cancel
    }

    ColumnLayout {
        width: 480
        spacing: NorvaStyle.marginRelated

        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("maincharacterchange_text")
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        // Column captions over the list: the character (with level and vocation) and its world.
        RowLayout {
            Layout.fillWidth: true
            spacing: 0

            NorvaText {
                objectName: "characterColumnCaption"
                Layout.preferredWidth: 300
                leftPadding: 4
                text: qsTrId("maincharacterchange_column_character")
                font.bold: true
            }
            NorvaText {
                objectName: "worldColumnCaption"
                Layout.fillWidth: true
                leftPadding: 4
                text: qsTrId("maincharacterchange_column_world")
                font.bold: true
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            color: NorvaStyle.tableViewBackgroundColor
            clip: true

            ListView {
                id: characterListView
                objectName: "characterListView"
                anchors.fill: parent
                model: mainCharDialog.controller ? mainCharDialog.controller.mainCharInfos : []
                delegate: Rectangle {
                    objectName: "mainCharRow_" + modelData.characterName
                    width: characterListView.width
                    height: 22
                    color: mainCharDialog.chosenCharacter === modelData.characterName
                           ? NorvaStyle.tableViewSelectionColor
                           : (index % 2 ? NorvaStyle.tableViewAlternateBackgroundColor
                                        : NorvaStyle.tableViewItemBackgroundColor)

                    NorvaText {
                        objectName: "characterCell"
                        x: 4
                        width: 296
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: modelData.characterName + " (" + modelData.level + ", " + modelData.vocation + ")"
                    }
                    NorvaText {
                        objectName: "worldCell"
                        x: 304
                        width: parent.width - x - 4
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        text: modelData.worldName
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: mainCharDialog.chosenCharacter = modelData.characterName
                        onDoubleClicked: {
                            mainCharDialog.chosenCharacter = modelData.characterName
                            mainCharDialog.confirm()
                        }
                    }
                }
            }

            NorvaText {
                objectName: "noCharacterAvailableText"
                anchors.fill: parent
                anchors.margins: 8
                visible: characterListView.count === 0
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                text: qsTrId("maincharacterchange_message_nocharacteravailable")
            }
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "changeButton"
                text: qsTrId("store_buy_now")
                enabled: mainCharDialog.chosenCharacter !== ""
                onClicked: mainCharDialog.confirm()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: mainCharDialog.cancel()
            }
        }
    }
}
