import QtQuick
import quorvan
import QtQuick.Window

// The in-game overlay: shown over the game, never takes input.
Window {
    visible: false
    width: 320
    height: 120
    color: Theme.transparent
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowTransparentForInput
}
