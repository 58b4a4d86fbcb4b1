import QtQuick
import quorvan

// The magnifier at the start of a search field, as high as the field it stands in.
Text {
    text: "\uf002"
    font.family: main.fontAwesome
    font.pixelSize: Theme.fontTitle
    color: Theme.textLight
    width: 24
    // Set, so that a mirrored window draws the glyph at its box's outer side as the unmirrored
    // one does: a glyph alone has no direction and would keep to the box's left, by the hint.
    horizontalAlignment: Text.AlignLeft
    height: parent.height
    anchors.left: parent.left
    anchors.leftMargin: Theme.spaceNormal
    anchors.top: parent.top
    anchors.topMargin: 13
}
