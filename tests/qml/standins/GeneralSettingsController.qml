pragma Singleton
import QtQuick

// Stand-in of the general settings' controller. Settings are typed var so that a view's write
// of undefined arrives as in C++ and resets to the default; asynchronous writes are recorded and
// applied only when a test says so (autoApply, or apply()).
QtObject {
    id: settings

    property var minimizeQuorvan: false
    property var activateWhenStart: true
    property var smartOptimization: true
    property var calls: []

    property var startAutomatically: false
    property var displayNotification: true
    property var quickKeys: false
    property var hotkeyToStop: false
    property var hotkeyToStopAllConnections: 0x6000051
    property var accuracyInRoute: "high"
    property var upperProtocolForRoutes: "auto"
    property var lowerProtocolForRoutes: "auto"
    property var realTimeOptimization: false
    property var enableHighPriorityQoS: true
    property var allowDualRoutes: true
    property var enableHighUdpPorts: true
    property var packetRedirectionMethod: "auto"
    property bool ndisRequiresReboot: false
    // The asynchronous writes asked for ({name, value, item}), and the writes by assignment.
    property var writes: []
    property var assigned: []
    property bool autoApply: false
    // Methods the controller refuses: the stored one comes back and the driver in use is shown.
    property var refusedMethods: []
    property var driverInUse: "winpkf"
    property var announced: ""
    readonly property var shownPacketRedirectionMethod: announced !== "" ? announced : packetRedirectionMethod
    property bool settling: false

    readonly property var defaults: ({
        "minimizeQuorvan": false, "activateWhenStart": true, "smartOptimization": true, "startAutomatically": false,
        "displayNotification": true, "quickKeys": false, "hotkeyToStop": false, "hotkeyToStopAllConnections": 0x6000051,
        "accuracyInRoute": "high", "upperProtocolForRoutes": "auto", "lowerProtocolForRoutes": "auto",
        "realTimeOptimization": false, "enableHighPriorityQoS": true, "allowDualRoutes": true,
        "enableHighUdpPorts": true, "packetRedirectionMethod": "auto"
    })
    property var methodInForce: "auto"

    signal networkResetProgress()
    signal networkResetSuccess()
    signal networkResetError(string error)

    function reset() {
        settling = true
        for (const name in defaults)
            settings[name] = defaults[name]
        settling = false
        methodInForce = "auto"
        driverInUse = "winpkf"
        announced = ""
        calls = []; writes = []; assigned = []; autoApply = false; refusedMethods = []; ndisRequiresReboot = false
    }
    function stopResetNetwork() { calls = calls.concat(["stopResetNetwork"]) }
    function resetNetwork() { calls = calls.concat(["resetNetwork"]) }

    // Sets a setting as the worker would: undefined resets it.
    function apply(name, value) {
        settling = true
        settings[name] = value === undefined ? defaults[name] : value
        settling = false
    }
    function asyncSetProperty(name, value, item) {
        writes = writes.concat([{"name": name, "value": value, "item": item}])
        if (autoApply)
            apply(name, value)
    }

    function assignedTo(name) {
        if (settling)
            return
        assigned = assigned.concat([name + ":" + settings[name]])
        if (name === "packetRedirectionMethod" && refusedMethods.indexOf(settings[name]) !== -1) {
            Qt.callLater(() => {
                apply(name, methodInForce)
                announced = driverInUse
            })
            return
        }
        if (name === "packetRedirectionMethod") {
            methodInForce = settings[name]
            announced = ""
        }
        if (settings[name] === undefined)
            apply(name, undefined)
    }
    onAccuracyInRouteChanged: assignedTo("accuracyInRoute")
    onUpperProtocolForRoutesChanged: assignedTo("upperProtocolForRoutes")
    onLowerProtocolForRoutesChanged: assignedTo("lowerProtocolForRoutes")
    onPacketRedirectionMethodChanged: assignedTo("packetRedirectionMethod")
    onHotkeyToStopAllConnectionsChanged: assignedTo("hotkeyToStopAllConnections")
}
