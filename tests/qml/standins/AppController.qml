pragma Singleton
import QtQuick

// Stand-in of the window's controller.
QtObject {
    property int applicationWindowSize: -1
    property bool proxyRunning: false
    property int generalOnboardingState: 1
    property bool debugBannersOn: false
    property int numCommunityServers: 0
    property var calls: []
    property var openedUrls: []

    function record(name) { calls = calls.concat([name]) }
    function reset() {
        applicationWindowSize = -1; proxyRunning = false; generalOnboardingState = 1; debugBannersOn = false
        numCommunityServers = 0
        calls = []; openedUrls = []
    }

    function getPortalApiUrl() { return "https://127.0.0.1:9" }
    function debugBanners() { return debugBannersOn }
    function openUrl(url) { openedUrls = openedUrls.concat([String(url)]); return true }
    function migrateAppsFromAsiaToOceania() { record("migrateAppsFromAsiaToOceania") }
    function track(event, properties) { record("track:" + event) }
    function getAbsCursorPos() { return Qt.point(0, 0) }
    function setOverrideCursor(shape) { record("setOverrideCursor") }
    function restoreOverrideCursor() { record("restoreOverrideCursor") }
    function resizeWindow(xOff, yOff, xMove, yMove) { record("resizeWindow") }
}
