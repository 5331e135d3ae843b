import QtQuick 2.12
import QtQuick.Layouts 1.1
import QtQuick.Controls 2.12 as Controls2
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// Puts an object on an action button and says how it is used.
NorvaDialog {
    id: dialog

    property var controller: null
    property int useType: dialog.controller ? dialog.controller.useObjectType : 3

    function accept() {
        if (dialog.controller)
            dialog.controller.onOkClicked(dialog.useType, smartModeCheckBox.checked)
    }

    caption: dialog.controller ? dialog.controller.buttonName : ""

    Component.onCompleted: {
        dialog.onReturnPressedFunction = dialog.accept
        dialog.onCancelPressedFunction = function() { if (dialog.controller) dialog.controller.onCloseClicked() }
    }

    ColumnLayout {
        width: 360
        spacing: NorvaStyle.marginRelated

        RowLayout {
            spacing: NorvaStyle.marginRelated

            SingleObjecAppearanceInstanceRenderer {
                objectName: "objectRenderer"
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
                visible: dialog.controller ? dialog.controller.objectID !== 0 : false
                typeid: dialog.controller ? dialog.controller.objectID : 0
                cumulativeCount: dialog.controller ? dialog.controller.objectCount : 1
                liquidType: dialog.controller ? dialog.controller.liquidType : 0
                hookDirection: dialog.controller ? dialog.controller.hookDirection : 0

                NorvaUpgradeTierMark {
                    objectName: "objectTierMark"
                    upgradeTier: dialog.controller && dialog.controller.objectID !== 0 ? dialog.controller.upgradeTier : 0
                }
            }

            // The object's name as the appearances know it.
            NorvaText {
                objectName: "objectText"
                Layout.fillWidth: true
                text: dialog.controller && dialog.controller.objectID !== 0
                      && typeof AppearanceTypeHelper !== "undefined" && AppearanceTypeHelper !== null
                      ? AppearanceTypeHelper.getObjectAppearanceTypeNameForID(dialog.controller.objectID) : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }

        Repeater {
            // Use, use on yourself, use on target, use with crosshair, equip.
            model: 5
            Controls2.RadioButton {
                objectName: "useType" + index
                // The label in the dialogs' text colour: the control's own dark one vanishes on the dark panel.
                palette.windowText: NorvaStyle.textColors["Dialog"]
                text: [qsTrId("actionbar_usetype_use"), qsTrId("actionbar_usetype_use_on_yourself"),
                       qsTrId("actionbar_usetype_use_on_target"), qsTrId("actionbar_usetype_use_with_crosshair"),
                       qsTrId("actionbar_usetype_equip")][index]
                // Use on target and with crosshair need a multi-use object, equip one that is worn.
                enabled: !dialog.controller || (index === 2 || index === 3 ? dialog.controller.canBeMultiUsed
                                                : index === 4 ? dialog.controller.canBeEquiped : true)
                checked: dialog.useType === index
                onClicked: dialog.useType = index
            }
        }

        Controls2.CheckBox {
            id: smartModeCheckBox
            objectName: "smartModeCheckBox"
            // The label in the dialogs' text colour: the control's own dark one vanishes on the dark panel.
            palette.windowText: NorvaStyle.textColors["Dialog"]
            text: qsTrId("actionbar_smart_mode")
            visible: dialog.controller ? dialog.controller.canHaveSmartMode : false
            enabled: dialog.useType === 4
            checked: dialog.controller ? dialog.controller.smartModeEnabled : false
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: NorvaStyle.marginRelated

            NorvaButton {
                objectName: "selectObjectButton"
                text: qsTrId("actionbar_select_object")
                onClicked: if (dialog.controller) dialog.controller.startTargetSelection()
            }
            NorvaButton {
                objectName: "okButton"
                text: qsTrId("ok")
                onClicked: dialog.accept()
            }
            NorvaButton {
                objectName: "applyButton"
                text: qsTrId("apply")
                onClicked: if (dialog.controller) dialog.controller.onApplyClicked(dialog.useType, smartModeCheckBox.checked)
            }
            NorvaButton {
                objectName: "closeButton"
                text: qsTrId("close")
                onClicked: if (dialog.controller) dialog.controller.onCloseClicked()
            }
        }
    }
}
