pragma Singleton
import QtQuick

// Stand-in of the game ping controller: the saved history, the continents and custom regions a
// test gives, and the runs asked for (recorded in `calls`); a test drives a run's signals.
QtObject {
    property var history: []
    property var continents: ({})
    property var customRegions: ({})
    // What the next start answers.
    property bool startAccepted: true
    property var calls: []

    signal progressChanged(int value)
    signal finished(var result)

    function reset() {
        history = []; continents = ({}); customRegions = ({}); startAccepted = true; calls = []
    }
    function record(call) { calls = calls.concat([call]) }
    function getHistory() { return history }
    function getContinents(appId) { return continents[appId] || [] }
    function hasCustomRegions(appId) { return (customRegions[appId] || []).length > 0 }
    function getCustomRegions(appId) { return customRegions[appId] || [] }
    function pingContinents(appId, list) {
        record("pingContinents:" + appId + ":" + JSON.stringify(list))
        return startAccepted
    }
    function pingCustomRegions(appId, list) {
        record("pingCustomRegions:" + appId + ":" + JSON.stringify(list))
        return startAccepted
    }
    function stop() { record("stop") }
    function cancel() { record("cancel") }
}
