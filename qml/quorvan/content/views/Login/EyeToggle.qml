import QtQuick
import quorvan

// The eye at the end of a password field: a click shows the password or masks it again.
Text {
    id: eye

    property bool checked: false

    anchors.right: parent.right
    anchors.verticalCenter: parent.verticalCenter
    text: checked ? "\uf06e" : "\uf070"
    color: Theme.textLight
    font.family: main.fontAwesome

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: eye.checked = !eye.checked
    }
}
