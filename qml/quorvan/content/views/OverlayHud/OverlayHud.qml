import QtQuick
import quorvan
import QtQuick.Window

// The in-game overlay: shown over the game, never takes input. The overlay service decides when
// it shows; while it is visible it holds one claim on the system monitor's sampling.
Window {
    id: overlayHud

    visible: false
    width: 320
    height: 35
    color: Theme.transparent
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
           | Qt.WindowTransparentForInput

    // Whether the HUD holds its claim on the monitor's sampling. The window tells of its
    // visibility later, and a hide and a show close together may both be told as visible: the
    // claim follows the visibility, never the number of signals.
    property bool claimed: false

    function followVisibility() {
        if (visible && !claimed) {
            claimed = true
            SysMonController.start()
        } else if (!visible && claimed) {
            claimed = false
            SysMonController.stop()
        }
    }

    onVisibleChanged: followVisibility()

    Connections {
        target: SysMonController
        function onShowOverlay() { overlayHud.show() }
        function onHideOverlay() { overlayHud.hide() }
    }
}
