import QtQuick 2.5

// Hit points on the left and mana on the right as two arcs around the creature, each a dark
// track filled from the bottom by its share; the mana shield is a thin arc just inside the mana.
Item {
    id: arcHud

    property real fillRateHitpoints: 1
    property color hitpointsBaseColor: "green"
    property bool hitpoinsHudVisible: true
    property real fillRateMana: 1
    property color manaBaseColor: "blue"
    property bool manaHudVisible: true
    property real fillRateManaShield: 0
    property color manaShieldBaseColor: "purple"
    property bool manaShieldVisible: false

    readonly property real radius: 80
    readonly property real arcWidth: 10
    readonly property real border: 1.25
    readonly property real fillAlpha: 0.75
    // Each arc spans this angle on its side, centred on the horizontal.
    readonly property real span: Math.PI / 3

    width: 2 * (radius + arcWidth)
    height: 2 * (radius + arcWidth)

    function paintArc(ctx, left, rate, color) {
        var cx = width / 2
        var cy = height / 2
        var mid = left ? Math.PI : 0
        var start = mid - span / 2
        var end = mid + span / 2
        ctx.lineWidth = arcWidth
        ctx.strokeStyle = Qt.rgba(0, 0, 0, fillAlpha)
        ctx.beginPath()
        ctx.arc(cx, cy, radius, start, end, false)
        ctx.stroke()
        var share = Math.max(0, Math.min(1, rate)) * span
        if (share > 0) {
            ctx.lineWidth = arcWidth - 2 * border
            ctx.strokeStyle = Qt.rgba(color.r, color.g, color.b, fillAlpha)
            ctx.beginPath()
            // Filled upwards from the bottom end of the arc.
            if (left)
                ctx.arc(cx, cy, radius, end - share, end, false)
            else
                ctx.arc(cx, cy, radius, start, start + share, false)
            ctx.stroke()
        }
    }

    Canvas {
        id: hitpointsCanvas
        anchors.fill: parent
        visible: arcHud.hitpoinsHudVisible
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            arcHud.paintArc(ctx, true, arcHud.fillRateHitpoints, arcHud.hitpointsBaseColor)
        }
    }

    Canvas {
        id: manaCanvas
        anchors.fill: parent
        visible: arcHud.manaHudVisible
        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            arcHud.paintArc(ctx, false, arcHud.fillRateMana, arcHud.manaBaseColor)
            if (arcHud.manaShieldVisible && arcHud.fillRateManaShield > 0) {
                var cx = width / 2
                var cy = height / 2
                ctx.lineWidth = 2
                ctx.strokeStyle = Qt.rgba(arcHud.manaShieldBaseColor.r, arcHud.manaShieldBaseColor.g,
                                          arcHud.manaShieldBaseColor.b, arcHud.fillAlpha)
                ctx.beginPath()
                var start = -arcHud.span / 2
                ctx.arc(cx, cy, arcHud.radius - arcHud.arcWidth / 2 - 2, start,
                        start + Math.min(1, arcHud.fillRateManaShield) * arcHud.span, false)
                ctx.stroke()
            }
        }
    }

    onFillRateHitpointsChanged: hitpointsCanvas.requestPaint()
    onHitpointsBaseColorChanged: hitpointsCanvas.requestPaint()
    onFillRateManaChanged: manaCanvas.requestPaint()
    onManaBaseColorChanged: manaCanvas.requestPaint()
    onFillRateManaShieldChanged: manaCanvas.requestPaint()
    onManaShieldVisibleChanged: manaCanvas.requestPaint()
    onManaShieldBaseColorChanged: manaCanvas.requestPaint()
}
