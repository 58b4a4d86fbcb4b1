import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import quorvan

// A connection's details against stand-ins: the statistics cards' texts, the tabs, the routes
// table's cells and colours, and the card's layout and tooltips.
PageTestCase {
    id: testCase
    name: "ConnectionDetails"

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
    }
    QtObject {
        id: pagesLoader
        property int backs: 0
        function navigate(pageSource, pageName, data, popLast) {}
        function goBack() { backs += 1 }
    }
    // The routes the table shows when it stands alone, as the page's model holds them.
    QtObject {
        id: detailsModel
        readonly property QtObject routes: testHost.makeRoutesModel(testCase)
    }

    Item {
        id: holder
        width: 1300
        height: 800
    }
    Component {
        id: pageComponent
        ConnectionDetails { anchors.fill: parent }
    }
    Component {
        id: cardComponent
        ConnectionDetailsCard { width: 300; height: 220 }
    }
    Component {
        id: pingComponent
        PingChart { width: 1000 }
    }
    Component {
        id: routesComponent
        RouteDetails { width: 1200; height: 400 }
    }

    function init() {
        failOnWarning(/.*/)
        LoginController.reset()
        testCase.resizeAspectRatio = 1
        pagesLoader.backs = 0
    }

    // The page on its routes tab: the ping graph needs the chart's controller of the program.
    function makePage(values) {
        const page = createTemporaryObject(pageComponent, holder,
                                           {"connectionId": 42, "gameName": "Pocket Tactics",
                                            "gameIcon": "image://appicon/7", "isPingChartSelected": false})
        verify(page)
        Object.assign(pageModel(page), values || {})
        waitForRendering(page)
        return page
    }
    function pageModel(page) {
        // The page's own model is the one object of its content that is no item.
        const column = findChild(page, "columnRoot").parent
        for (let i = 0; i < column.data.length; ++i) {
            const o = column.data[i]
            if (o.routes !== undefined && o.bytesSent !== undefined)
                return o
        }
        return null
    }
    function rows(card) {
        return card.cardDetails.map(row => row.text + "=" + row.auxText)
    }

    function test_cardRows_data() {
        return [
            {tag: "unknown connection", values: {},
             general: ["Quorvan Server=", "Game Server=", "Duration=-", "Protocol / Port=-"],
             ping: ["Higher Ping=-", "Lower Ping=-", "Last Ping=-", "Average Ping=-"],
             data: ["Bytes Sent=-", "Bytes Received=-", "Packet Loss=-", "Jitter=-"]},
            {tag: "live", values: {"quorvanServer": "Frankfurt 3", "gameServer": "Germany\n127.0.0.1:27015",
                                   "duration": "00:05:12", "protocol": "UDP", "port": 27015, "maxPing": 80,
                                   "minPing": 12, "lastPing": 37, "avgPing": 40, "bytesSent": 1572864,
                                   "bytesSentPerSecond": 12595, "bytesReceived": 1536, "bytesReceivedPerSecond": 0,
                                   "packetLoss": 3, "jitter": 5},
             general: ["Quorvan Server=Frankfurt 3", "Game Server=Germany\n127.0.0.1:27015", "Duration=00:05:12",
                       "Protocol / Port=UDP / 27015"],
             ping: ["Higher Ping=80 ms", "Lower Ping=12 ms", "Last Ping=37 ms", "Average Ping=40 ms"],
             data: ["Bytes Sent=1.5 MB, 12.3 KB/s", "Bytes Received=1.5 KB, 0 B/s", "Packet Loss=3 %", "Jitter=5 ms"]},
            {tag: "port without protocol", values: {"port": 27015},
             general: ["Quorvan Server=", "Game Server=", "Duration=-", "Protocol / Port=-"]},
            {tag: "protocol without port", values: {"protocol": "TCP"},
             general: ["Quorvan Server=", "Game Server=", "Duration=-", "Protocol / Port=-"]},
        ]
    }
    function test_cardRows(data) {
        const page = makePage(data.values)
        compare(rows(findChild(page, "firstStatisticsCard")), data.general)
        if (data.ping)
            compare(rows(findChild(page, "secondStatisticsCard")), data.ping)
        if (data.data)
            compare(rows(findChild(page, "thirdStatisticsCard")), data.data)
    }

    function test_rowsFollowTheModel() {
        const page = makePage()
        pageModel(page).lastPing = 37
        compare(rows(findChild(page, "secondStatisticsCard"))[2], "Last Ping=37 ms")
        pageModel(page).lastPing = 0
        compare(rows(findChild(page, "secondStatisticsCard"))[2], "Last Ping=-")
    }

    function test_pageFrame() {
        const page = makePage()
        compare(page.title, "Pocket Tactics connection details")
        compare(page.isSubpage, true)
        compare(page.subpageGameIcon, "image://appicon/7")
        compare(pageModel(page).connectionId, 42)
        compare(pageModel(page).mockedDataLoads, 0)
        compare(findChild(page, "firstStatisticsCard").icon, "\uf1c0")
        compare(findChild(page, "secondStatisticsCard").icon, "\uf201")
        compare(findChild(page, "thirdStatisticsCard").icon, "\ue5e3")
        page.backButtonClicked()
        compare(pagesLoader.backs, 1)
    }

    // The page scrolls only when the window would cut its content: content that only reaches
    // into the empty room kept under its end (a taller line in another language's tabs) fits.
    function test_scrollsOnlyWhenTheContentIsCut_data() {
        return [{tag: "reaches into the room under its end", spare: 25, scrolls: false},
                {tag: "cut by 5", spare: -5, scrolls: true}]
    }
    function test_scrollsOnlyWhenTheContentIsCut(data) {
        holder.height = 2000
        const page = makePage()
        const column = findChild(page, "pageColumn")
        const view = findChild(page, "pageFlickable")
        tryVerify(() => column.height > 0, 2000, "the page is laid out")
        // The column's end, head included, but not the room kept under the content.
        const end = column.y + column.height - page.contentAllowance
        holder.height = end + data.spare
        tryCompare(view, "height", end + data.spare)
        tryCompare(page, "scrollEnabled", data.scrolls)
        compare(findChild(page, "pageScrollBar").policy, data.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff)
        holder.height = 800
    }

    function test_devModeLoadsDesignData() {
        LoginController.devMode = true
        const page = makePage()
        compare(pageModel(page).mockedDataLoads, 1)
    }

    function test_tabs() {
        const page = makePage()
        const loader = findChild(page, "panelLoader")
        const panel = loader.item
        verify(panel)
        compare(String(loader.source).endsWith("RouteDetails.qml"), true)
        const routesButton = findChild(page, "routeDetailsButton")
        const pingButton = findChild(page, "pingChartButton")
        compare(routesButton.background.color, Theme.input)
        compare(routesButton.background.border.color, Theme.successFg)
        compare(pingButton.background.color, Theme.transparent)
        compare(pingButton.background.border.color, Theme.legendHoverBorder)
        mouseClick(routesButton)
        compare(loader.item, panel)
        compare(findChild(page, "pingChartButton").text, "Ping graph")
        compare(routesButton.text, "Route Details")
    }

    function test_panelMargin_data() {
        return [{tag: "full", ratio: 1, margin: 20}, {tag: "compact", ratio: 0.75, margin: 10}]
    }
    function test_panelMargin(data) {
        testCase.resizeAspectRatio = data.ratio
        const page = makePage()
        compare(findChild(page, "panelLoader").Layout.bottomMargin, data.margin)
    }

    function test_cardLayout() {
        const card = createTemporaryObject(cardComponent, testCase, {"icon": "\uf201", "iconText": "Ping"})
        compare(findChild(card, "iconConnectionDetails").font.pixelSize, 20)
        testCase.resizeAspectRatio = 0.75
        compare(findChild(card, "iconConnectionDetails").font.pixelSize, 16)
        compare(findChild(card, "cardRow"), null)
        card.cardDetails = [{"text": "A", "auxText": "12 ms"}, {"text": "B", "auxText": "-"},
                            {"text": "C", "auxText": "x"}, {"text": "D", "auxText": "y"}]
        tryVerify(() => findChild(card, "cardRow") !== null)
        const labels = []
        for (let i = 0; i < card.children[0].children[1].children.length; ++i) {
            const row = card.children[0].children[1].children[i]
            const label = findChild(row, "modelRowText")
            if (label)
                labels.push(label.text)
        }
        compare(labels, ["A", "B", "C", "D"])
    }

    // The heading takes the height the rows leave: the rows end 24 above the card's bottom, 18 high
    // and 12 apart, and a card without rows is all heading, less its margins.
    function test_cardHeadingFillsWhatTheRowsLeave_data() {
        const four = [{"text": "A", "auxText": "1"}, {"text": "B", "auxText": "2"}, {"text": "C", "auxText": "3"},
                      {"text": "D", "auxText": "4"}]
        return [
            {tag: "four rows, large", scale: 1, details: four, heading: [24, 220 - 24 - 24 - 24 - 108]},
            {tag: "four rows, compact", scale: 0.75, details: four, heading: [24, 220 - 24 - 24 - 24 - 108]},
            {tag: "no rows", scale: 1, details: [], heading: [24, 220 - 48]},
        ]
    }
    function test_cardHeadingFillsWhatTheRowsLeave(data) {
        testCase.resizeAspectRatio = data.scale
        const card = createTemporaryObject(cardComponent, testCase, {"icon": "\uf201", "iconText": "Ping",
                                                                     "cardDetails": data.details})
        const heading = findChild(card, "cardHeading")
        const rows = findChild(card, "cardRows")
        tryVerify(() => heading.height > 0)
        compare([heading.y, heading.height], data.heading)
        if (data.details.length > 0)
            compare([rows.y + rows.height, rows.height], [220 - 24, 4 * 18 + 3 * 12])
        const title = findChild(card, "textConnectionDetails")
        fuzzyCompare(title.mapToItem(card, 0, title.height / 2).y, heading.y + heading.height / 2, 1)
    }

    function test_cutValueShowsItsTooltip() {
        const card = createTemporaryObject(cardComponent, testCase,
                                           {"cardDetails": [{"text": "Game Server", "auxText": "fits"}]})
        const value = findChild(card, "modelRowAuxText")
        const area = findChild(card, "mouseAreaAuxText")
        tryVerify(() => value.width > 0)
        mouseMove(area, area.width - 2, area.height / 2)
        tryVerify(() => area.containsMouse)
        verify(!value.truncated)
        compare(area.cursorShape, Qt.ArrowCursor)
        compare(findChild(value, "auxTextToolTip").visible, false)
        card.cardDetails = [{"text": "Game Server", "auxText": "A very long game server location name\n127.0.0.1:27015"}]
        const longValue = findChild(card, "modelRowAuxText")
        const longArea = findChild(card, "mouseAreaAuxText")
        tryVerify(() => longValue.truncated)
        mouseMove(longArea, longArea.width - 3, longArea.height / 2)
        tryVerify(() => longArea.containsMouse)
        compare(longArea.cursorShape, Qt.PointingHandCursor)
        const tip = findChild(longValue, "auxTextToolTip")
        tryCompare(tip, "visible", true)
        compare(tip.title, longValue.text)
        mouseMove(card, 5, 5)
        tryCompare(tip, "visible", false)
    }

    function routeCell(table, column, row) {
        const view = findChild(table, "routesTable")
        let item = null
        tryVerify(() => (item = view.itemAtCell(Qt.point(column, row))) !== null, 3000, "cell " + column + "," + row)
        return item
    }
    function cellLabel(table, column, row) {
        return findChild(routeCell(table, column, row), "tableItemLabel")
    }

    function test_routeCells() {
        const routes = detailsModel.routes
        routes.clearRoutes()
        routes.appendRoute(["Frankfurt 3", "Established", "UDP", "1 days, 02:03:04", 1023, 1024, 0, 12, 5, 80, 37], true)
        routes.appendRoute(["Paris 1", "Lost", "TCP6", "00:05:12", 1536, 1048576, 3, 0, 0, 0, 0], false)
        routes.appendRoute(["", "Established", "UDP", "", 0, 0, 0, 0, 0, 0, 0], true)
        const table = createTemporaryObject(routesComponent, testCase)
        waitForRendering(table)
        const texts = row => [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10].map(c => cellLabel(table, c, row).text)
        compare(texts(0), ["Frankfurt 3", "Established", "UDP", "1 days, 02:03:04", "1023 B", "1 KB", "0 ms",
                           "12 ms", "5 ms", "80 ms", "37 ms"])
        compare(texts(1), ["Paris 1", "Lost", "TCP6", "00:05:12", "1.5 KB", "1 MB", "3 ms", "0 ms", "0 ms",
                           "0 ms", "0 ms"])
        compare(texts(2), ["", "Established", "UDP", "", "0 B", "0 B", "0 ms", "0 ms", "0 ms", "0 ms", "0 ms"])
        compare(cellLabel(table, 1, 0).color, Theme.successFg)
        compare(findChild(routeCell(table, 1, 0), "statusIndicator").color, Theme.successFg)
        compare(cellLabel(table, 1, 1).color, Theme.textMuted)
        compare(findChild(routeCell(table, 1, 1), "statusIndicator").color, Theme.textSecondary)
        verify(!findChild(routeCell(table, 2, 0), "statusIndicator").visible)
        compare(cellLabel(table, 2, 0).color, Theme.textLight)
        // Widths keep their shares of the table.
        const view = findChild(table, "routesTable")
        tryCompare(routeCell(table, 0, 0), "width", view.width * 0.11)
        tryCompare(routeCell(table, 10, 0), "width", view.width * 0.08)
        verify(!findChild(table, "routesScrollBar").visible)
    }

    // A cell's text starts at its cell's start, after the padding and the text's margin of 8,
    // whatever its script: the right side in the mirrored window, where the titles start too.
    function test_routeTextsAtTheCellStart_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_routeTextsAtTheCellStart(data) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        try {
            const routes = detailsModel.routes
            routes.clearRoutes()
            routes.appendRoute(["Frankfurt 3", "Established", "UDP", "00:05:12", 1536, 1024, 0, 12, 5, 80, 37], true)
            const table = createTemporaryObject(routesComponent, testCase)
            table.LayoutMirroring.enabled = Theme.rightToLeft
            table.LayoutMirroring.childrenInherit = true
            waitForRendering(table)
            const rtl = Theme.rightToLeft
            const across = function(of, from, to) {
                const a = of.mapToItem(table, from, 0).x, b = of.mapToItem(table, to, 0).x
                return [Math.min(a, b), Math.max(a, b)]
            }
            for (const column of [0, 2, 4, 10]) {
                const cell = routeCell(table, column, 0)
                const label = cellLabel(table, column, 0)
                const right = label.effectiveHorizontalAlignment === Text.AlignRight
                const from = right ? label.width - label.contentWidth : 0
                const ink = across(label, from, from + label.contentWidth)
                const span = across(cell, 0, cell.width)
                const fromStart = rtl ? span[1] - ink[1] : ink[0] - span[0]
                const expected = (rtl ? cell.rightPadding : cell.leftPadding) + 8
                fuzzyCompare(fromStart, expected, 1, "\"" + label.text + "\" at " + ink + " starts " + fromStart
                             + " px from its cell's start " + span + " (expected " + expected + ")")
            }
        } finally {
            Qt.uiLanguage = before
        }
    }

    function test_routeTooltips_data() {
        return [{tag: "server", column: 0, shown: true}, {tag: "status", column: 1, shown: true},
                {tag: "protocol", column: 2, shown: false}, {tag: "ping", column: 10, shown: false}]
    }
    function test_routeTooltips(data) {
        const routes = detailsModel.routes
        routes.clearRoutes()
        routes.appendRoute(["Frankfurt 3", "Established", "UDP", "00:00:01", 1, 1, 1, 1, 1, 1, 1], true)
        const table = createTemporaryObject(routesComponent, testCase)
        waitForRendering(table)
        const label = cellLabel(table, data.column, 0)
        mouseMove(label, 2, label.height / 2)
        tryVerify(() => findChild(label, "cellMouseArea").containsMouse)
        const tip = findChild(label, "cellToolTip")
        compare(findChild(label, "cellMouseArea").cursorShape, data.shown ? Qt.PointingHandCursor : Qt.ArrowCursor)
        tryCompare(tip, "visible", data.shown)
        if (data.shown)
            compare(tip.title, label.text)
    }

    function test_noRoutes() {
        detailsModel.routes.clearRoutes()
        const table = createTemporaryObject(routesComponent, testCase)
        waitForRendering(table)
        compare(findChild(table, "routesTable").rows, 0)
        verify(!findChild(table, "routesScrollBar").visible)
        verify(findChild(table, "routesHeader").visible)
    }

    function seriesNames(chart) {
        const view = findChild(chart, "chartView")
        const names = []
        for (let i = 0; i < view.count; ++i)
            names.push(view.series(i).name)
        return names
    }
    function route(name) {
        return [name, "Established", "UDP", "00:00:01", 0, 0, 0, 0, 0, 0, 0]
    }

    function test_pingChartLines() {
        const routes = detailsModel.routes
        routes.clearRoutes()
        let chart = createTemporaryObject(pingComponent, testCase)
        compare(chart.seriesCount(), 0)
        compare(chart.oldNumRoutes, 0)
        chart.destroy()
        routes.appendRoute(route("Frankfurt 3"), true)
        routes.appendRoute(route("Paris 1"), false)
        routes.appendRoute(route("Madrid 2"), true)
        chart = createTemporaryObject(pingComponent, testCase)
        compare(seriesNames(chart), ["Frankfurt 3", "Madrid 2"])
        compare(chart.oldNumRoutes, 3)
        // Single appends add their line alone: the lines already drawn stay the same objects.
        const first = findChild(chart, "chartView").series(0)
        routes.appendRoute(route("Oslo 4"), true)
        compare(seriesNames(chart), ["Frankfurt 3", "Madrid 2", "Oslo 4"])
        routes.appendRoute(route("Rome 5"), true)
        compare(seriesNames(chart), ["Frankfurt 3", "Madrid 2", "Oslo 4", "Rome 5"])
        compare(findChild(chart, "chartView").series(0), first)
        compare(chart.oldNumRoutes, 5)
        // A lost route, one without a name and one without samples count as handled, with no line.
        routes.appendRoute(route("Lost 6"), false)
        routes.appendRoute(route(""), true)
        routes.appendRoute(route("Quiet 8"), true, false)
        compare(chart.oldNumRoutes, 8)
        compare(chart.seriesCount(), 4)
        routes.appendRoute(route("Vienna 9"), true)
        compare(chart.seriesCount(), 5)
        compare(findChild(chart, "chartView").series(0), first)
        // Two at once rebuild every line, none twice.
        routes.appendRoutes(["Lyon 10", "Bern 11"])
        compare(seriesNames(chart), ["Frankfurt 3", "Madrid 2", "Oslo 4", "Rome 5", "Vienna 9", "Lyon 10", "Bern 11"])
        verify(findChild(chart, "chartView").series(0) !== first)
        compare(chart.oldNumRoutes, 11)
        // A removal rebuilds too.
        routes.removeRows(0, 1)
        compare(seriesNames(chart), ["Madrid 2", "Oslo 4", "Rome 5", "Vienna 9", "Lyon 10", "Bern 11"])
        compare(chart.oldNumRoutes, 10)
        routes.clearRoutes()
        compare(chart.seriesCount(), 0)
    }

    function test_tabSwitchRecreatesThePanel() {
        const routes = detailsModel.routes
        routes.clearRoutes()
        const page = createTemporaryObject(pageComponent, holder,
                                           {"connectionId": 42, "gameName": "Pocket Tactics", "gameIcon": ""})
        verify(page)
        const loader = findChild(page, "panelLoader")
        verify(String(loader.source).endsWith("PingChart.qml"))
        const chart = loader.item
        verify(chart)
        mouseClick(findChild(page, "pingChartButton"))
        compare(loader.item, chart)
        mouseClick(findChild(page, "routeDetailsButton"))
        verify(String(loader.source).endsWith("RouteDetails.qml"))
        mouseClick(findChild(page, "pingChartButton"))
        verify(String(loader.source).endsWith("PingChart.qml"))
        verify(loader.item !== chart)
    }
}
