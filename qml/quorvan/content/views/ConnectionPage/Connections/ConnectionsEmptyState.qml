import QtQuick
import quorvan

// No game is enabled yet: nothing can be relayed.
Rectangle {
    id: root
    color: Theme.bar
    radius: Theme.radiusSmall
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0

    EmptyStateComponent {
        objectName: "emptyState"
        anchors.centerIn: parent
        height: 100
        iconSource: "\uf8dd"
        noResultText: qsTr("No active connections")
        textNotFound: qsTr("Optimize for better performance. Data will appear.")
        auxTextNotFound: qsTr("Need guidance? <a href=\"#\"> Tutorial </a>")
        onLinkActivatedAction: main.startTutorial()
    }
}
