import QtQuick
import quorvan

// The name of a setting in a card's row.
Text {
    color: Theme.textLight
    font.family: Theme.fontFamily
    font.bold: true
    font.pixelSize: Theme.fontLarge
}
