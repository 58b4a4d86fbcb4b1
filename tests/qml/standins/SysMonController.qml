pragma Singleton
import QtQuick

// Stand-in of the system monitor: its switch, its figures, and the holds asked of it in order.
QtObject {
    property bool enabled: true
    property bool available: true
    property bool performanceCountersDisabled: true
    property string cpuName: ""
    property int cpuFreq: 0
    property int cpuUsage: 0
    property string gpuName: ""
    property int gpuFreq: 0
    property int gpuUsage: 0
    property string ramName: ""
    property int ramUsage: 0
    property int ramTotal: 0
    property int ramUsed: 0
    property var calls: []
    property int fps: 0
    property int overlayPing: 0
    property int overlayScreenX: 0
    property int overlayScreenY: 0

    signal showOverlay()
    signal hideOverlay()

    function start() { calls = calls.concat(["start"]) }
    function stop() { calls = calls.concat(["stop"]) }
    function reset() {
        enabled = true; available = true; performanceCountersDisabled = true; calls = []
        cpuName = ""; cpuFreq = 0; cpuUsage = 0; gpuName = ""; gpuFreq = 0; gpuUsage = 0
        ramName = ""; ramUsage = 0; ramTotal = 0; ramUsed = 0
        fps = 0; overlayPing = 0; overlayScreenX = 0; overlayScreenY = 0
    }
}
