pragma Singleton
import QtQuick

// Stand-in of the window's controller.
QtObject {
    property int applicationWindowSize: -1
    property bool proxyRunning: false
    property int generalOnboardingState: 1
    property bool debugBannersOn: false
    property int numCommunityServers: 0
    property string applicationLanguage: "en_US"
    property var calls: []
    property var openedUrls: []
    property var tracked: []
    property point cursor: Qt.point(0, 0)
    property var resizes: []
    property bool startProxyResult: true

    function record(name) { calls = calls.concat([name]) }
    function reset() {
        applicationWindowSize = -1; proxyRunning = false; generalOnboardingState = 1; debugBannersOn = false
        numCommunityServers = 0
        applicationLanguage = "en_US"
        calls = []; openedUrls = []; tracked = []; resizes = []; cursor = Qt.point(0, 0)
        startProxyResult = true
    }

    function getPortalApiUrl() { return "https://127.0.0.1:9" }
    function debugBanners() { return debugBannersOn }
    function openUrl(url) { openedUrls = openedUrls.concat([String(url)]); return true }
    function migrateAppsFromAsiaToOceania() { record("migrateAppsFromAsiaToOceania") }
    function track(event, properties) {
        record("track:" + event)
        tracked = tracked.concat([{"event": event, "properties": properties}])
    }
    function trackApp(event, appId, properties) {
        record("trackApp:" + event)
        tracked = tracked.concat([{"event": event, "appId": appId, "properties": properties}])
    }
    function startProxy() {
        record("startProxy")
        if (startProxyResult)
            proxyRunning = true
        return startProxyResult
    }
    function getAbsCursorPos() { return cursor }
    function setOverrideCursor(shape) { record("setOverrideCursor:" + shape) }
    function restoreOverrideCursor() { record("restoreOverrideCursor") }
    function resizeWindow(xOff, yOff, xMove, yMove) {
        record("resizeWindow")
        resizes = resizes.concat([[xOff, yOff, xMove, yMove]])
    }
}
