import QtQuick 2.5
import "."

// A scale around a target value with an arrow at the current value; the scale reaches
// maxDeviationPercentage above and below the target.
BorderImage {
    id: gauge

    readonly property int pillArchWidth: 8
    readonly property int arrowSlideWidth: width - 2 * pillArchWidth
    property real targetValue: 0
    property string targetValueString: toFixed(targetValue, 2)
    property real currentValue: 0
    property string currentValueString: toFixed(currentValue, 2)
    property real maxDeviationPercentage: 50
    readonly property real deviationValue: currentValue - targetValue
    readonly property real deviationPercentage: targetValue !== 0 ? 100 * deviationValue / targetValue : 0

    // The value with the given number of decimals.
    function toFixed(value, decimals) {
        return Number(value).toFixed(decimals)
    }

    width: 150
    height: 24

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: NorvaStyle.black1
        border.color: NorvaStyle.grey2
    }
    Rectangle {
        x: gauge.width / 2
        width: 1
        height: gauge.height
        color: NorvaStyle.white5
    }
    Rectangle {
        id: arrow
        readonly property real _share: gauge.maxDeviationPercentage > 0
            ? Math.max(-1, Math.min(1, gauge.deviationPercentage / gauge.maxDeviationPercentage)) : 0
        x: gauge.pillArchWidth + gauge.arrowSlideWidth * (_share + 1) / 2 - width / 2
        y: 2
        width: 3
        height: gauge.height - 4
        color: Math.abs(_share) < 1 ? NorvaStyle.green1 : NorvaStyle.red2
    }
}
