pragma Singleton
import QtQuick

// Stand-in of the performance tweaks' controller, the modals' default controller: it records
// the asynchronous writes it is asked for, and the tweaks' plain writes and resets (assigning
// undefined, which runs a C++ property's resetter) in `calls`, in the order they come.
QtObject {
    id: controller

    property var writes: []
    property var calls: []
    property bool energyEffEthernetSupported: true
    property bool gameBarAvailable: true
    property bool superFetchAvailable: true
    property bool powerConfigAvailable: true
    // Resetting or setting the stand-in's own values is not recorded.
    property bool quiet: false

    property var disableWinPerfCounters: false
    onDisableWinPerfCountersChanged: tweakChanged("disableWinPerfCounters")
    property var maxGamesPriority: false
    onMaxGamesPriorityChanged: tweakChanged("maxGamesPriority")
    property var minSystemPriority: false
    onMinSystemPriorityChanged: tweakChanged("minSystemPriority")
    property var disableEnergyEffEthernet: false
    onDisableEnergyEffEthernetChanged: tweakChanged("disableEnergyEffEthernet")
    property var disableGameBar: false
    onDisableGameBarChanged: tweakChanged("disableGameBar")
    property var disableCoreParking: false
    onDisableCoreParkingChanged: tweakChanged("disableCoreParking")
    property var disableNtfsLastAccess: false
    onDisableNtfsLastAccessChanged: tweakChanged("disableNtfsLastAccess")
    property var disableSuperFetch: false
    onDisableSuperFetchChanged: tweakChanged("disableSuperFetch")
    property var disableWindowsSearch: false
    onDisableWindowsSearchChanged: tweakChanged("disableWindowsSearch")
    property var enableUltimatePerfPlan: false
    onEnableUltimatePerfPlanChanged: tweakChanged("enableUltimatePerfPlan")

    function tweakChanged(key) {
        if (quiet)
            return
        if (controller[key] === undefined) {
            calls = calls.concat(["reset:" + key])
            quiet = true
            controller[key] = false
            quiet = false
        } else {
            calls = calls.concat(["write:" + key + "=" + controller[key]])
        }
    }
    // Sets tweak values as the controller would report them, without recording.
    function setValues(values) {
        quiet = true
        for (const key in values)
            controller[key] = values[key]
        quiet = false
    }

    function reset() {
        quiet = true
        disableWinPerfCounters = false; maxGamesPriority = false; minSystemPriority = false; disableEnergyEffEthernet = false; disableGameBar = false; disableCoreParking = false; disableNtfsLastAccess = false; disableSuperFetch = false; disableWindowsSearch = false; enableUltimatePerfPlan = false
        energyEffEthernetSupported = true; gameBarAvailable = true; superFetchAvailable = true; powerConfigAvailable = true
        quiet = false
        writes = []; calls = []
    }
    function asyncSetProperty(name, value, item) { writes = writes.concat([{"name": name, "value": value, "item": item}]) }
    function restartComputer() { calls = calls.concat(["restartComputer"]) }
    function checkEnergyEfficientEthernet() { calls = calls.concat(["checkEnergyEfficientEthernet"]) }
    function canDisableGameBar() { return gameBarAvailable }
    function canDisableSuperFetch() { return superFetchAvailable }
    function isPowerConfigAvailable() { return powerConfigAvailable }
}
