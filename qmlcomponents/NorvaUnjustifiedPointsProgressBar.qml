import QtQuick 2.5
import com.orlwick.qmlcomponents 1.0
import "."

// How far the unjustified kills have come towards the next skull, with the kills left as tooltip.
BorderImage {
    id: bar

    property int killsToNextSkull: 0
    property alias fillPercentage: progress.fillPercentage

    height: NorvaStyle.progressBarSmallHeight

    NorvaProgressBarClassicRed {
        id: progress
        anchors.fill: parent
    }
    Tooltip {
        anchors.fill: parent
        text: bar.killsToNextSkull > 0 ? "" + bar.killsToNextSkull : ""
    }
}
