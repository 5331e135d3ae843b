import QtQuick 2.12
import QtQuick.Layouts 1.1
import Norva.Components 1.0

// The options menu's effects options: light effects and the three light levels. Under the
// software renderer light effects stay off.
NorvaOptionsPage {
    id: page

    // Controls write back only once the page stands, so that setting up a control writes nothing.
    property bool ready: false
    readonly property bool limited: optionsSet ? optionsSet.rendererLimitationsActive : false

    function takeFocus() {
        lightEffects.forceActiveFocus()
    }

    Component.onCompleted: ready = true

    ColumnLayout {
        spacing: NorvaStyle.marginRelated

        NorvaMenuOptionCheckBox {
            id: lightEffects
            objectName: "lightEffects"
            text: qsTrId("optionsmenu_effects_light_effects")
            checkboxEnabled: !page.limited
            shouldBeChecked: page.optionsSet ? page.optionsSet.lightEffects : false
            onClicked: page.optionsSet.lightEffects = checked
        }

        Repeater {
            // Each level with its range in percent. The clouds' darkening is kept in half percent
            // steps (200 takes all light away) and shown in percent.
            model: [
                { property: "ambientLightLevel", text: qsTrId("optionsmenu_effects_ambient_light_level"), maximum: 100, scale: 1 },
                { property: "levelSeparatorLevel", text: qsTrId("optionsmenu_effects_level_separator_level"), maximum: 100, scale: 1 },
                { property: "lightAttenuationCloudsIndoor", text: qsTrId("optionsmenu_effects_light_attenuation_clouds_indoor"), maximum: 200, scale: 0.5 }
            ]
            NorvaMenuSlider {
                objectName: modelData.property
                text: modelData.text
                unitSymbol: "%"
                valueScale: modelData.scale
                sliderPreferredWidth: 200
                minimumValue: 0
                maximumValue: modelData.maximum
                shouldBeValue: page.optionsSet ? page.optionsSet[modelData.property] : 0
                onValueChanged: {
                    if (page.ready && page.optionsSet)
                        page.optionsSet[modelData.property] = Math.round(value)
                }
            }
        }
    }
}
