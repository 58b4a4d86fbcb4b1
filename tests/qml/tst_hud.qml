import QtQuick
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
}
