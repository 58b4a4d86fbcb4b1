import QtQuick
import QtTest
import quorvan

// The resize frame of a frameless window, with a stand-in where the main window would be: the
// cursor comes from AppController's stand-in, the native resizes are recorded there.
TestCase {
    id: testCase
    name: "ResizibleComponent"
    when: windowShown
    // A test case is hidden by default, and hidden items take no pointer.
    visible: true
    width: 400
    height: 300

    WindowStandIn {
        id: main
        property int width: 800
        property int height: 450
        property int minimumWidth: 720
        property int minimumHeight: 400
    }

    Item {
        id: host
        width: 200
        height: 100

        MouseArea {
            id: content
            property int clicks: 0
            anchors.fill: parent
            onClicked: clicks += 1
        }
        ResizibleComponent { id: frame }
    }

    function init() {
        AppController.reset()
        main.isTutorialRunning = false
        main.width = 800
        main.height = 450
        frame.showHandles = false
        frame.lastEvent = 0
        frame.prevPos = Qt.point(0, 0)
        content.clicks = 0
    }

    function area(name) {
        const found = findChild(frame, name)
        verify(found, name)
        return found
    }

    // One drag step: press in the middle of the area (away from the corners over the edges'
    // ends), the cursor moves by (dx, dy) in screen pixels, the pointer moves inside the area,
    // release.
    function drag(name, dx, dy) {
        const a = area(name)
        const x = Math.floor(a.width / 2), y = Math.floor(a.height / 2)
        AppController.cursor = Qt.point(500, 500)
        mousePress(a, x, y)
        AppController.cursor = Qt.point(500 + dx, 500 + dy)
        frame.lastEvent = 0
        mouseMove(a, x + 1, y + 1, -1, Qt.LeftButton)
        mouseRelease(a, x + 1, y + 1)
    }

    function test_dragSteps_data() {
        return [
            {tag: "left edge", area: "resizeLeft", shape: Qt.SizeHorCursor, step: [10, 0, true, false]},
            {tag: "right edge", area: "resizeRight", shape: Qt.SizeHorCursor, step: [-10, 0, false, false]},
            {tag: "top edge", area: "resizeTop", shape: Qt.SizeVerCursor, step: [0, 7, false, true]},
            {tag: "bottom edge", area: "resizeBottom", shape: Qt.SizeVerCursor, step: [0, -7, false, false]},
            {tag: "top-left", area: "resizeTopLeft", shape: Qt.SizeFDiagCursor, step: [10, 7, true, true]},
            {tag: "top-right", area: "resizeTopRight", shape: Qt.SizeBDiagCursor, step: [-10, 7, false, true]},
            {tag: "bottom-left", area: "resizeBottomLeft", shape: Qt.SizeBDiagCursor, step: [10, -7, true, false]},
            {tag: "bottom-right", area: "resizeBottomRight", shape: Qt.SizeFDiagCursor, step: [-10, -7, false, false]},
        ]
    }
    function test_dragSteps(data) {
        drag(data.area, 10, 7)
        compare(AppController.calls, ["setOverrideCursor:" + data.shape, "resizeWindow", "restoreOverrideCursor"])
        compare(AppController.resizes, [data.step], "a corner's second report falls in the same 16 ms")
        compare(frame.prevPos, Qt.point(510, 507))
    }

    // The size rule: a step that would bring the window to its minimum or below loses that axis.
    function test_minimumSize_data() {
        return [
            {tag: "width to the minimum", area: "resizeRight", move: [-80, 0], steps: []},
            {tag: "width one above", area: "resizeRight", move: [-79, 0], steps: [[79, 0, false, false]]},
            {tag: "height to the minimum", area: "resizeTop", move: [0, 50], steps: []},
            {tag: "corner keeps the other axis", area: "resizeBottomRight", move: [-100, 20], steps: [[0, -20, false, false]]},
            {tag: "corner keeps width", area: "resizeTopLeft", move: [30, 60], steps: [[30, 0, true, true]]},
            {tag: "growing has no maximum", area: "resizeLeft", move: [-5000, 0], steps: [[-5000, 0, true, false]]},
        ]
    }
    function test_minimumSize(data) {
        drag(data.area, data.move[0], data.move[1])
        compare(AppController.resizes, data.steps)
        compare(frame.prevPos, Qt.point(500 + data.move[0], 500 + data.move[1]), "the motion is taken either way")
    }

    function test_stepsWithinSixteenMillisecondsWait() {
        const a = area("resizeRight")
        AppController.cursor = Qt.point(500, 500)
        mousePress(a, 2, 50)
        AppController.cursor = Qt.point(510, 500)
        frame.lastEvent = new Date().getTime() + 60000
        mouseMove(a, 3, 50, -1, Qt.LeftButton)
        compare(AppController.resizes, [])
        compare(frame.prevPos, Qt.point(500, 500), "a skipped step keeps its motion for the next")
        AppController.cursor = Qt.point(530, 500)
        frame.lastEvent = 0
        mouseMove(a, 4, 50, -1, Qt.LeftButton)
        compare(AppController.resizes, [[-30, 0, false, false]])
        mouseRelease(a, 4, 50)
    }

    function test_tourBlocksResizing() {
        main.isTutorialRunning = true
        drag("resizeBottomRight", 10, 10)
        compare(AppController.calls, ["restoreOverrideCursor"], "release still restores the cursor")
        compare(frame.prevPos, Qt.point(0, 0))
    }

    function test_onlyTheBorderTakesThePointer() {
        mouseClick(host, 100, 50)
        compare(content.clicks, 1)
        for (const p of [[2, 50], [197, 50], [100, 2], [100, 97], [8, 8]]) {
            mouseClick(host, p[0], p[1])
            compare(content.clicks, 1, "border at " + p)
        }
        mouseClick(host, 12, 50)
        compare(content.clicks, 2)
    }

    function test_handlesShowOnlyWhenAsked() {
        const names = ["resizeTop", "resizeBottom", "resizeLeft", "resizeRight",
                       "resizeTopLeft", "resizeTopRight", "resizeBottomLeft", "resizeBottomRight"]
        for (const name of names) {
            const paint = area(name).children[0]
            verify(!paint.visible, name)
            frame.showHandles = true
            verify(paint.visible, name)
            verify(Qt.colorEqual(paint.color, names.indexOf(name) >= 4 ? "purple" : "red"), name)
            frame.showHandles = false
        }
        compare(area("resizeTopLeft").width, 10)
        compare(area("resizeLeft").width, 5)
    }

    Component {
        id: boxComponent
        Item { width: 300; height: 120 }
    }
    Component {
        id: frameComponent
        ResizibleComponent {}
    }
    // The window that holds the frame goes: its corners let go of their anchors without an error.
    function test_goesWithItsWindowQuietly() {
        failOnWarning(/.*/)
        const box = boxComponent.createObject(testCase)
        const made = frameComponent.createObject(box)
        compare([findChild(made, "resizeTopRight").x, findChild(made, "resizeBottomRight").y], [290, 110])
        box.destroy()
        wait(0)
    }
}
