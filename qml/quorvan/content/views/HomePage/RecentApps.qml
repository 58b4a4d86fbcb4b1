import QtQuick
import QtQuick.Layouts
import quorvan

// The home page's strip of recent games: the connections bar in its home form, with the home
// page's analytics for its clicks.
ConnectionBar {
    id: recentApps

    property bool isErrorMode: false

    objectName: "step1"
    Layout.fillWidth: true
    spacing: 0
    isHomePage: true

    onConfigureRoutesClicked: appId => AppController.trackApp("home_recentapp_routeconfig", appId)
    onOptimizeClicked: AppController.track("home_recentapp_optimize")

    Error {
        objectName: "recentAppsError"
        visible: recentApps.isErrorMode
        Layout.preferredHeight: recentApps.height
        Layout.preferredWidth: recentApps.width
        Layout.alignment: Qt.AlignCenter
    }
}
