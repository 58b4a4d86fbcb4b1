pragma Singleton
import QtQuick

// Stand-in of the recent games: a test sets the list.
QtObject {
    property var recentApps: []

    function reset() { recentApps = [] }
}
