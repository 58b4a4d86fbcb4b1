pragma Singleton
import QtQuick

// Stand-in of the RAM cleaner: figures and allow list a test sets, the calls it gets recorded,
// and additions and removals that change the list as the C++ object does.
QtObject {
    id: optimizer

    property int ramUsed: 0
    property int ramTotal: 0
    property bool ramOptimizationNeeded: false
    property var exceptions: []
    property bool available: true
    property bool optimizeResult: true
    property bool removeFails: false
    property var calls: []

    signal ramOptimizationDone(bool success, int mbSaved)

    function record(call) { calls = calls.concat([call]) }
    function count(call) { return calls.filter(c => c === call).length }
    function reset() {
        ramUsed = 0; ramTotal = 0; ramOptimizationNeeded = false; exceptions = []
        available = true; optimizeResult = true; removeFails = false; calls = []
    }
    function entry(path, name) {
        return {"path": path, "name": name === undefined ? path.substring(path.lastIndexOf("/") + 1) : name,
                "icon": "image://icon/" + path}
    }

    function isAvailable() { return available }
    function updateStats() { record("updateStats") }
    function optimizeRam() { record("optimizeRam"); return optimizeResult }
    function abortOptimization() { record("abortOptimization") }
    function addExceptions(paths) {
        record("addExceptions:" + JSON.stringify(paths))
        const list = exceptions.slice()
        let added = false
        for (const path of paths) {
            if (!list.some(e => e.path === path)) {
                list.push(entry(path))
                added = true
            }
        }
        if (added)
            exceptions = list
        return added
    }
    function removeExceptions(paths) {
        record("removeExceptions:" + JSON.stringify(paths))
        if (removeFails)
            return false
        const list = exceptions.filter(e => paths.indexOf(e.path) === -1)
        const removed = list.length !== exceptions.length
        if (removed)
            exceptions = list
        return removed
    }
    // As QUrl::toLocalFile gives it on this system: local files decoded, "" for other URLs.
    function pathFromUrl(url) {
        const text = String(url)
        if (!text.startsWith("file://"))
            return ""
        const rest = text.substring(7)
        return rest.startsWith("/") ? decodeURIComponent(rest) : "//" + decodeURIComponent(rest)
    }
}
