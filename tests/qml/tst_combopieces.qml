import QtQuick
import QtQuick.Controls.Basic
import QtTest
import quorvan

// The drop-downs' chevron and list row: the chevron at the box's right end, level with its
// middle, its size and margin following the scale; each row knows its place and entry.
TestCase {
    id: testCase
    name: "ComboPieces"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Component {
        id: boxComponent
        ComboBox {
            id: box
            width: 300
            height: 48
            model: ["Frankfurt", "London", "Paris"]
            indicator: ComboChevron { objectName: "chevron" }
            delegate: ComboRow {
                objectName: "row" + index
                width: box.width
                text: modelData + " " + index
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
        Theme.scale = 1
    }
    function cleanup() {
        Theme.scale = 1
    }

    function test_chevronAtTheRightEnd_data() {
        return [{tag: "large", scale: 1}, {tag: "small", scale: 0.75}]
    }
    function test_chevronAtTheRightEnd(data) {
        Theme.scale = data.scale
        const box = createTemporaryObject(boxComponent, testCase)
        const chevron = findChild(box, "chevron")
        compare(chevron.text, "\uf078")
        compare(chevron.font.pixelSize, Theme.fontIcon * data.scale)
        compare(chevron.x + chevron.width, box.width - Theme.spaceInset * data.scale)
        compare(chevron.y + chevron.height / 2, box.height / 2)
    }

    function test_rowsKnowTheirEntry() {
        const box = createTemporaryObject(boxComponent, testCase)
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const row = findChild(box.popup.contentItem, "row1")
        verify(row)
        compare(row.text, "London 1")
        mouseClick(row)
        compare(box.currentIndex, 1)
    }
}
