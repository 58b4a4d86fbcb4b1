import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Qt.labs.platform as Platform
import QtQuick.Templates as T
import quorvan

// The parts of the controls' backgrounds are named: other parts refer to them.
// qmllint disable deferred-property-id

// The scanner tab: the header with its actions, then the results of the running or a stored
// scan, or the invitation to run a first one. What it shows is the analyzer page's scanner
// state, which it reads and writes by name; the page is built anew whenever a scan starts.
ColumnLayout {
    id: scannerTab

    // The stored scans, newest first: read when the tab is made, and again with the results
    // page's copy when a scan ends, so that the scan just finished is in the history at once.
    property var historyData: Scripts.newestFirst(ScannerController.getHistory())
    property int selectedHistoryIndex: 0
    property var dnsJsonData
    property var pingJsonData
    property var speedTestJsonData
    property var mtrJsonData
    // While the picture of an accepted export is taken: the results page shows its export
    // header and masks, and the area turns opaque.
    property bool isSaving: false
    // Between the dialog's acceptance and the written file: a dialog that reports its closing
    // as a rejection then ends nothing.
    property bool exportRunning: false

    signal viewHistoryClicked()

    readonly property string selectionPage: "../content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml"

    spacing: Theme.spaceFrame

    // The tests a stored report ran, as the analyzer page's four flags; a report without a
    // list of tests leaves them as they are.
    function takeTestsOf(report) {
        if (!report || !Array.isArray(report.tests))
            return
        const names = report.tests.map(entry => entry && typeof entry === "object" ? String(entry.test) : "")
        diagnosticsPage.dnsTest = names.includes("dns")
        diagnosticsPage.speedTest = names.includes("speedtest")
        diagnosticsPage.pingTest = names.includes("ping")
        diagnosticsPage.mtrTest = names.includes("mtr")
    }

    function handleHistoryItemSelected(index) {
        diagnosticsPage.scannerTabState = "resultsPage"
        takeTestsOf(historyData[index])
        resultsPage.loadHistoryByIndex(index)
    }

    // Each time in the home folder: the dialog keeps the folder of the file accepted last, which
    // the Quick dialog names without a scheme and would then read in the working directory.
    // The results keep their look while the dialog is open: the export's look (its header, which
    // moved the page down under the dialog, and the masks) is taken on only for the picture.
    function openSaveDialog() {
        saveResultToFile.open()
        saveResultToFile.currentFolder = Platform.StandardPaths.standardLocations(Platform.StandardPaths.HomeLocation)[0]
        Scripts.takeTypedFileNames(T.Overlay.overlay, saveResultToFile.acceptLabel)
    }

    // The picture is written once, with the export's look (header, masks, watermark) on the
    // area's opaque background; success is told only once the file is there.
    function exportTo(fileUrl) {
        // A local path, whatever form the dialog gives: the picture is written only there.
        let target = Scripts.dialogLocalPath(fileUrl)
        if (target !== "" && !/\.png$/i.test(target))
            target += ".png"
        exportRunning = true
        const failed = () => {
            exportRunning = false
            isSaving = false
            if (main.isSnackBarComponentVisible)
                main.isSnackBarComponentVisible = false
            main.showToast(qsTr("Export failed!"), "error", 4, true, "", target !== "" ? target : String(fileUrl))
        }
        if (target === "") {
            failed()
            return
        }
        // The export's look first, and the grab once a frame has laid it out: the grab takes the
        // area's size when it is asked for and draws the area into it, so that asked at once it
        // squeezed the taller area (its header) into the height it had before.
        isSaving = true
        exportLaidOut.whenLaidOut(() => grab(target, failed))
    }

    function grab(target, failed) {
        const grabbing = resultsPageRect.grabToImage(function(result) {
            const saved = result.saveToFile(target)
            if (!saved) {
                failed()
                return
            }
            exportRunning = false
            isSaving = false
            if (main.isSnackBarComponentVisible)
                main.isSnackBarComponentVisible = false
            main.showToast(qsTr("Export completed!"), "success", 4, true, "", qsTr("Scanner result saved as PNG."))
        })
        if (!grabbing)
            failed()
    }

    // Runs a function after the next frames have been drawn (the layouts run before each), or
    // after half a second where no frame comes (a hidden window).
    Timer {
        id: exportLaidOut
        property var pending: null
        property int frames: 0
        function whenLaidOut(action) {
            pending = action
            frames = 0
            start()
            if (scannerTab.Window.window)
                scannerTab.Window.window.update()
        }
        function run() {
            const action = pending
            pending = null
            stop()
            if (action)
                action()
        }
        interval: 500
        onTriggered: run()
    }
    Connections {
        target: exportLaidOut.pending ? scannerTab.Window.window : null
        function onFrameSwapped() {
            // The first frame may have been under way before the look changed.
            exportLaidOut.frames += 1
            if (exportLaidOut.frames >= 2)
                exportLaidOut.run()
            else if (scannerTab.Window.window)
                scannerTab.Window.window.update()
        }
    }

    function runScanner() {
        pagesLoader.navigate(selectionPage, "ScannerSelection")
    }

    Component.onCompleted: {
        if (diagnosticsPage.isScannerRunning) {
            diagnosticsPage.scannerTabState = "resultsPage"
        } else if (historyData.length > 0) {
            diagnosticsPage.scannerTabState = "resultsPage"
            takeTestsOf(historyData[selectedHistoryIndex])
            resultsPage.loadHistoryByIndex(selectedHistoryIndex)
        } else {
            diagnosticsPage.scannerTabState = "initialPage"
        }
    }

    Rectangle {
        id: scannerTabHeader
        objectName: "scannerTabHeader"
        radius: Theme.radiusCard
        color: Theme.bar
        enabled: opacity > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 92

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.spaceFrame
            spacing: 0

            Text {
                objectName: "scannerTabTitle"
                text: qsTr("Connection diagnostic")
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.weight: 600
                font.pixelSize: Theme.fontTitle
                Layout.rightMargin: Theme.spaceWide
            }
            Item {
                Layout.minimumWidth: 8
                Layout.maximumWidth: 8
                Layout.fillHeight: true
            }
            Text {
                id: infoConnectionDiagnostic
                objectName: "infoConnectionDiagnostic"
                text: "\uf059"
                color: Theme.track
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontTitle

                QuorvanToolTip {
                    objectName: "infoConnectionDiagnosticToolTip"
                    visible: infoConnectionDiagnosticToolTipHover.hovered
                    title: qsTr("Scan your network to identify potential issues and analyze performance.")
                }
                HoverHandler {
                    id: infoConnectionDiagnosticToolTipHover
                    objectName: "infoConnectionDiagnosticToolTipHover"
                    cursorShape: Qt.PointingHandCursor
                    onHoveredChanged: infoConnectionDiagnostic.color = hovered ? Theme.textLight : Theme.track
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            OutlinedButton {
                id: exportButton
                objectName: "exportButton"
                enabled: diagnosticsPage.scannerTabState === "resultsPage"
                label: "\uf33d"
                labelName: "exportButtonText"
                labelFamily: main.fontAwesome
                pressedOpacity: 1
                onClicked: {
                    AppController.track("na_scanner_export_results")
                    scannerTab.openSaveDialog()
                }
            }
            FileDialog {
                id: saveResultToFile
                objectName: "saveResultToFile"
                title: qsTr("Export Result")
                // It saves: this Qt's own dialog would say "Open".
                acceptLabel: qsTr("Save")
                fileMode: FileDialog.SaveFile
                nameFilters: ["PNG files (*.png)"]
                defaultSuffix: "png"
                currentFolder: Platform.StandardPaths.standardLocations(Platform.StandardPaths.HomeLocation)[0]
                onRejected: {
                    if (!scannerTab.exportRunning)
                        scannerTab.isSaving = false
                }
                onAccepted: scannerTab.exportTo(selectedFile)
            }
            OutlinedButton {
                id: viewHistoryButton
                objectName: "viewHistoryButton"
                enabled: diagnosticsPage.scannerTabState === "resultsPage" && scannerTab.historyData.length > 0
                label: qsTr("View history")
                labelName: "viewHistoryButtonText"
                onClicked: scannerTab.viewHistoryClicked()
            }
            Rectangle {
                objectName: "separator"
                width: 1
                height: 22
                color: Theme.separator
                visible: viewHistoryButton.visible
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.rightMargin: Theme.spaceWide
            }
            Button {
                id: runScannerButton
                objectName: "runScannerButton"
                Layout.preferredWidth: runScannerButtonIcon.contentWidth + runScannerButtonText.contentWidth + 40
                Layout.fillHeight: true
                contentItem: null
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: runScannerButton.enabled && runScannerButton.hovered ? Theme.accent : Theme.buttonRed
                    opacity: runScannerButton.enabled && runScannerButton.pressed ? 0.6 : 1

                    RowLayout {
                        id: runScannerButtonRowLayout
                        anchors.fill: parent
                        anchors.leftMargin: Theme.spaceLoose
                        anchors.rightMargin: Theme.spaceLoose
                        spacing: Theme.spaceCompact
                        Text {
                            id: runScannerButtonIcon
                            text: "\uf04b"
                            font.family: main.fontAwesome
                            font.weight: 700
                            font.pixelSize: Theme.fontLarge
                            color: Theme.textLight
                            Layout.alignment: Qt.AlignCenter
                        }
                        Text {
                            id: runScannerButtonText
                            objectName: "runScannerButtonText"
                            text: qsTr("Run scanner")
                            font.family: Theme.fontFamily
                            font.weight: 700
                            font.pixelSize: Theme.fontLarge
                            color: Theme.textLight
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            Layout.alignment: Qt.AlignCenter
                        }
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: {
                    scannerTab.runScanner()
                    diagnosticsPage.scannerTabState = "initialPage"
                    resultsPage.clearResults()
                    AppController.track("na_scanner_runscanner_click")
                }
            }
        }
    }

    Rectangle {
        id: resultsPageRect
        objectName: "resultsPageRect"
        visible: diagnosticsPage.scannerTabState === "resultsPage"
        color: diagnosticsPage.scannerTabState === "initialPage" ? Theme.bar
             : scannerTab.isSaving ? Theme.panel : Theme.transparent
        Layout.fillWidth: true
        Layout.minimumHeight: 429
        Layout.preferredHeight: resultsPage.height

        ResultsPage {
            id: resultsPage
            objectName: "resultsPage"
            width: parent.width
            onHistoryDataChanged: scannerTab.historyData = historyData
            dnsTest: diagnosticsPage.dnsTest
            speedTest: diagnosticsPage.speedTest
            pingTest: diagnosticsPage.pingTest
            mtrTest: diagnosticsPage.mtrTest
            scannerRunning: diagnosticsPage.isScannerRunning
            resultIndex: scannerTab.selectedHistoryIndex
            dnsJsonData: scannerTab.dnsJsonData
            pingJsonData: scannerTab.pingJsonData
            speedTestJsonData: scannerTab.speedTestJsonData
            mtrJsonData: scannerTab.mtrJsonData
        }

        // The exported picture's mark, in its bottom-right corner, only while it is taken.
        Image {
            id: watermark
            objectName: "watermark"
            visible: scannerTab.isSaving
            source: "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/watermark-scanner.png"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height * 0.5
            fillMode: Image.PreserveAspectFit
        }
    }

    // Room under the results for the page's floating export button (44 high, 60 from the
    // bottom): scrolled to the end, the last card ends 16 px above it instead of under it. The
    // page frame keeps 50 px of its own room below the content.
    Item {
        objectName: "exportButtonRoom"
        visible: resultsPageRect.visible
        Layout.fillWidth: true
        Layout.preferredHeight: 44 + 60 + 16 - 50 - scannerTab.spacing
    }

    Rectangle {
        id: emptyState
        objectName: "emptyState"
        radius: Theme.radiusCard
        color: Theme.bar
        visible: diagnosticsPage.scannerTabState === "initialPage" && scannerTab.historyData.length === 0
        Layout.fillWidth: true
        Layout.preferredHeight: main.resizeAspectRatio >= 1 ? 431 : 431 * 0.66

        EmptyStateComponent {
            id: emptyStateComponent
            objectName: "emptyStateComponent"
            anchors.centerIn: parent
            iconSource: "\uf8da"
            noResultText: qsTr("No scanner run yet")
            textNotFound: qsTr("Run scanner to analyze your connection without Quorvan. Data will appear.")
            auxTextNotFound: qsTr("Ready to start? <a href=\"#\">Run scanner</a>")
            onLinkActivatedAction: {
                AppController.track("na_scanner_runscanner_table_click")
                scannerTab.runScanner()
            }
        }
    }
}
