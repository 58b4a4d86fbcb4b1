import QtQuick
import QtQuick.Layouts
import QtCharts
import RttChartController
import quorvan

// A round-trip-time chart with the controller that feeds it: every series it creates takes its
// points from a samples generator through the controller, and the window's length in minutes
// (setTimeframe, or a period box given the controller) stays what was chosen when the series are
// made again, which the controller alone forgets. The charts built on it style `chartView`,
// place what sits over it in `chartItems` and what follows it as their own children. The series'
// script objects are held for as long as the series exist, with any tags a host gives them.
ColumnLayout {
    id: root

    property bool autoscroll: true
    property var createdSeries: []
    readonly property alias controller: controller
    readonly property alias chartView: chartView
    property alias chartItems: chartView.data
    // The axes, for whoever reads what they show.
    readonly property alias timeAxis: chartView.timeAxis
    readonly property alias valueAxis: chartView.valueAxis

    signal allSeriesRemoved()

    function createSeries(type, name, source) {
        const series = chartView.createSeries(type, name, chartView.timeAxis, chartView.valueAxis)
        createdSeries = createdSeries.concat([series])
        controller.addSeries(series, source)
        return series
    }

    function removeSeries(series) {
        createdSeries = createdSeries.filter(s => s !== series)
        chartView.removeSeries(series)
    }

    function removeAllSeries() {
        const period = controller.visibleDatapoints
        controller.removeAllSeries()
        chartView.removeAllSeries()
        createdSeries = []
        controller.visibleDatapoints = period
        allSeriesRemoved()
    }

    function seriesCount() {
        return chartView.count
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
    }
}
