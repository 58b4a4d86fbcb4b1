import QtQuick
import QtTest
import quorvan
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

    // A test that speaks another language (Qt.uiLanguage) gives the window's own back to the next.
    property string startLanguage: ""
    Component.onCompleted: startLanguage = Qt.uiLanguage

    function cleanup() {
        closePage()
        Qt.uiLanguage = startLanguage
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
    // by the key, once the user has brought the focus to the dialog with Tab, as a keyboard user
    // does.
    function answer(dialog, how) {
        if (how === "confirm")
            dialog.rightButtonClicked()
        else if (how === "cancel")
            dialog.leftButtonClicked()
        else if (how === "escape") {
            keyClick(Qt.Key_Tab)
            verify(dialog.activeFocus, "Tab brings the focus to the open dialog")
            keyClick(Qt.Key_Escape)
        }
        else
            fail("no answer \"" + how + "\"")
    }
    // How many pixels of the window under `target` are drawn in `colour`, give or take
    // `tolerance` (0 to 1) on each channel: what a text's ink, a link's colour, reads as.
    function pixelsNear(target, colour, tolerance) {
        // The whole window, read where the target lies: a grab of the target alone is cut at its
        // place in its parent, not in the window.
        const image = grabImage(pageCase)
        const area = target.mapToItem(pageCase, 0, 0, target.width, target.height)
        const wanted = Qt.color(colour)
        const near = tolerance === undefined ? 0.08 : tolerance
        let count = 0
        for (let y = Math.max(0, Math.floor(area.y)); y < Math.min(image.height, area.y + area.height); ++y) {
            for (let x = Math.max(0, Math.floor(area.x)); x < Math.min(image.width, area.x + area.width); ++x) {
                const p = image.pixel(x, y)
                if (Math.abs(p.r - wanted.r) <= near && Math.abs(p.g - wanted.g) <= near
                        && Math.abs(p.b - wanted.b) <= near)
                    ++count
            }
        }
        return count
    }
    // A point of a text item over its link, for the pointer to hover.
    function linkPoint(text) {
        for (let y = 1; y < text.height; y += 2)
            for (let x = 1; x < text.width; x += 2)
                if (text.linkAt(x, y) !== "")
                    return Qt.point(x, y)
        fail(text.objectName + " shows no link")
    }
    // A link drawn white at rest and red under the pointer, never in the browser's blue: the
    // colour a rich text would keep whatever its linkColor says.
    function checkLinkColours(text) {
        compare(pixelsNear(text, Qt.color("blue"), 0.25), 0, "no blue link")
        verify(pixelsNear(text, Theme.white) > 10, "a white link")
        const point = linkPoint(text)
        mouseMove(text, point.x, point.y)
        tryVerify(() => pixelsNear(text, Theme.accent) > 10, 2000, "a red link under the pointer")
        verify(pixelsNear(text, Theme.white) <= 2, "nothing else of the text is white")
    }
    function checkTexts(root, expected) {
        const shown = PageTexts.shown(root)
        for (const text of expected)
            verify(shown.indexOf(text) !== -1, "shown: \"" + text + "\"")
    }
}
