import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import com.orlwick.qmlcomponents 1.0
import "."

// A check box with a style-coloured label, an optional tooltip (a separate text while checked)
// and a wanted state: whenever shouldBeChecked changes to a value that checked does not have,
// checked follows it.
CheckBox {
    id: checkBox

    property var styleType: "Dialog"
    property string tooltipText: ""
    property string tooltipTextChecked: ""
    property int labelMargin: NorvaStyle.labelMargin
    property int checkboxWidth: 12
    property int labelLeftOffset: 0
    property bool shouldBeChecked: false

    onShouldBeCheckedChanged: {
        if (checked !== shouldBeChecked)
            checked = shouldBeChecked
    }

    style: CheckBoxStyle {
        spacing: checkBox.labelMargin
        indicator: Rectangle {
            implicitWidth: checkBox.checkboxWidth
            implicitHeight: checkBox.checkboxWidth
            color: NorvaStyle.black1
            border.color: NorvaStyle.grey2
            border.width: 1
            Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                visible: control.checked
                color: control.enabled ? NorvaStyle.white5 : NorvaStyle.grey3
            }
        }
        label: NorvaText {
            x: checkBox.labelLeftOffset
            text: control.text
            styleType: control.enabled ? checkBox.styleType : "Disabled"
        }
    }

    Tooltip {
        anchors.fill: parent
        enabled: checkBox.tooltipText !== "" || checkBox.tooltipTextChecked !== ""
        text: checkBox.checked && checkBox.tooltipTextChecked !== "" ? checkBox.tooltipTextChecked
                                                                      : checkBox.tooltipText
    }
}
