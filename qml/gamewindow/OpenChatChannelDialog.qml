import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The channels the server offers, by name, and a field for a player's name to open a private
// conversation with. A double click or Open opens the chosen row; Open with a typed name opens the
// conversation instead.
NorvaDialog {
    id: openChannelDialog

    property OpenChatChannelDialogController controller: null
    property var channelsModel: []

    caption: qsTrId("open_chat_channel_caption")
    initialFocusItem: nameField

    function accept() {
        if (!openChannelDialog.controller)
            return
        if (nameField.text.length > 0)
            openChannelDialog.controller.onOpenPrivateChannelTo(nameField.text)
        else
            openChannelDialog.controller.onOpenChannelFromList(channelList.currentIndex)
    }

    function cancel() {
        if (openChannelDialog.controller)
            openChannelDialog.controller.onCancelClicked()
    }

    Component.onCompleted: {
        openChannelDialog.onReturnPressedFunction = openChannelDialog.accept
        openChannelDialog.onCancelPressedFunction = openChannelDialog.cancel
    }

    ColumnLayout {
        width: 280
        spacing: NorvaStyle.marginRelated

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            color: NorvaStyle.black1

            ListView {
                id: channelList
                objectName: "channelList"

                anchors.fill: parent
                clip: true
                model: openChannelDialog.channelsModel
                currentIndex: 0
                delegate: NorvaText {
                    objectName: "channelRow"
                    width: channelList.width
                    text: modelData
                    textFormat: Text.PlainText
                    color: ListView.isCurrentItem ? NorvaStyle.white1 : NorvaStyle.grey1

                    MouseArea {
                        anchors.fill: parent
                        onClicked: channelList.currentIndex = index
                        onDoubleClicked: {
                            if (openChannelDialog.controller)
                                openChannelDialog.controller.onOpenChannelFromList(index)
                        }
                    }
                }
            }
        }

        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("open_private_chat_channel_description")
            textFormat: Text.PlainText
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }

        NorvaTextField {
            id: nameField
            objectName: "nameField"
            Layout.fillWidth: true
            maximumLength: 29
            Keys.onReturnPressed: openChannelDialog.accept()
            Keys.onEnterPressed: openChannelDialog.accept()
            Keys.onEscapePressed: openChannelDialog.cancel()
        }

        NorvaHorizontalSeparator {
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "openButton"
                text: qsTrId("open")
                onClicked: openChannelDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: openChannelDialog.cancel()
            }
        }
    }
}
