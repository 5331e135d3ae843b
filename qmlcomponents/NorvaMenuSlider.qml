import QtQuick 2.5
import QtQuick.Layouts 1.1
import "."

// An options-page line: a caption, a slider and its value with the unit, optionally framed.
Item {
    id: menuSlider

    property bool withFrame: false
    property string text: ""
    property string unitSymbol: ""
    // The shown number is the slider's value times this, for a value kept in finer steps than
    // its unit (0.5 shows the value 51 as 25.5).
    property real valueScale: 1
    property int sliderPreferredWidth: 150
    property alias styleType: caption.styleType
    property alias minimumValue: slider.minimumValue
    property alias maximumValue: slider.maximumValue
    property alias stepSize: slider.stepSize
    property alias value: slider.value
    property alias shouldBeValue: slider.shouldBeValue

    implicitWidth: row.implicitWidth + (withFrame ? 8 : 0)
    implicitHeight: row.implicitHeight + (withFrame ? 8 : 0)

    NorvaFrame1PixelDown {
        anchors.fill: parent
        visible: menuSlider.withFrame
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: menuSlider.withFrame ? 4 : 0
        spacing: NorvaStyle.marginRelated

        NorvaText {
            id: caption
            text: menuSlider.text
            styleType: "Dialog"
        }
        NorvaSlider {
            id: slider
            Layout.preferredWidth: menuSlider.sliderPreferredWidth
        }
        NorvaText {
            text: String(Math.round(slider.value) * menuSlider.valueScale) + menuSlider.unitSymbol
            styleType: "Dialog"
        }
    }
}
