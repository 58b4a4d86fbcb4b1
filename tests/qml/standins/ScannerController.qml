pragma Singleton
import QtQuick

// Stand-in of the connection scanner: the stored scans a test gives, and the calls it gets.
QtObject {
    property var history: []
    property var calls: []

    signal finished(var report)
    signal testDone(int test, var result)
    signal errorOccurred(int test, string error)

    function record(name) { calls = calls.concat([name]) }
    function reset() { history = []; calls = [] }
    function getHistory() { return history }
    function start(dns, ping, speedtest, mtr) { record("start:" + [dns, ping, speedtest, mtr].join(",")); return true }
    function stop() { record("stop") }
}
