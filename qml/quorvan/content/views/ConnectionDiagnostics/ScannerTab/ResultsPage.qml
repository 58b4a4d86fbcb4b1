import QtQuick
import quorvan

// The results of the running or a stored scan, shown by the scanner tab.
Item {
    id: resultsPage

    property bool dnsTest: false
    property bool speedTest: false
    property bool pingTest: false
    property bool mtrTest: false
    property bool scannerRunning: false
    property int resultIndex: 0
    property var dnsJsonData
    property var pingJsonData
    property var speedTestJsonData
    property var mtrJsonData

    function clearResults() {
        dnsJsonData = undefined
        pingJsonData = undefined
        speedTestJsonData = undefined
        mtrJsonData = undefined
    }
    function loadHistoryByIndex(index) {
        resultIndex = index
    }

    implicitHeight: 429
    height: implicitHeight
}
