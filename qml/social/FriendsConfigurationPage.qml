import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// Per friend group, and for accounts in no friend group, what they may see and do. A flag allowed
// for accounts in no friend group shows as set and cannot be changed in the other rows.
ColumnLayout {
    id: configurationPage
    objectName: "friendsConfigurationPage"

    property var controller: null

    spacing: NorvaStyle.marginRelated

    function groupName(Group) {
        if (Group === 3)
            return qsTrId("friends_friendgroup_closefriends")
        if (Group === 2)
            return qsTrId("friends_friendgroup_friends")
        if (Group === 1)
            return qsTrId("friends_friendgroup_contacts")
        if (Group === 0)
            return qsTrId("friends_friendgroup_nofriends")
        return qsTrId("dummy_unknown")
    }

    // The heads wrap within their columns, over the boxes they name.
    RowLayout {
        Layout.fillWidth: true
        Item { Layout.preferredWidth: 150 }
        NorvaText {
            Layout.preferredWidth: 150
            Layout.alignment: Qt.AlignBottom
            wrapMode: Text.WordWrap
            text: qsTrId("friends_show_character_info")
            tooltipText: qsTrId("friends_show_character_info_tooltip")
            styleType: "Dialog"
            font.bold: true
        }
        NorvaText {
            Layout.preferredWidth: 150
            Layout.alignment: Qt.AlignBottom
            wrapMode: Text.WordWrap
            text: qsTrId("friends_show_account_info")
            tooltipText: qsTrId("friends_show_account_info_tooltip")
            styleType: "Dialog"
            font.bold: true
        }
        NorvaText {
            Layout.preferredWidth: 150
            Layout.alignment: Qt.AlignBottom
            wrapMode: Text.WordWrap
            text: qsTrId("friends_allow_inspect")
            tooltipText: qsTrId("friends_allow_inspect_tooltip")
            styleType: "Dialog"
            font.bold: true
        }
    }

    Repeater {
        objectName: "settingRows"
        model: configurationPage.controller ? configurationPage.controller.friendSettings : null
        delegate: RowLayout {
            id: settingRow
            objectName: "settingRow_" + index
            readonly property int group: model.settingType
            Layout.fillWidth: true
            NorvaText {
                Layout.preferredWidth: 150
                text: configurationPage.groupName(settingRow.group)
                styleType: "Dialog"
            }
            NorvaCheckBox {
                id: characterInfoBox
                Layout.preferredWidth: 150
                checked: model.showCharacterInfo
                shouldBeChecked: model.showCharacterInfo
                enabled: model.enableShowCharacterInfo
                onClicked: configurationPage.controller.setFriendGroupSetting(settingRow.group, checked,
                                                                        accountInfoBox.checked, inspectBox.checked)
            }
            NorvaCheckBox {
                id: accountInfoBox
                Layout.preferredWidth: 150
                checked: model.showAccountInfo
                shouldBeChecked: model.showAccountInfo
                enabled: model.enableShowAccountInfo
                onClicked: configurationPage.controller.setFriendGroupSetting(settingRow.group, characterInfoBox.checked,
                                                                        checked, inspectBox.checked)
            }
            NorvaCheckBox {
                id: inspectBox
                Layout.preferredWidth: 150
                checked: model.allowInspect
                shouldBeChecked: model.allowInspect
                enabled: model.enableAllowInspect
                onClicked: configurationPage.controller.setFriendGroupSetting(settingRow.group, characterInfoBox.checked,
                                                                        accountInfoBox.checked, checked)
            }
        }
    }

    Item { Layout.fillHeight: true }
}
