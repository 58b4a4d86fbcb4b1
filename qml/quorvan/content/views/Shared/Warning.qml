import QtQuick
import quorvan

// A notice box: icon and wrapped message; every colour and size can be replaced.
Rectangle {
    id: box

    property string text: ""
    property string icon: "\uf071"
    property color iconColor: Theme.warningFg
    property color textColor: Theme.warningFg
    property int iconSize: 24
    property int textSize: 14

    color: Theme.warningBg
    radius: 8

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 12
        spacing: 10
        Text {
            text: box.icon
            color: box.iconColor
            font.family: main.fontAwesome
            font.pixelSize: box.iconSize
        }
        Text {
            width: parent.width - 40
            text: box.text
            color: box.textColor
            font.family: Theme.fontFamily
            font.pixelSize: box.textSize
            wrapMode: Text.Wrap
        }
    }
}
