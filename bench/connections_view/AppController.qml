pragma Singleton
import QtQuick

// The window's controller as the benchmark needs it: a game is enabled, so the tree shows.
QtObject {
    property bool hasEnabledApps: true
    property int applicationWindowSize: 0
    function track(event, properties) {}
    function trackApp(event, appId, properties) {}
}
