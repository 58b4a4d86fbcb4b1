pragma Singleton
import QtQuick

// Stand-in of the window's controller.
QtObject {
    property int applicationWindowSize: -1
    property bool proxyRunning: false
    property bool hasEnabledApps: false
    // startProxy answers false, as a start that fails at once does.
    property bool startFails: false
    property int generalOnboardingState: 1
    property bool debugBannersOn: false
    property int numCommunityServers: 0
    property string applicationLanguage: "en_US"
    property bool scannerModalShownFlag: false
    property var calls: []
    property var openedUrls: []
    property var tracked: []
    property point cursor: Qt.point(0, 0)
    property var resizes: []
    property bool discordModalShown: false
    onDiscordModalShownChanged: record("discordModalShown=" + discordModalShown)
    // The survey's stored choice; each write is recorded, in order with the other calls.
    property bool dontShowCsat: false
    onDontShowCsatChanged: record("dontShowCsat=" + dontShowCsat)
    property string homepageNewsblogJson: ""
    property string remoteBannersJson: "[]"
    property string portalApiUrl: "https://127.0.0.1:9"
    // The last session as the C++ object gives it; a test changes its values.
    readonly property QtObject lastSessionData: QtObject {
        property bool available: false
        property string appName: ""
        property string appIcon: ""
        property string duration: ""
        property string connectionId: ""
        property bool isGame: false
        property int minPing: 0
        property int maxPing: 0
        property int avgPing: 0
        property int avgJitter: 0
        property int pktLossPerc: 0
    }
    property bool startProxyResult: true
    property bool generalOnboardingCreateAccountClicked: false
    property string generalOnboardingSurvey: ""
    property string quorvanStatsJson: ""
    // The packet-redirection driver in effect, as getDivertDriver names it, and whether the WFP one
    // is there.
    property string divertDriver: "nfsdk"
    property bool nfsdkAvailable: true
    property string discordAddress: "https://discord.com"

    signal newLogLine(string line)

    function record(name) { calls = calls.concat([name]) }
    function reset() {
        hasEnabledApps = false
        applicationWindowSize = -1; proxyRunning = false; startFails = false; generalOnboardingState = 1; debugBannersOn = false
        numCommunityServers = 0
        generalOnboardingCreateAccountClicked = false; generalOnboardingSurvey = ""; quorvanStatsJson = ""
        remoteBannersJson = "[]"
        applicationLanguage = "en_US"
        scannerModalShownFlag = false
        calls = []; openedUrls = []; tracked = []; resizes = []; cursor = Qt.point(0, 0)
        discordModalShown = false; homepageNewsblogJson = ""; remoteBannersJson = "[]"
        portalApiUrl = "https://127.0.0.1:9"
        const s = lastSessionData
        s.available = false; s.appName = ""; s.appIcon = ""; s.duration = ""; s.connectionId = ""; s.isGame = false
        s.minPing = 0; s.maxPing = 0; s.avgPing = 0; s.avgJitter = 0; s.pktLossPerc = 0
        startProxyResult = true
        dontShowCsat = false
        divertDriver = "nfsdk"; nfsdkAvailable = true
        calls = []
        discordAddress = "https://discord.com"
    }

    function getDivertDriver() { return divertDriver }
    function getDiscordAddress() { return discordAddress }
    function isNfsdkAvailable() { return nfsdkAvailable }
    function getPortalApiUrl() { return portalApiUrl }
    function stopProxy() { record("stopProxy") }
    function debugBanners() { return debugBannersOn }
    function openUrl(url) {
        record("openUrl:" + url)
        openedUrls = openedUrls.concat([String(url)])
        // As the application answers: web addresses only.
        return /^https?:\/\//i.test(String(url))
    }
    function startProxy() {
        record("startProxy")
        return startFails ? false : startProxyResult
    }
    function migrateAppsFromAsiaToOceania() { record("migrateAppsFromAsiaToOceania") }
    function track(event, properties) {
        record("track:" + event)
        tracked = tracked.concat([{"event": event, "properties": properties}])
    }
    function trackApp(event, appId, properties) {
        record("trackApp:" + event + ":" + appId)
        tracked = tracked.concat([{"event": event, "appId": appId, "properties": properties}])
    }
    function getAbsCursorPos() { return cursor }
    function setOverrideCursor(shape) { record("setOverrideCursor:" + shape) }
    function restoreOverrideCursor() { record("restoreOverrideCursor") }
    function resizeWindow(xOff, yOff, xMove, yMove) {
        record("resizeWindow")
        resizes = resizes.concat([[xOff, yOff, xMove, yMove]])
    }
}
