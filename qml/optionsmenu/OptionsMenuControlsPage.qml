import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The options menu's controls options: the mouse and loot schemes, the modifiers that turn the
// character with the arrow keys, dragging of stacks and the keyboard delay.
NorvaOptionsPage {
    id: page

    // Controls write back only once the page stands, so that setting up a control writes nothing.
    property bool ready: false

    function takeFocus() {
        controlScheme.forceActiveFocus()
    }

    Component.onCompleted: ready = true

    ColumnLayout {
        spacing: NorvaStyle.marginRelated

        GridLayout {
            columns: 2
            columnSpacing: NorvaStyle.marginRelated
            rowSpacing: NorvaStyle.marginRelated

            NorvaText {
                text: qsTrId("optionsmenu_controls_control_scheme")
                styleType: "Dialog"
            }
            NorvaComboBox {
                id: controlScheme
                objectName: "controlScheme"
                Layout.preferredWidth: 260
                model: page.optionsSet ? page.optionsSet.controlSchemeListModel : []
                shouldBeCurrentIndex: page.optionsSet ? page.optionsSet.controlSchemeIndex : -1
                onActivated: page.optionsSet.controlSchemeIndex = index
            }
            NorvaText {
                text: qsTrId("optionsmenu_controls_loot_scheme")
                styleType: "Dialog"
            }
            NorvaComboBox {
                objectName: "lootScheme"
                Layout.preferredWidth: 260
                model: page.optionsSet ? page.optionsSet.lootSchemeListModel : []
                shouldBeCurrentIndex: page.optionsSet ? page.optionsSet.lootSchemeIndex : -1
                onActivated: page.optionsSet.lootSchemeIndex = index
            }
        }

        NorvaText {
            Layout.topMargin: NorvaStyle.marginRelated
            text: qsTrId("optionsmenu_controls_rotate_caption")
            styleType: "Dialog"
        }
        Repeater {
            model: [
                { property: "rotateWithCtrl", text: qsTrId("context_keymodifier_ctrl") },
                { property: "rotateWithShift", text: qsTrId("context_keymodifier_shift") },
                { property: "rotateWithAlt", text: qsTrId("context_keymodifier_alt") },
                { property: "ctrlToDragStacks", text: qsTrId("optionsmenu_controls_ctrl_to_drag_stacks") },
                { property: "useDefaultKeyboardDelay", text: qsTrId("optionsmenu_controls_use_default_keyboard_delay") }
            ]
            NorvaMenuOptionCheckBox {
                objectName: modelData.property
                text: modelData.text
                shouldBeChecked: page.optionsSet ? page.optionsSet[modelData.property] : false
                onClicked: page.optionsSet[modelData.property] = checked
            }
        }
        NorvaMenuSlider {
            objectName: "keyboardDelayMillis"
            enabled: page.optionsSet ? !page.optionsSet.useDefaultKeyboardDelay : false
            styleType: enabled ? "Dialog" : "Disabled"
            text: qsTrId("optionsmenu_controls_keyboard_delay")
            unitSymbol: " ms"
            sliderPreferredWidth: 200
            minimumValue: 0
            maximumValue: 1000
            shouldBeValue: page.optionsSet ? page.optionsSet.keyboardDelayMillis : 0
            onValueChanged: {
                if (page.ready && page.optionsSet)
                    page.optionsSet.keyboardDelayMillis = Math.round(value)
            }
        }
    }
}
