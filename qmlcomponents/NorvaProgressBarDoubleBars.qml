import QtQuick 2.5
import "."

// Two bars in one frame, the upper filled to fillPercentageTop and the lower to
// fillPercentageBottom (each 0 to 100).
BorderImage {
    id: progressBar

    property var fillPercentageTop: 0
    property var fillPercentageBottom: 0
    property NorvaDirectionContainer fillOffset: NorvaDirectionContainer { left: 1; right: 1; top: 1; bottom: 1 }
    property bool vertical: false
    property bool rightToLeft: false
    property alias frameSource: progressBar.source
    property alias backgroundSource: background.source
    property alias fillSourceTop: fillTop.source
    property alias fillSourceBottom: fillBottom.source
    property alias frameBorder: progressBar.border
    property alias bottomToTop: progressBar._bottomToTop

    property bool _bottomToTop: true
    readonly property real _innerWidth: width - fillOffset.left - fillOffset.right
    readonly property real _innerHeight: height - fillOffset.top - fillOffset.bottom

    function _fraction(percentage) {
        return Math.max(0, Math.min(100, Number(percentage))) / 100
    }

    BorderImage {
        id: background
        x: progressBar.fillOffset.left
        y: progressBar.fillOffset.top
        width: progressBar._innerWidth
        height: progressBar._innerHeight
    }
    BorderImage {
        id: fillTop
        x: progressBar.fillOffset.left + (progressBar.rightToLeft ? progressBar._innerWidth - width : 0)
        y: progressBar.fillOffset.top
        width: Math.round(progressBar._innerWidth * progressBar._fraction(progressBar.fillPercentageTop))
        height: progressBar._innerHeight / 2
    }
    BorderImage {
        id: fillBottom
        x: progressBar.fillOffset.left + (progressBar.rightToLeft ? progressBar._innerWidth - width : 0)
        y: progressBar.fillOffset.top + progressBar._innerHeight / 2
        width: Math.round(progressBar._innerWidth * progressBar._fraction(progressBar.fillPercentageBottom))
        height: progressBar._innerHeight / 2
    }
}
