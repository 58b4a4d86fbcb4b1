import QtQuick
import quorvan

// A section's heading on the home page.
Text {
    color: Theme.textPrimary
    font.family: Theme.fontFamily
    font.styleName: "Bold"
    font.weight: 600
    font.pixelSize: Theme.fontDisplay
}
