import QtQuick 2.5
import com.orlwick.qmlcomponents 1.0
import "."

// A small help mark whose tooltip explains the control beside it.
Image {
    id: guiHelp

    property string color: NorvaStyle.gold1
    property alias text: tooltip.text
    property alias useRichText: tooltip.useRichText

    width: 12
    height: 12

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: guiHelp.color
        NorvaText {
            anchors.centerIn: parent
            text: "?"
            color: guiHelp.color
            font.pixelSize: 9
        }
    }
    Tooltip {
        id: tooltip
        anchors.fill: parent
        maxWidth: NorvaStyle.guiHelpTooltipWidth
    }
}
