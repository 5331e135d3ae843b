import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// A player's inspection: the ten equipment slots in two columns around the player's entry, and
// the details of the entry under the pointer (the player's own when none is). Copy puts every
// filled entry's text on the clipboard; the character information button shows for one's own
// character.
NorvaDialog {
    id: inspectPlayerDialog
    objectName: "inspectPlayerDialog"

    property QtObject controller: null
    readonly property var entries: controller ? controller.inspectObjectList : []
    // The slot under the pointer, -1 for none: its entry's details show instead of the player's.
    property int hoveredIndex: -1
    readonly property var shownEntry: hoveredIndex >= 0 && hoveredIndex < entries.length
                                      ? entries[hoveredIndex] : (entries.length > 10 ? entries[10] : null)

    caption: qsTrId("inspect_player_caption")

    function clipboardText() {
        var Text = ""
        for (var Index = 0; Index < entries.length; ++Index)
            Text += entries[Index].clipboardReadyText
        return Text
    }

    Component.onCompleted: {
        inspectPlayerDialog.onReturnPressedFunction = function() { if (controller) controller.okButtonClicked() }
        inspectPlayerDialog.onCancelPressedFunction = function() { if (controller) controller.closeDialog() }
    }
    Connections {
        target: inspectPlayerDialog.controller
        function onInspectObjectListChanged() { inspectPlayerDialog.hoveredIndex = -1 }
    }

    ColumnLayout {
        width: 440
        spacing: NorvaStyle.marginRelated

        RowLayout {
            spacing: NorvaStyle.marginRelated

            Grid {
                objectName: "equipmentSlots"
                columns: 2
                spacing: 4
                Repeater {
                    model: Math.min(inspectPlayerDialog.entries.length, 10)
                    delegate: InspectEntryPicture {
                        objectName: "equipmentSlot_" + (index + 1)
                        entry: inspectPlayerDialog.entries[index]
                        smooth: inspectPlayerDialog.controller
                                ? inspectPlayerDialog.controller.clientSettingSmoothFiltering : false
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: inspectPlayerDialog.hoveredIndex = index
                            onExited: if (inspectPlayerDialog.hoveredIndex === index) inspectPlayerDialog.hoveredIndex = -1
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2

                NorvaText {
                    objectName: "shownNameText"
                    Layout.fillWidth: true
                    text: inspectPlayerDialog.shownEntry ? inspectPlayerDialog.shownEntry.objectName : ""
                    textFormat: Text.PlainText
                    styleType: "Dialog"
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                NorvaText {
                    objectName: "shownInformationText"
                    Layout.fillWidth: true
                    text: inspectPlayerDialog.shownEntry ? inspectPlayerDialog.shownEntry.objectInformation : ""
                    textFormat: Text.RichText
                    styleType: "Dialog"
                    wrapMode: Text.Wrap
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "characterInfoButton"
                visible: inspectPlayerDialog.controller ? inspectPlayerDialog.controller.showCharacterInfoButton : false
                text: qsTrId("inspect_player_character_info")
                onClicked: inspectPlayerDialog.controller.openCharacterInfoClicked()
            }
            NorvaButton {
                objectName: "copyButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("copy_text")
                onClicked: if (inspectPlayerDialog.controller)
                               inspectPlayerDialog.controller.copyToClipboarClicked(inspectPlayerDialog.clipboardText())
            }
            NorvaButton {
                objectName: "okButton"
                Layout.preferredWidth: Math.max(NorvaStyle.buttonWidthBroad, textFitWidth)
                text: qsTrId("ok")
                onClicked: if (inspectPlayerDialog.controller) inspectPlayerDialog.controller.okButtonClicked()
            }
        }
    }
}
