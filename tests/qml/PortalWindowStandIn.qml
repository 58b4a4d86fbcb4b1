import QtQml
import quorvan

// The main window as the shared scripts open the signed-in site through it: the portal request
// it makes and keeps, the time it gives that request before the fallback opens, and the snack
// bar that says the access is being checked.
WindowStandIn {
    id: window

    property bool hideAuthSnackBar: false
    property bool isSnackBarComponentVisible: false
    property string fallbackUrl: ""
    property var xmlHttpRequest: undefined
    property Timer timeoutTimer: Timer {
        interval: 10000
        onTriggered: if (window.xmlHttpRequest) window.xmlHttpRequest.abort()
    }

    function makeXMLHttpRequest() {
        xmlHttpRequest = ProfileController.makePortalRequest()
        return xmlHttpRequest
    }
}
