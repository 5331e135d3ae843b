import QtQuick 2.5
import "."

// The draggable part of a scroll bar.
Item {
    property bool horizontal: false

    implicitWidth: 12
    implicitHeight: 12

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        color: NorvaStyle.grey2
        border.color: NorvaStyle.grey1
    }
}
