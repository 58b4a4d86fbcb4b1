import QtQuick
import QtTest
import RttChartController
import quorvan

// The round-trip chart: its axes span the controller's window, and a drag scrolls that window
// by the time the dragged pixels stand for, reporting the drag while it lasts.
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
}
