import QtQuick
import quorvan

// Games are enabled, but none of them has opened a connection yet.
Rectangle {
    id: root
    color: Theme.bar
    radius: Theme.radiusSmall
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0

    EmptyStateComponent {
        objectName: "emptyState"
        anchors.centerIn: parent
        iconSource: "\ue099"
        noResultText: qsTr("No active connections")
        textNotFound: qsTr("Optimize for better performance. Data will appear.")
        auxTextNotFound: qsTr("Need guidance? <a href=\"#\"> Tutorial </a>")
        onLinkActivatedAction: main.startTutorial()
    }
}
