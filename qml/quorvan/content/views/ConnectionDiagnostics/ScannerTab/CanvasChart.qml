import QtQuick

// A small area chart of a series: a smooth line through the values, spread evenly across the
// width and scaled between their own minimum and maximum, over a fill fading downwards. It
// paints a rescaled copy: the caller's samples stay as they were.
Canvas {
    id: chartCanvas

    required property string lineColor
    required property string shadowColorStart
    required property string shadowColorEnd
    required property var dataPoints

    // The points drawn, in 0..1 on both axes (y upwards); empty when there is nothing to draw.
    function chartPoints() {
        if (!Array.isArray(dataPoints))
            return []
        const values = dataPoints.map(Number).filter(value => isFinite(value))
        if (values.length === 0)
            return []
        const min = Math.min.apply(null, values)
        const max = Math.max.apply(null, values)
        const scaled = values.map(value => max === min ? 0.5 : (value - min) / (max - min))
        // One value has no width of its own: it is drawn as a level line across the chart.
        if (scaled.length === 1)
            return [{"x": 0, "y": scaled[0]}, {"x": 1, "y": scaled[0]}]
        return scaled.map((value, index) => ({"x": index / (scaled.length - 1), "y": value}))
    }

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onDataPointsChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.clearRect(0, 0, width, height)
        const points = chartPoints()
        if (points.length < 2)
            return
        const scaleX = value => value * width
        const scaleY = value => (1 - value) * height
        const curve = () => {
            ctx.moveTo(scaleX(points[0].x), scaleY(points[0].y))
            for (let i = 1; i < points.length; ++i) {
                const p = points[i - 1]
                const q = points[i]
                const middle = scaleX((p.x + q.x) / 2)
                ctx.bezierCurveTo(middle, scaleY(p.y), middle, scaleY(q.y), scaleX(q.x), scaleY(q.y))
            }
        }

        ctx.beginPath()
        curve()
        ctx.lineTo(scaleX(points[points.length - 1].x), height)
        ctx.lineTo(scaleX(points[0].x), height)
        ctx.closePath()
        const fill = ctx.createLinearGradient(0, 0, 0, height)
        fill.addColorStop(0, shadowColorStart)
        fill.addColorStop(1, shadowColorEnd)
        ctx.fillStyle = fill
        ctx.fill()

        ctx.lineWidth = 1.5
        ctx.strokeStyle = lineColor
        ctx.beginPath()
        curve()
        ctx.stroke()
    }
}
