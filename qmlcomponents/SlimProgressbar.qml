import QtQuick 2.5
import "."

// A thin bar filled from the left by progressbarPercent (0 to 100).
Rectangle {
    id: bar

    property real progressbarPercent: 0
    property alias progressbarColor: fill.color
    property alias progressbarBackgroundColor: bar.color

    implicitHeight: NorvaStyle.progressBarSlimHeight
    color: NorvaStyle.black1

    Rectangle {
        id: fill
        height: parent.height
        width: parent.width * Math.max(0, Math.min(100, bar.progressbarPercent)) / 100
        color: NorvaStyle.green1
    }
}
