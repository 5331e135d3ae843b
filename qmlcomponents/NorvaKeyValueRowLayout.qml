import QtQuick 2.5
import QtQuick.Layouts 1.1
import "."

// A key text and a value text in one row; the value can fill the rest and carry a tooltip.
RowLayout {
    id: row

    property int keyTextWidth: -1
    property string valueTooltip: ""
    property bool valueFillWidth: true
    property int valueTextWidth: -1
    property alias key: keyText.text
    property alias value: valueText.text
    property alias valueAlignment: valueText.horizontalAlignment

    spacing: NorvaStyle.marginRelated

    NorvaText {
        id: keyText
        styleType: "Dialog"
        Layout.preferredWidth: row.keyTextWidth
    }
    NorvaText {
        id: valueText
        styleType: "ListValue"
        tooltipText: row.valueTooltip
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignRight
        Layout.fillWidth: row.valueFillWidth
        Layout.preferredWidth: row.valueTextWidth
    }
}
