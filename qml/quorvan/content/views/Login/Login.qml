import QtQuick
import QtQuick.Controls
import quorvan

// The sign-in page: e-mail and password, Discord, the start's progress and the outcome. The
// window is frameless: the top strip drags it and carries its buttons.
Rectangle {
    id: page

    property bool isLoading: false

    color: Theme.panel
    radius: main.radiusWindow

    MouseArea {
        objectName: "dragStrip"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 40 * main.resizeAspectRatio
        onPressed: main.startSystemMove()
    }
    WindowButtons {
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.top: parent.top
        anchors.topMargin: 15 * main.resizeAspectRatio
    }

    Column {
        anchors.centerIn: parent
        spacing: 12

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "../../assets/images/icons/logo.svg"
            sourceSize.width: 96
            sourceSize.height: 96
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Quorvan"
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: 28
        }
        Text {
            objectName: "versionText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Version %1").arg(BuildInfo.getQuorvanVersion())
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
        Form {
            objectName: "loginView"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    component Form: Column {
    id: view

    property bool signedIn: false
    property string failure: ""

    spacing: 10
    width: 320

    Connections {
        target: LoginController
        function onLoginStarted() { view.failure = "" }
        function onLoginFailed(reason, message) { view.failure = message }
        function onLoginSuccessful(initial_data) {
            view.signedIn = true
            NetworkMapController.startNetworkMap(false, initial_data)
            pagesLoader.navigate("views/LoadingScreen/LoadingScreen.qml", "LoadingScreen", {"isLogin": true})
        }
        function onLoggedOut(creds_flushed, about_to_quit) {
            view.signedIn = false
            main.isLogged = false
        }
    }

    TextField {
        id: email
        objectName: "emailField"
        width: parent.width
        visible: !view.signedIn
        placeholderText: qsTr("E-mail")
        inputMethodHints: Qt.ImhEmailCharactersOnly
    }
    TextField {
        id: password
        objectName: "passwordField"
        width: parent.width
        visible: !view.signedIn
        placeholderText: qsTr("Password")
        echoMode: TextInput.Password
        onAccepted: signIn.clicked()
    }
    CheckBox {
        id: remember
        objectName: "rememberBox"
        visible: !view.signedIn
        text: qsTr("Remember me")
        palette.windowText: Theme.textLight
    }
    Row {
        spacing: 10
        visible: !view.signedIn
        Button {
            id: signIn
            objectName: "signInButton"
            text: qsTr("Sign in")
            enabled: email.text.length > 0 && password.text.length > 0 && !busy.visible
            onClicked: LoginController.startLogin(email.text, password.text, remember.checked)
        }
        Button {
            objectName: "discordButton"
            text: qsTr("Sign in with Discord")
            enabled: !busy.visible
            onClicked: LoginController.startDiscordAuth()
        }
    }
    ProgressBar {
        id: busy
        objectName: "loginProgress"
        width: parent.width
        from: 0
        to: 100
        value: LoginController.loginProgress
        visible: LoginController.loginProgress > 0 && !view.signedIn
    }
    Text {
        objectName: "loginStatus"
        width: parent.width
        color: Theme.textMuted
        text: view.signedIn ? qsTr("Signed in") : LoginController.loginStatus
        wrapMode: Text.Wrap
    }
    // The network map of the session: its run's status and progress.
    Text {
        objectName: "networkMapStatus"
        width: parent.width
        color: Theme.textMuted
        visible: view.signedIn && NetworkMapController.status.length > 0
        text: NetworkMapController.status
    }
    ProgressBar {
        objectName: "networkMapProgress"
        width: parent.width
        from: 0
        to: 100
        value: NetworkMapController.progress
        visible: view.signedIn && NetworkMapController.progress < 100
    }
    Text {
        objectName: "loginFailure"
        width: parent.width
        color: Theme.accent
        visible: view.failure.length > 0
        text: view.failure
        wrapMode: Text.Wrap
    }
    Button {
        objectName: "signOutButton"
        visible: view.signedIn
        text: qsTr("Sign out")
        onClicked: LoginController.logout(false)
    }
}
}
