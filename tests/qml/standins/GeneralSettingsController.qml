pragma Singleton
import QtQuick

QtObject {
    property bool minimizeQuorvan: false
    property bool activateWhenStart: true
    property bool smartOptimization: true
    property var calls: []

    signal networkResetProgress()
    signal networkResetSuccess()
    signal networkResetError()

    function reset() { minimizeQuorvan = false; activateWhenStart = true; smartOptimization = true; calls = [] }
    function stopResetNetwork() { calls = calls.concat(["stopResetNetwork"]) }
}
