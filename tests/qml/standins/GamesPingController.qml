pragma Singleton
import QtQuick

// Stand-in of the game ping controller: the saved history and the continents a test gives.
QtObject {
    property var history: []
    property var continents: ({})
    property var calls: []

    function record(name) { calls = calls.concat([name]) }
    function reset() { history = []; continents = ({}); calls = [] }
    function getHistory() { return history }
    function getContinents(appId) { record("getContinents:" + appId); return continents[appId] || [] }
    function hasCustomRegions(appId) { return false }
    function getCustomRegions(appId) { return [] }
}
