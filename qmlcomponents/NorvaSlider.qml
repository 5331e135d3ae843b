import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "."

// A horizontal slider with a dark groove. The wanted value in shouldBeValue replaces value
// whenever it changes to another one; leftRightPressed moves it one step by the arrow keys.
Column {
    id: sliderColumn

    property int shouldBeValue: 0
    property alias minimumValue: slider.minimumValue
    property alias maximumValue: slider.maximumValue
    property alias stepSize: slider.stepSize
    property alias value: slider.value

    onShouldBeValueChanged: {
        if (slider.value !== shouldBeValue)
            slider.value = shouldBeValue
    }

    // Moves by one step for Qt.Key_Left and Qt.Key_Right; answers whether the key was used.
    function leftRightPressed(key) {
        var step = slider.stepSize > 0 ? slider.stepSize : 1
        if (key === Qt.Key_Left)
            slider.value = Math.max(slider.minimumValue, slider.value - step)
        else if (key === Qt.Key_Right)
            slider.value = Math.min(slider.maximumValue, slider.value + step)
        else
            return false
        return true
    }

    Slider {
        id: slider
        width: sliderColumn.width
        stepSize: 1
        updateValueWhileDragging: true
        style: SliderStyle {
            groove: Rectangle {
                implicitHeight: 6
                color: NorvaStyle.black1
                border.color: "#1A1A1A"
            }
            handle: Rectangle {
                implicitWidth: 10
                implicitHeight: 16
                color: control.pressed ? NorvaStyle.grey1 : NorvaStyle.grey2
                border.color: NorvaStyle.grey1
            }
        }
    }
}
