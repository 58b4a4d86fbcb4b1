import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The button's background is named: its row refers to it.
// qmllint disable deferred-property-id

// The choice of the tests a scan runs, just before it starts: four cards beside the banner of
// the interface's language. "Continue" hands the choice to a new analyzer page, which runs it;
// the back arrow (the frame's own) returns without a scan.
Quorvan_Page {
    id: scannerSelection

    objectName: "ScannerSelection"
    title: qsTr("What do you want to analyze?")
    headerImage: "NetworkAnalyzer.png"
    scrollEnabled: contentOverflows
    isSubpage: true
    onBackButtonClicked: pagesLoader.goBack()

    readonly property real uiScale: main.resizeAspectRatio

    // The cards stand in two columns of two that share the width and the height.
    component CardColumn: ColumnLayout {
        spacing: 18 * main.resizeAspectRatio
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
    component TestCard: ScannerCard {
        Layout.preferredWidth: 365 * uiScale
        Layout.preferredHeight: 164 * uiScale
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    // The option keys of the checked cards, in the cards' fixed order, joined by commas.
    function selectedAnalyzeOptions() {
        const analyzeOptions = [
            {"card": dnsTestCard, "option": "dns_resolution"},
            {"card": speedTestCard, "option": "connection_performance"},
            {"card": pingTestCard, "option": "protocol_latency"},
            {"card": mtrTestCard, "option": "data_routing"}
        ]
        let selected = ""
        for (const pair of analyzeOptions) {
            if (!pair.card.checked)
                continue
            if (selected !== "")
                selected += ","
            selected += pair.option
        }
        return selected
    }

    function continueToScan() {
        AppController.track("na_scanner_continue_click", {"tests": selectedAnalyzeOptions()})
        main.currentTabIndexDiagnosticsPage = 0
        pagesLoader.navigate("../content/views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics", {
            "dnsTest": dnsTestCard.checked,
            "speedTest": speedTestCard.checked,
            "pingTest": pingTestCard.checked,
            "mtrTest": mtrTestCard.checked,
            "scannerTabState": "resultsPage",
            "isScannerRunning": true
        }, true)
    }

    headerButtons: RowLayout {
        objectName: "scannerSelectionHeader"
        // The whole slot after the title: the help icon beside the title, Continue at the end.
        width: parent ? parent.width : 0
        height: 44

        Text {
            id: infoScanner
            objectName: "infoScanner"
            text: "\uf059"
            color: Theme.track
            font.family: main.fontAwesome
            font.pixelSize: Theme.fontTitle * scannerSelection.uiScale
            Layout.leftMargin: 12 * scannerSelection.uiScale

            QuorvanToolTip {
                objectName: "infoScannerToolTip"
                visible: infoScannerToolTipHover.hovered
                title: qsTr("What do you want to analyze?")
                description: qsTr("Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.")
            }
            HoverHandler {
                id: infoScannerToolTipHover
                cursorShape: Qt.PointingHandCursor
                onHoveredChanged: infoScanner.color = hovered ? Theme.textLight : Theme.track
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Button {
            id: continueScannerButton
            objectName: "continueScannerButton"
            contentItem: null
            Layout.fillHeight: true
            Layout.preferredWidth: continueScannerButtonText.contentWidth + continueScannerButtonIcon.contentWidth
                                   + 40 * scannerSelection.uiScale
            Layout.rightMargin: Theme.spaceWide * scannerSelection.uiScale
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            background: Rectangle {
                radius: Theme.radiusSmall
                color: continueScannerButton.enabled && continueScannerButton.hovered ? Theme.accent : Theme.buttonRed

                RowLayout {
                    id: continueScannerButtonRowLayout
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spaceLoose * scannerSelection.uiScale
                    anchors.rightMargin: Theme.spaceLoose * scannerSelection.uiScale
                    spacing: Theme.spaceCompact * scannerSelection.uiScale
                    Text {
                        id: continueScannerButtonText
                        objectName: "continueScannerButtonText"
                        text: qsTr("Continue")
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.weight: 700
                        font.pixelSize: Theme.fontLarge * scannerSelection.uiScale
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignCenter
                    }
                    Text {
                        id: continueScannerButtonIcon
                        text: Theme.directional("\uf061")
                        color: Theme.textLight
                        font.family: main.fontAwesome
                        font.weight: 700
                        font.pixelSize: Theme.fontLarge * scannerSelection.uiScale
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }
            onClicked: scannerSelection.continueToScan()
        }
    }

    // The row of banner and cards; the details pop-up opens over its middle and takes no room.
    Item {
        width: parent ? parent.width : 0
        height: 460 * scannerSelection.uiScale

        Loader {
            id: detailsPopupLoader
            objectName: "detailsPopupLoader"
            property string icon: ""
            property string popupTitle: ""
            property string popupText: ""
            active: false
            visible: active
            anchors.centerIn: parent
            z: 1
            sourceComponent: DetailsPopup {
                Component.onCompleted: open()
                onOpened: main.overlay = true
                onClosed: {
                    main.overlay = false
                    detailsPopupLoader.active = false
                }
            }
        }

        RowLayout {
            anchors.fill: parent
            spacing: 18 * scannerSelection.uiScale

            Image {
                objectName: "scannerBanner"
                source: "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/bannerScanner_"
                        + AppController.applicationLanguage + ".png"
                fillMode: Image.Stretch
                Layout.preferredWidth: 268 * scannerSelection.uiScale
                Layout.preferredHeight: 460 * scannerSelection.uiScale
            }
            CardColumn {

                TestCard {
                    id: dnsTestCard
                    objectName: "dnsTestCard"
                    requirement: true
                    icon: "\ue60e"
                    titleText: qsTr("Verify DNS Resolution")
                    descriptionText: qsTr("Check if your current DNS server is working. It ensures fast, secure access to game servers.")
                    popupTitle: qsTr("DNS Resolution")
                    popupText: qsTr("When you start a game, your device instantly converts domain names into IP addresses, connecting you to game servers seamlessly.\n\nFast DNS resolution ensures you stay in the game without delays.\n\nIt's crucial for a smooth gaming experience where every second counts.")
                }
                TestCard {
                    id: speedTestCard
                    objectName: "speedTestCard"
                    isDefaultChecked: true
                    icon: "\uf626"
                    titleText: qsTr("Measure Connection Performance")
                    descriptionText: qsTr("Check your connection speed and evaluate the key factors that influence its quality to ensure fast, lag-free, and smooth gameplay.")
                    popupTitle: qsTr("Connection Speed")
                    popupText: qsTr("Connection speed measures how fast data travels from your device to game servers.\n\nHigher speed means smoother gameplay, with your actions registering in real-time.\n\nThroughput checks how well your connection handles large volumes of data during intense matches, keeping you ahead.")
                }
            }
            CardColumn {

                TestCard {
                    id: pingTestCard
                    objectName: "pingTestCard"
                    isDefaultChecked: true
                    icon: "\uf6ff"
                    titleText: qsTr("Check Protocol Latency")
                    descriptionText: qsTr("Evaluate connection stability and performance in UDP, TCP, and ICMP protocols by measuring latency, jitter, and packet loss.")
                    popupTitle: qsTr("Connection Quality")
                    popupText: qsTr("Connection quality isn’t just about speed—it’s also about reliability and consistency.\n\nLow ping leads to faster response times.\n\nPacket loss checks ensure your data reaches the server, preventing disconnects.\n\nJitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.")
                }
                TestCard {
                    id: mtrTestCard
                    objectName: "mtrTestCard"
                    icon: "\ue5df"
                    titleText: qsTr("Analyze Data Routing")
                    descriptionText: qsTr("Examine your data path for bottlenecks. Also, monitor the connection between network locations.")
                    popupTitle: qsTr("Data Routing")
                    popupText: qsTr("Data routing maps the journey your data takes to and from game servers, keeping your connection smooth and lag-free.\n\nTools like MTR track this path, spotting any bottlenecks that could slow you down.\n\nBy optimizing these routes, we reduce delays, ensuring fluid and responsive gameplay.")
                }
            }
        }
    }
}
