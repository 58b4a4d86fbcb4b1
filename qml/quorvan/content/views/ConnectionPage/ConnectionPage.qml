import QtQuick
import QtQuick.Layouts
import quorvan

// What the relay carries: the recent games over exactly one of the empty state, the waiting
// state or the live tree of open connections.
Quorvan_Page {
    id: connectionPage
    objectName: "ConnectionPage"
    title: qsTr("Connections")
    headerImage: "Connections.png"
    scrollEnabled: contentCut

    // The tour's page flags: declared so that the tour may set them, unused here.
    property bool showDisconnectGame: false
    property bool selectAutomatic: false
    property bool selectManual: false

    ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent.width
        spacing: Theme.spaceFrame

        // The state views give up room to the bar as it fills: one row of cards, then a second.
        function calculatePreferredHeight() {
            const n = RecentAppsController.recentApps.length
            return 487 - (n === 0 ? 0 : 10) - (n < 4 ? 0 : 114)
        }

        ConnectionBar {
            id: connectionBar
            objectName: "step1"
            isHomePage: false
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: containerRoot.width
        }
        Loader {
            id: connectionsEmptyState
            objectName: "connectionsEmptyState"
            active: !AppController.hasEnabledApps && !LoginController.isDevMode()
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: containerRoot.calculatePreferredHeight()
            Layout.alignment: Qt.AlignHCenter
            sourceComponent: ConnectionsEmptyState {}
        }
        Loader {
            id: connectionsWaitingConnection
            objectName: "connectionsWaitingConnection"
            active: !connectionsEmptyState.active && connectionsModel.connectionsModelEmpty
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: containerRoot.calculatePreferredHeight()
            Layout.alignment: Qt.AlignHCenter
            sourceComponent: ConnectionsWaitingConnection {}
        }
        Loader {
            id: connectionsClosed
            objectName: "connectionsClosed"
            active: !connectionsEmptyState.active && !connectionsWaitingConnection.active
            visible: active
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            sourceComponent: ConnectionsClosed {}
        }
    }
}
