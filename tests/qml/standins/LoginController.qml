pragma Singleton
import QtQuick

// Stand-in of the sign-in controller: answers from its properties, records every call.
QtObject {
    enum LoginFailureReason {
        TokenNotFound = 0, EmailNotApproved = 2, EmailConfirmationRequired = 3, SocialAccountEmailRequired = 4,
        CbtNotAllowed = 5, InternalError = 6, Other = 7
    }

    property bool devMode: false
    property bool startMinimized: false
    property bool savedCredentials: false
    property bool autoLoginStarts: true
    property var calls: []
    // The arguments of the sign-ins and credential updates asked for, newest last.
    property var logins: []
    property var credentials: []
    // Whether startLogin starts a sign-in (announcing it before it returns, as the real one does).
    property bool loginStarts: true
    property string loginStatus: ""
    property int loginProgress: 0

    signal appStarted()
    signal checkUpdates(bool done)
    signal loggedOut(bool credsFlushed, bool aboutToQuit)
    signal loginStarted()
    signal loginSuccessful(var initialData)
    signal loginFailed(int reason, string message)
    signal startNetworkMapAfterLogin()

    function record(name) { calls = calls.concat([name]) }
    function reset() {
        devMode = false; startMinimized = false; savedCredentials = false; autoLoginStarts = true; calls = []
        logins = []; credentials = []; loginStarts = true; loginStatus = ""; loginProgress = 0
        logouts = []
    }

    function isDevMode() { return devMode }
    function shouldStartMinimized() { return startMinimized }
    function hasSavedCredentials() { record("hasSavedCredentials"); return savedCredentials }
    function startAutoLogin() { record("startAutoLogin"); return autoLoginStarts }
    function onCloseRequested() { record("onCloseRequested") }
    function mainScreenShown() { record("mainScreenShown") }
    // The logouts asked for, with their flush_credentials, in order.
    property var logouts: []
    function logout(flush) { record("logout"); logouts = logouts.concat([flush]) }
    function startLogin(email, password, save) {
        record("startLogin")
        logins = logins.concat([{"email": email, "password": password, "save": save}])
        if (loginStarts)
            loginStarted()
        return loginStarts
    }
    function updateCredentials(email, password, save) {
        credentials = credentials.concat([{"email": email, "password": password, "save": save}])
    }
    function startDiscordAuth() { record("startDiscordAuth"); return true }
}
