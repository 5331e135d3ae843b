import QtQuick 2.5
import QtQuick.Controls.Styles 1.4
import "."

// The scroll bars of the interface: a dark groove and a bevelled handle, no step buttons.
ScrollViewStyle {
    transientScrollBars: false
    handleOverlap: 0
    incrementControl: Item {}
    decrementControl: Item {}
    scrollBarBackground: Rectangle {
        implicitWidth: 12
        implicitHeight: 12
        color: NorvaStyle.black1
    }
    handle: NorvaScrollBarHandle {
        horizontal: styleData.horizontal
    }
    corner: Rectangle { color: NorvaStyle.black1 }
    frame: Item {}
}
