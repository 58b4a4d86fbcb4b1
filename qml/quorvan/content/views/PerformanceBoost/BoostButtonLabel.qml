import QtQuick
import quorvan

// The label of the PC boost buttons that carry text alone: the RAM card's Cancel and the
// application drawer's buttons, whose footer actions set it bold.
Text {
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontLarge
    font.weight: 500
    color: Theme.textLight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
