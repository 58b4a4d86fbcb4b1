import QtQuick
import QtTest
import quorvan

// The side panel: it slides in from beyond its parent's right edge to rest against it, and out
// again, on the bars' ground with the window's corners at the window's scale.
TestCase {
    id: testCase
    name: "SidePanel"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: panelComponent
        SidePanel {
            width: 300
            height: 500
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function cleanup() {
        Theme.scale = 1
    }

    function test_slidesInAndOut() {
        const panel = createTemporaryObject(panelComponent, testCase)
        panel.open()
        compare(panel.x, testCase.width, "the slide starts beyond the right edge")
        tryCompare(panel, "opened", true)
        compare(panel.x, testCase.width - panel.width)
        panel.close()
        compare(panel.x, testCase.width - panel.width, "the slide out starts where it rests")
        tryCompare(panel, "visible", false)
        compare(panel.x, testCase.width)
    }

    function test_ground_data() {
        return [{tag: "large window", scale: 1, radius: 20}, {tag: "compact window", scale: 0.75, radius: 15}]
    }
    function test_ground(data) {
        Theme.scale = data.scale
        const panel = createTemporaryObject(panelComponent, testCase)
        verify(Qt.colorEqual(panel.background.color, Theme.bar))
        compare(panel.background.radius, data.radius)
    }
}
