import QtQuick
import quorvan

// A word laid over one of the sign-in page's drawings: it takes the drawing's place and size and
// shrinks, down to a readable floor, until a language's longer words fit there; past that floor
// it elides. It starts at the drawing's side, which a mirrored window mirrors.
Text {
    horizontalAlignment: Text.AlignLeft
    fontSizeMode: wrapMode === Text.NoWrap ? Text.HorizontalFit : Text.Fit
    minimumPixelSize: Math.max(8, Math.round(font.pixelSize * 0.6))
    elide: Text.ElideRight
    font.family: Theme.fontFamily
}
