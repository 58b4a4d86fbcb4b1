import QtQuick
import QtTest
import "pagetexts.js" as PageTexts

// A screen under test against the stand-ins, in a window shown on the screen so that its layouts
// run: how its tests open it, find its parts and read its texts. `page` is the screen a test
// opened, the place `item` looks by default; it goes before the next test resets the stand-ins.
TestCase {
    id: pageCase

    when: windowShown
    visible: true
    width: 1400
    height: 900

    // The screens read the window's scale unqualified, as they do inside the main window.
    property real resizeAspectRatio: 1
    property var page: null

    function cleanup() {
        closePage()
    }
    function closePage() {
        if (page)
            page.destroy()
        page = null
    }

    // The screen `component` makes, with `properties`, once drawn.
    function show(component, properties, parentItem) {
        page = createTemporaryObject(component, parentItem || pageCase, properties || {})
        verify(page, "the page loads")
        waitForRendering(page)
        return page
    }
    // A part there now.
    function item(name, within) {
        const found = findChild(within || page, name)
        verify(found, name + " exists")
        return found
    }
    // A part that may come a frame or more later: loaders and repeaters make theirs when laid out.
    function child(parentItem, name) {
        tryVerify(() => findChild(parentItem, name) !== null, 2000, name + " exists")
        return findChild(parentItem, name)
    }
    // Answers a confirmation dialog as `how` says: "confirm" or "cancel" by its buttons, "escape"
    // by the key.
    function answer(dialog, how) {
        if (how === "confirm")
            dialog.rightButtonClicked()
        else if (how === "cancel")
            dialog.leftButtonClicked()
        else if (how === "escape")
            keyClick(Qt.Key_Escape)
        else
            fail("no answer \"" + how + "\"")
    }
    function checkTexts(root, expected) {
        const shown = PageTexts.shown(root)
        for (const text of expected)
            verify(shown.indexOf(text) !== -1, "shown: \"" + text + "\"")
    }
}
