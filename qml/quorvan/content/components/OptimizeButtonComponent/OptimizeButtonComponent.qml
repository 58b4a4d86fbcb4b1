import QtQuick
import QtQuick.Layouts
import quorvan

// The call to add a first game: a wide dashed-looking box with a title.
Rectangle {
    id: optimizeButton

    property string title: ""

    signal clicked()

    color: Theme.bar
    radius: 8
    border.width: 1
    border.color: Theme.track

    Text {
        anchors.centerIn: parent
        text: optimizeButton.title
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: 18
        font.weight: 600
    }
    MouseArea {
        objectName: "optimizeButtonArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: optimizeButton.clicked()
    }
}
