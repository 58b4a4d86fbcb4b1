import QtQuick
import quorvan

// The label of a pop-up's footer button, dimmed while its button is disabled.
Text {
    required property Item button

    color: Theme.textLight
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.weight: 500
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    opacity: button.enabled ? 1 : 0.4
}
