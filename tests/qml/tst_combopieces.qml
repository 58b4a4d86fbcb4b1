import QtQuick
import QtQuick.Controls.Basic
import QtTest
import quorvan
import "descendants.js" as Descendants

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

    Component {
        id: windowSizeComponent
        Item {
            property alias box: box
            width: 300
            height: 300
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            ComboBoxWindowSize { id: box; width: 300; height: 48 }
        }
    }
    Component {
        id: readerComponent
        TextEdit { readOnly: true; width: 300 }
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

    // The open window-size list of the mirrored Arabic window reads each size as its closed box
    // does: laid out as the entry's text is, the first figure left of the "x", the "x" left of
    // the second, the bracket around them after the Arabic word.
    function test_windowSizeEntriesReadLeftToRightInArabic() {
        verify(languageSwitch.use("ar_SA"))
        try {
            const holder = createTemporaryObject(windowSizeComponent, testCase)
            holder.box.popup.open()
            tryVerify(() => holder.box.popup.opened)
            const entries = Descendants.named(holder.box.popup.contentItem, "windowSizeEntry")
            compare(entries.length, 2)
            for (const entry of entries) {
                const reader = createTemporaryObject(readerComponent, entry.parent,
                                                     {text: entry.text, font: entry.font})
                reader.LayoutMirroring.enabled = true
                const text = entry.text
                // Within a letter's run, where a cursor has one place: after its first letter.
                const at = index => reader.positionToRectangle(index + 1).x
                const sizes = /(\d+) x (\d+)/.exec(text)
                const first = text.indexOf(sizes[1]), cross = text.indexOf(" x ") + 1, second = text.indexOf(sizes[2], cross)
                verify(at(first) < at(cross) && at(cross) < at(second),
                       "drawn in order in " + text + ": " + at(first) + ", " + at(cross) + ", " + at(second))
                const word = text.search(/[\u0600-\u06ff]/)
                verify(at(second) < at(word), "the figures left of the word in " + text)
            }
        } finally {
            languageSwitch.reset()
        }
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
