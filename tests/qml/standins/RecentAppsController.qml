pragma Singleton
import QtQuick

// Stand-in of the recent games: a test sets the list and the answers of setAppEnabled; a change
// that takes rebuilds the list, as the controller does.
QtObject {
    property var recentApps: []
    property var calls: []
    // setAppEnabled's answer per game id; true where none is given.
    property var setAppEnabledResults: ({})

    function reset() {
        recentApps = []; calls = []; setAppEnabledResults = ({})
    }
    function rebuild(change) {
        recentApps = Array.from(recentApps).map(app => change(Object.assign({}, app))).filter(app => app !== null)
    }
    function setAppEnabled(id, enabled) {
        calls = calls.concat(["setAppEnabled:" + id + ":" + enabled])
        const result = setAppEnabledResults[id] === undefined ? true : setAppEnabledResults[id]
        const app = Array.from(recentApps).find(a => a.id === id)
        if (result && app && app.enabled !== enabled)
            rebuild(a => { if (a.id === id) a.enabled = enabled; return a })
        return result
    }
    function removeApp(id) {
        calls = calls.concat(["removeApp:" + id])
        rebuild(a => a.id === id ? null : a)
        return true
    }
}
