import QtQuick 2.12
import QtQuick.Layouts 1.1
import QtQuick.Controls 2.12 as Controls2
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The black list (ignored names) and the white list (names never ignored) side by side, each with
// its switches; a row's name is edited in place and its check box keeps it after a restart. OK
// hands everything to the lists; Cancel drops the edits.
NorvaDialog {
    id: whiteBlacklistDialog

    property WhiteBlacklistDialogController controller: null
    property var blacklistSource: []
    property var whitelistSource: []

    caption: qsTrId("white_blacklist_caption")

    function accept() {
        if (whiteBlacklistDialog.controller)
            whiteBlacklistDialog.controller.onOkClicked()
    }

    function cancel() {
        if (whiteBlacklistDialog.controller)
            whiteBlacklistDialog.controller.onCancelClicked()
    }

    Component.onCompleted: {
        whiteBlacklistDialog.onReturnPressedFunction = whiteBlacklistDialog.accept
        whiteBlacklistDialog.onCancelPressedFunction = whiteBlacklistDialog.cancel
    }

    // One list of names: a row per name with its keep-after-restart box, and an add button.
    Component {
        id: nameListComponent

        ColumnLayout {
            id: nameList

            property var rows: []
            property string listName: ""
            // What the list's place says while it holds no name.
            property string emptyText: ""
            property var addRow: function() {}
            property var removeRow: function(rowIndex) {}

            spacing: NorvaStyle.marginRelated

            Rectangle {
                Layout.preferredWidth: 220
                Layout.preferredHeight: 180
                color: NorvaStyle.black1

                ListView {
                    id: rowsView
                    objectName: nameList.listName + "Rows"

                    anchors.fill: parent
                    clip: true
                    model: nameList.rows
                    delegate: RowLayout {
                        width: rowsView.width

                        NorvaCheckBox {
                            shouldBeChecked: modelData ? modelData.permanently : false
                            onCheckedChanged: if (modelData) modelData.permanently = checked
                        }
                        Controls2.TextField {
                            id: nameField
                            objectName: "nameField"
                            Layout.fillWidth: true
                            // Copy and cut go through the client's text copy controller, which checks a text for links
                            // before it reaches the clipboard.
                            property bool hasSelection: selectionStart !== selectionEnd
                            Keys.onPressed: {
                                if (typeof norvaTextCopyController === "undefined" || norvaTextCopyController === null)
                                    return
                                if (event.matches(StandardKey.Copy))
                                    norvaTextCopyController.copyFromTextInputQmlItemIfPossible(nameField)
                                else if (event.matches(StandardKey.Cut))
                                    norvaTextCopyController.cutFromTextInputQmlItemIfPossible(nameField)
                                else
                                    return
                                event.accepted = true
                            }
                            text: modelData ? modelData.name : ""
                            readOnly: modelData ? !modelData.editmodeEnabled : true
                            maximumLength: 29
                            selectByMouse: true
                            color: NorvaStyle.white1
                            background: Rectangle { color: "transparent" }
                            onTextEdited: if (modelData) modelData.name = text
                            onPressed: if (modelData) modelData.editmodeEnabled = true
                        }
                        NorvaButton {
                            text: qsTrId("remove")
                            onClicked: nameList.removeRow(index)
                        }
                    }
                }

                NorvaText {
                    objectName: nameList.listName + "EmptyText"
                    anchors.fill: parent
                    anchors.margins: NorvaStyle.marginUnrelated
                    visible: rowsView.count === 0
                    text: nameList.emptyText
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            NorvaButton {
                objectName: nameList.listName + "AddButton"
                text: qsTrId("add")
                onClicked: nameList.addRow()
            }
        }
    }

    ColumnLayout {
        spacing: NorvaStyle.marginRelated

        RowLayout {
            spacing: NorvaStyle.marginUnrelated

            ColumnLayout {
                NorvaCheckBox {
                    text: qsTrId("blacklist_active")
                    shouldBeChecked: whiteBlacklistDialog.controller ? whiteBlacklistDialog.controller.blacklistActive : false
                    onCheckedChanged: if (whiteBlacklistDialog.controller) whiteBlacklistDialog.controller.blacklistActive = checked
                }
                NorvaCheckBox {
                    text: qsTrId("ignore_yelling")
                    shouldBeChecked: whiteBlacklistDialog.controller ? whiteBlacklistDialog.controller.ignoreYelling : false
                    onCheckedChanged: if (whiteBlacklistDialog.controller) whiteBlacklistDialog.controller.ignoreYelling = checked
                }
                NorvaCheckBox {
                    text: qsTrId("ignore_private_messages")
                    shouldBeChecked: whiteBlacklistDialog.controller ? whiteBlacklistDialog.controller.ignorePrivateMessages : false
                    onCheckedChanged: if (whiteBlacklistDialog.controller) whiteBlacklistDialog.controller.ignorePrivateMessages = checked
                }
                Loader {
                    sourceComponent: nameListComponent
                    onLoaded: {
                        item.listName = "blacklist"
                        item.emptyText = qsTrId("blacklist_empty")
                        item.rows = Qt.binding(function() {
                            return whiteBlacklistDialog.blacklistSource ? whiteBlacklistDialog.blacklistSource : []
                        })
                        item.addRow = function() { whiteBlacklistDialog.controller.addNewBlacklistEntry() }
                        item.removeRow = function(rowIndex) {
                            whiteBlacklistDialog.controller.removeEntryAtIndexFromBlacklist(rowIndex)
                        }
                    }
                }
            }

            ColumnLayout {
                NorvaCheckBox {
                    text: qsTrId("whitelist_active")
                    shouldBeChecked: whiteBlacklistDialog.controller ? whiteBlacklistDialog.controller.whitelistActive : false
                    onCheckedChanged: if (whiteBlacklistDialog.controller) whiteBlacklistDialog.controller.whitelistActive = checked
                }
                NorvaCheckBox {
                    text: qsTrId("allow_vips")
                    shouldBeChecked: whiteBlacklistDialog.controller ? whiteBlacklistDialog.controller.allowVips : false
                    onCheckedChanged: if (whiteBlacklistDialog.controller) whiteBlacklistDialog.controller.allowVips = checked
                }
                Loader {
                    sourceComponent: nameListComponent
                    onLoaded: {
                        item.listName = "whitelist"
                        item.emptyText = qsTrId("whitelist_empty")
                        item.rows = Qt.binding(function() {
                            return whiteBlacklistDialog.whitelistSource ? whiteBlacklistDialog.whitelistSource : []
                        })
                        item.addRow = function() { whiteBlacklistDialog.controller.addNewWhitelistEntry() }
                        item.removeRow = function(rowIndex) {
                            whiteBlacklistDialog.controller.removeEntryAtIndexFromWhitelist(rowIndex)
                        }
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
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: whiteBlacklistDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: whiteBlacklistDialog.cancel()
            }
        }
    }
}
