import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The scanner tab: which face it shows (a run to start, or the results of the running or a
// stored scan), the stored scans' history and the export of the results. It works on the
// analyzer page's scanner state by name.
ColumnLayout {
    id: scannerTab

    property int selectedHistoryIndex: 0
    property bool isSaving: false

    signal viewHistoryClicked()

    spacing: 24 * main.resizeAspectRatio

    // The stored scans, newest first.
    function history() {
        const saved = ScannerController.getHistory()
        return Array.isArray(saved) ? saved.slice().reverse() : []
    }
    function testsOf(entry) {
        const tests = entry && Array.isArray(entry.tests) ? entry.tests : []
        return tests.map(test => typeof test === "string" ? test : test && (test.test || test.name) || "")
    }
    function takeTests(entry) {
        const names = testsOf(entry)
        diagnosticsPage.dnsTest = names.includes("dns")
        diagnosticsPage.speedTest = names.includes("speedtest")
        diagnosticsPage.pingTest = names.includes("ping")
        diagnosticsPage.mtrTest = names.includes("mtr")
    }
    function handleHistoryItemSelected(index) {
        diagnosticsPage.scannerTabState = "resultsPage"
        const entries = history()
        if (index >= 0 && index < entries.length)
            takeTests(entries[index])
    }
    function openSaveDialog() {
        isSaving = true
    }

    Component.onCompleted: {
        if (diagnosticsPage.isScannerRunning) {
            diagnosticsPage.scannerTabState = "resultsPage"
            return
        }
        const entries = history()
        if (entries.length > 0) {
            diagnosticsPage.scannerTabState = "resultsPage"
            takeTests(entries[Math.min(Math.max(selectedHistoryIndex, 0), entries.length - 1)])
        } else {
            diagnosticsPage.scannerTabState = "initialPage"
        }
    }

    Rectangle {
        color: Theme.bar
        radius: 8
        Layout.fillWidth: true
        Layout.preferredHeight: 200 * main.resizeAspectRatio

        RowLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16
            Item { Layout.fillWidth: true }
            Button {
                objectName: "viewScannerHistory"
                text: qsTr("View history")
                onClicked: scannerTab.viewHistoryClicked()
            }
            Button {
                objectName: "runScanner"
                text: qsTr("Run scanner")
                onClicked: {
                    diagnosticsPage.scannerTabState = "initialPage"
                    pagesLoader.navigate("../content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml",
                                         "ScannerSelection", null)
                }
            }
        }
    }
}
