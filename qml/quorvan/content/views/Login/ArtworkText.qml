import QtQuick
import quorvan

// A word laid over one of the sign-in page's drawings: it takes the drawing's place and size and
// shrinks, down to a readable floor, until a language's longer words fit there; past that floor
// it elides. It starts at the drawing's side, which a mirrored window mirrors. A face whose line
// is much taller than its letters (the Arabic one) stands in a line of the drawing's pitch, its
// letters centred in it, so that a figure leaves its caption the room on the card.
Text {
    id: artworkText

    horizontalAlignment: Text.AlignLeft
    fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.Fit
    minimumPixelSize: Math.max(8, Math.round(font.pixelSize * 0.6))
    elide: Text.ElideRight
    font.family: Theme.fontFamily
    height: Math.min(lineMetrics.height, Math.ceil(font.pixelSize * 1.3))
    verticalAlignment: Text.AlignVCenter

    FontMetrics {
        id: lineMetrics
        font: artworkText.font
    }
}
