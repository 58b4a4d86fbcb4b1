import QtQuick
import quorvan

// While the tour runs, the bars it does not point at are shaded and swallow every click.
Rectangle {
    color: Theme.panel
    opacity: 0.85
    radius: main.radiusWindow
    visible: main.isTutorialStarted && main.isTutorialRunning

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: function(mouse) { mouse.accepted = true }
    }
}
