import QtQuick
import QtQuick.Window

// The in-game overlay: shown over the game, never takes input.
Window {
    visible: false
    width: 320
    height: 120
    color: "transparent"
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowTransparentForInput
}
