import QtQuick 2.5
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "."

// A table in the interface's colours with fixed row height.
TableView {
    id: table

    property int cacheBuffer: 320
    property int rowHeight: 20

    // Stops the view from taking wheel turns, for tables inside another scrolling view.
    function turnOffMouseWheelEventsWorkaround() {
        table.__wheelAreaScrollSpeed = 0
    }

    frameVisible: false
    backgroundVisible: false
    alternatingRowColors: true

    style: TableViewStyle {
        transientScrollBars: false
        handleOverlap: 0
        incrementControl: Item {}
        decrementControl: Item {}
        scrollBarBackground: Rectangle { implicitWidth: 12; implicitHeight: 12; color: NorvaStyle.black1 }
        handle: NorvaScrollBarHandle { horizontal: styleData.horizontal }
        corner: Rectangle { color: NorvaStyle.black1 }
        backgroundColor: NorvaStyle.black1
        alternateBackgroundColor: "#2A2A2A"
        textColor: NorvaStyle.white5
        headerDelegate: Rectangle {
            implicitHeight: table.rowHeight
            color: NorvaStyle.black1
            border.color: "#1A1A1A"
            NorvaText {
                anchors.fill: parent
                anchors.leftMargin: 4
                text: styleData.value
                styleType: "Caption"
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
        rowDelegate: Rectangle {
            height: table.rowHeight
            color: styleData.selected ? "#505050" : (styleData.alternate ? "#2A2A2A" : NorvaStyle.black1)
        }
        itemDelegate: NorvaText {
            text: styleData.value !== undefined ? styleData.value : ""
            styleType: "ListValue"
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            leftPadding: 4
        }
    }
}
