import QtQuick
import QtQuick.Layouts
import QtCharts
import RttChartController
import quorvan

// Round-trip times over time, fed by the controller from one samples generator per series: the
// user drags the window through time, shows the series of one name (and metric) and picks the
// window's length. The series' metric tags live on the series' script objects, which the chart
// holds for as long as the series exist.
ColumnLayout {
    id: root

    property bool autoscroll: true
    property string lastMetric: "all"
    property var createdSeries: []
    // The axes, for whoever reads what they show.
    readonly property alias timeAxis: xAxis
    readonly property alias valueAxis: yAxis

    function createSeries(type, name, data_source) {
        const series = chartView.createSeries(type, name, xAxis, yAxis)
        createdSeries = createdSeries.concat([series])
        controller.addSeries(series, data_source)
        return series
    }

    function removeSeries(series) {
        createdSeries = createdSeries.filter(s => s !== series)
        chartView.removeSeries(series)
    }

    function showHideSeries(name, metric) {
        if (metric === undefined)
            metric = "keepLast"
        if (metric !== "keepLast")
            lastMetric = metric
        for (let i = 0; i < chartView.count; ++i)
            chartView.series(i).visible = false
        for (let i = 0; i < chartView.count; ++i) {
            const series = chartView.series(i)
            if (series.name === name && (lastMetric === "all" || series.metric === lastMetric))
                series.visible = true
        }
    }

    function removeAllSeries() {
        chartView.removeAllSeries()
        createdSeries = []
        controller.removeAllSeries()
    }

    // The smallest of 1, 2, 5, 10, 20, 50, ... that cuts 0..max into at most five steps.
    function tickStep(max) {
        let step = 1
        while (max / step > 5) {
            const digits = String(step)
            step = digits[0] === "1" ? step * 2 : digits[0] === "2" ? step * 5 / 2 : step * 2
        }
        return step
    }

    function setTimeframe(timeframe) {
        controller.visibleDatapoints = timeframe
    }

    spacing: 0

    RttChartController {
        id: controller
        autoscroll: root.autoscroll && !chartMouseArea.dragging
    }

    ChartView {
        id: chartView
        objectName: "chartView"

        property real numMsecVisible: controller.xAxisMax - controller.xAxisMin
        property real msecPerPixel: numMsecVisible / width

        Layout.fillWidth: true
        Layout.fillHeight: true
        antialiasing: true
        backgroundColor: Theme.transparent
        legend.visible: false
        animationOptions: ChartView.NoAnimation
        dropShadowEnabled: true

        DateTimeAxis {
            id: xAxis
            gridVisible: false
            // Minutes alone while two ticks are at least a minute apart; closer ticks would
            // repeat the same minute, so they show their seconds too.
            format: chartView.numMsecVisible / (tickCount - 1) < 60000 ? "hh:mm:ss" : "hh:mm"
            min: controller.xAxisMin
            max: controller.xAxisMax
            tickCount: 15
            color: Theme.separator
            labelsColor: Theme.textMuted
            labelsFont.family: Theme.fontFamily
            labelsFont.pixelSize: 12
        }
        ValuesAxis {
            id: yAxis
            gridVisible: false
            min: controller.yAxisMin
            max: controller.yAxisMax
            labelFormat: "%d"
            // Whole-number labels need whole-number ticks: a few of them, from 0, at a round
            // step, so that a range of 0 to 1 does not read 0 0 0 0 1.
            tickType: ValueAxis.TicksDynamic
            tickAnchor: 0
            tickInterval: root.tickStep(controller.yAxisMax)
            color: Theme.separator
            labelsColor: Theme.textMuted
            labelsFont.family: Theme.fontFamily
            labelsFont.pixelSize: 12
        }

        MouseArea {
            id: chartMouseArea
            objectName: "chartMouseArea"

            readonly property int mouse_scaling: 1
            property int mouse_start_x: -1
            property bool dragging: mouse_start_x >= 0

            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            preventStealing: true
            cursorShape: mouse_start_x >= 0 ? Qt.ClosedHandCursor : Qt.ArrowCursor

            onPressed: mouse => mouse_start_x = mouse.x
            onPositionChanged: mouse => {
                if (!(mouse.buttons & Qt.LeftButton) || mouse_start_x < 0)
                    return
                controller.scrollRight(Math.round((mouse_start_x - mouse.x) / mouse_scaling * chartView.msecPerPixel))
                mouse_start_x = mouse.x
            }
            onReleased: mouse_start_x = -1
            onCanceled: mouse_start_x = -1
        }
    }
}
