import QtQuick
import QtQuick.Layouts
import quorvan

// A grey caption over a value of the profile's cards.
Text {
    color: Theme.textMuted
    font.family: Theme.fontFamily
    font.weight: 400
    font.pixelSize: Theme.fontBody
    Layout.alignment: Qt.AlignTop | Qt.AlignLeft
}
