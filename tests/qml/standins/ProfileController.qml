pragma Singleton
import QtQuick

QtObject {
    id: profile
    property bool isDiscordPrepaid: false
    property bool ispContractUpdated: false
    property string email: ""
    property bool passwordChangeRequired: false
    property string affiliateId: "0"
    property string country: ""
    property string countryName: ""
    property string internetProvider: ""
    property string ipAddress: ""
    property string ispContractName: ""
    property string ispContractImageUrl: ""
    property string productName: ""
    // The password changes asked for, newest last: a test answers with passwordChangeFinished.
    property var passwordChanges: []

    signal passwordChangeFinished(bool succeeded, int status, string reply, bool timedOut)
    signal csatReportFinished(int request, bool delivered, int status)
    // The survey reports asked for, newest last ({request, connectionId, score, feedback}); a
    // test answers them with csatReportFinished.
    property var csatReports: []

    function sendCsatReport(connectionId, score, feedback) {
        const request = csatReports.length + 1
        csatReports = csatReports.concat([{"request": request, "connectionId": connectionId, "score": score,
                                           "feedback": feedback}])
        return request
    }

    function changePassword(oldPassword, newPassword) {
        passwordChanges = passwordChanges.concat([{"oldPassword": oldPassword, "newPassword": newPassword}])
    }
    property int requestsMade: 0
    // The requests handed out, newest last: a test answers them with finish() or fail().
    property var requests: []
    // The next requests refuse to send, as one without a network does.
    property bool refuseSend: false

    function reset() {
        requestsMade = 0; requests = []; refuseSend = false; ispContractUpdated = false; isDiscordPrepaid = false
        passwordChangeRequired = false; affiliateId = "0"; country = ""; passwordChanges = []
        csatReports = []
        countryName = ""; internetProvider = ""; ispContractName = ""; ispContractImageUrl = ""; productName = ""
        email = ""
    }

    // In the shape of the C++ portal request: it refuses what the real one refuses.
    readonly property Component requestComponent: Component {
        QtObject {
            property int readyState: 0
            property int status: 0
            property string responseText: ""
            property string method: ""
            property string path: ""
            property var headers: ({})
            property int sends: 0
            property int aborts: 0
            signal done()
            signal error()

            function open(m, p) {
                if (m !== "POST" || !/^\/(?!\/)/.test(p) || p.indexOf("//") !== -1 || p.indexOf("@") !== -1
                        || p.indexOf("\\") !== -1)
                    return false
                method = m; path = p; readyState = 1
                return true
            }
            function setRequestHeader(name, value) {
                if (name.toLowerCase() === "accept")
                    headers[name] = value
            }
            function send() {
                if (profile.refuseSend)
                    return false
                sends += 1; readyState = 2
                return true
            }
            function finish(code, body) {
                if (readyState === 4)
                    return
                status = code; responseText = body; readyState = 4
                done()
            }
            function abort() { aborts += 1; finish(0, "") }
            function fail() { readyState = 4; error() }
        }
    }

    function makePortalRequest() {
        requestsMade += 1
        const request = requestComponent.createObject(profile)
        requests = requests.concat([request])
        return request
    }
}
