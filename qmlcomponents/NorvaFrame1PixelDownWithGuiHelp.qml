import QtQuick 2.5
import "."

// A sunken one-pixel frame with a help mark in its upper right corner, or at the middle of its
// right edge; the mark shows only while it has a text.
NorvaFrame1PixelDown {
    id: frame

    property bool guiHelpAlignVerticalCenter: false
    property alias guiHelpText: guiHelp.text
    property alias guiHelpMarkColor: guiHelp.color
    property alias guiHelpUseRichText: guiHelp.useRichText

    NorvaGuiHelp {
        id: guiHelp
        objectName: "guiHelp"
        z: 1
        visible: text !== ""
        anchors.right: parent.right
        anchors.rightMargin: frame.marginsToContent
        y: frame.guiHelpAlignVerticalCenter ? Math.round((frame.height - height) / 2) : frame.marginsToContent
    }
}
