import QtQuick
import QtQuick.Layouts
import quorvan

// The page's choice of view as a stack: all three views live, only the chosen one shown.
StackLayout {
    id: connectionsStackLayout

    property var model: connectionsModel

    currentIndex: !AppController.hasEnabledApps && !LoginController.isDevMode()
                  ? 0 : (connectionsModel.connectionsModelEmpty ? 1 : 2)

    Component.onCompleted: {
        if (LoginController.isDevMode())
            model.loadMockedData()
    }

    ConnectionsEmptyState { Layout.alignment: Qt.AlignCenter }
    ConnectionsWaitingConnection { Layout.alignment: Qt.AlignCenter }
    ConnectionsClosed { Layout.alignment: Qt.AlignTop | Qt.AlignLeft }
}
