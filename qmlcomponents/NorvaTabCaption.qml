import QtQuick 2.5
import "."

// The caption of a tab; highlightMode 0 idle, 1 current, 2 flashing, 3 new message.
NorvaText {
    property int highlightMode: 0

    styleType: highlightMode === 1 ? "TabCaptionCurrent"
             : highlightMode === 2 ? "TabCaptionFlash"
             : highlightMode === 3 ? "TabCaptionNewMessage"
             : "TabCaptionIdle"
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
