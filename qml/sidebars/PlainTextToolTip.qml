import QtQuick 2.12
import QtQuick.Controls 2.12 as Controls2
import Norva.Components 1.0

// A tooltip over its parent while the pointer rests on it, showing its text as plain text: texts
// from the server never become markup.
Item {
    id: plainTextToolTip

    property string text: ""

    anchors.fill: parent

    HoverHandler {
        id: hover
    }

    Controls2.ToolTip {
        visible: hover.hovered && plainTextToolTip.text !== ""
        delay: NorvaStyle.tooltipDelay
        contentItem: Text {
            text: plainTextToolTip.text
            textFormat: Text.PlainText
            font: NorvaStyle.tooltipFont
            color: NorvaStyle.tooltipTextColor
        }
        background: Rectangle {
            color: NorvaStyle.tooltipBackgroundColor
            border.color: NorvaStyle.black1
        }
    }
}
