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
    // The Arabic face's line is twice its letters' size: in a line of the design's pitch, the
    // letters centred in it, the card's fields keep their places and the card its bottom margin.
    Layout.preferredHeight: Theme.rightToLeft ? Math.ceil(font.pixelSize * 1.35) : -1
    verticalAlignment: Theme.rightToLeft ? Text.AlignVCenter : Text.AlignTop
}
