import QtQuick 2.12
import QtQuick.Layouts 1.1
import QtQuick.Controls 2.12 as Controls2
import Norva.Components 1.0

// Puts a spell on an action button: the list of spells with their icons, the selected spell's
// icon, name and words and, for a spell that takes one, its parameter.
NorvaDialog {
    id: dialog

    property var controller: null

    function accept() {
        if (dialog.controller)
            dialog.controller.onOkClicked(parameterField.text)
    }

    caption: dialog.controller ? dialog.controller.buttonName : ""

    Component.onCompleted: {
        dialog.onReturnPressedFunction = dialog.accept
        dialog.onCancelPressedFunction = function() { if (dialog.controller) dialog.controller.onCloseClicked() }
    }

    ColumnLayout {
        width: 420
        spacing: NorvaStyle.marginRelated

        ListView {
            id: spellList
            objectName: "spellList"
            Layout.fillWidth: true
            Layout.preferredHeight: 240
            clip: true
            model: dialog.controller ? dialog.controller.spellListModel : null
            currentIndex: dialog.controller && dialog.controller.spellListIndex !== 4294967295
                          ? dialog.controller.spellListIndex : -1
            delegate: Rectangle {
                width: spellList.width
                height: 20
                color: ListView.isCurrentItem ? "#404040" : "transparent"
                Image {
                    id: spellListEntryIcon
                    objectName: "spellListEntryIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    sourceSize: Qt.size(32, 32)
                    source: model.iconUrl
                }
                NorvaText {
                    objectName: "spellListEntryText"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: spellListEntryIcon.right
                    anchors.leftMargin: NorvaStyle.marginRelated
                    text: model.name + "  (" + model.formulaRaw + ")"
                    textFormat: Text.PlainText
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (dialog.controller) dialog.controller.spellSelected(model.enumId)
                }
            }
        }

        Controls2.CheckBox {
            objectName: "showOnlyKnownSpellsCheckBox"
            // The label in the dialogs' text colour: the control's own dark one vanishes on the dark panel.
            palette.windowText: NorvaStyle.textColors["Dialog"]
            text: qsTrId("actionbar_show_only_known_spells")
            checked: dialog.controller ? dialog.controller.showOnlyKnownSpells : true
            onToggled: if (dialog.controller) dialog.controller.showOnlyKnownSpells = checked
        }

        // The selected spell: its icon beside its name over its words.
        RowLayout {
            spacing: NorvaStyle.marginRelated

            Image {
                objectName: "spellIcon"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                visible: source != ""
                source: dialog.controller ? dialog.controller.spellIconUrl : ""
            }
            ColumnLayout {
                spacing: 0

                NorvaText {
                    objectName: "spellNameText"
                    text: dialog.controller ? dialog.controller.spellName : ""
                    textFormat: Text.PlainText
                    font.bold: true
                }
                NorvaText {
                    objectName: "formulaText"
                    text: dialog.controller ? dialog.controller.spellFormula : ""
                    textFormat: Text.PlainText
                }
            }
        }

        NorvaTextField {
            id: parameterField
            objectName: "parameterField"
            Layout.fillWidth: true
            visible: dialog.controller ? dialog.controller.spellNeedsParameters : false
            placeholderText: dialog.controller ? dialog.controller.spellParameterHints : ""
            text: dialog.controller ? dialog.controller.spellParameters : ""
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: dialog.accept()
            }
            NorvaButton {
                objectName: "applyButton"
                text: qsTrId("apply")
                onClicked: if (dialog.controller) dialog.controller.onApplyClicked(parameterField.text)
            }
            NorvaButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.onCloseClicked()
            }
        }
    }
}
