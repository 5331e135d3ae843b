import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// The outfit dialog: the outfit, mount and summon lists, the add-ons of the chosen outfit, the
// presets of the dialog's purpose and the copy and paste of the choice. OK and Return confirm the
// choice, Cancel and Escape give up, Left and Right step through the outfits. The choice is one preset object the controller made of the current
// outfit; the lists and preset rows change it.
NorvaDialog {
    id: outfitDialog

    property var controller: null
    property bool clientSettingSmoothFiltering: false
    property var choice: outfitDialog.controller ? outfitDialog.controller.selectedOutfitPreset : null

    function accept() {
        if (outfitDialog.controller && outfitDialog.choice)
            outfitDialog.controller.setCharacterConfiguration(outfitDialog.choice, outfitDialog.controller.direction,
                                                              outfitDialog.controller.showSocket)
    }

    function cancel() {
        if (outfitDialog.controller)
            outfitDialog.controller.onCancelClicked()
    }

    // Steps the chosen outfit through the outfit list as shown (Left and Right keys).
    function stepOutfit(step) {
        if (!outfitDialog.controller || !outfitDialog.choice)
            return
        var list = outfitDialog.controller.outfitsModel
        var rows = list.rowCount()
        if (rows === 0)
            return
        var outfitIdRole = Qt.UserRole + 1
        var current = -1
        for (var row = 0; row < rows; ++row) {
            if (list.data(list.index(row, 0), outfitIdRole) === outfitDialog.choice.outfitID)
                current = row
        }
        var next = current < 0 ? 0 : (current + step + rows) % rows
        outfitDialog.choice.outfitID = list.data(list.index(next, 0), outfitIdRole)
    }

    function keyPressed(key, modifiers) {
        if (modifiers !== Qt.NoModifier)
            return
        if (key === Qt.Key_Right)
            outfitDialog.stepOutfit(1)
        else if (key === Qt.Key_Left)
            outfitDialog.stepOutfit(-1)
    }

    function paste() {
        if (!outfitDialog.controller || !outfitDialog.choice)
            return
        var pasted = outfitDialog.controller.createFromClipboard()
        if (pasted === null)
            return
        if (pasted.outfitColor !== undefined)
            outfitDialog.choice.copyFrom(pasted)
        else
            outfitDialog.choice.outfitColor.copyFrom(pasted)
    }

    caption: qsTrId("outfit_dialog_caption")

    Component.onCompleted: {
        outfitDialog.onReturnPressedFunction = outfitDialog.accept
        outfitDialog.onCancelPressedFunction = outfitDialog.cancel
        outfitDialog.onKeyPressedFunction = outfitDialog.keyPressed
    }

    ColumnLayout {
        width: 520
        spacing: NorvaStyle.marginRelated

        RowLayout {
            spacing: NorvaStyle.marginRelated

            Repeater {
                model: outfitDialog.controller
                       ? [outfitDialog.controller.outfitsModel, outfitDialog.controller.mountsModel,
                          outfitDialog.controller.summonsModel]
                       : []

                ListView {
                    id: list

                    property int listIndex: index

                    objectName: ["outfitsList", "mountsList", "summonsList"][index]
                    Layout.preferredWidth: 160
                    Layout.preferredHeight: 200
                    clip: true
                    model: modelData
                    delegate: NorvaText {
                        width: list.width
                        objectName: "listRow"
                        text: outfitName
                        styleType: "Dialog"
                        font.bold: outfitDialog.choice !== null
                                   && ((list.listIndex === 0 && outfitDialog.choice.outfitID === outfitID)
                                       || (list.listIndex === 1 && outfitDialog.choice.mountID === outfitID)
                                       || (list.listIndex === 2 && outfitDialog.choice.summonID === outfitID))

                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (!outfitDialog.choice)
                                    return
                                if (list.listIndex === 0)
                                    outfitDialog.choice.outfitID = outfitID
                                else if (list.listIndex === 1)
                                    outfitDialog.choice.mountID = outfitID
                                else
                                    outfitDialog.choice.summonID = outfitID
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "firstAddOnButton"
                text: qsTrId("outfit_dialog_first_addon")
                checkable: true
                checked: outfitDialog.choice !== null && outfitDialog.choice.outfitFirstAddOn
                onClicked: if (outfitDialog.choice) outfitDialog.choice.outfitFirstAddOn = checked
            }
            NorvaButton {
                objectName: "secondAddOnButton"
                text: qsTrId("outfit_dialog_second_addon")
                checkable: true
                checked: outfitDialog.choice !== null && outfitDialog.choice.outfitSecondAddOn
                onClicked: if (outfitDialog.choice) outfitDialog.choice.outfitSecondAddOn = checked
            }
            NorvaButton {
                objectName: "copyButton"
                text: qsTrId("outfit_dialog_copy")
                onClicked: if (outfitDialog.controller) outfitDialog.controller.copyToClipboard(outfitDialog.choice)
            }
            NorvaButton {
                objectName: "pasteButton"
                text: qsTrId("outfit_dialog_paste")
                onClicked: outfitDialog.paste()
            }
        }

        NorvaText {
            text: qsTrId("outfit_dialog_presets")
            styleType: "Dialog"
        }

        ListView {
            id: presetList

            objectName: "presetsList"
            Layout.fillWidth: true
            Layout.preferredHeight: 80
            clip: true
            model: outfitDialog.controller ? outfitDialog.controller.presetsModel : null
            delegate: RowLayout {
                width: presetList.width
                spacing: NorvaStyle.marginRelated

                NorvaText {
                    Layout.fillWidth: true
                    text: jsondata.name !== undefined ? String(jsondata.name) : ""
                    styleType: "Dialog"
                    opacity: everythingowned ? 1.0 : 0.5
                }
                NorvaButton {
                    text: qsTrId("outfit_dialog_preset_load")
                    enabled: everythingowned
                    onClicked: if (outfitDialog.choice) outfitDialog.choice.fromJsonObject(jsondata)
                }
                NorvaButton {
                    text: qsTrId("outfit_dialog_preset_rename")
                    onClicked: outfitDialog.controller.outfitPresetsRenameIndex(index)
                }
                NorvaButton {
                    text: qsTrId("outfit_dialog_preset_delete")
                    onClicked: outfitDialog.controller.outfitPresetsDeleteIndex(index)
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
                objectName: "savePresetButton"
                text: qsTrId("outfit_dialog_preset_save")
                enabled: outfitDialog.controller !== null && outfitDialog.choice !== null
                         && (outfitDialog.controller.dialogMode === 0 || outfitDialog.controller.dialogMode === 6)
                onClicked: outfitDialog.controller.outfitPresetsSaveIndex(outfitDialog.choice.toJsonObject(), -1)
            }
            NorvaButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: outfitDialog.accept()
            }
            NorvaButton {
                objectName: "cancelButton"
                text: qsTrId("cancel")
                onClicked: outfitDialog.cancel()
            }
        }
    }
}
