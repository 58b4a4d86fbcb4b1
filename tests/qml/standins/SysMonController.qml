pragma Singleton
import QtQuick

// Stand-in of the system monitor: whether the in-game overlay can run.
QtObject {
    property bool available: true
    function reset() { available = true }
}
