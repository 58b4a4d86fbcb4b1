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
        id: detailsChartComponent
        PingDetailsRttChart {
            width: 600
            height: 300
        }
    }
    Component {
        id: mirroredPeriodBoxComponent
        Item {
            property alias box: box
            width: 200
            height: 40
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            CustomComboboxPingChart { id: box; controller: chartController }
        }
    }

    // A connection's chart writes each time as one left-to-right run (an isolate) with a mark
    // before each separator, and its figures in the Latin face, whose lines fit their steps (the
    // drawn order of Arabic digits: tst_rttcharts).
    function test_detailsChartTimesAndFigures() {
        const chart = createTemporaryObject(detailsChartComponent, testCase)
        const label = Qt.formatDateTime(new Date(2026, 0, 1, 14, 5, 33), chart.timeAxis.format)
        compare(label, "\u206614\u200e:05\u200e::33\u2069")
        compare(chart.timeAxis.labelsFont.family, Theme.numberFontFamily)
        compare(chart.valueAxis.labelsFont.family, Theme.numberFontFamily)
    }

    // Mirrored, the period box runs from the right: its glyph, then its words, then the chevron
    // at the far left, none over another.
    function test_periodBoxMirrors() {
        const holder = createTemporaryObject(mirroredPeriodBoxComponent, testCase)
        const box = holder.box
        waitForRendering(box)
        const span = name => {
            const part = findChild(box, name)
            const x = part.mapToItem(box, 0, 0).x
            const width = part.contentWidth !== undefined ? Math.min(part.width, part.contentWidth) : part.width
            return part.effectiveHorizontalAlignment === Text.AlignRight ? [x + part.width - width, x + part.width]
                                                                          : [x, x + width]
        }
        const icon = span("periodIcon"), words = span("textCombo"), chevron = span("periodIndicator")
        verify(chevron[1] <= words[0], "the chevron " + chevron + " left of the words " + words)
        verify(words[1] < icon[0], "the words " + words + " left of the glyph " + icon)
        verify(icon[1] <= box.width && chevron[0] >= 0)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
