.pragma library
.import QtQuick as Q

// The room a search field keeps for its magnifier, on the glyph's side: what separates the
// glyph's ink from the text's area (the field's padding at that side); NaN without a magnifier.
function glyphRoom(field, rightToLeft) {
    let glyph = null
    for (let i = 0; i < field.children.length; ++i)
        if (field.children[i].text === "\uf002")
            glyph = field.children[i]
    if (!glyph)
        return NaN
    const x = glyph.mapToItem(field, 0, 0).x
    const ink = glyph.effectiveHorizontalAlignment === Q.Text.AlignRight
            ? [x + glyph.width - glyph.contentWidth, x + glyph.width] : [x, x + glyph.contentWidth]
    return rightToLeft ? ink[0] - (field.width - field.rightPadding) : field.leftPadding - ink[1]
}
