import QtQuick 2.5
import "."

// The frame of a context menu; its controller fills the entries into the item named
// "placeholder".
NorvaFrame3PixelFilled {
    id: menu

    readonly property int contentStartMargin: borderWidth + 2
    property QtObject controller: null

    width: placeholder.childrenRect.width + 2 * contentStartMargin
    height: placeholder.childrenRect.height + 2 * contentStartMargin

    Item {
        id: placeholder
        objectName: "placeholder"
        x: menu.contentStartMargin
        y: menu.contentStartMargin
        width: childrenRect.width
        height: childrenRect.height
    }
}
