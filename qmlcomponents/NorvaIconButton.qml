import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import com.orlwick.qmlcomponents 1.0
import "."

// A button drawn as one picture per state (up, down, checked) with an optional tooltip (a
// separate text while checked). The wanted checked state in buttonShouldBeChecked is applied when
// useButtonShouldBeChecked is set.
Button {
    id: button

    property string sourceUp: ""
    property string sourceDown: ""
    property string sourceChecked: ""
    property string tooltipText: ""
    property string tooltipTextChecked: ""
    property bool hide: false
    property bool useButtonShouldBeChecked: false
    property bool buttonShouldBeChecked: false
    property alias tooltipMaxWidth: tooltip.maxWidth

    readonly property string _tooltip: checked && tooltipTextChecked !== "" ? tooltipTextChecked : tooltipText

    visible: !hide
    activeFocusOnPress: false

    onButtonShouldBeCheckedChanged: {
        if (useButtonShouldBeChecked && checked !== buttonShouldBeChecked)
            checked = buttonShouldBeChecked
    }

    style: ButtonStyle {
        background: Image {
            source: control.pressed && button.sourceDown !== "" ? button.sourceDown
                  : control.checked && button.sourceChecked !== "" ? button.sourceChecked
                  : button.sourceUp
        }
        label: Item {}
    }

    Tooltip {
        id: tooltip
        anchors.fill: parent
        maxWidth: NorvaStyle.tooltipRestrictedWidth
        text: button._tooltip
    }
    // A disabled button takes no hover: this one shows its tooltip then.
    NorvaDisabledControlTooltip {
        control: button
        maxWidth: tooltip.maxWidth
        text: button._tooltip
    }
}
