import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import quorvan

// The Connections page against stand-ins: which of its three views exists, the state views'
// heights and texts, the stack form, the bar on this page, and the tree of open connections
// over a tree model shaped as the application's.
PageTestCase {
    id: testCase
    name: "Connections"

    // The page's model: a tree of the test's own in place of the start-up's.
    property QtObject connectionsModel: testHost.makeConnectionsModel(testCase)

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
        property int tutorials: 0
        function startTutorial() { tutorials += 1 }
        function isAppActive(name) { return false }
    }
    QtObject {
        id: pagesLoader
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations = navigations.concat([{"source": pageSource, "name": pageName, "data": data,
                                               "popLast": popLast}])
        }
        function goBack() {}
    }
    DisconnectionWarningStandIn { id: modalDisconnectionWarningDialog }

    Item {
        id: holder
        width: 1300
        height: 800
    }
    Component {
        id: pageComponent
        ConnectionPage { anchors.fill: parent }
    }
    Component {
        id: stackComponent
        Connection { width: 1250; height: 500 }
    }
    Component {
        id: treeComponent
        ConnectionsClosed { width: 1300 }
    }

    function game(id, fields) {
        return Object.assign({"id": id, "name": "Game " + id, "category": "Game", "icon": "image://appicon/" + id,
                              "routeSelection": "auto", "enabled": true}, fields || {})
    }
    function games(n) {
        const list = []
        for (let i = 1; i <= n; ++i)
            list.push(game(i))
        return list
    }
    function connection(id, fields) {
        return Object.assign({"cells": ["Pocket Tactics", "Frankfurt 3", "Germany\n127.0.0.1:27015", "UDP",
                                        [1536, 512], [0, 0], "37", "", ""],
                              "id": id, "gameName": "Pocket Tactics", "appIcon": "image://appicon/7",
                              "countryCode": "", "usesMultiInternet": false}, fields || {})
    }
    function liveGame(others) {
        const children = []
        for (let i = 0; i < others; ++i)
            children.push(connection(11 + i))
        return connection(10, {"children": children})
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        LoginController.reset()
        RecentAppsController.reset()
        connectionsModel.setGames([])
        main.tutorials = 0
        main.isTutorialRunning = false
        testCase.resizeAspectRatio = 1
        pagesLoader.navigations = []
    }

    function makePage() {
        const page = createTemporaryObject(pageComponent, holder)
        verify(page)
        waitForRendering(page)
        return page
    }
    function shownViews(page) {
        return ["connectionsEmptyState", "connectionsWaitingConnection", "connectionsClosed"]
            .filter(name => findChild(page, name).item !== null)
    }

    function test_viewChoice_data() {
        return [
            {tag: "nothing enabled, empty", enabled: false, dev: false, live: false, view: "connectionsEmptyState"},
            {tag: "nothing enabled, live", enabled: false, dev: false, live: true, view: "connectionsEmptyState"},
            {tag: "dev, empty", enabled: false, dev: true, live: false, view: "connectionsWaitingConnection"},
            {tag: "dev, live", enabled: false, dev: true, live: true, view: "connectionsClosed"},
            {tag: "enabled, empty", enabled: true, dev: false, live: false, view: "connectionsWaitingConnection"},
            {tag: "enabled, live", enabled: true, dev: false, live: true, view: "connectionsClosed"},
            {tag: "enabled dev, live", enabled: true, dev: true, live: true, view: "connectionsClosed"},
        ]
    }
    function test_viewChoice(data) {
        AppController.hasEnabledApps = data.enabled
        LoginController.devMode = data.dev
        connectionsModel.setGames(data.live ? [liveGame(0)] : [])
        const page = makePage()
        compare(shownViews(page), [data.view])
        compare(findChild(page, "step1").isHomePage, false)
    }

    function test_transitions() {
        const page = makePage()
        compare(shownViews(page), ["connectionsEmptyState"])
        AppController.hasEnabledApps = true
        compare(shownViews(page), ["connectionsWaitingConnection"])
        connectionsModel.setGames([liveGame(1)])
        compare(shownViews(page), ["connectionsClosed"])
        connectionsModel.setGames([])
        compare(shownViews(page), ["connectionsWaitingConnection"])
        connectionsModel.setGames([liveGame(0)])
        AppController.hasEnabledApps = false
        compare(shownViews(page), ["connectionsEmptyState"])
    }

    function test_stateHeight_data() {
        return [{tag: "none", n: 0, height: 487}, {tag: "one", n: 1, height: 477}, {tag: "three", n: 3, height: 477},
                {tag: "four", n: 4, height: 363}, {tag: "nine", n: 9, height: 363}]
    }
    function test_stateHeight(data) {
        const page = makePage()
        RecentAppsController.recentApps = games(data.n)
        const loader = findChild(page, "connectionsEmptyState")
        compare(loader.Layout.preferredHeight, data.height)
        tryCompare(loader, "height", data.height)
        AppController.hasEnabledApps = true
        compare(findChild(page, "connectionsWaitingConnection").Layout.preferredHeight, data.height)
    }

    function test_stateTexts_data() {
        return [{tag: "empty", enabled: false, view: "connectionsEmptyState", glyph: "\uf8dd"},
                {tag: "waiting", enabled: true, view: "connectionsWaitingConnection", glyph: "\ue099"}]
    }
    function test_stateTexts(data) {
        AppController.hasEnabledApps = data.enabled
        const page = makePage()
        const state = findChild(findChild(page, data.view).item, "emptyState")
        compare(state.iconSource, data.glyph)
        compare(state.noResultText, "No active connections")
        compare(state.textNotFound, "Optimize for better performance. Data will appear.")
        compare(state.auxTextNotFound, "Need guidance? <a href=\"#\"> Tutorial </a>")
        state.linkActivatedAction()
        state.linkActivatedAction()
        compare(main.tutorials, 2)
    }

    function test_scrollsOnlyWhenTheContentOverflows() {
        AppController.hasEnabledApps = true
        holder.height = 2000
        const page = makePage()
        compare(page.scrollEnabled, false)
        holder.height = 500
        tryCompare(page, "scrollEnabled", true)
        holder.height = 800
    }

    // A page whose content only reaches into the room kept under its end fits: no scrolling, no
    // scroll bar; a page that would cut its content scrolls.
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

    function test_barOnThisPage() {
        const page = makePage()
        const bar = findChild(page, "step1")
        verify(!findChild(bar, "connectionBarHeader").visible)
        verify(findChild(bar, "optimizeButton").visible)
        verify(!findChild(bar, "recentAppsFlow").visible)
        RecentAppsController.recentApps = games(2)
        verify(!findChild(bar, "optimizeButton").visible)
        const add = findChild(bar, "addTile")
        tryVerify(() => add.visible && add.width === 301 && add.height === 90)
        mouseMove(add, 150, 45)
        tryVerify(() => findChild(add, "addRow").visible && !findChild(add, "addCircle").visible)
        mouseClick(add)
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0].name, "GamesLibrary")
    }

    function test_stack_data() {
        return [
            {tag: "empty state", enabled: false, dev: false, live: true, index: 0, loads: 0},
            {tag: "waiting", enabled: true, dev: false, live: false, index: 1, loads: 0},
            {tag: "tree", enabled: true, dev: false, live: true, index: 2, loads: 0},
            {tag: "dev, empty", enabled: false, dev: true, live: false, index: 1, loads: 1},
            {tag: "dev, live", enabled: false, dev: true, live: true, index: 2, loads: 1},
        ]
    }
    function test_stack(data) {
        AppController.hasEnabledApps = data.enabled
        LoginController.devMode = data.dev
        connectionsModel.setGames(data.live ? [liveGame(0)] : [])
        const before = connectionsModel.mockedDataLoads()
        const stack = createTemporaryObject(stackComponent, testCase)
        verify(stack)
        compare(stack.currentIndex, data.index)
        compare(stack.children.length, 3)
        compare(connectionsModel.mockedDataLoads() - before, data.loads)
    }

    // The tree's cell at (column, row) once laid out.
    function cell(tree, column, row) {
        const view = findChild(tree, "treeView")
        let item = null
        tryVerify(() => (item = view.itemAtCell(Qt.point(column, row))) !== null, 3000,
                  "cell " + column + "," + row)
        return item
    }
    function label(tree, column, row) {
        const text = findChild(cell(tree, column, row), "labelTreeView")
        return text ? text.text : null
    }
    function makeTree(gamesList) {
        connectionsModel.setGames(gamesList)
        const tree = createTemporaryObject(treeComponent, testCase)
        verify(tree)
        waitForRendering(tree)
        return tree
    }

    function test_singleConnection() {
        const tree = makeTree([liveGame(0)])
        const view = findChild(tree, "treeView")
        compare(view.rows, 1)
        compare(tree.height, findChild(tree, "horizontalHeader").height + 13 + 78 + 50)
        const first = cell(tree, 0, 0)
        compare(findChild(first, "connectionsCount").item, null)
        compare(findChild(cell(tree, 8, 0), "chevron"), null)
        compare(findChild(first, "labelSlot").Layout.leftMargin, 12)
        mouseClick(cell(tree, 3, 0))
        compare(pagesLoader.navigations.length, 1)
        const nav = pagesLoader.navigations[0]
        compare(nav.source, "views/ConnectionPage/Connections/ConnectionsDetails/ConnectionDetails.qml")
        compare(nav.name, "ConnectionDetails")
        compare(nav.data, {"connectionId": 10, "gameName": "Pocket Tactics", "gameIcon": "image://appicon/7"})
        compare(nav.popLast, undefined)
    }

    function test_labels_data() {
        return [
            {tag: "game", column: 0, value: "Pocket Tactics", text: "Pocket Tactics"},
            {tag: "server", column: 1, value: "Frankfurt 3", text: "Frankfurt 3"},
            {tag: "no server", column: 1, value: "", text: ""},
            {tag: "game server", column: 2, value: "Unknown\n127.0.0.1:27015", text: "Unknown\n127.0.0.1:27015"},
            {tag: "sent", column: 4, value: [1536, 512], text: "1.5 KB\n512 B/s"},
            {tag: "nothing received", column: 5, value: [0, 0], text: "0 B\n0 B/s"},
            {tag: "ping", column: 6, value: "37", text: "37 ms"},
            {tag: "zero ping", column: 6, value: "0", text: "0 ms"},
            {tag: "no ping", column: 6, value: "?", text: "?"},
            {tag: "markup", column: 0, value: "<b>R&D</b>", text: "<b>R&D</b>"},
        ]
    }
    function test_labels(data) {
        const tree = makeTree([connection(10)])
        connectionsModel.setCell(0, -1, data.column, data.value)
        tryCompare(findChild(cell(tree, data.column, 0), "labelTreeView"), "text", data.text)
        compare(findChild(cell(tree, data.column, 0), "labelTreeView").textFormat, Text.PlainText)
    }

    function test_undefinedCellShowsNothing() {
        const tree = makeTree([connection(10, {"cells": [undefined, undefined, undefined, undefined,
                                                         undefined, undefined, undefined]})])
        for (let column = 0; column < 7; ++column)
            compare(findChild(cell(tree, column, 0), "labelTreeView"), null)
        compare(tree.iconTableProvider(1, undefined), "")
        compare(tree.iconTableProvider(4, undefined), "")
    }

    function test_iconTableProvider_data() {
        const icons = "qrc:/qt/qml/quorvan/content/assets/images/icons/"
        return [
            {tag: "flag", column: 1, display: "DE", multi: false, result: "qrc:/qt/qml/quorvan/content/assets/images/flags/DE.png"},
            {tag: "server", column: 2, display: "x", multi: false, result: "\uf233"},
            {tag: "protocol", column: 3, display: "x", multi: false, result: "\uf6ff"},
            {tag: "up", column: 4, display: "", multi: false, result: icons + "arrow-up.svg"},
            {tag: "up, multi", column: 4, display: "", multi: true, result: icons + "solid-globe-circle-arrow-up.svg"},
            {tag: "down", column: 5, display: "", multi: false, result: icons + "arrow-down.svg"},
            {tag: "down, multi", column: 5, display: "", multi: true, result: icons + "solid-globe-circle-arrow-down.svg"},
            {tag: "ping", column: 6, display: "1", multi: false, result: "\uf201"},
            {tag: "other", column: 0, display: "x", multi: false, result: ""},
        ]
    }
    function test_iconTableProvider(data) {
        const tree = makeTree([])
        compare(tree.iconTableProvider(data.column, data.display, data.multi), data.result)
        if (data.result.endsWith(".svg"))
            verify(testHost.resourceExists(data.result), data.result)
    }

    function test_gameWithThreeConnections() {
        const tree = makeTree([liveGame(2)])
        const view = findChild(tree, "treeView")
        compare(view.rows, 1)
        const badge = findChild(cell(tree, 0, 0), "connectionsCount")
        compare(badge.Layout.preferredWidth, 22)
        compare(findChild(badge.item, "connectionsCountText").text, "2")
        compare(findChild(cell(tree, 0, 0), "labelSlot").Layout.leftMargin, 0)
        const chevron = findChild(cell(tree, 8, 0), "chevron")
        verify(chevron.visible)
        compare(chevron.rotation, 0)
        // A click on the row toggles it.
        mouseClick(cell(tree, 2, 0))
        tryCompare(view, "rows", 3)
        tryVerify(() => {
            const turned = findChild(view.itemAtCell(Qt.point(8, 0)), "chevron")
            return turned !== null && turned.rotation === 180
        }, 3000, "chevron turned on the expanded row")
        compare(pagesLoader.navigations.length, 0)
        const child = cell(tree, 0, 1)
        compare(findChild(child, "cellBackground").color, Theme.panel)
        compare(findChild(child, "labelTreeView").color, Theme.textDim)
        compare(findChild(child, "iconSlot").item, null)
        compare(findChild(child, "connectionsCount").item, null)
        compare(findChild(cell(tree, 1, 1), "flagSlot").item, null)
        compare(tree.height, findChild(tree, "horizontalHeader").height + 13 + 3 * 78 + 50)
        // A click on the eye of the expanded game row opens its connection and keeps it open.
        const eye = findChild(cell(tree, 7, 0), "detailsButtonConnections")
        mouseMove(eye, eye.width / 2, eye.height / 2)
        tryVerify(() => cell(tree, 7, 0).details)
        mouseClick(eye, eye.width / 2, eye.height / 2)
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0].data.connectionId, 10)
        compare(view.rows, 3)
        // A click on a child row opens that connection.
        mouseClick(cell(tree, 3, 2))
        compare(pagesLoader.navigations.length, 2)
        compare(pagesLoader.navigations[1].data.connectionId, 12)
        // The chevron's click reaches its cell, which collapses the row.
        const chevronNow = findChild(cell(tree, 8, 0), "chevron")
        mouseClick(chevronNow, chevronNow.width / 2, chevronNow.height / 2)
        tryCompare(view, "rows", 1)
    }

    function test_badgeWidth_data() {
        return [{tag: "99", others: 99, width: 22}, {tag: "100", others: 100, width: 26}]
    }
    function test_badgeWidth(data) {
        const tree = makeTree([liveGame(data.others)])
        compare(findChild(cell(tree, 0, 0), "connectionsCount").Layout.preferredWidth, data.width)
    }

    function test_hoverHighlightsTheRow() {
        const tree = makeTree([connection(10), connection(20)])
        const view = findChild(tree, "treeView")
        mouseMove(cell(tree, 2, 0), 10, 10)
        tryCompare(view, "hoveredRow", 0)
        compare(findChild(cell(tree, 5, 0), "cellBackground").color, Theme.border)
        mouseMove(cell(tree, 4, 1), 10, 10)
        tryCompare(view, "hoveredRow", 1)
        compare(findChild(cell(tree, 5, 0), "cellBackground").color, Theme.bar)
        mouseMove(testCase, 5, testCase.height - 5)
        tryCompare(view, "hoveredRow", -1)
    }

    function test_scale_data() {
        return [{tag: "full", ratio: 1, widths: [211, 211, 211, 120, 140, 140, 120, 68, 24], glyphs: true},
                {tag: "compact", ratio: 0.75, widths: [149, 149, 149, 78, 108, 108, 73, 69, 24], glyphs: false}]
    }
    function test_scale(data) {
        testCase.resizeAspectRatio = data.ratio
        const tree = makeTree([connection(10)])
        for (let column = 0; column < 9; ++column)
            tryCompare(cell(tree, column, 0), "width", data.widths[column])
        compare(findChild(cell(tree, 2, 0), "glyphSlot").item !== null, data.glyphs)
        compare(findChild(cell(tree, 6, 0), "glyphSlot").item !== null, data.glyphs)
        compare(findChild(cell(tree, 1, 0), "flagSlot").item !== null, data.glyphs)
        verify(findChild(cell(tree, 0, 0), "iconSlot").item !== null)
        verify(findChild(cell(tree, 4, 0), "iconSlot").item !== null)
    }

    // A title that wraps in its column makes the header row as tall as its lines.
    function test_headerTakesItsWrappedTitles() {
        testCase.resizeAspectRatio = 0.75
        verify(languageSwitch.use("ar_SA"))
        try {
            const tree = makeTree([connection(10)])
            const header = findChild(tree, "horizontalHeader")
            let ping = null
            tryVerify(() => (ping = header.itemAtCell(Qt.point(6, 0))) !== null)
            tryVerify(() => ping.lineCount > 1, 3000, "the Ping title wraps in 73 px")
            let tallest = 0
            for (let column = 0; column < 9; ++column)
                tallest = Math.max(tallest, header.itemAtCell(Qt.point(column, 0)).contentHeight)
            tryVerify(() => header.height >= tallest, 3000, "header " + header.height + ", tallest title " + tallest)
            verify(ping.mapToItem(header, 0, ping.contentHeight).y <= header.height, "its last line inside the row")
        } finally {
            languageSwitch.reset()
        }
    }

    function test_closingConnectionsFollowTheModel() {
        const tree = makeTree([liveGame(2)])
        const view = findChild(tree, "treeView")
        connectionsModel.setGames([liveGame(1)])
        tryVerify(() => {
            const badge = findChild(view.itemAtCell(Qt.point(0, 0)), "connectionsCount")
            return badge && badge.item && findChild(badge.item, "connectionsCountText").text === "1"
        }, 3000, "badge of one other connection")
        connectionsModel.setGames([])
        tryCompare(view, "rows", 0)
    }

    // A thousand connections on the page: cells for what the page shows and a few rows more,
    // wherever it is scrolled, and the last connection at the end of the page.
    function test_thousandConnectionsMakeAScreenfulOfCells() {
        AppController.hasEnabledApps = true
        const list = []
        for (let g = 0; g < 10; ++g) {
            const children = []
            for (let i = 1; i < 100; ++i)
                children.push(connection(g * 100 + i, {"cells": ["Pocket Tactics", "Frankfurt 3",
                                                                 "Germany\n127.0.0.1:" + (g * 100 + i), "UDP",
                                                                 [1536, 512], [0, 0], "37", "", ""]}))
            list.push(connection(g * 100, {"children": children}))
        }
        connectionsModel.setGames(list)
        const page = makePage()
        const view = findChild(page, "treeView")
        for (let row = 9; row >= 0; --row)
            view.expand(row)
        tryCompare(view, "rows", 1000)
        const flickable = findChild(page, "pageFlickable")
        // The rows that have cells: the page's 800 px show about ten, two more wait either side.
        const made = () => {
            const rows = []
            for (let row = 0; row < view.rows; ++row)
                if (view.itemAtCell(Qt.point(0, row)) !== null)
                    rows.push(row)
            return rows
        }
        tryVerify(() => made().length > 0)
        waitForRendering(page)
        verify(made().length <= 16, "rows with cells: " + made())
        compare(made()[0], 0)
        compare(findChild(page, "treeArea").height, 1000 * 78)

        // The wheel over the tree scrolls the page, and the cells follow it.
        const first = cell(page, 3, 0)
        mouseWheel(first, first.width / 2, first.height / 2, 0, -5 * 120)
        tryVerify(() => flickable.contentY > 78, 3000, "the page scrolled to " + flickable.contentY)
        tryCompare(flickable, "moving", false)
        const treeTop = findChild(page, "treeArea").mapToItem(flickable.contentItem, 0, 0).y
        const lastShown = Math.floor((flickable.contentY + flickable.height - treeTop) / 78)
        tryVerify(() => made().indexOf(lastShown) >= 0, 3000, "row " + lastShown + " among " + made())

        flickable.contentY = flickable.contentHeight - flickable.height
        const last = cell(page, 2, 999)
        tryCompare(findChild(last, "labelTreeView"), "text", "Germany\n127.0.0.1:999")
        waitForRendering(page)
        verify(made().length <= 16, "rows with cells: " + made())
        compare(view.itemAtCell(Qt.point(0, 0)), null)
        // The last row shows inside the page, above its bottom allowance, and takes its clicks.
        const bottom = last.mapToItem(flickable, 0, last.height).y
        verify(bottom > 0 && bottom <= flickable.height, "last row's bottom at " + bottom)
        mouseClick(last)
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0].data.connectionId, 999)

        flickable.contentY = 0
        tryCompare(findChild(cell(page, 0, 0), "labelTreeView"), "text", "Pocket Tactics")
        compare(view.itemAtCell(Qt.point(0, 999)), null)
    }
}
