import QtQuick 2.5
import "."

// The box of a text tooltip. The tooltip item that creates it sets "text", "tooltipMaxWidth"
// (0 for no limit) and "useRichText" and places it next to the pointer.
Rectangle {
    id: tooltip

    property string text: ""
    property int tooltipMaxWidth: 0
    property bool useRichText: false

    readonly property int _margin: NorvaStyle.tooltipBorderMargin

    width: tooltipText.width + 2 * _margin
    height: tooltipText.height + 2 * _margin
    color: NorvaStyle.tooltipBackgroundColor
    border.color: NorvaStyle.black1
    border.width: 1

    Text {
        id: tooltipText

        readonly property real _limit: tooltip.tooltipMaxWidth > 0 ? tooltip.tooltipMaxWidth - 2 * tooltip._margin : -1

        x: tooltip._margin
        y: tooltip._margin
        width: _limit > 0 ? Math.min(implicitWidth, _limit) : implicitWidth
        text: tooltip.text
        textFormat: tooltip.useRichText ? Text.RichText : Text.PlainText
        wrapMode: _limit > 0 ? Text.Wrap : Text.NoWrap
        font: NorvaStyle.tooltipFont
        color: NorvaStyle.tooltipTextColor
    }
}
