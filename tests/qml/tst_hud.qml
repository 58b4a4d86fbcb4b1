import QtQuick
import QtQuick.Layouts
import QtTest
import quorvan

// The in-game overlay follows the overlay service's word, and each change of its visibility
// makes exactly one claim on the system monitor, or gives exactly one back. (A window tells of
// its visibility once the event loop has run, hence the waits: an extra start or stop would
// show in the list before the one awaited, so the wait would never end.)
TestCase {
    id: testCase
    name: "OverlayHud"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: hudComponent
        OverlayHud {}
    }

    function init() {
        failOnWarning(/.*/)
        SysMonController.reset()
    }

    function test_showAndHideOncePerChange() {
        const hud = createTemporaryObject(hudComponent, testCase)
        verify(hud, "OverlayHud.qml loads")
        verify(!hud.visible)

        SysMonController.hideOverlay() // hidden already: gives nothing back
        SysMonController.showOverlay()
        SysMonController.showOverlay()
        verify(hud.visible)
        tryCompare(SysMonController, "calls", ["start"])

        SysMonController.hideOverlay()
        SysMonController.hideOverlay()
        verify(!hud.visible)
        tryCompare(SysMonController, "calls", ["start", "stop"])

        // Shown, hidden and shown again before the window has told of any of it: still one claim.
        SysMonController.showOverlay()
        SysMonController.hideOverlay()
        SysMonController.showOverlay()
        const held = () => SysMonController.calls.filter(c => c === "start").length
                           - SysMonController.calls.filter(c => c === "stop").length
        tryVerify(() => held() === 1 && hud.claimed, 5000, "one claim while shown")
        SysMonController.hideOverlay()
        tryVerify(() => held() === 0 && !hud.claimed, 5000, "none once hidden")
    }

    function test_labels_data() {
        return [
            {tag: "figures", fps: 144, ping: 250, gpu: 100, cpu: 7,
             texts: ["144 FPS", "250 ms", "GPU 100%", "CPU 7%"]},
            {tag: "start-up zeros", fps: 0, ping: 0, gpu: 0, cpu: 0,
             texts: ["0 FPS", "—— ms", "GPU 0%", "CPU 0%"]},
            {tag: "negative ping", fps: 1, ping: -5, gpu: 0, cpu: 0,
             texts: ["1 FPS", "—— ms", "GPU 0%", "CPU 0%"]},
            {tag: "one ms", fps: 60, ping: 1, gpu: 3, cpu: 12000,
             texts: ["60 FPS", "1 ms", "GPU 3%", "CPU 12000%"]},
        ]
    }
    function test_labels(data) {
        SysMonController.fps = data.fps
        SysMonController.overlayPing = data.ping
        SysMonController.gpuUsage = data.gpu
        SysMonController.cpuUsage = data.cpu
        const hud = createTemporaryObject(hudComponent, testCase)
        const names = ["fpsInfoText", "pingInfoText", "gpuInfoText", "cpuInfoText"]
        for (let i = 0; i < names.length; ++i) {
            const label = findChild(hud.contentItem, names[i])
            verify(label, names[i])
            compare(label.text, data.texts[i])
            compare(label.color, Theme.white)
            compare(label.font.pixelSize, 12)
            compare(label.font.family, "Inter")
            const pill = label.parent
            compare(pill.Layout.preferredWidth, label.width + 24)
            compare(pill.Layout.preferredHeight, 19)
            compare(pill.opacity, 0.6)
            compare(pill.color, Theme.hudPill)
        }
    }

    // x follows the monitor of the game and the HUD's own width, truncated toward zero.
    function test_placement_data() {
        return [{tag: "first monitor", left: 0, top: 0}, {tag: "monitor on the left", left: -1920, top: 40}]
    }
    function test_placement(data) {
        SysMonController.overlayScreenX = data.left
        SysMonController.overlayScreenY = data.top
        const hud = createTemporaryObject(hudComponent, testCase)
        const row = ["quorvanHudLogo", "fpsInfoRect", "pingInfoRect", "gpuInfoRect", "cpuInfoRect"]
                    .map(n => findChild(hud.contentItem, n))
        const widths = row.map(item => item.Layout.preferredWidth)
        compare(widths[0], 61)
        const width = Math.trunc(widths.reduce((a, b) => a + b, 0) + 4 * 8)
        compare(hud.width, width)
        compare(hud.height, 35)
        compare(hud.x, Math.trunc(data.left + hud.screen.width / 2 - width / 2))
        compare(hud.y, data.top + 5)
        verify(data.left >= 0 || hud.x === -Math.floor(-(data.left + hud.screen.width / 2 - width / 2)),
               "toward zero, not down")

        // A figure that grows by a digit widens its pill and moves the window left by half.
        SysMonController.fps = 10
        const before = hud.width
        const xBefore = hud.x
        SysMonController.fps = 100
        verify(hud.width > before)
        verify(Math.abs((xBefore - hud.x) - (hud.width - before) / 2) <= 1)
    }

    function test_flags() {
        const hud = createTemporaryObject(hudComponent, testCase)
        for (const flag of [Qt.Window, Qt.FramelessWindowHint, Qt.WindowStaysOnTopHint, Qt.WindowDoesNotAcceptFocus,
                            Qt.WindowTransparentForInput])
            verify((hud.flags & flag) === flag, "flag " + flag)
        compare(hud.color, Theme.transparent)
        compare(hud.modality, Qt.NonModal)
    }

    // The window under test stays clickable while the HUD shows.
    Rectangle {
        id: clickTarget
        width: 100
        height: 100
        property int clicks: 0
        MouseArea { anchors.fill: parent; onClicked: clickTarget.clicks += 1 }
    }
    function test_mainWindowStaysClickable() {
        const hud = createTemporaryObject(hudComponent, testCase)
        SysMonController.showOverlay()
        tryCompare(SysMonController, "calls", ["start"])
        clickTarget.clicks = 0
        mouseClick(clickTarget)
        compare(clickTarget.clicks, 1)
        SysMonController.hideOverlay()
    }

    // Switched off in the settings, the monitor is not asked; its own figures hide, the ping stays.
    function test_monitorOff() {
        SysMonController.enabled = false
        SysMonController.overlayPing = 33
        const hud = createTemporaryObject(hudComponent, testCase)
        SysMonController.showOverlay()
        tryVerify(() => hud.visible)
        for (const name of ["fpsInfoRect", "gpuInfoRect", "cpuInfoRect"])
            verify(!findChild(hud.contentItem, name).visible, name + " hides")
        const ping = findChild(hud.contentItem, "pingInfoRect")
        verify(ping.visible)
        compare(findChild(hud.contentItem, "pingInfoText").text, "33 ms")
        compare(hud.width, Math.trunc(61 + ping.Layout.preferredWidth + 8))
        SysMonController.hideOverlay()
        tryVerify(() => !hud.visible)
        compare(SysMonController.calls, [], "neither start nor stop")

        // Switched on while shown: one claim; switched off again: the monitor dropped it itself.
        SysMonController.showOverlay()
        SysMonController.enabled = true
        tryCompare(SysMonController, "calls", ["start"])
        SysMonController.enabled = false
        tryVerify(() => !hud.claimed)
        SysMonController.hideOverlay()
        tryVerify(() => !hud.visible)
        compare(SysMonController.calls, ["start"], "no stray stop")
    }
}
