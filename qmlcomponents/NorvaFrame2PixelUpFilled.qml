import QtQuick 2.5
import "."

// A raised frame of two-pixel edges around a dark filled area; darker when dark is set.
BorderImage {
    id: frame

    readonly property int borderWidth: 2
    readonly property int marginsToContent: borderWidth + NorvaStyle.marginRelated
    property bool pinnedToBottom: false
    property bool dark: false

    border { left: borderWidth; top: borderWidth; right: borderWidth; bottom: borderWidth }

    Rectangle {
        anchors.fill: parent
        color: frame.dark ? NorvaStyle.black2 : NorvaStyle.black1
        border.width: frame.borderWidth
        border.color: NorvaStyle.grey2
    }
}
