import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The controls' backgrounds and contents are named: other parts refer to them.
// qmllint disable deferred-property-id

// The network analyzer's real-time monitoring: the switch, the chart of one server's latency,
// jitter or loss over a chosen window, a card per monitored server and the form that adds the
// user's own. It holds no networking: the servers live in DiagnosticsController, their series
// in the chart, the entries in the page's serverData; the cards reach this tab's ids by name.
ColumnLayout {
    id: realTimeMonitoringTab

    readonly property bool monitoring: serverMonitoringSwitch.checked

    function selectedServerName() {
        const selected = serverData[serversButtonGroup.checkedIndex]
        return selected ? selected.serverName : ""
    }
    // A host the monitor can look up or ping: an IPv4 address of four numbers up to 255, an IPv6
    // address, or a name of dot-separated labels (letters, digits, inner hyphens, up to 63 each,
    // 253 in all), not all of them numbers; each may carry a port (":8080", "[::1]:8080").
    // Anything else would only fail later, as a server that never answers.
    function wellFormedHost(host) {
        let text = String(host)
        const port = text.match(/^(\[[^\]]*\]|[^:]*):([0-9]{1,5})$/)
        if (port) {
            if (Number(port[2]) < 1 || Number(port[2]) > 65535)
                return false
            text = port[1]
        }
        if (/^[0-9.]+$/.test(text)) {
            const parts = text.split(".")
            return parts.length === 4 && parts.every(part => /^[0-9]{1,3}$/.test(part) && Number(part) <= 255)
        }
        if (text.indexOf(":") !== -1) {
            const bare = text.replace(/^\[(.*)\]$/, "$1")
            return /^[0-9A-Fa-f:.]+$/.test(bare) && (bare.match(/:/g) || []).length >= 2
                   && !/:::/.test(bare) && (bare.match(/::/g) || []).length <= 1
        }
        const name = text.replace(/\.$/, "")
        if (name === "" || name.length > 253)
            return false
        const labels = name.split(".")
        return labels.every(label => label.length >= 1 && label.length <= 63
                            && /^[A-Za-z0-9\u00a1-\uffff]([A-Za-z0-9\u00a1-\uffff-]*[A-Za-z0-9\u00a1-\uffff])?$/.test(label))
               && !labels.every(label => /^[0-9]+$/.test(label))
    }

    // What the switch does once monitoring is on or off. The Enable link runs it too, chart
    // included: were the link only to start the controller, the series the last switch-off hid
    // would stay hidden and the user would watch an empty chart with monitoring on. Nor does the
    // link set the switch itself: that would cut the switch's binding, and a later change of the
    // controller's state (another page, a stop on error) would no longer show on it.
    function applyMonitoring(on) {
        DiagnosticsController.enabled = on
        if (!on) {
            metricsComboBox.currentIndex = 0
            rttChart.showHideSeries("")
        } else {
            metricsComboBox.currentIndex = 0
            rttChart.showHideSeries(selectedServerName(), "all")
        }
        AppController.track("na_real_time_server_monitor_toggle", {"enabled": on})
    }

    // The chart panel: header, chart and legend with the server buttons.
    Rectangle {
        id: monitoringCard
        objectName: "monitoringCard"
        color: Theme.bar
        radius: Theme.radiusCard
        Layout.fillWidth: true
        Layout.preferredHeight: (realTimeMonitoringTab.monitoring ? 285 : 92) * main.resizeAspectRatio

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.spaceFrame
            spacing: 0

            RowLayout {
                spacing: 0
                Layout.fillWidth: true
                Layout.minimumHeight: 44 * main.resizeAspectRatio
                Layout.maximumHeight: 44 * main.resizeAspectRatio

                Text {
                    id: serverMonitoringText
                    objectName: "serverMonitoringText"
                    text: qsTr("Server Monitoring")
                    color: Theme.textLight
                    font.family: Theme.fontFamily
                    font.weight: 600
                    font.pixelSize: Theme.fontTitle * main.resizeAspectRatio
                    Layout.rightMargin: Theme.spaceWide * main.resizeAspectRatio
                }
                ToggleSwitch {
                    id: serverMonitoringSwitch
                    objectName: "serverMonitoringSwitch"
                    isChecked: DiagnosticsController.enabled
                    Layout.preferredHeight: 20 * main.resizeAspectRatio
                    Layout.minimumWidth: 36 * main.resizeAspectRatio
                    onChange: realTimeMonitoringTab.applyMonitoring(checked)
                }
                Item {
                    Layout.preferredWidth: 8 * main.resizeAspectRatio
                }
                Text {
                    id: serverMonitoringInfo
                    objectName: "serverMonitoringInfo"
                    text: "\uf059"
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontTitle * main.resizeAspectRatio
                    color: serverMonitoringInfoToolTipHover.hovered ? Theme.textLight : Theme.track
                    HoverHandler {
                        id: serverMonitoringInfoToolTipHover
                        cursorShape: Qt.PointingHandCursor
                    }
                    QuorvanToolTip {
                        title: qsTr("Follow the ping variation of your connection in real time.")
                        visible: serverMonitoringInfoToolTipHover.hovered
                    }
                }
                Text {
                    id: ipAddressText
                    objectName: "ipAddressText"
                    text: qsTr("IP address ")
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.weight: 500
                    font.pixelSize: Theme.fontBody * main.resizeAspectRatio
                    Layout.leftMargin: 32 * main.resizeAspectRatio
                    Layout.alignment: Qt.AlignCenter
                }
                Text {
                    id: ipAddressValue
                    objectName: "ipAddressValue"
                    text: ProfileController.ipAddress
                    textFormat: Text.PlainText
                    color: Theme.textLight
                    font.family: Theme.fontFamily
                    font.weight: 500
                    font.pixelSize: Theme.fontBody * main.resizeAspectRatio
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    // Set, so that a mirrored window keeps the figures beside their caption: an
                    // address has no direction of its own and would keep to the cell's left.
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                Button {
                    id: viewLogsButton
                    objectName: "viewLogsButton"
                    enabled: realTimeMonitoringTab.monitoring
                    contentItem: Item {}
                    Layout.rightMargin: Theme.spaceWide * main.resizeAspectRatio
                    Layout.preferredWidth: viewLogsButtonText.contentWidth + 28 * main.resizeAspectRatio
                    Layout.fillHeight: true
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    background: OutlinedBackground {
                        button: viewLogsButton
                        Text {
                            id: viewLogsButtonText
                            objectName: "viewLogsButtonText"
                            anchors.centerIn: parent
                            text: qsTr("View logs")
                            font.family: Theme.fontFamily
                            font.weight: 700
                            font.pixelSize: Theme.fontLarge * main.resizeAspectRatio
                            color: viewLogsButton.enabled ? Theme.textLight : Theme.track
                        }
                    }
                    onClicked: {
                        AppController.track("na_real_time_logs")
                        main.overlay = true
                        logsPopup.active = true
                    }
                }
                Rectangle {
                    id: separator
                    color: Theme.separator
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22 * main.resizeAspectRatio
                    Layout.rightMargin: Theme.spaceWide * main.resizeAspectRatio
                }
                CustomComboboxChart {
                    id: metricsComboBox
                    objectName: "metricsComboBox"
                    enabled: realTimeMonitoringTab.monitoring
                    model: [
                        {"label": qsTr("All metrics"), "value": "all"},
                        {"label": qsTr("Jitter"), "value": "jitter"},
                        {"label": qsTr("Latency"), "value": "latency"},
                        {"label": qsTr("Packet loss"), "value": "packetLoss"}
                    ]
                    Layout.preferredWidth: comboBoxWidth
                    Layout.fillHeight: true
                    onActivated: {
                        rttChart.showHideSeries(realTimeMonitoringTab.selectedServerName(), currentValue)
                        AppController.track("na_real_time_select_metrics", {"metric": currentValue})
                    }
                }
                CustomComboboxChart {
                    id: timeframeComboBox
                    objectName: "timeframeComboBox"
                    enabled: realTimeMonitoringTab.monitoring
                    model: [
                        {"label": qsTr("1 min"), "value": 1},
                        {"label": qsTr("5 min"), "value": 5},
                        {"label": qsTr("15 min"), "value": 15},
                        {"label": qsTr("30 min"), "value": 30}
                    ]
                    Layout.leftMargin: Theme.spaceWide * main.resizeAspectRatio
                    Layout.preferredWidth: comboBoxWidth
                    Layout.fillHeight: true
                    onCurrentValueChanged: {
                        if (currentValue !== undefined)
                            rttChart.setTimeframe(currentValue)
                    }
                }
            }

            RttChart {
                id: rttChart
                objectName: "rttChart"
                visible: realTimeMonitoringTab.monitoring
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.bottomMargin: -Theme.spaceNormal
            }

            RowLayout {
                id: chartCaption
                objectName: "chartCaption"
                visible: realTimeMonitoringTab.monitoring
                spacing: 0
                Layout.fillWidth: true
                Layout.minimumHeight: 28 * main.resizeAspectRatio
                Layout.maximumHeight: 28 * main.resizeAspectRatio

                LegendIcon {
                    id: jitterIcon
                    source: "qrc:/qt/qml/quorvan/content/assets/images/icons/chart-jitter.svg"
                    Layout.leftMargin: 28 * main.resizeAspectRatio
                }
                LegendText {
                    id: jitterText
                    text: qsTr("Jitter")
                }
                LegendIcon {
                    id: latencyIcon
                    source: "qrc:/qt/qml/quorvan/content/assets/images/icons/chart-latency.svg"
                }
                LegendText {
                    id: latencyText
                    text: qsTr("Latency")
                }
                LegendIcon {
                    id: packetLossIcon
                    source: "qrc:/qt/qml/quorvan/content/assets/images/icons/chart-packetloss.svg"
                }
                LegendText {
                    id: packetLossText
                    text: qsTr("Packet loss")
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                ButtonGroup {
                    id: serversButtonGroup
                    objectName: "serversButtonGroup"
                    property int checkedIndex: 0
                    exclusive: true
                }
                // The buttons are rebuilt whenever the entries change: a positioner holds them,
                // as a layout's cell cannot hold a repeater whose model changes.
                Row {
                    id: serversButtonRow
                    objectName: "serversButtonRow"
                    Layout.alignment: Qt.AlignVCenter
                    Repeater {
                        id: serversButtonRepeater
                        objectName: "serversButtonRepeater"
                        model: serverData
                        delegate: ButtonSelectServer {
                            id: selectorButton
                            required property var modelData
                            required property int index
                            objectName: "serverButton" + index
                            ButtonGroup.group: serversButtonGroup
                            serverName: modelData.serverName
                            server: modelData.server
                            indicatorColor: modelData.color
                            checked: index === serversButtonGroup.checkedIndex
                            visible: modelData.visible !== false
                            width: Math.min(buttonWidth, 250 * main.resizeAspectRatio)
                            height: 28 * main.resizeAspectRatio
                            Component.onCompleted: {
                                if (checked)
                                    rttChart.showHideSeries(serverName)
                            }
                            onClicked: {
                                AppController.track("na_real_time_server_selection", {"server": serverName})
                                serversButtonGroup.checkedIndex = index
                                if (checked)
                                    rttChart.showHideSeries(serverName)
                            }
                            HoverHandler { id: selectorHover }
                            QuorvanToolTip {
                                objectName: "selectorToolTip"
                                title: selectorButton.serverName
                                visible: selectorHover.hovered
                                         && selectorButton.width === 250 * main.resizeAspectRatio
                            }
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                Text {
                    objectName: "unitsText"
                    text: qsTr("ms | seconds")
                    color: Theme.textMuted
                    font.family: Theme.fontFamily
                    font.weight: 400
                    font.pixelSize: Theme.fontBody * main.resizeAspectRatio
                    horizontalAlignment: Text.AlignRight
                    Layout.preferredWidth: jitterIcon.width + jitterText.width + latencyIcon.width + latencyText.width
                                           + packetLossIcon.width + packetLossText.width + 30 * main.resizeAspectRatio
                    Layout.alignment: Qt.AlignCenter
                }
            }
        }
    }

    // Monitoring off: the empty state in the place of the chart and the cards.
    Rectangle {
        id: disabledCard
        objectName: "disabledCard"
        color: Theme.bar
        radius: Theme.radiusCard
        visible: !realTimeMonitoringTab.monitoring
        Layout.fillWidth: true
        Layout.preferredHeight: main.resizeAspectRatio < 1 ? 431 * 0.66 : 431

        EmptyStateComponent {
            id: emptyStateRealTime
            objectName: "emptyStateRealTime"
            anchors.centerIn: parent
            iconSource: "\uf8da"
            noResultText: qsTr("Monitoring disabled")
            textNotFound: qsTr("Measure your connection without Quorvan. Data will appear.")
            auxTextNotFound: qsTr("View servers ping tracking? <a href=\"#\"> Enable</a>")
            onLinkActivatedAction: realTimeMonitoringTab.applyMonitoring(true)
        }
    }

    // A card per monitored server, and in the user's server's place the add tile, the form or
    // the error panel. The row lays itself out inside a plain holder that the tab sizes and
    // hides: nested straight in the tab's layout (itself in the page's stack), it kept the places
    // of its first pass under this Qt when the user's card came and the form went, and the card
    // lay 0 px wide over the form's empty place.
    Item {
        id: serversCardHolder
        visible: realTimeMonitoringTab.monitoring
        Layout.fillWidth: true
        // As the cards' figures need where the fonts draw them taller.
        Layout.preferredHeight: Math.max(236 * main.resizeAspectRatio, serversCardLayout.implicitHeight)

        RowLayout {
            id: serversCardLayout
            objectName: "serversCardLayout"
            // The 10 px between the places that show: each place that shows keeps half of it on
            // either side (the row reaches that half past the holder's edges), so that a place
            // kept empty in the row (see below) takes none. The layout's own spacing would stand
            // on both sides of an empty place, a negative margin does not take it back, and a
            // margin on one side only makes the cards share the width unevenly.
            readonly property real gap: Theme.spaceNormal
            spacing: 0
            anchors.fill: parent
            anchors.leftMargin: -gap / 2
            anchors.rightMargin: -gap / 2

            function removeCustomServer() {
                if (serverData.length !== customServerIndex + 1)
                    return
                addServerRectangle.visible = true
                userServerCardLoader.active = false
                DiagnosticsController.removeServer(serverData[customServerIndex].serverName)
                serverData.pop()
                serversButtonGroup.checkedIndex = 0
                serversButtonRepeater.model = serverData
                rttChart.showHideSeries(serverData[0].serverName)
            }
            function submitServer() {
                const host = serverIPTextField.text.trim()
                if (!serverIPTextField.acceptable)
                    return
                // A malformed host is refused at once, its text kept for the user to mend.
                const known = findServer(host) !== undefined
                const malformed = !known && !realTimeMonitoringTab.wellFormedHost(host)
                if (known || malformed) {
                    addServerErrorContainer.malformed = malformed
                    addServerDataRectangle.visible = false
                    addServerRectangle.visible = false
                    addServerErrorContainer.visible = true
                    return
                }
                const method = serverProtocolCombobox.getMethod()
                serverData.push({"serverName": host, "color": String(Theme.seriesCustom), "server": host,
                                 "pingMethod": method, "visible": false})
                serversButtonRepeater.model = serverData
                serversButtonGroup.checkedIndex = serverData.length - 1
                rttChart.showHideSeries(host)
                addServerDataRectangle.visible = false
                userServerCardLoader.active = true
                AppController.track("na_real_time_add_server", {"protocol": method, "host": host})
                serverIPTextField.clear()
            }

            // Once the cards have made their series (each in its own completion), only the first
            // server's are shown.
            Timer {
                interval: 0
                running: true
                onTriggered: rttChart.showHideSeries(serverData[0].serverName)
            }

            ServerCardComponent {
                objectName: "serverCard0"
                itemIndex: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: serversCardLayout.gap / 2
                Layout.rightMargin: serversCardLayout.gap / 2
            }
            ServerCardComponent {
                objectName: "serverCard1"
                itemIndex: 1
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: serversCardLayout.gap / 2
                Layout.rightMargin: serversCardLayout.gap / 2
            }
            Loader {
                id: awsCardLoader
                objectName: "awsCardLoader"
                property int amazonServersCurrentIndex: 0
                active: false
                visible: active
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: serversCardLayout.gap / 2
                Layout.rightMargin: serversCardLayout.gap / 2
                sourceComponent: ServerCardComponent {
                    objectName: "serverCard2"
                    itemIndex: awsServerIndex
                }
                // The region is settled before its card pings it: a stored address the list no
                // longer has gives way to the first region.
                Component.onCompleted: {
                    const endpoint = DiagnosticsController.awsEndpoint
                    let found = false
                    if (endpoint !== "") {
                        for (let i = 0; i < amazonServersListModel.count; ++i) {
                            if (amazonServersListModel.get(i).AWSEndpoint === endpoint) {
                                amazonServersCurrentIndex = i
                                found = true
                                break
                            }
                        }
                    }
                    if (!found)
                        DiagnosticsController.awsEndpoint = amazonServersListModel.get(0).AWSEndpoint
                    active = true
                }
            }
            // Stays in the row while empty (Qt 6.4's layouts never place an item that was hidden at
            // their first pass): without its card it takes no width and no spacing.
            Loader {
                id: userServerCardLoader
                objectName: "userServerCardLoader"
                active: false
                Layout.fillWidth: active
                Layout.maximumWidth: active ? 100000 : 0
                Layout.leftMargin: active ? serversCardLayout.gap / 2 : 0
                Layout.rightMargin: active ? serversCardLayout.gap / 2 : 0
                Layout.fillHeight: true
                sourceComponent: ServerCardComponent {
                    objectName: "serverCard3"
                    itemIndex: customServerIndex
                }
                // The user's server of an earlier run comes back hidden until it answers; further
                // ones a store may hold are dropped, so nothing is pinged unseen.
                Component.onCompleted: {
                    const servers = DiagnosticsController.getServers()
                    const dropped = []
                    for (let i = 0; i < servers.length; ++i) {
                        const host = servers[i].host
                        if (findServer(host) !== undefined)
                            continue
                        if (serverData.length > customServerIndex) {
                            dropped.push(host)
                            continue
                        }
                        addServerRectangle.visible = false
                        addServerDataRectangle.visible = false
                        serverData.push({"serverName": host, "color": String(Theme.seriesCustom), "server": host,
                                         "pingMethod": servers[i].pingMethod, "visible": false})
                        serversButtonRepeater.model = serverData
                        active = true
                    }
                    for (const host of dropped)
                        DiagnosticsController.removeServer(host)
                }
            }

            // The fifth place: the add tile, the form or the error panel, one at a time, or nothing
            // while the user's card is there. (Qt 6.4's layouts never place an item that was hidden
            // at their first pass, so the three share one cell that stays in the row.)
            Item {
                id: addServerSlot
                objectName: "addServerSlot"
                readonly property bool occupied: addServerRectangle.visible || addServerDataRectangle.visible
                                                 || addServerErrorContainer.visible
                Layout.preferredWidth: occupied ? 304.5 * main.resizeAspectRatio : 0
                Layout.leftMargin: occupied ? serversCardLayout.gap / 2 : 0
                Layout.rightMargin: occupied ? serversCardLayout.gap / 2 : 0
                Layout.fillHeight: true

                Rectangle {
                    id: addServerRectangle
                    objectName: "addServerRectangle"
                    property bool rectangleHovered: addServerRectangleMouseArea.containsMouse
                                                    || addServerRectangleHoverHandler.hovered
                    color: rectangleHovered ? Theme.bar : Theme.transparent
                    border.color: Theme.bar
                    border.width: rectangleHovered ? 0 : 2
                    radius: Theme.radiusCard * main.resizeAspectRatio
                    visible: serverData.length < 4
                    anchors.fill: parent

                    function openForm() {
                        addServerRectangle.visible = false
                        addServerDataRectangle.visible = true
                    }

                    MouseArea {
                        id: addServerRectangleMouseArea
                        objectName: "addServerRectangleMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: addServerRectangle.openForm()
                    }
                    Button {
                        id: addServerRectangleButton
                        objectName: "addServerRectangleButton"
                        width: 40 * main.resizeAspectRatio
                        height: 40 * main.resizeAspectRatio
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: 80 * main.resizeAspectRatio
                        contentItem: Item {}
                        background: Rectangle {
                            radius: Theme.radiusWindow * main.resizeAspectRatio
                            color: addServerRectangle.rectangleHovered ? Theme.highlight : Theme.input
                            Text {
                                anchors.centerIn: parent
                                text: "+"
                                color: Theme.textLight
                                font.family: main.fontAwesome
                                font.pixelSize: Theme.fontLarge * main.resizeAspectRatio
                            }
                        }
                        HoverHandler {
                            id: addServerRectangleHoverHandler
                            cursorShape: Qt.PointingHandCursor
                        }
                        onClicked: addServerRectangle.openForm()
                    }
                    Text {
                        objectName: "addServerCaption"
                        text: qsTr("Add Server")
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge * main.resizeAspectRatio
                        topPadding: 16 * main.resizeAspectRatio
                        anchors.top: addServerRectangleButton.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                }

                Rectangle {
                    id: addServerDataRectangle
                    objectName: "addServerDataRectangle"
                    color: Theme.bar
                    radius: Theme.radiusCard * main.resizeAspectRatio
                    visible: false
                    anchors.fill: parent

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.topMargin: 32 * main.resizeAspectRatio
                        anchors.bottomMargin: 32 * main.resizeAspectRatio
                        anchors.leftMargin: Theme.spaceFrame * main.resizeAspectRatio
                        anchors.rightMargin: Theme.spaceFrame * main.resizeAspectRatio
                        spacing: Theme.spaceWide * main.resizeAspectRatio

                        CustomComboboxServerProtocol {
                            id: serverProtocolCombobox
                            objectName: "serverProtocolCombobox"
                            model: [qsTr("ICMP (Default)"), qsTr("UDP"), qsTr("TCP")]
                            Layout.fillWidth: true
                            Layout.preferredHeight: 48 * main.resizeAspectRatio

                            function getMethod() {
                                if (currentIndex === 1)
                                    return "UDP"
                                if (currentIndex === 2)
                                    return "TCP"
                                return "ICMP"
                            }
                        }
                        TextField {
                            id: serverIPTextField
                            objectName: "serverIPTextField"
                            // Trimmed, the host holds no blank: a name or an address with a port.
                            readonly property bool acceptable: text.trim() !== "" && !/\s/.test(text.trim())
                            placeholderText: qsTr("Insert Host or Server IP")
                            placeholderTextColor: Theme.textMuted
                            color: Theme.textLight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody * main.resizeAspectRatio
                            clip: true
                            leftPadding: 14 * main.resizeAspectRatio
                            rightPadding: 16 * main.resizeAspectRatio
                            topPadding: (text !== "" ? 16 : 4) * main.resizeAspectRatio
                            Layout.fillWidth: true
                            Layout.minimumHeight: 48 * main.resizeAspectRatio
                            validator: RegularExpressionValidator {
                                regularExpression: /^[^*|"Ç<>[\]{}_,`\\()';@&$]+$/
                            }
                            background: Rectangle {
                                radius: Theme.radiusSmall
                                color: Theme.input
                                Column {
                                    spacing: 6
                                    leftPadding: 14 * main.resizeAspectRatio
                                    rightPadding: 16 * main.resizeAspectRatio
                                    topPadding: 5 * main.resizeAspectRatio
                                    Label {
                                        objectName: "serverIPCaption"
                                        text: qsTr("Insert Host or Server IP")
                                        color: Theme.textMuted
                                        font.family: Theme.fontFamily
                                        font.pixelSize: Theme.fontCaption
                                        visible: serverIPTextField.text !== ""
                                    }
                                }
                            }
                            onTextChanged: {
                                if (length > 63) {
                                    const end = cursorPosition
                                    remove(Math.max(0, end - (length - 63)), end)
                                }
                            }
                            HoverHandler { id: serverIPHover }
                            QuorvanToolTip {
                                title: qsTr("Insert Host or Server IP")
                                visible: serverIPHover.hovered && AppController.applicationLanguage === "ru_RU"
                            }
                        }
                        Button {
                            id: addServerButton
                            objectName: "addServerButton"
                            enabled: serverIPTextField.acceptable
                            contentItem: Item {}
                            Layout.fillWidth: true
                            Layout.preferredHeight: 48 * main.resizeAspectRatio
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                            background: OutlinedBackground {
                                button: addServerButton
                                RowLayout {
                                    anchors.fill: parent
                                    spacing: 12 * main.resizeAspectRatio
                                    Item { Layout.fillWidth: true }
                                    Text {
                                        text: "+"
                                        font.family: main.fontAwesome
                                        font.weight: 500
                                        font.pixelSize: Theme.fontLarge * main.resizeAspectRatio
                                        color: addServerButton.enabled ? Theme.textLight : Theme.track
                                        Layout.alignment: Qt.AlignCenter
                                    }
                                    Text {
                                        id: addServerButtonText
                                        objectName: "addServerButtonText"
                                        text: qsTr("Add Server")
                                        font.family: Theme.fontFamily
                                        font.weight: 500
                                        font.pixelSize: Theme.fontLarge * main.resizeAspectRatio
                                        color: addServerButton.enabled ? Theme.textLight : Theme.track
                                        Layout.alignment: Qt.AlignCenter
                                    }
                                    Item { Layout.fillWidth: true }
                                }
                            }
                            onClicked: serversCardLayout.submitServer()
                        }
                    }
                }

                Rectangle {
                    id: addServerErrorContainer
                    objectName: "addServerErrorContainer"
                    // Refused as not a host at all, rather than as one already monitored.
                    property bool malformed: false
                    color: Theme.bar
                    radius: Theme.radiusCard * main.resizeAspectRatio
                    visible: false
                    anchors.fill: parent

                    ColumnLayout {
                        id: serverErrorContainer
                        anchors.fill: parent
                        anchors.topMargin: 40 * main.resizeAspectRatio
                        anchors.bottomMargin: 40 * main.resizeAspectRatio
                        anchors.leftMargin: Theme.spaceWide * main.resizeAspectRatio
                        anchors.rightMargin: Theme.spaceWide * main.resizeAspectRatio
                        spacing: 0

                        // The picture gives way where the texts need the panel's height (a
                        // message on two lines in a compact window): the texts stay whole and
                        // the margin under "Try again" stays.
                        Image {
                            id: errorLogo
                            objectName: "errorLogo"
                            source: "qrc:/qt/qml/quorvan/content/assets/images/icons/iconEmptyState.png"
                            smooth: true
                            fillMode: Image.PreserveAspectFit
                            Layout.fillHeight: true
                            Layout.minimumHeight: 0
                            Layout.preferredHeight: sourceSize.height
                            Layout.maximumHeight: sourceSize.height
                            Layout.alignment: Qt.AlignHCenter
                        }
                        Text {
                            objectName: "errorTitle"
                            text: qsTr("Error!")
                            color: Theme.textLight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody * main.resizeAspectRatio
                            font.bold: true
                            font.weight: 700
                            Layout.minimumHeight: implicitHeight
                            Layout.topMargin: Theme.spaceInset * main.resizeAspectRatio
                            Layout.alignment: Qt.AlignHCenter
                        }
                        ErrorLine {
                            objectName: "errorText"
                            text: addServerErrorContainer.malformed ? qsTr("Not a valid host name or IP address.")
                                                                    : qsTr("Host already under monitoring.")
                        }
                        ErrorLine {
                            id: tryAgainText
                            objectName: "tryAgainText"
                            text: qsTr("Try a different host or IP Address. <a href=\"#\">Try again</a>")
                            // Styled, not rich: a rich text's link keeps the browser's blue whatever
                            // linkColor says.
                            textFormat: Text.StyledText
                            linkColor: linkHoverHandler.hovered ? Theme.accent : Theme.white
                            HoverHandler {
                                id: linkHoverHandler
                                cursorShape: Qt.PointingHandCursor
                            }
                            onLinkActivated: {
                                if (!addServerErrorContainer.malformed)
                                    serverIPTextField.clear()
                                addServerErrorContainer.visible = false
                                addServerRectangle.visible = false
                                addServerDataRectangle.visible = true
                            }
                        }
                        Item { Layout.fillHeight: true }
                    }
                }
            }
        }
    }

    // The outlined look of "View logs" and "Add Server": a border, a hover layer fading in, and
    // the label the button's user puts inside.
    component OutlinedBackground: Rectangle {
        id: outlined
        required property Button button
        color: Theme.transparent
        border.color: Theme.track
        radius: Theme.radiusCard
        opacity: outlined.button.enabled && outlined.button.pressed ? 0.6 : 1
        Rectangle {
            anchors.fill: parent
            z: -1
            color: Theme.highlight
            border.color: Theme.track
            radius: Theme.radiusCard
            opacity: outlined.button.enabled && outlined.button.hovered ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
    }
    // A line of the error panel's message, wrapped and centred under the title.
    component ErrorLine: Text {
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody * main.resizeAspectRatio
        font.bold: true
        font.weight: 500
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        Layout.minimumHeight: implicitHeight
        Layout.topMargin: Theme.spaceInset * main.resizeAspectRatio
        Layout.maximumWidth: (parent ? parent.width : 0) - 48 * main.resizeAspectRatio
        Layout.alignment: Qt.AlignHCenter
    }
    component LegendIcon: Image {
        fillMode: Image.PreserveAspectFit
        Layout.preferredWidth: 12 * main.resizeAspectRatio
        Layout.leftMargin: 12 * main.resizeAspectRatio
        Layout.alignment: Qt.AlignVCenter
    }
    component LegendText: Text {
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody * main.resizeAspectRatio
        verticalAlignment: Text.AlignVCenter
        Layout.leftMargin: Theme.spaceSmall * main.resizeAspectRatio
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignVCenter
    }
}
