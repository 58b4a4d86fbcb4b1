pragma Singleton
import QtQuick

// Stand-in of the process picker over the real model of running processes (the host's): the test adds the
// rows (testHost.addProcessRow) in place of the monitor, which only records its starts and stops.
QtObject {
    id: picker

    readonly property QtObject pickerModel: testHost.processModel
    readonly property QtObject model: pickerModel
    readonly property int numSelected: pickerModel.numSelected
    property var calls: []
    property bool monitoring: false

    function reset() {
        calls = []
        monitoring = false
        testHost.clearProcessRows(pickerModel)
    }
    function startMonitor(ignoreList) {
        if (monitoring)
            return
        calls = calls.concat(["startMonitor:" + JSON.stringify(ignoreList === undefined ? [] : ignoreList)])
        monitoring = true
        testHost.clearProcessRows(pickerModel)
    }
    function stopMonitor() {
        calls = calls.concat(["stopMonitor"])
        monitoring = false
    }
    function getSelectedProcesses() {
        const paths = []
        for (let row = 0; row < pickerModel.rowCount(); ++row) {
            const index = pickerModel.index(row, 0)
            if (pickerModel.data(index, 10))
                paths.push(pickerModel.data(index, 256))
        }
        return paths
    }
}
