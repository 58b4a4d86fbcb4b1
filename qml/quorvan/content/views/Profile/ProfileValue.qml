import QtQuick
import QtQuick.Layouts
import quorvan

// A value of the profile's cards: outside text, shown as plain text.
Text {
    textFormat: Text.PlainText
    color: Theme.textLight
    font.family: Theme.fontFamily
    font.weight: 600
    font.pixelSize: Theme.fontBody
    Layout.alignment: Qt.AlignTop | Qt.AlignLeft
}
