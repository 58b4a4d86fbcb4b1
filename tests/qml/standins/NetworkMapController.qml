import QtQuick

QtObject {
    property string status: ""
    property int progress: 0
    property var started: []

    signal rateLimitError()

    function startNetworkMap(quick, initialData) { started = started.concat([quick]); return true }
    signal networkMapStarted()
    signal networkMapCompleted(bool success)
}
