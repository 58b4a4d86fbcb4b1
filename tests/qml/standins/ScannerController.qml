pragma Singleton
import QtQuick

// Stand-in of the connection scanner: the stored scans a test gives, and the calls it gets.
QtObject {
    property var history: []
    property var calls: []

    signal finished(var report)
    signal testDone(int test, var result)
    signal errorOccurred(int test, string error)
    signal speedtestStateChanged(int state)
    // What start answers: false as when a scan already runs.
    property bool startResult: true
    // A scan the stand-in was asked to start and that no finished has ended yet.
    property bool running: false
    onFinished: running = false

    function record(name) { calls = calls.concat([name]) }
    function reset() { history = []; calls = []; startResult = true; running = false }
    // As the controller's, the list getHistory answers has no change signal: a binding that
    // reads it is not evaluated again when a test stores another scan.
    readonly property var stored: ({"list": []})
    onHistoryChanged: stored.list = history
    function getHistory() { return stored.list }
    function start(dns, ping, speedtest, mtr) { record("start:" + [dns, ping, speedtest, mtr].join(",")); running = startResult; return startResult }
    // As the controller: a running scan is reported finished before stop returns.
    function stop() {
        record("stop")
        if (running)
            finished({"timestamp": 0, "tests": []})
    }
}
