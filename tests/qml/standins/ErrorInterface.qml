pragma Singleton
import QtQuick

// Stand-in of the error reporter: the window listens to its signals and answers through calls.
QtObject {
    property var calls: []

    signal displayDialog(string titleString, string contentString, string severity, string buttonLeftText,
                         string buttonRightText, bool isLeftButtonFocused)
    signal displayFsRemoved(int appId, string appName, string appCategory, string server, string countryCode)
    signal reuseDetected()
    signal displayCsat(string connection_id, string app_name, string app_id)
    signal displayAsiaAutomaticFSDialog()
    signal displayToast(string title, string message, string severity)
    signal displaySnackbar(string title, string message, string severity)
    signal displayNotification(string title, string message, string severity)
    signal userMessageAdded(var msg_id, var msg)
    signal userMessageUpdated(var msg_id, var msg)
    signal userMessageRemoved(var msg_id)

    function reset() { calls = [] }
    function leftButtonClicked() { calls = calls.concat(["leftButtonClicked"]) }
    function rightButtonClicked() { calls = calls.concat(["rightButtonClicked"]) }
    function dismissed() { calls = calls.concat(["dismissed"]) }
    function notifyUserMessageShown(msg_id) { calls = calls.concat(["shown:" + msg_id]) }
    function dontShowUserMessageAnymore(msg_id) { calls = calls.concat(["dontShow:" + msg_id]) }
    function alertToastRead() { calls = calls.concat(["alertRead"]) }
}
