pragma Singleton
import QtQuick

// Stand-in of the game ping controller: the saved history and the continents a test gives.
QtObject {
    property var history: []
    property var continents: ({})

    function reset() { history = []; continents = ({}) }
    function getHistory() { return history }
    function getContinents(appId) { return continents[appId] || [] }
    function hasCustomRegions(appId) { return false }
    function getCustomRegions(appId) { return [] }
}
