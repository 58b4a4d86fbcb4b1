import QtQuick
import quorvan

// The magnifier at the start of a search field, as high as the field it stands in.
Text {
    text: "\uf002"
    font.family: main.fontAwesome
    font.pixelSize: Theme.fontTitle
    color: Theme.textLight
    width: 24
    height: parent.height
    anchors.left: parent.left
    anchors.leftMargin: Theme.spaceNormal
    anchors.top: parent.top
    anchors.topMargin: 13
}
