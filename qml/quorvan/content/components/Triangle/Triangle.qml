import QtQuick
import quorvan

// A clickable triangle pointing left, drawn filled while pressed.
Canvas {
    id: triangle

    property int triangleWidth: 60
    property int triangleHeight: 60
    property color strokeStyle: Theme.white
    property color fillStyle: Theme.white
    property int lineWidth: 3
    property bool fill: true
    property bool stroke: true
    property real alpha: 1

    signal clicked()

    antialiasing: true

    onLineWidthChanged: requestPaint()
    onFillChanged: requestPaint()
    onStrokeChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.save()
        ctx.clearRect(0, 0, triangle.width, triangle.height)
        ctx.strokeStyle = String(triangle.strokeStyle)
        ctx.lineWidth = triangle.lineWidth
        ctx.fillStyle = String(triangle.fillStyle)
        ctx.globalAlpha = triangle.alpha
        ctx.lineJoin = "round"
        ctx.beginPath()
        ctx.translate(triangle.width / 2 - triangle.triangleWidth / 2, triangle.height / 2 - triangle.triangleHeight / 2)
        ctx.moveTo(0, triangle.triangleHeight / 2)
        ctx.lineTo(triangle.triangleWidth, 0)
        ctx.lineTo(triangle.triangleWidth, triangle.triangleHeight)
        ctx.closePath()
        if (triangle.fill)
            ctx.fill()
        if (triangle.stroke)
            ctx.stroke()
        ctx.restore()
    }

    states: State {
        name: "pressed"
        when: ma1.pressed
        PropertyChanges {
            target: triangle
            fill: true
        }
    }

    MouseArea {
        id: ma1
        anchors.fill: parent
        onClicked: triangle.clicked()
    }
}
