import QtQuick
import quorvan

// The white title of one of the profile's cards.
Text {
    color: Theme.white
    font.family: Theme.fontFamily
    font.weight: 600
    font.pixelSize: Theme.fontTitle
}
