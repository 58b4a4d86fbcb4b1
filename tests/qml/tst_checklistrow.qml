import QtQuick
import QtTest
import quorvan

// The filter list's row: its option, the check only while chosen, the ground under the
// pointer, the click, and the width its option needs.
TestCase {
    id: testCase
    name: "CheckListRow"
    when: windowShown
    visible: true
    width: 300
    height: 100

    Component {
        id: rowComponent
        CheckListRow {
            width: 200
            text: "Best servers"
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_checkAndHover() {
        const row = createTemporaryObject(rowComponent, testCase)
        const check = findChild(row, "checkIcon")
        verify(!check.visible)
        row.checked = true
        verify(check.visible)
        compare(check.mapToItem(row, check.width, 0).x, row.width - 10, "at the right edge")
        verify(Qt.colorEqual(row.color, Theme.input))
        mouseMove(row, 20, 20)
        tryVerify(() => Qt.colorEqual(row.color, Theme.highlight), 1000, "lighter under the pointer")
    }

    function test_clickAndWidth() {
        const row = createTemporaryObject(rowComponent, testCase)
        let clicks = 0
        row.clicked.connect(() => ++clicks)
        mouseClick(row)
        compare(clicks, 1)
        const label = findChild(row, "modelDataName")
        compare(label.text, "Best servers")
        compare(row.neededWidth, label.implicitWidth + 40)
        const before = row.neededWidth
        row.text = "Server region (A-Z), the longest"
        verify(row.neededWidth > before, "grows with its option")
    }
}
