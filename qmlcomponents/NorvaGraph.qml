import QtQuick 2.5
import "."

// A line graph of values ([{x, y}, ...]) in the range xMin..xMax by yMin..yMax, with labelled
// axes and an optional picture behind the plot.
Canvas {
    id: graph

    property real xMin: 0
    property real xMax: 1
    property real yMin: 0
    property real yMax: 1
    property int labelCountYAxis: 5
    property int labelCountXAxis: 5
    property string yLabel: ""
    property string xLabel: ""
    property var values: []
    property var backdropImage: null

    readonly property int _margin: 30

    onValuesChanged: requestPaint()
    onXMinChanged: requestPaint()
    onXMaxChanged: requestPaint()
    onYMinChanged: requestPaint()
    onYMaxChanged: requestPaint()

    onPaint: {
        var context = getContext("2d")
        context.reset()
        var left = _margin, bottom = height - _margin
        var plotWidth = width - 2 * _margin, plotHeight = height - 2 * _margin
        if (plotWidth <= 0 || plotHeight <= 0)
            return
        if (backdropImage && isImageLoaded(backdropImage))
            context.drawImage(backdropImage, left, _margin, plotWidth, plotHeight)
        context.strokeStyle = NorvaStyle.grey1
        context.fillStyle = NorvaStyle.grey1
        context.font = "9px sans-serif"
        context.beginPath()
        context.moveTo(left, _margin)
        context.lineTo(left, bottom)
        context.lineTo(left + plotWidth, bottom)
        context.stroke()
        for (var i = 0; i <= labelCountYAxis && labelCountYAxis > 0; ++i) {
            var yValue = yMin + (yMax - yMin) * i / labelCountYAxis
            context.fillText(Math.round(yValue), 2, bottom - plotHeight * i / labelCountYAxis + 3)
        }
        for (var j = 0; j <= labelCountXAxis && labelCountXAxis > 0; ++j) {
            var xValue = xMin + (xMax - xMin) * j / labelCountXAxis
            context.fillText(Math.round(xValue), left + plotWidth * j / labelCountXAxis - 4, bottom + 12)
        }
        context.fillText(yLabel, left + 4, _margin - 4)
        context.fillText(xLabel, left + plotWidth - context.measureText(xLabel).width, height - 2)
        if (!values || values.length === 0 || xMax === xMin || yMax === yMin)
            return
        context.strokeStyle = NorvaStyle.gold1
        context.beginPath()
        for (var k = 0; k < values.length; ++k) {
            var px = left + plotWidth * (values[k].x - xMin) / (xMax - xMin)
            var py = bottom - plotHeight * (values[k].y - yMin) / (yMax - yMin)
            if (k === 0)
                context.moveTo(px, py)
            else
                context.lineTo(px, py)
        }
        context.stroke()
    }
}
