import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The parts of the controls' backgrounds and contents are named: other parts refer to them.
// qmllint disable deferred-property-id

// The network analyzer: the scanner, real-time monitoring and ping-for-games tabs under one
// bar, the state the scanner flow and the real-time list share, and every pop-up and modal of
// the tabs, each made on demand and destroyed when it closes. The tabs and their pop-ups reach
// this page's ids and properties by name.
Quorvan_Page {
    id: diagnosticsPage

    objectName: "Diagnostics"
    title: qsTr("Network Analyzer")
    headerImage: "NetworkAnalyzer.png"
    // Scrolls only when the tab would be cut: a short tab that reaches into the empty room kept
    // under the page's end stands still, with no scroll bar whose handle fills its track.
    scrollEnabled: containerRoot.height > contentAreaHeight + contentAllowance

    // The scanner flow.
    property string scannerTabState: "initialPage"
    property bool dnsTest: false
    property bool pingTest: false
    property bool speedTest: false
    property bool mtrTest: false
    property bool isScannerRunning: false
    property bool showScannerFinishModal: false
    property int scannerHistoryResultIndex: 0
    property int timestamp: 0
    property string isp: ""

    // The real-time tab's servers; the tab appends the user's own at customServerIndex.
    property var serverData: [
        {"serverName": qsTr("Internet"), "color": String(Theme.seriesInternet), "server": DiagnosticsController.internetHost,
         "pingMethod": "ICMP", "visible": true},
        {"serverName": qsTr("Gateway"), "color": String(Theme.seriesGateway), "server": "gateway", "pingMethod": "ICMP",
         "visible": true},
        {"serverName": qsTr("Amazon AWS"), "color": String(Theme.seriesAws), "server": "amazonaws", "pingMethod": "ICMP",
         "visible": true}
    ]
    readonly property int awsServerIndex: 2
    readonly property int customServerIndex: 3
    property alias amazonServersListModel: amazonServersListModel

    // What the game ping modal hands over; kept for the tabs.
    property bool isPingMonitoringEmpty: true
    property var pingServers
    property string gameName: ""
    property string gameIcon: ""
    property string appName: ""
    property int appId: 0

    // Dialogs that are open in the main window's sense (cleared when they close).
    property bool openDialog: false

    function findServer(host) {
        const wanted = host === DiagnosticsController.awsEndpoint ? "amazonaws" : host
        for (const entry of serverData) {
            if (entry.server === wanted)
                return entry
        }
        return undefined
    }

    Component.onCompleted: {
        if (!OnBoardingController.skipShowOnboardingCarousel && !OnBoardingController.diagnosticsOnboardingShown)
            modalOnboarding.active = true
    }

    // This Qt's QML tools lack the description of ListModel, the base of the AWS regions' list.
    // qmllint disable type
    AmazonServersListModel { id: amazonServersListModel }
    // qmllint enable type

    // A pop-up over the page, made when asked for: it opens over the dimmed window at once and
    // goes once it has closed.
    component PopupLoader: Loader {
        id: popupLoader
        active: false
        visible: active
        anchors.fill: parent
        onLoaded: {
            main.overlay = true
            popupLoader.item.open()
        }

        Connections {
            target: popupLoader.item
            function onClosed() {
                popups.unloadLater(popupLoader)
                main.overlay = false
            }
        }
    }

    headerButtons: Button {
        id: howItWorksButton
        objectName: "howItWorksButton"
        visible: !OnBoardingController.firstOnboardingCarouselUsage
        width: howItWorksRow.implicitWidth + 28
        height: 44
        background: Rectangle { radius: Theme.radiusSmall; color: Theme.transparent }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        contentItem: RowLayout {
            id: howItWorksRow
            spacing: Theme.spaceNormal
            Text {
                id: howItWorksButtonText
                text: qsTr("How it works")
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.pixelSize: Math.max(Theme.fontLarge * main.resizeAspectRatio, Theme.fontSmall)
                font.weight: 600
                Layout.leftMargin: Theme.spaceInset * main.resizeAspectRatio
                Layout.alignment: Qt.AlignCenter
            }
            Text {
                id: helpIconButton
                text: "\uf059"
                color: Theme.textLight
                font.family: main.fontAwesome
                font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
                Layout.alignment: Qt.AlignCenter
            }
        }
        onClicked: modalOnboarding.active = true
    }

    ColumnLayout {
        id: containerRoot
        objectName: "containerRoot"
        width: parent ? parent.width : 0
        spacing: 0

        TabBar {
            id: bar
            objectName: "tabBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 44 * main.resizeAspectRatio
            background: Rectangle { color: Theme.transparent }

            // The main window keeps the tab: a click of the bar does not cut this tie.
            Binding on currentIndex {
                value: main.currentTabIndexDiagnosticsPage
            }
            // Each tab opens at its top: the scroll of a taller tab would otherwise stay, as far
            // as the next one lets it, and hold that tab's title higher than the others'.
            onCurrentIndexChanged: diagnosticsPage.flickable.contentY = 0

            Repeater {
                model: [qsTr("Scanner"), qsTr("Real-time monitoring"), qsTr("Ping for games")]
                delegate: PageTabButton {
                    required property string modelData
                    required property int index
                    objectName: "tab" + index
                    text: modelData
                    sizeRatio: main.resizeAspectRatio
                    height: (index === 0 ? 54 : 44) * main.resizeAspectRatio
                    onPressed: main.currentTabIndexDiagnosticsPage = index
                }
            }
        }

        StackLayout {
            id: stack
            objectName: "stack"
            width: parent.width
            currentIndex: bar.currentIndex
            Layout.fillWidth: true
            Layout.preferredHeight: currentIndex === 0 ? scannerTab.implicitHeight
                                  : currentIndex === 1 ? realTimeTab.implicitHeight
                                  : currentIndex === 2 ? pingMonitoringTab.implicitHeight : 0

            ScannerTab {
                id: scannerTab
                objectName: "scannerTab"
                selectedHistoryIndex: diagnosticsPage.scannerHistoryResultIndex
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 0
                onViewHistoryClicked: {
                    scannerHistoryPopup.active = true
                    main.overlay = true
                }
            }
            RealTimeMonitoringTab {
                id: realTimeTab
                objectName: "realTimeTab"
                spacing: Theme.spaceFrame * main.resizeAspectRatio
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 1
            }
            PingMonitoring {
                id: pingMonitoringTab
                objectName: "pingMonitoringTab"
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 2
                onViewHistoryClicked: {
                    historyPopup.active = true
                    main.overlay = true
                }
            }
        }
    }

    // The pop-ups and modals lie over the page, outside its scrolled content.
    Item {
        id: popups
        parent: diagnosticsPage
        anchors.fill: parent
        z: 1

        // The pop-ups and modals, made when asked for and destroyed when they close. A loader is
        // switched off from inside its item's own handlers, so the unloading waits until they have
        // returned (the onboarding still emits after it has closed).
        // qmllint disable type
        function unloadLater(loader) {
            Qt.callLater(() => { loader.active = false })
        }
        // qmllint enable type

        Loader {
            id: modalOnboarding
            objectName: "modalOnboarding"
            active: false
            visible: active
            sourceComponent: ModalOnboarding {
                onOpenedChanged: {
                    if (!opened)
                        popups.unloadLater(modalOnboarding)
                }
                Component.onCompleted: open()
            }
            onLoaded: {
                if (!item)
                    return
                // No view shows a hint icon for the analyzer: the signal is heard and changes
                // nothing.
                // qmllint disable type
                item.changeHintIconVisibility.connect(function(value) {})
                // qmllint enable type
                OnBoardingController.diagnosticsOnboardingShown = true
            }
        }
        PopupLoader {
            id: logsPopup
            objectName: "logsPopup"
            sourceComponent: LogsPopup {}
        }
        PopupLoader {
            id: libraryPopup
            objectName: "libraryPopup"
            sourceComponent: LibraryPopup {}
        }
        PopupLoader {
            id: historyPopup
            objectName: "historyPopup"
            sourceComponent: HistoryPopup {}
        }
        PopupLoader {
            id: scannerHistoryPopup
            objectName: "scannerHistoryPopup"
            sourceComponent: ScannerHistoryPopup {
                id: scannerHistory
                onRequestLoadHistory: function(index) {
                    diagnosticsPage.scannerHistoryResultIndex = index
                    main.currentTabIndexDiagnosticsPage = 0
                    diagnosticsPage.scannerTabState = "resultsPage"
                    if (scannerTab)
                        scannerTab.handleHistoryItemSelected(index)
                    scannerHistory.close()
                }
            }
        }
        Loader {
            id: saveScannerResultToFile
            objectName: "saveScannerResultToFile"
            // The frame's scrolling area is a Flickable, which its alias does not say.
            // qmllint disable type
            active: diagnosticsPage.scannerTabState === "resultsPage" && stack.currentIndex === 0
                    && diagnosticsPage.flickable.contentY > 218
            // qmllint enable type
            visible: active
            x: diagnosticsPage.width - width - 60
            y: diagnosticsPage.height - height - 60
            sourceComponent: Item {
                id: saveResultToFileButtonContainer
                width: buttonBackground.width
                height: 44
                Rectangle {
                    id: buttonBackground
                    objectName: "exportButton"
                    height: parent.height
                    width: exportButtonRowLayout.implicitWidth + 36
                    radius: Theme.radiusSmall
                    color: Theme.exportButton
                    border.color: Theme.track
                    RowLayout {
                        id: exportButtonRowLayout
                        anchors.fill: parent
                        anchors.topMargin: Theme.spaceNormal
                        anchors.bottomMargin: Theme.spaceNormal
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        spacing: Theme.spaceCompact
                        Text {
                            id: exportButtonIcon
                            text: "\uf33d"
                            font.family: main.fontAwesome
                            font.pixelSize: Theme.fontLarge
                            font.weight: 600
                            color: Theme.textLight
                            Layout.alignment: Qt.AlignCenter
                        }
                        Text {
                            id: exportButtonText
                            text: qsTr("Export result")
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontLarge
                            font.weight: 600
                            color: Theme.textLight
                            Layout.alignment: Qt.AlignCenter
                        }
                    }
                    MouseArea {
                        id: saveResultToFileButtonMouseArea
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            AppController.track("na_scanner_export_results")
                            scannerTab.openSaveDialog()
                        }
                    }
                }
            }
        }
        Loader {
            id: scannerRunningModal
            objectName: "scannerRunningModal"
            property bool dnsTest: diagnosticsPage.dnsTest
            property bool pingTest: diagnosticsPage.pingTest
            property bool speedTest: diagnosticsPage.speedTest
            property bool mtrTest: diagnosticsPage.mtrTest
            active: diagnosticsPage.isScannerRunning
            visible: active
            anchors.fill: parent
            sourceComponent: ScannerRunningModal {
                Component.onCompleted: { main.overlay = true; open() }
                onClosed: { diagnosticsPage.isScannerRunning = false; main.overlay = false }
                onViewResultsClicked: {
                    diagnosticsPage.isScannerRunning = false
                    if (!AppController.scannerModalShownFlag) {
                        diagnosticsPage.showScannerFinishModal = true
                        AppController.scannerModalShownFlag = true
                    }
                    main.overlay = false
                }
            }
        }
        Loader {
            objectName: "scannerFinishModal"
            active: diagnosticsPage.showScannerFinishModal
            visible: active
            sourceComponent: ScannerFinishModal {
                id: scannerModal
                Component.onCompleted: open()
                onClosed: { diagnosticsPage.showScannerFinishModal = false; main.overlay = false }
            }
        }
    }
}
