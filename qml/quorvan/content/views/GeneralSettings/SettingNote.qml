import QtQuick
import quorvan

// The line under a setting's name that says what it does.
Text {
    color: Theme.textMuted
    font.family: Theme.fontFamily
    font.bold: true
    font.pixelSize: Theme.fontBody
}
