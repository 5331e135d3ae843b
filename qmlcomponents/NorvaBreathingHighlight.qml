import QtQuick 2.5
import "."

// A frame in the breath colour whose opacity rises and falls to draw the eye to what it surrounds.
Rectangle {
    id: highlight

    property int duration: 1000
    property color breathColor: NorvaStyle.gold1
    property alias loops: breathing.loops
    property alias running: breathing.running

    color: "transparent"
    border.color: breathColor
    border.width: 2

    SequentialAnimation {
        id: breathing
        loops: Animation.Infinite
        running: highlight.visible
        NumberAnimation { target: highlight; property: "opacity"; from: 1; to: 0.2; duration: highlight.duration / 2 }
        NumberAnimation { target: highlight; property: "opacity"; from: 0.2; to: 1; duration: highlight.duration / 2 }
    }
}
