import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtCharts
import quorvan

// One monitored server of the real-time tab: its figures, its four series in the tab's chart and,
// for the cloud region, the region chooser; for the user's own server, its protocol, its delete
// button and a loading state until the server first answers. The card is given only its entry's
// index and works on the tab's and the page's names (serverData, rttChart, serversButtonGroup,
// serversButtonRepeater, serversCardLayout, addServerRectangle, amazonServersCurrentIndex).
Rectangle {
    id: root

    required property int itemIndex
    readonly property var entry: serverData[itemIndex]
    property string serverName: entry ? entry.serverName : ""
    property var serverColor: entry ? entry.color : Theme.transparent
    property string pingMethod: entry ? entry.pingMethod : ""
    property var measuredData: entry ? entry.data : undefined
    property var series: []
    // The monitored server; its handlers live in the Connections below and die with the card.
    property var diagnosticServer: null
    // Whether the server has answered since this card watches it: milliseconds read "-" before,
    // as 0 ms would read as the best figure.
    property bool answered: false
    // The chart the series went into; it may be gone before the card when the page goes.
    property Item chart: null
    property bool closing: false
    readonly property bool isUserCard: itemIndex === customServerIndex

    function recordOf(server) {
        return {
            "avgPing": server.avgPing,
            "lowestPing": server.minPing,
            "highestPing": server.maxPing,
            "avgPacketLoss": server.lostPackets,
            "packetLossPerc": server.packetLossPerc,
            "minJitter": server.minJitter,
            "avgJitter": server.avgJitter,
            "maxJitter": server.maxJitter,
            "spikes": server.spikes > 0 ? server.spikes : 0
        }
    }

    function showSeries(currentIndex) {
        const item = serverData[currentIndex]
        const host = currentIndex === awsServerIndex ? DiagnosticsController.awsEndpoint : item.server
        diagnosticServer = DiagnosticsController.addServer(host, item.pingMethod, currentIndex >= customServerIndex)
        if (!diagnosticServer)
            return
        answered = diagnosticServer.maxPing > 0
        chart = rttChart
        const c = item.color
        const made = []
        const area = rttChart.createSeries(ChartView.SeriesTypeArea, item.serverName, diagnosticServer)
        made.push(area)
        area.borderWidth = 2
        area.color = c
        area.borderColor = c
        area.opacity = 0.1
        area.metric = "latency"
        const line = rttChart.createSeries(ChartView.SeriesTypeLine, item.serverName, diagnosticServer)
        made.push(line)
        line.color = c
        line.width = 1
        line.metric = "latency"
        const jitter = rttChart.createSeries(ChartView.SeriesTypeScatter, item.serverName, diagnosticServer.jitterSource)
        made.push(jitter)
        jitter.color = c
        jitter.borderColor = c
        jitter.markerShape = ScatterSeries.MarkerShapeCircle
        jitter.markerSize = 1
        jitter.metric = "jitter"
        const loss = rttChart.createSeries(ChartView.SeriesTypeScatter, item.serverName,
                                           diagnosticServer.packetLossSource)
        made.push(loss)
        loss.markerShape = ScatterSeries.MarkerShapeRectangle
        loss.color = c
        loss.borderWidth = 0
        loss.borderColor = c
        loss.opacity = 1
        loss.markerSize = 15
        loss.metric = "packetLoss"
        series = made
        diagnosticServerCallback()
    }

    function diagnosticServerCallback() {
        if (!serverData || closing || !diagnosticServer)
            return
        const record = updateServerCardStats(diagnosticServer)
        if (serverData[itemIndex])
            serverData[itemIndex].data = record
    }

    function updateServerCardStats(server) {
        measuredData = recordOf(server)
        if (!isUserCard) {
            serverCardContainer.visible = true
            loadingLogoContainer.visible = false
            return measuredData
        }
        const own = serverData[itemIndex]
        if (answered) {
            serverCardContainer.visible = true
            loadingLogoContainer.visible = false
            if (own && own.visible !== true) {
                serversButtonGroup.checkedIndex = itemIndex
                rttChart.showHideSeries(own.serverName)
                own.visible = true
                serversButtonRepeater.model = serverData
            }
        } else if (own && own.visible !== true) {
            serversButtonGroup.checkedIndex = 0
            rttChart.showHideSeries(serverData[0].serverName)
        }
        return measuredData
    }

    function unreacheableServerCallBack() {
        if (closing)
            return
        closing = true
        main.showToast(qsTr("Something went wrong!"), "error", 7, true, "",
                       qsTr("Unable to add this server. Please try again or contact support."))
        loadingLogoContainer.visible = false
        serverCardContainer.visible = false
        serversCardLayout.removeCustomServer()
        addServerRectangle.visible = true
    }

    function milliseconds(value) {
        return answered ? qsTr("%1 ms").arg(value === undefined ? 0 : value) : "-"
    }

    color: Theme.bar
    // What the figures need: the row of cards is never lower than this.
    implicitHeight: serverCardContainer.implicitHeight + 2 * serverCardContainer.anchors.margins
    radius: Theme.radiusCard * main.resizeAspectRatio

    Connections {
        target: root.diagnosticServer
        ignoreUnknownSignals: true
        function onRttMeasured() {
            root.answered = true
            root.diagnosticServerCallback()
        }
        function onPacketLossPercChanged() { root.diagnosticServerCallback() }
        function onUnreacheable() {
            if (root.isUserCard)
                root.unreacheableServerCallBack()
        }
    }

    // Shown again, the card shows what its server holds now.
    onVisibleChanged: {
        if (!closing && diagnosticServer)
            measuredData = recordOf(diagnosticServer)
    }

    Component.onCompleted: showSeries(itemIndex)
    Component.onDestruction: {
        if (!chart)
            return
        for (const s of series)
            chart.removeSeries(s)
    }

    ColumnLayout {
        id: loadingLogoContainer
        objectName: "loadingLogoContainer"
        anchors.centerIn: parent
        visible: true

        TurningRing {
            id: loadingLogo
            source: "qrc:/qt/qml/quorvan/content/assets/images/loading-red-circle.png"
            Layout.preferredWidth: 48 * main.resizeAspectRatio
            Layout.preferredHeight: 48 * main.resizeAspectRatio
            Layout.alignment: Qt.AlignCenter
        }
        Label {
            id: textLoading
            text: qsTr("Loading...")
            color: Theme.textLight
            font.pixelSize: Theme.fontBody * main.resizeAspectRatio
            font.bold: true
            font.weight: 700
            Layout.alignment: Qt.AlignCenter
            Layout.topMargin: Theme.spaceInset * main.resizeAspectRatio
        }
    }

    ColumnLayout {
        id: serverCardContainer
        objectName: "serverCardContainer"
        visible: false
        spacing: 0
        anchors.fill: parent
        anchors.margins: main.resizeAspectRatio < 1 ? 18 : Theme.spaceFrame

        // The header keeps its own height: its spacer's fill would otherwise share the card's
        // height with the figures and push them out at the bottom. It is the name's height in
        // every card, so that the region box of one card does not set its rows lower than the
        // others'.
        RowLayout {
            spacing: 12 * main.resizeAspectRatio
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: serverNameLabel.implicitHeight
            Layout.bottomMargin: main.resizeAspectRatio < 1 ? Theme.spaceHair : 12

            Text {
                id: serverNameLabel
                objectName: "serverNameLabel"
                text: root.serverName
                textFormat: Text.PlainText
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.bold: true
                font.weight: 600
                font.pixelSize: Theme.fontLarge * main.resizeAspectRatio
                elide: Text.ElideRight
                Layout.maximumWidth: 152.25 * main.resizeAspectRatio
                Layout.alignment: Qt.AlignHCenter
                HoverHandler { id: serverNameHoverHandler }
                QuorvanToolTip {
                    title: root.serverName
                    visible: serverNameHoverHandler.hovered && serverNameLabel.truncated
                }
            }
            Label {
                id: serverProtocol
                objectName: "serverProtocol"
                property var protocolLabels: {"ICMP": qsTr("ICMP"), "TCP": qsTr("TCP"), "UDP": qsTr("UDP")}
                visible: root.isUserCard
                text: protocolLabels[root.pingMethod] || ""
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.weight: 600
                font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
            }
            Rectangle {
                id: serverColorIndicator
                objectName: "serverColorIndicator"
                width: 8
                height: 8
                radius: Theme.radiusSmall
                color: root.serverColor
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
                Layout.alignment: Qt.AlignHCenter
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Loader {
                id: regionLoader
                objectName: "regionLoader"
                active: root.itemIndex === awsServerIndex
                visible: active
                Layout.minimumWidth: 80 * main.resizeAspectRatio
                sourceComponent: ComboBoxAmazonServer {
                    id: amazonServersCombobox
                    objectName: "amazonServersCombobox"
                    onActivated: {
                        const previous = model.get(amazonServersCurrentIndex)
                        const picked = model.get(currentIndex)
                        if (DiagnosticsController.changeServerHost(previous.AWSEndpoint, picked.AWSEndpoint)) {
                            DiagnosticsController.awsEndpoint = picked.AWSEndpoint
                            amazonServersCurrentIndex = currentIndex
                            AppController.track("na_real_time_aws_region", {"region": picked.AWSServer})
                        }
                        // Refused or not, the box shows the region monitored, under its binding.
                        currentIndex = Qt.binding(() => amazonServersCurrentIndex)
                    }
                }
            }
            Rectangle {
                id: deleteServerButton
                objectName: "deleteServerButton"
                color: Theme.transparent
                width: deleteServerButtonLabel.width
                height: width
                visible: root.isUserCard
                Layout.preferredWidth: deleteServerButtonLabel.width
                Layout.preferredHeight: deleteServerButtonLabel.width
                Label {
                    id: deleteServerButtonLabel
                    objectName: "deleteServerButtonLabel"
                    text: "\uf2ed"
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontLarge * main.resizeAspectRatio
                    color: deleteServerButtonMouseArea.containsMouse ? Theme.accent : Theme.textMuted
                }
                MouseArea {
                    id: deleteServerButtonMouseArea
                    objectName: "deleteServerButtonMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: serversCardLayout.removeCustomServer()
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 16 * main.resizeAspectRatio
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            FigureColumn {
                title: qsTr("Ping")
                rows: [{"display": qsTr("Average"), "dataLabel": "avgPing"},
                       {"display": qsTr("Lowest"), "dataLabel": "lowestPing"},
                       {"display": qsTr("Highest"), "dataLabel": "highestPing"}]
                format: root.milliseconds
                figures: root.measuredData
                lastTitle: qsTr("Packet Loss")
                lastLabel: qsTr("Rate")
                lastName: "figure_packetLossPerc"
                lastValue: qsTr("%1 %").arg(Number(root.measuredData ? root.measuredData.packetLossPerc : 0).toFixed(2))
            }
            Item {
                Layout.minimumWidth: 40 * main.resizeAspectRatio
                Layout.fillHeight: true
            }
            FigureColumn {
                title: qsTr("Jitter")
                rows: [{"display": qsTr("Average"), "dataLabel": "avgJitter"},
                       {"display": qsTr("Lowest"), "dataLabel": "minJitter"},
                       {"display": qsTr("Highest"), "dataLabel": "maxJitter"}]
                format: root.milliseconds
                figures: root.measuredData
                lastTitle: qsTr("Spikes")
                lastLabel: qsTr("Count")
                lastName: "figure_spikes"
                lastValue: String(root.measuredData ? root.measuredData.spikes : 0)
            }
        }
    }

    // A plain cell: the column's rows take its width, which must not come from them. Three
    // figures of one measure under its title, then one of another under its own.
    component FigureColumn: Item {
        id: figureColumn
        property string title: ""
        property var rows: []
        property var figures: null
        property var format: value => value
        property string lastTitle: ""
        property string lastLabel: ""
        property string lastName: ""
        property string lastValue: ""
        implicitHeight: figureList.implicitHeight
        Layout.minimumWidth: 104.25 * main.resizeAspectRatio
        Layout.fillWidth: true
        Layout.fillHeight: true
        Column {
            id: figureList
            width: parent.width
            spacing: 6 * main.resizeAspectRatio
            FigureTitle { text: figureColumn.title }
            FigureSpacer {}
            Repeater {
                model: figureColumn.rows
                delegate: FigureRow {
                    required property var modelData
                    objectName: "figure_" + modelData.dataLabel
                    label: modelData.display
                    value: figureColumn.format(figureColumn.figures ? figureColumn.figures[modelData.dataLabel] : 0)
                }
            }
            FigureSpacer {}
            FigureTitle { text: figureColumn.lastTitle }
            FigureSpacer {}
            FigureRow {
                objectName: figureColumn.lastName
                label: figureColumn.lastLabel
                value: figureColumn.lastValue
            }
        }
    }
    component FigureTitle: Text {
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.weight: 600
        font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
    }
    component FigureSpacer: Item {
        width: parent ? parent.width : 0
        height: 4 * main.resizeAspectRatio
    }
    component FigureRow: RowLayout {
        id: figureRow
        property string label: ""
        property string value: ""
        width: parent ? parent.width : 0
        Text {
            text: figureRow.label
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.weight: 400
            font.pixelSize: Theme.fontSmall * main.resizeAspectRatio
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Text {
            objectName: "figureValue"
            text: figureRow.value
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.weight: 400
            font.pixelSize: Theme.fontSmall * main.resizeAspectRatio
            horizontalAlignment: Text.AlignRight
        }
    }
}
