import QtQuick
import quorvan

// The chevron just past the end of a link's words, on their line.
Text {
    anchors.left: parent.right
    anchors.leftMargin: Theme.spaceCompact
    anchors.verticalCenter: parent.verticalCenter
    text: Theme.directional("\uf054")
    color: Theme.textLight
    font.family: main.fontAwesome
}
