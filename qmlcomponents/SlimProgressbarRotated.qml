import QtQuick 2.5
import "."

// A thin upright bar filled from the bottom by progressbarPercent (0 to 100).
Rectangle {
    id: bar

    property real progressbarPercent: 0
    property alias progressbarColor: fill.color
    property alias progressbarBackgroundColor: bar.color

    implicitWidth: NorvaStyle.progressBarSlimHeight
    color: NorvaStyle.black1

    Rectangle {
        id: fill
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * Math.max(0, Math.min(100, bar.progressbarPercent)) / 100
        color: NorvaStyle.green1
    }
}
