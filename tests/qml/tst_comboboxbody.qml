import QtQuick
import QtTest
import quorvan

// The drop-downs' shared body: the choice by identifier, a pick that shows in selectedId and
// leaves the user's binding in place, the rows' texts, the caption, the pressed colour and
// where the list opens, on what colour.
TestCase {
    id: testCase
    name: "ComboBoxBody"
    when: windowShown
    visible: true
    width: 400
    height: 300

    property string chosen: "b"

    Component {
        id: boxComponent
        ComboBoxBody {
            width: 200
            height: 40
            textRole: "name"
            valueRole: "id"
            model: [{name: "First", id: "a"}, {name: "Second", id: "b"}]
            selectedId: testCase.chosen
            checkedColor: Theme.input
        }
    }

    function init() {
        failOnWarning(/.*/)
        chosen = "b"
    }

    function test_choiceByIdentifier() {
        const box = createTemporaryObject(boxComponent, testCase)
        compare(box.currentIndex, 1)
        chosen = "a"
        compare(box.currentIndex, 0, "follows the binding")
        chosen = "missing"
        compare(box.currentIndex, -1)
    }

    function test_pickKeepsTheBinding() {
        const box = createTemporaryObject(boxComponent, testCase)
        let seen = ""
        box.activated.connect(() => seen = box.selectedId)
        box.currentIndex = 0
        box.activated(0)
        compare(seen, "a", "the pick shows while the handlers run")
        tryCompare(box, "selectedId", "b")
        chosen = "a"
        compare(box.selectedId, "a", "the binding still rules")
    }

    function test_rowText_data() {
        return [{tag: "an object's text role", role: "name", row: {name: "First"}, text: "First"},
                {tag: "a plain row", role: "", row: "Plain", text: "Plain"},
                {tag: "no row", role: "name", row: null, text: null}]
    }
    function test_rowText(data) {
        const box = createTemporaryObject(boxComponent, testCase, {textRole: data.role})
        compare(box.rowText(data.row), data.text)
    }

    function test_captionAndColour() {
        const box = createTemporaryObject(boxComponent, testCase)
        const caption = findChild(box.background, "comboTopText")
        verify(!caption.visible)
        box.topText = "Caption"
        verify(caption.visible)
        verify(Qt.colorEqual(box.background.color, Theme.input))
        mousePress(box)
        verify(Qt.colorEqual(box.background.color, Theme.pressed(Theme.input)), "darker while pressed")
        mouseRelease(box)
    }

    function test_listOpensUnderTheBox_data() {
        return [{tag: "over the edge", offset: -1, list: Theme.transparent},
                {tag: "below a gap, on its colour", offset: 8, list: Theme.listLight}]
    }
    function test_listOpensUnderTheBox(data) {
        const box = createTemporaryObject(boxComponent, testCase, {popupOffset: data.offset, listColor: data.list})
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        compare(box.popup.y, box.height + data.offset)
        compare(box.popup.width, box.width)
        verify(Qt.colorEqual(box.popup.background.color, data.list))
        box.popup.close()
    }
}
