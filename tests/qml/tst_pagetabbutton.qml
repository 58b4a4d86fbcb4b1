import QtQuick
import QtQuick.Controls.Basic
import QtTest
import quorvan

// A page's tab: the current one light on the card ground, the others muted on the page's ground;
// its width follows its name and the host's scale, and its name is never under the body size.
TestCase {
    id: testCase
    name: "PageTabButton"
    when: windowShown
    visible: true
    width: 600
    height: 200

    Component {
        id: barComponent
        TabBar {
            id: tabBar
            property real ratio: 1
            width: 500
            height: 44
            PageTabButton {
                objectName: "first"
                text: "Scanner"
                sizeRatio: tabBar.ratio
                labelName: "firstLabel"
                groundName: "firstGround"
                height: 54
            }
            PageTabButton {
                objectName: "second"
                text: "Real-time monitoring"
                sizeRatio: tabBar.ratio
                labelName: "secondLabel"
                groundName: "secondGround"
                height: 44
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_currentTab() {
        const bar = createTemporaryObject(barComponent, testCase)
        const first = findChild(bar, "first")
        const second = findChild(bar, "second")
        verify(first.current && !second.current)
        verify(Qt.colorEqual(findChild(bar, "firstLabel").color, Theme.textLight))
        verify(Qt.colorEqual(findChild(bar, "firstGround").color, Theme.bar))
        verify(Qt.colorEqual(findChild(bar, "secondLabel").color, Theme.textMuted))
        verify(Qt.colorEqual(findChild(bar, "secondGround").color, Theme.panel))
        bar.currentIndex = 1
        verify(second.current && !first.current)
        verify(Qt.colorEqual(findChild(bar, "secondGround").color, Theme.bar))
        verify(Qt.colorEqual(findChild(bar, "firstLabel").color, Theme.textMuted))
    }

    function test_sizes_data() {
        return [{tag: "large", ratio: 1, pixelSize: 16}, {tag: "compact", ratio: 0.75, pixelSize: 14}]
    }
    function test_sizes(data) {
        const bar = createTemporaryObject(barComponent, testCase, {ratio: data.ratio})
        const first = findChild(bar, "first")
        const label = findChild(bar, "firstLabel")
        compare(label.font.pixelSize, data.pixelSize)
        compare(first.width, label.implicitWidth + 32 * data.ratio)
        verify(findChild(bar, "second").width > first.width, "a longer name, a wider tab")
    }
}
