import QtQuick 2.5
import "."

// A framed bar filled to fillPercentage (0 to 100), horizontal or upright, from either end; the
// fill is inset by fillOffset.
BorderImage {
    id: progressBar

    property var fillPercentage: 0
    property NorvaDirectionContainer fillOffset: NorvaDirectionContainer { left: 1; right: 1; top: 1; bottom: 1 }
    property bool vertical: false
    property bool rightToLeft: false
    property alias frameSource: progressBar.source
    property alias backgroundSource: background.source
    property alias fillSource: fill.source
    property alias frameBorder: progressBar.border
    property alias fillBorder: fill.border
    property alias bottomToTop: progressBar._bottomToTop

    property bool _bottomToTop: true
    readonly property real _fraction: Math.max(0, Math.min(100, Number(fillPercentage))) / 100
    readonly property real _innerWidth: width - fillOffset.left - fillOffset.right
    readonly property real _innerHeight: height - fillOffset.top - fillOffset.bottom

    height: NorvaStyle.progressBarSmallHeight

    BorderImage {
        id: background
        x: progressBar.fillOffset.left
        y: progressBar.fillOffset.top
        width: progressBar._innerWidth
        height: progressBar._innerHeight
    }
    BorderImage {
        id: fill
        width: progressBar.vertical ? progressBar._innerWidth : Math.round(progressBar._innerWidth * progressBar._fraction)
        height: progressBar.vertical ? Math.round(progressBar._innerHeight * progressBar._fraction) : progressBar._innerHeight
        x: progressBar.fillOffset.left + (!progressBar.vertical && progressBar.rightToLeft ? progressBar._innerWidth - width : 0)
        y: progressBar.fillOffset.top + (progressBar.vertical && progressBar._bottomToTop ? progressBar._innerHeight - height : 0)
        visible: width > 0 && height > 0
    }
}
