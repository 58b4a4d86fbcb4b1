import QtQuick
import quorvan

// No game is enabled yet: nothing can be relayed.
Rectangle {
    id: root

    property string iconSource: "\uf8dd"
    // The placeholder's height; below zero, its own.
    property real placeholderHeight: 100

    color: Theme.bar
    radius: Theme.radiusSmall
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0

    EmptyStateComponent {
        objectName: "emptyState"
        anchors.centerIn: parent
        height: root.placeholderHeight >= 0 ? root.placeholderHeight : implicitHeight
        iconSource: root.iconSource
        noResultText: qsTr("No active connections")
        textNotFound: qsTr("Optimize for better performance. Data will appear.")
        auxTextNotFound: qsTr("Need guidance? <a href=\"#\"> Tutorial </a>")
        onLinkActivatedAction: main.startTutorial()
    }
}
