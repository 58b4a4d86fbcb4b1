.pragma library
.import QtQuick as Q

// The magnifier's glyph inside a search field; null without one.
function glyph(field) {
    let found = null
    for (let i = 0; i < field.children.length; ++i)
        if (field.children[i].text === "\uf002")
            found = field.children[i]
    return found
}

// Where the magnifier's ink lies across the field, [left, right] in the field's pixels.
function glyphInk(field) {
    const g = glyph(field)
    const x = g.mapToItem(field, 0, 0).x
    return g.effectiveHorizontalAlignment === Q.Text.AlignRight
            ? [x + g.width - g.contentWidth, x + g.width] : [x, x + g.contentWidth]
}

// The room a search field keeps for its magnifier, on the glyph's side: what separates the
// glyph's ink from the text's area (the field's padding at that side); NaN without a magnifier.
function glyphRoom(field, rightToLeft) {
    if (!glyph(field))
        return NaN
    const ink = glyphInk(field)
    return rightToLeft ? ink[0] - (field.width - field.rightPadding) : field.leftPadding - ink[1]
}
