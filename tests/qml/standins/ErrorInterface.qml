pragma Singleton
import QtQuick

// Stand-in of the error reporter: the window listens to its signals and answers through calls.
QtObject {
    property var calls: []

    signal displayDialog(string titleString, string contentString, string severity, string buttonLeftText,
                         string buttonRightText, bool isLeftButtonFocused)
    signal displayFsRemoved(int appId, string appName, string appCategory, string server, string countryCode)
    signal reuseDetected()
    signal displayAsiaAutomaticFSDialog()

    function reset() { calls = [] }
    function leftButtonClicked() { calls = calls.concat(["leftButtonClicked"]) }
    function rightButtonClicked() { calls = calls.concat(["rightButtonClicked"]) }
    function dismissed() { calls = calls.concat(["dismissed"]) }
}
