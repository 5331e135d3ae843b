import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import com.orlwick.qmlcomponents 1.0
import "."

// A radio button with a style-coloured label and an optional tooltip (a separate text while
// checked).
RadioButton {
    id: radioButton

    property string tooltipText: ""
    property string tooltipTextChecked: ""

    style: RadioButtonStyle {
        spacing: NorvaStyle.labelMargin
        indicator: Rectangle {
            implicitWidth: 12
            implicitHeight: 12
            radius: 6
            color: NorvaStyle.black1
            border.color: NorvaStyle.grey2
            Rectangle {
                anchors.centerIn: parent
                width: 6
                height: 6
                radius: 3
                visible: control.checked
                color: control.enabled ? NorvaStyle.white5 : NorvaStyle.grey3
            }
        }
        label: NorvaText {
            text: control.text
            styleType: control.enabled ? "Dialog" : "Disabled"
        }
    }

    Tooltip {
        anchors.fill: parent
        enabled: radioButton.tooltipText !== "" || radioButton.tooltipTextChecked !== ""
        text: radioButton.checked && radioButton.tooltipTextChecked !== "" ? radioButton.tooltipTextChecked
                                                                            : radioButton.tooltipText
    }
}
