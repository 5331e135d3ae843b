import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The location-search options: everyone, or the chosen groups with the two whitelists as text,
// one name per line. The check marks edit the controller's copy of the flags; apply sends them
// with the texts. Names from the server are shown as plain text.
NorvaDialog {
    id: tracerOptionsDialog
    objectName: "tracerOptionsDialog"

    property QtObject controller: null
    readonly property bool allowEveryone: controller ? controller.allowEveryone : false

    caption: qsTrId("traceroptions_dialog_title")

    function apply() {
        if (controller)
            controller.applyButtonClicked(characterWhitelistText.text, guildWhitelistText.text)
    }

    Component.onCompleted: {
        tracerOptionsDialog.onCancelPressedFunction = function() { if (controller) controller.closeButtonClicked() }
    }

    ColumnLayout {
        width: 360
        spacing: NorvaStyle.marginRelated

        NorvaText {
            Layout.fillWidth: true
            text: qsTrId("traceroptions_dialog_description")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            styleType: "Dialog"
        }

        ExclusiveGroup { id: whoGroup }
        NorvaRadioButton {
            objectName: "allowEveryone"
            text: qsTrId("traceroptions_allow_everyone")
            exclusiveGroup: whoGroup
            Binding on checked { value: tracerOptionsDialog.allowEveryone }
            onClicked: if (controller) controller.allowEveryone = true
        }
        NorvaRadioButton {
            objectName: "allowSelected"
            text: qsTrId("traceroptions_allow_selected")
            exclusiveGroup: whoGroup
            Binding on checked { value: !tracerOptionsDialog.allowEveryone }
            onClicked: if (controller) controller.allowEveryone = false
        }

        ColumnLayout {
            Layout.leftMargin: 16
            Layout.fillWidth: true
            enabled: !tracerOptionsDialog.allowEveryone
            spacing: NorvaStyle.marginRelated

            NorvaCheckBox {
                objectName: "allowGuild"
                text: qsTrId("traceroptions_allow_guild")
                Binding on checked { value: controller ? controller.allowGuild : false }
                onClicked: if (controller) controller.allowGuild = checked
            }
            NorvaCheckBox {
                objectName: "allowParty"
                text: qsTrId("traceroptions_allow_party")
                Binding on checked { value: controller ? controller.allowParty : false }
                onClicked: if (controller) controller.allowParty = checked
            }
            NorvaCheckBox {
                objectName: "allowVIPs"
                text: qsTrId("traceroptions_allow_vips")
                Binding on checked { value: controller ? controller.allowVIPs : false }
                onClicked: if (controller) controller.allowVIPs = checked
            }
            NorvaCheckBox {
                objectName: "allowCharacterWhitelist"
                text: qsTrId("traceroptions_allow_character_whitelist")
                Binding on checked { value: controller ? controller.allowCharacterWhitelist : false }
                onClicked: if (controller) controller.allowCharacterWhitelist = checked
            }
            NorvaTextArea {
                id: characterWhitelistText
                objectName: "characterWhitelist"
                Layout.fillWidth: true
                Layout.preferredHeight: 80
                textFormat: TextEdit.PlainText
                text: controller ? controller.characterWhitelist : ""
            }
            NorvaCheckBox {
                objectName: "allowGuildWhitelist"
                text: qsTrId("traceroptions_allow_guild_whitelist")
                Binding on checked { value: controller ? controller.allowGuildWhitelist : false }
                onClicked: if (controller) controller.allowGuildWhitelist = checked
            }
            NorvaTextArea {
                id: guildWhitelistText
                objectName: "guildWhitelist"
                Layout.fillWidth: true
                Layout.preferredHeight: 80
                textFormat: TextEdit.PlainText
                text: controller ? controller.guildWhitelist : ""
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "applyButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("apply")
                onClicked: tracerOptionsDialog.apply()
            }
            NorvaButton {
                objectName: "closeButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("close")
                onClicked: if (controller) controller.closeButtonClicked()
            }
        }
    }
}
