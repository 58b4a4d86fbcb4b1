import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The parts of the controls' backgrounds and contents are named: the tests and the tap handler
// reach them.
// qmllint disable deferred-property-id

// The ping-for-games tab: the newest game ping run grouped by continent or custom region, with
// a search over the cities and a sort menu, or an empty state; the ways to the ping history and
// to the games library. The history is read once, when the tab is made: a run made later shows
// when the page is built again ("View results" does that).
ColumnLayout {
    id: pingMonitoring

    objectName: "pingMonitoring"
    spacing: Theme.spaceFrame

    property bool isEmptyState: true
    // The listed server results, in the marked order, as the search left them.
    property var servers: []
    // Every server result of the run, in the first order (fastest first, silent ones last).
    property var originalServers: []
    // The groups in the order of their first server in `servers`: [{name, servers}]. A list,
    // not an object: an object puts keys that look like numbers (a region named "12") first.
    readonly property var groupedServers: groupServersByContinentRegion(servers)
    property int appId: 0
    property string gameName: ""
    property int timestamp: 0
    // The provider saved with the run; the account's stands in when the run saved none. A run
    // made over another connection would otherwise be shown under today's provider.
    property string isp: ""
    property string localeName: AppController.applicationLanguage
    // The sort the menu marks: a search keeps it, so that the list stays in the order the tick
    // in the menu names rather than falling back to the first order under a stale tick.
    property string sortKey: "best"
    readonly property var historyData: Scripts.newestFirstRecords(GamesPingController.getHistory())

    signal viewHistoryClicked()

    // A server that never answered has no reply time worth ranking.
    function isSilent(server) {
        return server.maxPing === 0
    }

    function wholeMs(value) {
        const n = Math.floor(Number(value))
        return isFinite(n) ? n : 0
    }

    // Saved results are outside input: missing texts read empty, unreadable figures 0.
    function cleanServer(server) {
        return {
            "dcId": server.dcId, "country": Scripts.textOf(server.country), "region": Scripts.textOf(server.region),
            "city": Scripts.textOf(server.city), "alias": Scripts.textOf(server.alias), "minPing": wholeMs(server.minPing),
            "maxPing": wholeMs(server.maxPing), "avgPing": wholeMs(server.avgPing)
        }
    }

    // Silent servers follow the answering ones in both ping orders, whatever their 0 average says.
    function compareServers(a, b, key) {
        switch (key) {
        case "best":
        case "worst":
            if (isSilent(a) !== isSilent(b))
                return isSilent(a) ? 1 : -1
            return key === "best" ? a.avgPing - b.avgPing : b.avgPing - a.avgPing
        case "asc":
            return a.city.localeCompare(b.city)
        case "desc":
            return b.city.localeCompare(a.city)
        }
        return 0
    }

    function sortedServers(list, key) {
        // The index settles ties, so that equal servers keep their places whatever the engine's sort.
        const indexed = list.map((server, index) => ({"server": server, "index": index}))
        indexed.sort((a, b) => compareServers(a.server, b.server, key) || a.index - b.index)
        return indexed.map(entry => entry.server)
    }

    function groupServersByContinentRegion(list) {
        const groups = []
        const byName = new Map()
        for (const server of list || []) {
            const name = server.region !== "" ? server.region : LocationHelper.getContinent(server.country)
            let group = byName.get(name)
            if (!group) {
                group = {"name": name, "servers": []}
                byName.set(name, group)
                groups.push(group)
            }
            group.servers.push(server)
        }
        return groups
    }

    function search(typed) {
        const wanted = typed.toLowerCase()
        // This engine finds no empty text in an empty one: an empty search keeps every server.
        servers = sortedServers(originalServers.filter(server => wanted === ""
                                                                 || server.city.toLowerCase().indexOf(wanted) !== -1),
                                sortKey)
    }

    function sortBy(key) {
        sortKey = key
        servers = sortedServers(servers, key)
    }

    function load() {
        const newest = historyData.length > 0 ? historyData[0] : null
        const saved = newest && Array.isArray(newest.servers) ? newest.servers : []
        const results = saved.filter(server => server !== null && typeof server === "object").map(cleanServer)
        originalServers = sortedServers(results, "best")
        servers = originalServers.slice()
        if (newest) {
            appId = wholeMs(newest.appId)
            gameName = Scripts.textOf(newest.appName)
            timestamp = wholeMs(newest.timestamp)
            isp = Scripts.textOf(newest.isp)
        }
        isEmptyState = servers.length === 0
    }

    Component.onCompleted: load()

    TapHandler {
        onTapped: textFieldSearchLibrary.focus = false
    }

    // The header: the title with its help, the history and the library.
    Rectangle {
        objectName: "pingHeader"
        color: Theme.bar
        radius: Theme.radiusCard
        Layout.fillWidth: true
        Layout.preferredHeight: 92

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: pingMonitoringText
                objectName: "pingMonitoringText"
                text: qsTr("Check the game's ping")
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.weight: 600
                font.pixelSize: Theme.fontTitle
                Layout.leftMargin: Theme.spaceFrame

                Text {
                    id: helpToolTipButton
                    objectName: "helpToolTipButton"
                    text: "\uf059"
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontTitle
                    color: Theme.track
                    anchors.left: parent.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter

                    MouseArea {
                        id: helpToolTipButtonArea
                        objectName: "helpToolTipButtonArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                    }
                    QuorvanToolTip {
                        objectName: "helpToolTip"
                        title: qsTr("See the ping for multiple game servers based on the region you select.")
                        visible: helpToolTipButtonArea.containsMouse
                    }
                }
            }
            Item { Layout.fillWidth: true }
            OutlinedButton {
                id: viewHistoryButton
                objectName: "viewHistoryButton"
                enabled: pingMonitoring.historyData.length > 0
                label: qsTr("View history")
                labelName: "viewHistoryButtonText"
                hoverName: "viewHistoryHover"
                onClicked: {
                    pingMonitoring.viewHistoryClicked()
                    AppController.track("pfg_pinghistory_click")
                }
            }
            Rectangle {
                objectName: "separator"
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.rightMargin: Theme.spaceWide
                color: Theme.separator
            }
            Button {
                id: openLibraryButton
                objectName: "openLibraryButton"
                contentItem: null
                Layout.preferredWidth: openLibraryButtonText.contentWidth + 28
                Layout.preferredHeight: 44
                Layout.rightMargin: Theme.spaceFrame
                HoverHandler {
                    id: hoverHandler
                    cursorShape: Qt.PointingHandCursor
                }
                background: Rectangle {
                    radius: Theme.radiusSmall
                    color: hoverHandler.hovered ? Theme.accent : Theme.primary
                    opacity: openLibraryButton.pressed ? 0.6 : 1
                    Text {
                        id: openLibraryButtonText
                        objectName: "openLibraryButtonText"
                        anchors.centerIn: parent
                        text: qsTr("Choose a game to ping")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: Theme.fontFamily
                        font.weight: 700
                        font.pixelSize: Theme.fontLarge
                        color: Theme.textLight
                    }
                }
                onClicked: {
                    AppController.track("pfg_choosegame_click")
                    main.overlay = true
                    libraryPopup.active = true
                }
            }
        }
    }

    // The newest run.
    RowLayout {
        objectName: "resultsRow"
        spacing: Theme.spaceFrame
        visible: !pingMonitoring.isEmptyState
        Layout.fillWidth: true
        Layout.fillHeight: true

        Rectangle {
            id: lastResultTreeView
            objectName: "lastResultTreeView"
            color: Theme.bar
            radius: Theme.radiusCard
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: childrenRect.height + 24

            ColumnLayout {
                width: lastResultTreeView.width
                spacing: 0

                RowLayout {
                    spacing: Theme.spaceNormal
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    Layout.leftMargin: Theme.spaceFrame
                    Layout.rightMargin: Theme.spaceFrame
                    Layout.topMargin: Theme.spaceInset

                    Text {
                        text: qsTr("Last result")
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.weight: 600
                        font.pixelSize: Theme.fontTitle
                    }
                    Rectangle {
                        color: Theme.separator
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 22
                        Layout.leftMargin: 6
                        Layout.rightMargin: 6
                    }
                    AppIcon {
                        id: gameImage
                        objectName: "gameImage"
                        iconSource: "image://appicon/" + pingMonitoring.appId
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                        HoverHandler {
                            id: gameImageHoverHandler
                            cursorShape: gameNameText.visible ? Qt.ArrowCursor : Qt.PointingHandCursor
                        }
                        QuorvanToolTip {
                            objectName: "gameNameToolTip"
                            title: gameNameText.text
                            visible: !gameNameText.visible && gameImageHoverHandler.hovered
                        }
                    }
                    Text {
                        id: gameNameText
                        objectName: "gameNameText"
                        text: pingMonitoring.gameName
                        textFormat: Text.PlainText
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.weight: 600
                        font.pixelSize: Theme.fontLarge
                        visible: main.resizeAspectRatio === 1
                    }
                    CutTextWithTip {
                        id: providerName
                        objectName: "providerName"
                        tipName: "providerToolTip"
                        // The date and the time one left-to-right run, as in the history.
                        text: "\u2066" + Scripts.formatTimestampWithLocale(pingMonitoring.timestamp, pingMonitoring.localeName) + "\u2069 ("
                              + (pingMonitoring.isp !== "" ? pingMonitoring.isp : ProfileController.internetProvider) + ")"
                        color: Theme.textMuted
                        font.family: Theme.fontFamily
                        font.weight: 400
                        font.pixelSize: Theme.fontBody
                        Layout.fillWidth: true
                        Layout.maximumWidth: 240
                    }
                    Item { Layout.fillWidth: true }
                    RowLayout {
                        spacing: Theme.spaceWide

                        SearchField {
                            id: textFieldSearchLibrary
                            objectName: "textFieldSearchLibrary"
                            placeholderText: qsTr("Search")
                            Layout.preferredWidth: 296
                            background: Rectangle {
                                id: textFieldSearchLibraryRectangle
                                radius: Theme.radiusRow
                                color: textFieldSearchLibrary.hovered ? Theme.highlight : Theme.input
                                border.width: 1
                                border.color: textFieldSearchLibrary.activeFocus ? Theme.textDim : Theme.input
                            }
                            onSearched: text => pingMonitoring.search(text)
                        }
                        PingSortButton {
                            id: sortButton
                            glyph: "\uf884"
                            color: popupFilters.visible ? Theme.input : hovered ? Theme.track : Theme.transparent
                            border.color: popupFilters.visible ? Theme.input : Theme.track
                            onClicked: {
                                textFieldSearchLibrary.focus = false
                                popupFilters.open()
                            }
                            Popup {
                                id: popupFilters
                                objectName: "popupFilters"
                                property real finalWidth: listView.widestOption
                                x: -0.43 * sortButton.x
                                y: sortButton.y + sortButton.height + 8
                                padding: 0
                                background: Rectangle {
                                    id: popupFiltersRectangle
                                    objectName: "popupFiltersRectangle"
                                    radius: Theme.radiusRow
                                    color: Theme.input
                                    implicitWidth: popupFilters.finalWidth + 30
                                    implicitHeight: 192
                                }
                                contentItem: OptionList {
                                    id: listView
                                    objectName: "sortListView"
                                    optionName: "sortOption"
                                    implicitWidth: popupFilters.finalWidth + 30
                                    implicitHeight: 192
                                    currentIndex: 0
                                    model: [
                                        {"option": qsTr("Best servers"), "key": "best"},
                                        {"option": qsTr("Worst servers"), "key": "worst"},
                                        {"option": qsTr("Server region (A-Z)"), "key": "asc"},
                                        {"option": qsTr("Server region (Z-A)"), "key": "desc"}
                                    ]
                                    onChosen: (option, index) => {
                                        pingMonitoring.sortBy(option.key)
                                        listView.currentIndex = index
                                        popupFilters.close()
                                    }
                                }
                            }
                        }
                    }
                }

                // The column titles.
                RowLayout {
                    id: customHeader
                    objectName: "customHeader"
                    spacing: Theme.spaceFrame
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    Layout.leftMargin: 34
                    Layout.rightMargin: 34
                    Layout.topMargin: Theme.spaceNormal

                    Repeater {
                        model: [qsTr("Servers"), qsTr("Higher ping"), qsTr("Lower ping"), qsTr("Average ping")]
                        delegate: Rectangle {
                            id: titleCell
                            required property string modelData
                            required property int index
                            color: Theme.transparent
                            implicitHeight: 48
                            Layout.fillWidth: true
                            Text {
                                objectName: "columnTitle" + titleCell.index
                                text: titleCell.modelData
                                color: Theme.textMuted
                                font.family: Theme.fontFamily
                                font.weight: 600
                                font.pixelSize: Theme.fontBody
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.left: titleCell.index === 0 ? parent.left : undefined
                                anchors.right: titleCell.index === 0 ? undefined : parent.right
                            }
                        }
                    }
                }

                // The groups; a positioner holds the Repeater, whose model changes with each search.
                Column {
                    Layout.fillWidth: true
                    Repeater {
                        id: pingListView
                        objectName: "pingListView"
                        model: pingMonitoring.groupedServers
                        delegate: ColumnLayout {
                            id: continentSection
                            required property var modelData
                            property bool expanded: true
                            readonly property string continent: modelData.name
                            // The answering servers, or one placeholder when none of the group answered.
                            readonly property var displayServers: {
                                const answering = modelData.servers.filter(server => !pingMonitoring.isSilent(server))
                                return answering.length > 0 ? answering : [{"isUnresponsive": true}]
                            }
                            objectName: "continentSection"
                            width: parent ? parent.width : 0
                            spacing: Theme.spaceCompact

                            Rectangle {
                                objectName: "sectionHeader"
                                radius: Theme.radiusRow
                                color: Theme.input
                                Layout.fillWidth: true
                                Layout.preferredHeight: 40
                                Layout.leftMargin: Theme.spaceFrame
                                Layout.rightMargin: Theme.spaceFrame
                                Layout.bottomMargin: continentSection.expanded ? 0 : Theme.spaceCompact

                                RowLayout {
                                    anchors.fill: parent
                                    Text {
                                        objectName: "sectionName"
                                        text: continentSection.continent
                                        textFormat: Text.PlainText
                                        color: Theme.textPrimary
                                        font.weight: 600
                                        font.pixelSize: Theme.fontBody
                                        Layout.leftMargin: 12
                                    }
                                    Rectangle {
                                        color: Theme.bar
                                        radius: Theme.radiusRow
                                        border.color: Theme.separator
                                        Layout.preferredWidth: 22
                                        Layout.preferredHeight: 22
                                        Layout.leftMargin: Theme.spaceCompact
                                        Layout.alignment: Qt.AlignVCenter
                                        Text {
                                            objectName: "sectionCount"
                                            anchors.centerIn: parent
                                            text: continentSection.modelData.servers.length
                                            color: Theme.textLight
                                            font.weight: 600
                                            font.pixelSize: Theme.fontCaption
                                        }
                                    }
                                    Item { Layout.fillWidth: true }
                                    Text {
                                        objectName: "sectionChevron"
                                        text: continentSection.expanded ? "\uf077" : "\uf078"
                                        font.family: main.fontAwesome
                                        font.pixelSize: Theme.fontIcon
                                        color: Theme.textPrimary
                                        Layout.rightMargin: Theme.spaceFrame
                                    }
                                }
                                MouseArea {
                                    objectName: "sectionHeaderArea"
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: continentSection.expanded = !continentSection.expanded
                                }
                            }
                            ColumnLayout {
                                objectName: "serverList"
                                spacing: 0
                                visible: continentSection.expanded
                                Layout.fillWidth: true
                                Layout.bottomMargin: Theme.spaceNormal

                                Column {
                                    Layout.fillWidth: true
                                    Repeater {
                                        model: continentSection.displayServers
                                        delegate: Item {
                                            id: listViewServersDelegate
                                            required property var modelData
                                            readonly property bool isUnresponsive: modelData.isUnresponsive === true
                                            readonly property color averageColour: modelData.avgPing <= 60 ? Theme.green
                                                                                 : modelData.avgPing <= 160 ? Theme.warningFg
                                                                                                            : Theme.errorFg
                                            objectName: "listViewServersDelegate"
                                            width: parent ? parent.width : 0
                                            height: 50

                                            RowLayout {
                                                anchors.fill: parent
                                                spacing: 0
                                                visible: !listViewServersDelegate.isUnresponsive

                                                // Only a country the interface knows has a flag; a build
                                                // without the flags shows the default icon in its place.
                                                AppIcon {
                                                    objectName: "imgFlag"
                                                    iconSource: {
                                                        const code = listViewServersDelegate.modelData.country
                                                        return /^[A-Z]{2}$/.test(code) && LocationHelper.getCountryName(code) !== code
                                                                ? "qrc:/qt/qml/quorvan/content/assets/images/flags/" + code + ".png" : ""
                                                    }
                                                    opacity: iconSource !== "" ? 1 : 0
                                                    sourceSize.width: 16
                                                    sourceSize.height: 16
                                                    Layout.preferredWidth: 16
                                                    Layout.preferredHeight: 16
                                                    Layout.leftMargin: 36
                                                }
                                                ColumnLayout {
                                                    spacing: Theme.spaceHair
                                                    Layout.preferredWidth: 150
                                                    Layout.leftMargin: main.resizeAspectRatio === 1 ? -18 : Theme.spaceSmall
                                                    Text {
                                                        objectName: "cityText"
                                                        text: listViewServersDelegate.isUnresponsive ? "" : listViewServersDelegate.modelData.city
                                                        textFormat: Text.PlainText
                                                        color: Theme.textLight
                                                        font.pixelSize: Theme.fontBody
                                                    }
                                                    Text {
                                                        objectName: "aliasText"
                                                        text: listViewServersDelegate.isUnresponsive ? "" : listViewServersDelegate.modelData.alias
                                                        textFormat: Text.PlainText
                                                        color: Theme.textMuted
                                                        font.pixelSize: Theme.fontSmall
                                                    }
                                                }
                                                FigureCell {
                                                    objectName: "maxPingText"
                                                    text: qsTr("%1 ms").arg(listViewServersDelegate.modelData.maxPing)
                                                    Layout.leftMargin: 30
                                                }
                                                FigureCell {
                                                    objectName: "minPingText"
                                                    text: qsTr("%1 ms").arg(listViewServersDelegate.modelData.minPing)
                                                    Layout.leftMargin: Theme.spaceInset
                                                }
                                                Item {
                                                    Layout.preferredWidth: 193
                                                    Layout.preferredHeight: 50
                                                    Layout.rightMargin: 50
                                                    Layout.alignment: Qt.AlignRight
                                                    Rectangle {
                                                        objectName: "pingDot"
                                                        width: 8
                                                        height: 8
                                                        radius: Theme.radiusSmall
                                                        color: listViewServersDelegate.averageColour
                                                        anchors.right: textPing.left
                                                        anchors.rightMargin: Theme.spaceSmall
                                                        anchors.verticalCenter: parent.verticalCenter
                                                    }
                                                    Text {
                                                        id: textPing
                                                        objectName: "textPing"
                                                        text: qsTr("%1 ms").arg(listViewServersDelegate.modelData.avgPing)
                                                        color: listViewServersDelegate.averageColour
                                                        font.pixelSize: Theme.fontBody
                                                        horizontalAlignment: Text.AlignRight
                                                        anchors.right: parent.right
                                                        anchors.rightMargin: Theme.spaceSmall
                                                        anchors.verticalCenter: parent.verticalCenter
                                                    }
                                                }
                                            }
                                            Loader {
                                                objectName: "unresponsiveRow"
                                                active: listViewServersDelegate.isUnresponsive
                                                visible: active
                                                anchors.fill: parent
                                                anchors.bottomMargin: Theme.spaceNormal
                                                sourceComponent: RowLayout {
                                                    spacing: Theme.spaceNormal
                                                    Text {
                                                        text: "\uf06a"
                                                        font.family: main.fontAwesome
                                                        font.pixelSize: Theme.fontLarge
                                                        color: Theme.errorFg
                                                        Layout.leftMargin: 36
                                                    }
                                                    ColumnLayout {
                                                        spacing: Theme.spaceHair
                                                        Layout.preferredWidth: 150
                                                        Layout.leftMargin: main.resizeAspectRatio === 1 ? -12 : 0
                                                        Text {
                                                            objectName: "unresponsiveTitle"
                                                            text: qsTr("Server unresponsive")
                                                            color: Theme.textLight
                                                            font.weight: 600
                                                            font.pixelSize: Theme.fontBody
                                                        }
                                                        Text {
                                                            objectName: "unresponsiveLine"
                                                            text: qsTr("Server communication unavailable for this region")
                                                            color: Theme.textMuted
                                                            font.pixelSize: Theme.fontSmall
                                                        }
                                                    }
                                                    FigureCell {
                                                        objectName: "unresponsiveDash"
                                                        text: "-"
                                                        Layout.leftMargin: 30
                                                    }
                                                    Item { Layout.preferredWidth: 50 }
                                                    FigureCell {
                                                        objectName: "unresponsiveDash"
                                                        text: "-"
                                                        Layout.leftMargin: Theme.spaceInset
                                                    }
                                                    Item { Layout.preferredWidth: 50 }
                                                    FigureCell {
                                                        objectName: "unresponsiveDash"
                                                        text: "-"
                                                        Layout.rightMargin: 50
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // No run yet.
    Rectangle {
        id: emptyState
        objectName: "emptyState"
        color: Theme.bar
        radius: Theme.radiusCard
        visible: pingMonitoring.isEmptyState
        Layout.fillWidth: true
        Layout.preferredHeight: main.resizeAspectRatio < 1 ? 431 * 0.66 : 431

        EmptyStateComponent {
            id: emptyStatePingMonitoring
            objectName: "emptyStatePingMonitoring"
            anchors.centerIn: parent
            width: parent.width
            iconSource: "\uf8da"
            noResultText: qsTr("No ping checked yet")
            textNotFound: qsTr("Verify the game’s latency without Quorvan. Data will appear here.")
            auxTextNotFound: qsTr("Want to test performance? <a href=\"#\">Choose a game to ping</a>")
            onLinkActivatedAction: {
                main.overlay = true
                libraryPopup.active = true
                AppController.track("pfg_choosegame_table_click")
            }
        }
    }

    // A figure of a server's row, right-aligned in its column; an unresponsive server's row
    // keeps the columns with a dash in each.
    component FigureCell: Text {
        color: Theme.textLight
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignRight
        Layout.preferredWidth: 193
        Layout.alignment: Qt.AlignRight
    }
}
