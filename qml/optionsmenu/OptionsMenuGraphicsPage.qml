import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The options menu's graphics options: the renderer with what this system offers, antialiasing,
// the window frame and scaling, vertical sync and the frame-rate limit. Under the software
// renderer vertical sync stays off.
NorvaOptionsPage {
    id: page

    // Controls write back only once the page stands, so that setting up a control writes nothing.
    property bool ready: false
    readonly property bool limited: optionsSet ? optionsSet.rendererLimitationsActive : false

    function takeFocus() {
        renderer.forceActiveFocus()
    }

    Component.onCompleted: ready = true

    ColumnLayout {
        spacing: NorvaStyle.marginRelated

        GridLayout {
            columns: 3
            columnSpacing: NorvaStyle.marginRelated
            rowSpacing: NorvaStyle.marginRelated

            NorvaText {
                text: qsTrId("optionsmenu_graphics_renderer")
                styleType: "Dialog"
            }
            NorvaComboBox {
                id: renderer
                objectName: "renderer"
                Layout.preferredWidth: 220
                model: page.optionsSet ? page.optionsSet.rendererListModel : []
                shouldBeCurrentIndex: page.optionsSet ? page.optionsSet.rendererIndex : -1
                onActivated: page.optionsSet.rendererIndex = index
            }
            NorvaGuiHelp {
                objectName: "rendererHelp"
                text: page.optionsSet ? page.optionsSet.tooltipTextDisabledRenderers : ""
            }

            NorvaText {
                text: qsTrId("optionsmenu_graphics_antialiasing")
                styleType: "Dialog"
            }
            NorvaComboBox {
                objectName: "antialiasing"
                Layout.preferredWidth: 220
                model: page.optionsSet ? page.optionsSet.antialiasingModeListModel : []
                shouldBeCurrentIndex: page.optionsSet ? page.optionsSet.antialiasingModeIndex : -1
                onActivated: page.optionsSet.antialiasingModeIndex = index
            }
            Item {
                width: 1
                height: 1
            }
        }

        NorvaMenuOptionCheckBox {
            objectName: "borderlessWindow"
            text: qsTrId("optionsmenu_graphics_borderless_window")
            shouldBeChecked: page.optionsSet ? page.optionsSet.borderlessWindow : false
            onClicked: page.optionsSet.borderlessWindow = checked
        }
        NorvaMenuOptionCheckBox {
            objectName: "scaleOnlyByEvenMultiples"
            text: qsTrId("optionsmenu_graphics_scale_only_by_even_multiples")
            shouldBeChecked: page.optionsSet ? page.optionsSet.scaleOnlyByEvenMultiples : false
            onClicked: page.optionsSet.scaleOnlyByEvenMultiples = checked
        }
        NorvaMenuOptionCheckBox {
            objectName: "vSync"
            text: qsTrId("optionsmenu_graphics_vsync")
            checkboxEnabled: !page.limited
            shouldBeChecked: page.optionsSet ? page.optionsSet.vSync : false
            onClicked: page.optionsSet.vSync = checked
        }
        NorvaMenuOptionCheckBox {
            objectName: "noFpsLimitEnabled"
            text: qsTrId("optionsmenu_graphics_no_fps_limit")
            checkboxEnabled: page.optionsSet ? page.optionsSet.canChangeFpsLimitCheckbox : false
            shouldBeChecked: page.optionsSet ? page.optionsSet.noFpsLimitEnabled : false
            onClicked: page.optionsSet.noFpsLimitEnabled = checked
        }
        NorvaMenuSlider {
            objectName: "fpsLimit"
            enabled: page.optionsSet ? !page.optionsSet.noFpsLimitEnabled : false
            styleType: enabled ? "Dialog" : "Disabled"
            text: qsTrId("optionsmenu_graphics_fps_limit")
            sliderPreferredWidth: 200
            minimumValue: 10
            maximumValue: 200
            shouldBeValue: page.optionsSet ? page.optionsSet.fpsLimit : 60
            onValueChanged: {
                if (page.ready && page.optionsSet)
                    page.optionsSet.fpsLimit = Math.round(value)
            }
        }
        NorvaText {
            objectName: "rendererLimitations"
            Layout.preferredWidth: 500
            visible: page.limited
            text: qsTrId("optionsmenu_graphics_renderer_limitations")
            styleType: "Dialog"
            wrapMode: Text.Wrap
        }
    }
}
