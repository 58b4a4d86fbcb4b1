import QtQuick
import QtTest
import QtCharts
import RttChartController
import quorvan

// The round-trip chart: its axes span the controller's window, and a drag scrolls that window
// by the time the dragged pixels stand for, reporting the drag while it lasts. The charts' base
// feeds its series through its own controller and keeps the window's length over a reload.
TestCase {
    id: testCase
    name: "RttChartView"
    when: windowShown
    visible: true
    width: 600
    height: 300

    RttChartController {
        id: chartController
    }
    Component {
        id: chartComponent
        RttChartView {
            controller: chartController
            width: 600
            height: 300
        }
    }

    Component {
        id: baseComponent
        RttChartBase {
            width: 600
            height: 300
        }
    }
    Component {
        id: periodBoxComponent
        CustomComboboxPingChart {}
    }

    function init() {
        chartController.scrolls = []
        chartController.xAxisMin = new Date(0)
        chartController.xAxisMax = new Date(60000)
    }

    function test_axesFollowTheController() {
        const chart = createTemporaryObject(chartComponent, testCase)
        compare(chart.timeAxis.min.getTime(), 0)
        compare(chart.timeAxis.max.getTime(), 60000)
        compare(chart.valueAxis.max, 100)
        chartController.xAxisMax = new Date(120000)
        compare(chart.timeAxis.max.getTime(), 120000)
        compare(chart.msecPerPixel, 200)
    }

    function test_dragScrolls_data() {
        return [{tag: "towards the past", from: 300, to: 350, scrolls: [-5000]},
                {tag: "towards now", from: 300, to: 200, scrolls: [10000]}]
    }
    function test_dragScrolls(data) {
        const chart = createTemporaryObject(chartComponent, testCase)
        const area = findChild(chart, "chartMouseArea")
        compare(chart.msecPerPixel, 100)
        mousePress(area, data.from, 150)
        verify(chart.dragging)
        mouseMove(area, data.to, 150, -1, Qt.LeftButton)
        mouseRelease(area, data.to, 150)
        verify(!chart.dragging)
        compare(chartController.scrolls, data.scrolls)
    }

    function test_baseFeedsItsSeriesAndKeepsThePeriod() {
        const chart = createTemporaryObject(baseComponent, testCase)
        const controller = chart.controller
        const removed = createTemporaryObject(signalSpy, testCase, {target: chart, signalName: "allSeriesRemoved"})
        const first = chart.createSeries(ChartView.SeriesTypeLine, "A", null)
        chart.createSeries(ChartView.SeriesTypeScatter, "B", null)
        compare(controller.fed, ["A", "B"])
        compare(chart.seriesCount(), 2)
        compare(chart.chartView.axisX(first), chart.timeAxis)
        chart.setTimeframe(15)
        chart.removeAllSeries()
        compare(controller.fed, [])
        compare(chart.seriesCount(), 0)
        compare(chart.createdSeries, [])
        compare(controller.visibleDatapoints, 15, "the period chosen stays")
        compare(removed.count, 1)
    }

    function test_periodBoxWritesTheControllerItIsGiven() {
        const box = createTemporaryObject(periodBoxComponent, testCase, {controller: chartController})
        compare(chartController.visibleDatapoints, 1)
        box.currentIndex = 3
        compare(chartController.visibleDatapoints, 30)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
