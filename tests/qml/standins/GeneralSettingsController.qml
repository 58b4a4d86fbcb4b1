pragma Singleton
import QtQuick

QtObject {
    property bool minimizeQuorvan: false
    property var calls: []

    signal networkResetProgress()
    signal networkResetSuccess()
    signal networkResetError()

    function reset() { minimizeQuorvan = false; calls = [] }
    function stopResetNetwork() { calls = calls.concat(["stopResetNetwork"]) }
}
