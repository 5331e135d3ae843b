import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The hotkeys page of the options menu: the preset with its commands, the chat mode whose keys
// are shown, a search field and the rows of the page's current mode. A click on a key field
// records a new key for it; a right click on a row opens its context menu. The options menu sets
// optionsSet to the page object.
NorvaOptionsPage {
    id: hotkeysPage

    readonly property HotkeysQMLOptionsPage page: optionsSet

    // The page fills the area the options menu gives it; the preset's commands and the two check
    // boxes have rows of their own so that no row is wider than that area.
    ColumnLayout {
        anchors.fill: parent
        spacing: NorvaStyle.marginRelated

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaText {
                styleType: "Dialog"
                text: qsTrId("optionsmenu_hotkeys_preset")
            }
            NorvaComboBox {
                objectName: "presetComboBox"
                Layout.fillWidth: true
                model: hotkeysPage.page ? hotkeysPage.page.hotkeySetNamesModel : []
                shouldBeCurrentIndex: hotkeysPage.page ? hotkeysPage.page.hotkeySetNamesIndex : -1
                onActivated: if (hotkeysPage.page) hotkeysPage.page.hotkeySetNamesIndex = index
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "addPresetButton"
                text: qsTrId("optionsmenu_hotkeys_add_preset")
                onClicked: hotkeysPage.page.requestAddPreset()
            }
            NorvaButton {
                objectName: "copyPresetButton"
                text: qsTrId("optionsmenu_hotkeys_copy_preset")
                onClicked: hotkeysPage.page.requestCloneCurrentPreset()
            }
            NorvaButton {
                objectName: "renamePresetButton"
                text: qsTrId("optionsmenu_hotkeys_rename_preset")
                onClicked: hotkeysPage.page.requestRenameCurrentPreset()
            }
            NorvaButton {
                objectName: "removePresetButton"
                text: qsTrId("optionsmenu_hotkeys_remove_preset")
                onClicked: hotkeysPage.page.requestRemoveCurrentPreset()
            }
        }

        NorvaCheckBox {
            objectName: "autoSwitchCheckBox"
            text: qsTrId("optionsmenu_hotkeys_auto_switch_preset")
            shouldBeChecked: hotkeysPage.page ? hotkeysPage.page.autoSwitchHotkeyPreset : false
            onCheckedChanged: if (hotkeysPage.page) hotkeysPage.page.autoSwitchHotkeyPreset = checked
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: NorvaStyle.marginUnrelated

            NorvaCheckBox {
                objectName: "chatModeCheckBox"
                text: qsTrId("optionsmenu_hotkeys_chat_mode_on")
                shouldBeChecked: hotkeysPage.page ? hotkeysPage.page.chatModeOn : false
                onCheckedChanged: if (hotkeysPage.page) hotkeysPage.page.chatModeOn = checked
            }
            Item { Layout.fillWidth: true }
            NorvaTextSearchField {
                objectName: "nameFilterField"
                Layout.preferredWidth: 160
                shouldBeText: hotkeysPage.page ? hotkeysPage.page.nameFilter : ""
                onSearchTextChanged: if (hotkeysPage.page) hotkeysPage.page.nameFilter = searchText
            }
        }

        NorvaSunkenRectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The player's own hotkeys start empty: the page says so and points to the button.
            NorvaText {
                objectName: "customHotkeysEmptyText"
                anchors.fill: parent
                anchors.margins: 8
                visible: rows.count === 0 && hotkeysPage.page !== null
                         && hotkeysPage.page.hotkeyMode === HotkeysQMLOptionsPage.CustomHotkeys
                         && hotkeysPage.page.nameFilter === ""
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTrId("optionsmenu_hotkeys_custom_empty")
            }

            ListView {
                id: rows
                objectName: "hotkeyList"
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                // A fresh list each time the page announces one: rows of an older list are gone.
                model: hotkeysPage.page ? hotkeysPage.page.hotkeyModel : []

                delegate: Item {
                    id: row

                    readonly property QtObject entry: modelData
                    readonly property int rowIndex: index

                    objectName: "hotkeyRow"
                    width: rows.width
                    height: 20

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onClicked: hotkeysPage.page.requestEditActionForHotkey(index)
                    }
                    NorvaText {
                        objectName: "descriptionText"
                        x: 4
                        width: parent.width - 2 * 110 - 12
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        color: row.entry ? row.entry.descriptionColor : "red"
                        text: row.entry ? row.entry.descriptionText : ""
                    }
                    Repeater {
                        model: 2

                        NorvaButton {
                            objectName: index === 0 ? "firstKeyButton" : "secondKeyButton"
                            x: row.width - (2 - index) * 110
                            width: 106
                            anchors.verticalCenter: parent.verticalCenter
                            text: !row.entry ? "" : index === 0 ? row.entry.firstHotkeyText
                                                                : row.entry.secondHotkeyText
                            onClicked: hotkeysPage.page.requestEnterNewHotkeyForAction(row.rowIndex, index)
                        }
                    }
                }
            }
        }

        NorvaButton {
            objectName: "addCustomHotkeyButton"
            visible: hotkeysPage.page && hotkeysPage.page.hotkeyMode === HotkeysQMLOptionsPage.CustomHotkeys
            text: qsTrId("optionsmenu_hotkeys_add_custom_hotkey")
            onClicked: hotkeysPage.page.requestAddNewCustomHotkey()
        }
    }
}
