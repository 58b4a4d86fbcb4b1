import QtQuick
import QtQuick.Controls
import quorvan

// The network map after sign-in (isLogin) or a later re-measure: progress until the map is
// complete; after a sign-in it then opens the signed-in interface on the home page.
Rectangle {
    id: screen

    property bool isLogin: true

    color: Theme.panel
    radius: main.radiusWindow

    function finishSignIn() {
        main.isLogged = true
        main.isNetworkmapFinished = true
        main.isSidebarNavbarVisible = true
        pagesLoader.navigate("views/HomePage/HomePage.qml", "HomePage")
    }

    Connections {
        target: NetworkMapController
        enabled: screen.isLogin
        function onNetworkMapCompleted(success) { screen.finishSignIn() }
    }

    Column {
        anchors.centerIn: parent
        spacing: 10
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            objectName: "networkMapStatus"
            anchors.horizontalCenter: parent.horizontalCenter
            text: NetworkMapController.status || ""
            color: Theme.textMuted
            font.family: Theme.fontFamily
        }
    }
    WindowButtons {
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.top: parent.top
        anchors.topMargin: 15 * main.resizeAspectRatio
        visible: screen.isLogin
    }
}
