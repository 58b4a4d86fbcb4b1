import QtQuick
import quorvan

// The top bar: the window's drag area and its buttons.
Rectangle {
    id: navbar
    color: Theme.transparent

    MouseArea {
        anchors.fill: parent
        onPressed: main.startSystemMove()
    }
    WindowButtons {
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
    }
}
