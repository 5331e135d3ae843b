import QtQuick 2.5
import "."

// A scale around a target value with an arrow at the current value; the scale reaches
// maxDeviationPercentage above and below the target. Under the scale stand the target text and, at
// the end of the higher values, the deviation from the target in whole percent. A user
// that wants higher values to the left mirrors the gauge with LayoutMirroring: the arrow and the
// deviation swap sides while the texts stay readable.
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

    readonly property int _pillHeight: 16
    readonly property int _captionHeight: 13
    // The arrow's place between -1 (the low end) and 1 (the high end), before mirroring.
    readonly property real _share: maxDeviationPercentage > 0
        ? Math.max(-1, Math.min(1, deviationPercentage / maxDeviationPercentage)) : 0
    readonly property color _stateColor: Math.abs(_share) < 1 ? NorvaStyle.green1 : NorvaStyle.red2

    // The value with the given number of decimals.
    function toFixed(value, decimals) {
        return Number(value).toFixed(decimals)
    }

    width: 150
    height: _pillHeight + _captionHeight

    Rectangle {
        id: pill
        width: parent.width
        height: gauge._pillHeight
        radius: height / 2
        color: NorvaStyle.black1
        border.color: NorvaStyle.grey2
    }
    Rectangle {
        x: gauge.width / 2
        width: 1
        height: gauge._pillHeight
        color: NorvaStyle.white5
    }
    Rectangle {
        id: arrow
        objectName: "gaugeArrow"
        readonly property real _side: gauge.LayoutMirroring.enabled ? -gauge._share : gauge._share
        x: gauge.pillArchWidth + gauge.arrowSlideWidth * (_side + 1) / 2 - width / 2
        y: 2
        width: 3
        height: gauge._pillHeight - 4
        color: gauge._stateColor
    }

    NorvaText {
        id: deviationText
        objectName: "gaugeDeviationText"
        anchors.top: pill.bottom
        anchors.right: parent.right
        anchors.rightMargin: 2
        height: gauge._captionHeight
        horizontalAlignment: Text.AlignRight
        font.pixelSize: 10
        color: gauge._stateColor
        visible: gauge.targetValue !== 0
        text: {
            var Rounded = Math.round(gauge.deviationPercentage)
            return (Rounded > 0 ? "+" : "") + Rounded + "%"
        }
    }
    NorvaText {
        id: targetText
        objectName: "gaugeTargetText"
        anchors.top: pill.bottom
        anchors.left: parent.left
        anchors.leftMargin: 2
        // Beside the deviation, with the room it leaves.
        width: Math.max(0, gauge.width - deviationText.implicitWidth - 8)
        height: gauge._captionHeight
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        font.pixelSize: 10
        text: gauge.targetValueString
    }
}
