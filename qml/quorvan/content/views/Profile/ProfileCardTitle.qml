import QtQuick
import quorvan

// The white title of one of the profile's cards.
Text {
    color: Theme.white
    font.family: Theme.fontFamily
    font.weight: 600
    font.pixelSize: Theme.fontTitle
    // The Arabic face's line is twice its letters' size: in a line of the design's pitch, the
    // letters centred in it, the card's fields keep their places and the card its bottom margin.
    verticalAlignment: Theme.rightToLeft ? Text.AlignVCenter : Text.AlignTop
    Binding on height {
        when: Theme.rightToLeft
        value: Math.ceil(font.pixelSize * 1.35)
    }
}
