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
    // Set, so that a mirrored window starts a Latin value (an e-mail address) at the line's
    // right, under its caption, rather than at the far side beside the next column.
    horizontalAlignment: Text.AlignLeft
    // The Arabic face's line is twice its letters' size: in a line of the design's pitch, the
    // letters centred in it, the card's fields keep their places and the card its bottom margin.
    Layout.preferredHeight: Theme.rightToLeft ? Math.ceil(font.pixelSize * 1.35) : -1
    verticalAlignment: Theme.rightToLeft ? Text.AlignVCenter : Text.AlignTop
    Layout.alignment: Qt.AlignTop | Qt.AlignLeft
}
