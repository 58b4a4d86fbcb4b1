pragma Singleton
import QtQuick

// Stand-in of the traffic shaper's controller: holds limits as the real one does (negatives
// refused, more than 4095 held at 4095), refuses to switch on while `refuseEnable` is set, and
// records every write and call in order.
QtObject {
    id: shaper

    // Typed var so that a view's write of undefined (the resetter) arrives as it does in C++.
    property var enabled: false
    property var throttleOnSlow: false
    property var downloadSpeed: 0
    property var uploadSpeed: 0
    property var exceptions: []
    property bool refuseEnable: false
    property var calls: []

    function record(entry) { calls = calls.concat([entry]) }
    function reset() {
        guard = true
        enabled = false; throttleOnSlow = false; downloadSpeed = 0; uploadSpeed = 0; exceptions = []
        guard = false
        refuseEnable = false; calls = []; downloadInForce = 0; uploadInForce = 0
    }

    // Each write is recorded as written, then replaced by what the real controller would hold:
    // undefined resets, a refused switch-on stays off, a negative limit keeps the one in force,
    // more than 4095 MB/s holds 4095.
    property bool guard: false
    property int downloadInForce: 0
    property int uploadInForce: 0
    function settle(name, value) {
        guard = true
        shaper[name] = value
        guard = false
    }
    onEnabledChanged: {
        if (guard)
            return
        record("enabled:" + enabled)
        settle("enabled", enabled === undefined ? false : (!!enabled && !refuseEnable))
    }
    onThrottleOnSlowChanged: {
        if (guard)
            return
        record("throttleOnSlow:" + throttleOnSlow)
        settle("throttleOnSlow", !!throttleOnSlow)
    }
    onDownloadSpeedChanged: limitWritten("download")
    onUploadSpeedChanged: limitWritten("upload")
    function limitWritten(direction) {
        if (guard)
            return
        const written = shaper[direction + "Speed"]
        record(direction + "Speed:" + written)
        const inForce = direction + "InForce"
        shaper[inForce] = written === undefined ? 0 : written < 0 ? shaper[inForce] : Math.min(written, 4095)
        settle(direction + "Speed", shaper[inForce])
    }

    function addException(exception) {
        record("addException:" + JSON.stringify(exception))
        if (!exception || exception.name === undefined || exception.type === undefined || exception.path === undefined)
            return
        exceptions = exceptions.concat([{"name": exception.name, "type": exception.type, "path": exception.path,
                                          "dummy": ""}])
    }
    function removeException(index) {
        record("removeException:" + index)
        if (index < 0 || index >= exceptions.length)
            return
        const list = exceptions.slice()
        list.splice(index, 1)
        exceptions = list
    }
}
