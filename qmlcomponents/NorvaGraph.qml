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
    readonly property int _labelPixelSize: 9
    readonly property real _plotWidth: width - 2 * _margin
    readonly property real _plotHeight: height - 2 * _margin
    // The axes' labels, [{text, position}] with the position in pixels along the axis from the
    // plot's origin: at most the wanted count, on round steps (1, 2, 3 or 5 times a power of ten), so
    // no two read alike, and only as many as stand apart by a label's height (Y) or width (X).
    readonly property var yAxisLabels: _axisLabels(yMin, yMax, _plotHeight,
                                                   Math.min(labelCountYAxis, Math.floor(_plotHeight / (_labelPixelSize + 3))))
    readonly property var xAxisLabels: _axisLabels(xMin, xMax, _plotWidth,
                                                   Math.min(labelCountXAxis, Math.floor(_plotWidth / (4 * _labelPixelSize))))

    function _axisLabels(minimum, maximum, length, wantedCount) {
        var labels = []
        if (!(maximum > minimum) || length <= 0 || wantedCount < 1)
            return labels
        var rawStep = (maximum - minimum) / wantedCount
        var magnitude = Math.pow(10, Math.floor(Math.log(rawStep) / Math.LN10))
        // The smallest round step that is wide enough; of those, the first that divides the
        // range, so that the top label reads the graph's maximum where a round step allows it.
        var multiples = [1, 2, 3, 5, 10, 20, 30, 50, 100]
        var step = 0
        var dividing = 0
        for (var m = 0; m < multiples.length && dividing === 0; ++m) {
            var candidate = multiples[m] * magnitude
            if (candidate < rawStep * (1 - 1e-9))
                continue
            if (step === 0)
                step = candidate
            var parts = (maximum - minimum) / candidate
            if (parts >= 1 - 1e-9 && Math.abs(parts - Math.round(parts)) < 1e-9 * parts)
                dividing = candidate
        }
        if (dividing > 0 && dividing <= 5 * step)
            step = dividing
        var decimals = Math.max(0, -Math.floor(Math.log(step) / Math.LN10 + 1e-9))
        var first = Math.ceil(minimum / step - 1e-9)
        for (var n = first; n * step <= maximum + step * 1e-9; ++n) {
            var value = n * step
            labels.push({"text": (Math.abs(value) < step * 1e-9 ? 0 : value).toFixed(decimals),
                         "position": length * (value - minimum) / (maximum - minimum)})
        }
        return labels
    }

    onValuesChanged: requestPaint()
    onXMinChanged: requestPaint()
    onXMaxChanged: requestPaint()
    onYMinChanged: requestPaint()
    onYMaxChanged: requestPaint()

    onPaint: {
        var context = getContext("2d")
        context.reset()
        var left = _margin, bottom = height - _margin
        var plotWidth = _plotWidth, plotHeight = _plotHeight
        if (plotWidth <= 0 || plotHeight <= 0)
            return
        if (backdropImage && isImageLoaded(backdropImage))
            context.drawImage(backdropImage, left, _margin, plotWidth, plotHeight)
        context.strokeStyle = NorvaStyle.grey1
        context.fillStyle = NorvaStyle.grey1
        context.font = _labelPixelSize + "px sans-serif"
        context.beginPath()
        context.moveTo(left, _margin)
        context.lineTo(left, bottom)
        context.lineTo(left + plotWidth, bottom)
        context.stroke()
        for (var i = 0; i < yAxisLabels.length; ++i)
            context.fillText(yAxisLabels[i].text, 2, bottom - yAxisLabels[i].position + 3)
        for (var j = 0; j < xAxisLabels.length; ++j) {
            var xText = xAxisLabels[j].text
            context.fillText(xText, left + xAxisLabels[j].position - context.measureText(xText).width / 2, bottom + 12)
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
