import QtQuick 2.12
import Norva.Components 1.0

// One row of a damage list: its text, with the damage type's icon before it when the row has one,
// and under it a bar as long as the row's damage against the largest damage of its list.
Item {
    id: row

    property alias text: rowText.text
    property alias textObjectName: rowText.objectName
    property alias barObjectName: bar.objectName
    property alias textColor: rowText.color
    property alias fontPixelSize: rowText.font.pixelSize
    // Image source of the damage type's icon; empty for a row without a type.
    property string iconSource: ""
    property real amount: 0
    property real largestAmount: 0
    property alias barColor: bar.color

    height: rowText.height + 3

    Text {
        id: rowText
        textFormat: Text.PlainText
        leftPadding: row.iconSource !== "" ? 15 : 0
        width: row.width
        elide: Text.ElideRight
        color: NorvaStyle.grey1
        font.pixelSize: 11
        Image {
            objectName: "damageTypeIcon"
            visible: row.iconSource !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: 13
            height: 13
            source: row.iconSource
        }
    }
    Rectangle {
        id: bar
        x: rowText.leftPadding
        y: rowText.height
        height: 2
        width: row.largestAmount > 0 ? (row.width - x) * Math.min(1, row.amount / row.largestAmount) : 0
    }
}
