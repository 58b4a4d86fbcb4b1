import QtQuick

QtObject {
    property string status: ""
    property int progress: 0
    property var started: []
    property var initialData: []

    signal rateLimitError()

    function startNetworkMap(quick, data) {
        started = started.concat([quick])
        initialData = initialData.concat([data])
        return true
    }
    function reset() { status = ""; progress = 0; started = []; initialData = [] }
    signal continentDefined(int continent)
    signal networkMapStarted()
    signal networkMapCompleted(bool success)
}
