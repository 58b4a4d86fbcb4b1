import QtQuick
import QtQuick.Controls
import quorvan

// The sign-in form: e-mail and password, the saved sign-in at start, Discord, the start's
// progress and the outcome.
Column {
    id: view

    property bool signedIn: false
    property string failure: ""

    spacing: 10
    width: 320

    function tryAutoLogin() {
        if (!signedIn && LoginController.hasSavedCredentials())
            LoginController.startAutoLogin()
    }

    Connections {
        target: LoginController
        function onAppStarted() { view.tryAutoLogin() }
        function onLoginStarted() { view.failure = "" }
        function onLoginFailed(reason, message) { view.failure = message }
        function onLoginSuccessful(initial_data) {
            view.signedIn = true
            NetworkMapController.startNetworkMap(false, initial_data)
        }
        function onLoggedOut(creds_flushed, about_to_quit) { view.signedIn = false }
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
        palette.windowText: "#e8edf2"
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
        color: "#8a96a3"
        text: view.signedIn ? qsTr("Signed in") : LoginController.loginStatus
        wrapMode: Text.Wrap
    }
    // The network map of the session: its run's status and progress.
    Text {
        objectName: "networkMapStatus"
        width: parent.width
        color: "#8a96a3"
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
        color: "#e0605a"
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
