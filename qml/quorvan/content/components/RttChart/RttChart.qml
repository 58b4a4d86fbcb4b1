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
    readonly property alias timeAxis: chartView.timeAxis
    readonly property alias valueAxis: chartView.valueAxis

    function createSeries(type, name, data_source) {
        const series = chartView.createSeries(type, name, chartView.timeAxis, chartView.valueAxis)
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
        autoscroll: root.autoscroll && !chartView.dragging
    }

    RttChartView {
        id: chartView
        controller: controller

        Layout.fillWidth: true
        Layout.fillHeight: true
        backgroundColor: Theme.transparent
        animationOptions: ChartView.NoAnimation
        dropShadowEnabled: true

        // Minutes alone while two ticks are at least a minute apart; closer ticks would
        // repeat the same minute, so they show their seconds too.
        timeAxis.format: chartView.numMsecVisible / (timeAxis.tickCount - 1) < 60000 ? "hh:mm:ss" : "hh:mm"
        timeAxis.tickCount: 15
        timeAxis.color: Theme.separator
        timeAxis.labelsColor: Theme.textMuted
        timeAxis.labelsFont.family: Theme.fontFamily
        timeAxis.labelsFont.pixelSize: Theme.fontSmall
        valueAxis.labelFormat: "%d"
        // Whole-number labels need whole-number ticks: a few of them, from 0, at a round
        // step, so that a range of 0 to 1 does not read 0 0 0 0 1.
        valueAxis.tickType: ValueAxis.TicksDynamic
        valueAxis.tickAnchor: 0
        valueAxis.tickInterval: root.tickStep(controller.yAxisMax)
        valueAxis.color: Theme.separator
        valueAxis.labelsColor: Theme.textMuted
        valueAxis.labelsFont.family: Theme.fontFamily
        valueAxis.labelsFont.pixelSize: Theme.fontSmall
    }
}
