import QtQuick
import quorvan

// A drop-down's chevron, at the right end of its box and level with its middle.
Text {
    text: "\uf078"
    font.family: Theme.iconFont
    font.pixelSize: Theme.fontIcon * Theme.scale
    color: Theme.textPrimary
    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: Theme.spaceInset * Theme.scale
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
}
