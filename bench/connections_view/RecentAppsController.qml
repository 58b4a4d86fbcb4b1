pragma Singleton
import QtQuick

QtObject {
    property var recentApps: []
    function setAppEnabled(id, enabled) { return true }
}
