import QtQuick
import QtTest
import quorvan

// The round-trip chart's legend: an entry's look in each of its states, its size from its text,
// one entry centred at the legend's top, and a row wider than the legend that starts at its left
// edge and scrolls sideways only.
TestCase {
    id: testCase
    name: "CustomLegend"
    when: windowShown
    // A test case is hidden by default, and hidden items take no pointer.
    visible: true
    width: 800
    height: 200

    Component {
        id: legendComponent
        CustomLegend { width: 600; height: 60 }
    }

    function init() { failOnWarning(/.*/) }

    function entry(legend, index) {
        let found = null
        tryVerify(() => (found = findChild(legend, "legendEntry" + index)) !== null, 1000, "entry " + index)
        return found
    }

    function test_entryLooks_data() {
        return [
            {tag: "checked", clicks: 0, hover: false, fill: Theme.input, border: Theme.input, text: Theme.textLight},
            {tag: "checked, pointer over it", clicks: 0, hover: true, fill: Theme.input, border: Theme.input,
             text: Theme.textLight},
            {tag: "unchecked", clicks: 1, hover: false, fill: Theme.transparent, border: Theme.transparent,
             text: Theme.textMuted},
            {tag: "unchecked, pointer over it", clicks: 1, hover: true, fill: Theme.legendHoverFill,
             border: Theme.legendHoverBorder, text: Theme.textMuted},
            {tag: "checked again", clicks: 2, hover: false, fill: Theme.input, border: Theme.input, text: Theme.textLight},
        ]
    }
    function test_entryLooks(data) {
        const legend = createTemporaryObject(legendComponent, testCase)
        legend.addSeries("Frankfurt 1", Theme.green)
        const e = entry(legend, 0)
        const toggles = []
        legend.toggled.connect((index, name, checked) => toggles.push([index, name, checked]))
        mouseMove(e, 5, 5)
        for (let i = 0; i < data.clicks; ++i)
            mouseClick(e)
        mouseMove(data.hover ? e : testCase, data.hover ? e.width / 2 : 790, data.hover ? e.height / 2 : 190)
        const area = findChild(e, "rectMousearea")
        tryCompare(area, "containsMouse", data.hover)
        const label = findChild(e, "legendLabel")
        const marker = findChild(e, "legendMarker")
        tryVerify(() => Qt.colorEqual(e.color, data.fill), 1000, "fill " + e.color)
        verify(Qt.colorEqual(e.border.color, data.border), "border " + e.border.color)
        verify(Qt.colorEqual(label.color, data.text), "text " + label.color)
        verify(Qt.colorEqual(marker.color, Theme.green), "the dot keeps its colour")
        const expected = []
        for (let i = 0; i < data.clicks; ++i)
            expected.push([0, "Frankfurt 1", i % 2 === 1])
        compare(toggles, expected)
        compare(legend.seriesStates, [data.clicks % 2 === 0])
    }

    // An entry is its text's width plus 40 and its height plus 10; the dot sits 10 after the text.
    function test_oneEntryCentredAtTheTop() {
        const legend = createTemporaryObject(legendComponent, testCase)
        legend.addSeries("Route 1", Theme.orange)
        const e = entry(legend, 0)
        const label = findChild(e, "legendLabel")
        const marker = findChild(e, "legendMarker")
        compare(e.width, label.implicitWidth + 40)
        compare(e.height, label.implicitHeight + 10)
        compare(label.x, 8)
        compare(marker.x, label.x + label.width + 10)
        tryVerify(() => Math.abs(e.mapToItem(legend, e.width / 2, 0).x - legend.width / 2) <= 1, 1000,
                  "centred: " + e.mapToItem(legend, e.width / 2, 0).x)
        compare(e.mapToItem(legend, 0, 0).y, 0)
        // The style draws its bar only while it has something to scroll.
        compare(findChild(legend, "legendScrollBar").size, 1)
    }

    function test_aWideRowStartsAtTheLeftAndScrollsSideways() {
        const legend = createTemporaryObject(legendComponent, testCase)
        for (let i = 0; i < 12; ++i)
            legend.addSeries("Route number " + i, Theme.green)
        const first = entry(legend, 0)
        const flick = findChild(legend, "horizontalScroll")
        const row = findChild(legend, "legendRow")
        tryVerify(() => row.implicitWidth > legend.width)
        compare(flick.contentWidth, row.implicitWidth)
        compare(first.mapToItem(legend, 0, 0).x, 0)
        const bar = findChild(legend, "legendScrollBar")
        verify(bar.visible && bar.size < 1, "the scroll bar is there")
        mouseDrag(flick, 500, 30, -200, 20)
        tryVerify(() => flick.contentX > 0, 2000, "dragged sideways")
        compare(flick.contentY, 0)
        // Entry 3 switched off stays off when the entries are made again for one more series.
        mouseClick(entry(legend, 3))
        legend.addSeries("Route number 12", Theme.green)
        tryVerify(() => findChild(legend, "legendEntry12") !== null)
        verify(!entry(legend, 3).checked)
        verify(entry(legend, 12).checked)
    }
}
