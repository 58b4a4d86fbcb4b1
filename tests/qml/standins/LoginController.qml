pragma Singleton
import QtQuick

// Stand-in of the sign-in controller: answers from its properties, records every call.
QtObject {
    property bool devMode: false
    property bool startMinimized: false
    property bool savedCredentials: false
    property bool autoLoginStarts: true
    property var calls: []
    property string loginStatus: ""
    property int loginProgress: 0

    signal appStarted()
    signal checkUpdates(bool done)
    signal loggedOut(bool credsFlushed, bool aboutToQuit)
    signal loginStarted()
    signal loginSuccessful(var initialData)
    signal loginFailed(int reason, string message)

    function record(name) { calls = calls.concat([name]) }
    function reset() {
        devMode = false; startMinimized = false; savedCredentials = false; autoLoginStarts = true; calls = []
    }

    function isDevMode() { return devMode }
    function shouldStartMinimized() { return startMinimized }
    function hasSavedCredentials() { record("hasSavedCredentials"); return savedCredentials }
    function startAutoLogin() { record("startAutoLogin"); return autoLoginStarts }
    function onCloseRequested() { record("onCloseRequested") }
    function mainScreenShown() { record("mainScreenShown") }
    function logout(flush) { record("logout") }
    function startLogin(email, password, save) { record("startLogin"); return true }
    function startDiscordAuth() { record("startDiscordAuth"); return true }
}
