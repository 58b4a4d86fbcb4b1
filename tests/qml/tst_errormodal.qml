import QtQuick
import QtTest
import quorvan
import "descendants.js" as Descendants

// The error modal: it opens itself, lists each block's lines under its heading in order, puts
// the footnote after the last block's lines only, grows with its content, and closes on its
// cross or Escape.
TestCase {
    id: testCase
    name: "ErrorModal"
    when: windowShown
    visible: true
    width: 800
    height: 700

    Component {
        id: modalComponent
        ErrorModal {
            heading: "Why?"
            statement: "Something is wrong."
            blocks: [{heading: "Causes:", items: ["one", "two"]}, {heading: "Try:", items: ["three"]}]
        }
    }
    Component {
        id: footnoteComponent
        Text { objectName: "note"; text: "the note" }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function makeModal(properties) {
        const modal = createTemporaryObject(modalComponent, testCase, properties || {})
        tryCompare(modal, "opened", true)
        return modal
    }

    function lines(modal) {
        const found = Descendants.named(findChild(modal.contentItem, "errorContent"), "errorListItem")
        return found.sort((a, b) => a.mapToItem(modal.contentItem, 0, 0).y - b.mapToItem(modal.contentItem, 0, 0).y)
    }

    function test_contentInOrder() {
        const modal = makeModal()
        compare(findChild(modal.contentItem, "errorTitle").text, "Why?")
        compare(lines(modal).map(l => l.text), ["\u2022 one", "\u2022 two", "\u2022 three"])
        verify(!findChild(modal.contentItem, "note"), "no footnote unless given")
    }

    function test_footnoteAfterTheLastLines() {
        const modal = makeModal({footnote: footnoteComponent})
        const note = findChild(modal.contentItem, "note")
        verify(note)
        const shown = lines(modal)
        const last = shown[shown.length - 1]
        tryVerify(() => note.mapToItem(modal.contentItem, 0, 0).y === last.mapToItem(modal.contentItem, 0, last.height).y + 4,
                  1000, "below the last line, at the lines' spacing")
        compare(note.mapToItem(modal.contentItem, 0, 0).x, last.mapToItem(modal.contentItem, 0, 0).x)
    }

    function test_heightFollowsTheContent() {
        const modal = makeModal()
        const before = modal.height
        modal.blocks = [{heading: "Causes:", items: ["one", "two", "four", "five"]}, {heading: "Try:", items: ["three"]}]
        tryVerify(() => modal.height > before)
        compare(modal.height, findChild(modal.contentItem, "contentColumn").implicitHeight + 24)
    }

    // Tab reaches the cross, which then shows the focus ring, and Return closes as a click does.
    function test_closing_data() {
        return [{tag: "cross"}, {tag: "escape"}, {tag: "Tab and Return"}]
    }
    function test_closing(data) {
        const modal = makeModal()
        if (data.tag === "escape") {
            keyClick(Qt.Key_Escape)
        } else if (data.tag === "cross") {
            mouseClick(findChild(modal.contentItem, "errorCloseGlyph"))
        } else {
            tryCompare(modal, "opened", true)
            const cross = findChild(modal.contentItem, "errorCloseGlyph")
            const ring = findChild(modal.contentItem.parent, "dialogFocusRing")
            verify(ring && !ring.visible, "no ring before Tab")
            keyClick(Qt.Key_Tab)
            tryVerify(() => cross.activeFocus, 2000, "Tab reaches the cross")
            tryVerify(() => ring.visible, 2000, "the ring shows on the cross")
            const at = cross.mapToItem(ring, 0, 0)
            verify(at.x > 0 && at.y > 0 && at.x + cross.width < ring.width, "the ring stands around the cross")
            keyClick(Qt.Key_Return)
        }
        tryCompare(modal, "visible", false)
    }
}
