pragma Singleton
import QtQuick

// Stand-in of the game-request controller over the real recording model and its filtered view:
// the switch, the search text and the saves are recorded; a test feeds packets through testHost.
QtObject {
    property bool enabled: false
    property string filter: ""
    readonly property QtObject sourceModel: testHost.makeRequestModel(testHost)
    readonly property QtObject model: testHost.makeRequestFilter(sourceModel)
    // What saveZip answers.
    property bool saveResult: true
    property var calls: []

    function record(name) { calls = calls.concat([name]) }
    function reset() {
        enabled = false
        filter = ""
        sourceModel.clear()
        saveResult = true
        calls = []
    }
    function packet(pid, process, localPort, sent) {
        testHost.addRequestPacket(sourceModel, pid, process, localPort, sent === undefined ? true : sent)
    }
    function saveZip(path, appName, serverName) {
        record("saveZip:" + JSON.stringify([path, appName, serverName]))
        return saveResult
    }
    function localFilePath(url) { return testHost.localFilePath(url) }

    onEnabledChanged: {
        record("enabled=" + enabled)
        if (!enabled)
            sourceModel.clear()
    }
    onFilterChanged: {
        record("filter=" + filter)
        testHost.setRequestFilter(model, filter)
    }
}
