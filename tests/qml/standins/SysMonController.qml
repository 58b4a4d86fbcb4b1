pragma Singleton
import QtQuick

QtObject {
    property var calls: []

    signal showOverlay()
    signal hideOverlay()

    function reset() { calls = [] }
    function start() { calls = calls.concat(["start"]) }
    function stop() { calls = calls.concat(["stop"]) }
}
