import QtQuick
import QtQuick.Controls
import QtTest
import quorvan
import "searchfields.js" as SearchFields
import "standins/appslist.js" as AppsList

// From the games library to a run: the grid (games that can be pinged, search, categories, the
// empty states, a pick that opens the continent page or changes it in place), the continent
// page with its region list (rows, ticks kept as a set, Continue), and the ping game modal
// (progress, result, failure, cancel, the way to the results).
AnalyzerTestCase {
    id: testCase
    name: "PingGameFlow"

    WindowStandIn {
        id: main
        readonly property real height: testCase.height
    }
    QtObject {
        id: pagesLoader
        property string currentPage: "Diagnostics"
        property var navigations: []
        property int backs: 0
        function navigate(pageSource, pageName, data, popLast) {
            navigations = navigations.concat([{"pageSource": pageSource, "pageName": pageName, "data": data}])
        }
        function goBack() { backs += 1 }
    }
    // The grid's host names, when the grid stands alone.
    QtObject {
        id: libraryPopup
        property bool active: true
    }
    QtObject {
        id: continentSelection
        property int appId: 0
        property string gameName: ""
        property string gameIcon: ""
        property string category: ""
    }

    Component {
        id: gridComponent
        Item {
            width: 585
            height: 800
            GamesRepeaterComponent { anchors.fill: parent }
        }
    }
    Component {
        id: pageComponent
        ContinentSelection { width: testCase.width; height: testCase.height }
    }

    readonly property string iconPath: "qrc:/qt/qml/quorvan/content/assets/images/default_process.png"
    function game(id, name, fields) {
        const g = {"id": id, "name": name, "icon": iconPath, "category": "Game", "tags": "", "enabled": false,
                   "gamePing": true}
        for (const key in fields || {})
            g[key] = fields[key]
        return g
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        GamesPingController.reset()
        main.overlay = false
        main.resizeAspectRatio = 1
        pagesLoader.currentPage = "Diagnostics"
        pagesLoader.navigations = []
        pagesLoader.backs = 0
        libraryPopup.active = true
        continentSelection.appId = 0
        continentSelection.gameName = ""
        continentSelection.gameIcon = ""
        continentSelection.category = ""
        AppsList.games = [
            game(1, "Alpha Raid"),
            game(2, "Zeta Wars", {"enabled": true}),
            game(3, "Notes", {"gamePing": false, "category": "Browser"}),
            game(4, "Beta Strike", {"enabled": true, "tags": "shooter arena"}),
            game(5, "Web Arena", {"category": "Browser"}),
            game(6, "Tool Box", {"category": "Tool"}),
        ]
    }
    function cleanup() {
        AppsList.games = null
    }

    function gridNames(grid) {
        const view = item("gamesRepeater", grid)
        const names = []
        for (let i = 0; i < view.count; ++i) {
            view.positionViewAtIndex(i, 0)
            names.push(item("modelNameText", view.itemAtIndex(i)).text)
        }
        return names
    }
    function openGrid() {
        const grid = createTemporaryObject(gridComponent, testCase)
        verify(grid)
        waitForRendering(grid)
        return grid
    }
    function chooseCategory(grid, index) {
        mouseClick(item("filterMouseArea", grid))
        const popup = item("popupFilters", grid)
        tryVerify(() => popup.opened)
        const list = item("categoryListView", grid)
        tryVerify(() => list.itemAtIndex(index) !== null)
        mouseClick(list.itemAtIndex(index))
        verify(popup.opened, "a category leaves the menu open")
        popup.close()
        tryVerify(() => !popup.visible)
    }


    // Mirrored, the game picker's search field keeps its magnifier off the hint at the field's
    // right, and its header turns, the count's gap on the title's side.
    function test_grid_mirrored_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_grid_mirrored(data) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        try {
            const grid = openGrid()
            const field = item("textFieldSearchLibrary", grid)
            const room = SearchFields.glyphRoom(field, Theme.rightToLeft)
            verify(room >= 4, "the magnifier keeps " + room + " px off the hint")
            const count = item("titlesNumber", grid)
            compare(Theme.rightToLeft ? count.rightPadding : count.leftPadding, 16, "the count's gap on the title's side")
            compare(Theme.rightToLeft ? count.leftPadding : count.rightPadding, 0)
            // The header turns too: the cross at the far left, the count left of the title.
            const close = item("closeIconButton", grid)
            const closeX = close.mapToItem(grid, 0, 0).x, countX = count.mapToItem(grid, 0, 0).x
            verify(Theme.rightToLeft ? closeX < countX : closeX > countX, "the cross at " + closeX + ", the count at " + countX)
        } finally {
            Qt.uiLanguage = before
        }
    }

    function test_grid_lists_ping_games_enabled_first() {
        const grid = openGrid()
        compare(gridNames(grid), ["Beta Strike", "Zeta Wars", "Alpha Raid", "Tool Box", "Web Arena"])
        compare(item("titlesNumber", grid).text, "5 results")
        verify(!item("unavailableState", grid).visible)
        verify(!item("notFoundState", grid).visible)
    }

    function test_grid_search() {
        const grid = openGrid()
        const field = item("textFieldSearchLibrary", grid)
        field.text = "SHOOT"
        compare(gridNames(grid), ["Beta Strike"], "tags are searched, ignoring case")
        compare(item("titlesNumber", grid).text, "1 results")
        field.text = "x".repeat(60)
        compare(field.text, "x".repeat(50), "the field keeps 50 characters")
        field.text = "<b>Zeta</b>"
        compare(gridNames(grid), [])
        verify(!item("titlesNumber", grid).visible)
        const notFound = item("notFoundState", grid)
        verify(notFound.visible)
        compare(item("emptyTitle", notFound).text, "No results")
        compare(notFound.textNotFound,
                "We could not find \"&lt;b&gt;Zeta&lt;/b&gt;\". The game may not be available for ping measurement right now.")
        field.text = "ar"
        verify(!notFound.visible)
        compare(gridNames(grid), ["Beta Strike", "Zeta Wars", "Web Arena"])
    }

    function test_grid_categories() {
        const grid = openGrid()
        const field = item("textFieldSearchLibrary", grid)
        field.text = "a"
        chooseCategory(grid, 2)
        compare(gridNames(grid), ["Web Arena"], "Browser keeps the search")
        field.text = "Zeta"
        verify(item("notFoundState", grid).visible, "both conditions leave nothing")
        chooseCategory(grid, 0)
        compare(field.text, "", "All programs clears the search")
        compare(gridNames(grid), ["Beta Strike", "Zeta Wars", "Alpha Raid", "Tool Box", "Web Arena"])
        compare(item("titlesNumber", grid).text, "5 results")
        verify(!item("notFoundState", grid).visible)
        chooseCategory(grid, 3)
        compare(gridNames(grid), [])
        compare(item("titlesNumber", grid).text, "0 results")
        verify(!item("notFoundState", grid).visible, "no empty state for a category without a search")

        // The menu is as wide as its widest option + 70, and marks the option chosen.
        mouseClick(item("filterMouseArea", grid))
        const popup = item("popupFilters", grid)
        tryVerify(() => popup.opened)
        const list = item("categoryListView", grid)
        let widest = 0
        for (let i = 0; i < 7; ++i)
            widest = Math.max(widest, item("modelDataName", list.itemAtIndex(i)).implicitWidth)
        compare(item("popupFiltersRectangle", grid).width, widest + 70)
        verify(item("checkIcon", list.itemAtIndex(3)).visible)
        verify(!item("checkIcon", list.itemAtIndex(0)).visible)
    }

    function test_grid_unavailable() {
        AppsList.games = [game(3, "Notes", {"gamePing": false})]
        const grid = openGrid()
        verify(item("unavailableState", grid).visible)
        compare(item("emptyTitle", item("unavailableState", grid)).text, "Ping measurement unavailable")
        compare(item("unavailableState", grid).textNotFound,
                "It could be a server issue or a temporary error. Please try again later.")
        compare(item("titlesNumber", grid).text, "0 results")
        verify(!item("textFieldSearchLibrary", grid).enabled)
        mouseClick(item("filterMouseArea", grid))
        verify(!item("popupFilters", grid).visible, "the disabled button opens nothing")
    }

    function test_grid_pick_data() {
        return [
            {tag: "from the analyzer", page: "Diagnostics", name: "Zeta Wars", id: 2, category: "Game"},
            {tag: "unknown category", page: "Diagnostics", name: "Tool Box", id: 6, category: "Tool"},
            {tag: "in place", page: "ContinentSelection", name: "Web Arena", id: 5, category: "Browser"},
        ]
    }
    function test_grid_pick(data) {
        pagesLoader.currentPage = data.page
        main.overlay = true
        const grid = openGrid()
        const view = item("gamesRepeater", grid)
        const index = gridNames(grid).indexOf(data.name)
        view.positionViewAtIndex(index, 0)
        mouseClick(item("appMouseArea", view.itemAtIndex(index)))
        compare(AppController.tracked, [{"event": "pfg_selectedgame_click", "appId": data.id, "properties": undefined}])
        const picked = {"appId": data.id, "gameName": data.name, "gameIcon": iconPath, "category": data.category}
        if (data.page === "Diagnostics") {
            compare(pagesLoader.navigations, [{
                "pageSource": "../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml",
                "pageName": "ContinentSelection", "data": picked}])
        } else {
            compare(pagesLoader.navigations, [])
            compare([continentSelection.appId, continentSelection.gameName, continentSelection.gameIcon,
                     continentSelection.category], [data.id, data.name, iconPath, data.category])
        }
        verify(!libraryPopup.active)
        verify(!main.overlay)
    }

    function test_grid_close_icon() {
        main.overlay = true
        const grid = openGrid()
        mouseClick(item("closeIconButton", grid))
        verify(!libraryPopup.active)
        verify(!main.overlay)
    }

    // The continent page.
    function openPage(appId) {
        const page = createTemporaryObject(pageComponent, testCase, {"appId": appId, "gameName": "Demo <b>Arena</b>",
                                                                      "gameIcon": "image://appicon/" + appId})
        verify(page)
        waitForRendering(page)
        return page
    }
    function rows(page) {
        const list = item("regionListView", page)
        const shown = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, 0)
            const row = list.itemAtIndex(i)
            shown.push([item("regionText", row).text, item("locationText", row).text])
        }
        list.positionViewAtBeginning()
        return shown
    }
    function row(page, index) {
        const list = item("regionListView", page)
        list.positionViewAtIndex(index, 0)
        tryVerify(() => list.itemAtIndex(index) !== null)
        return list.itemAtIndex(index)
    }

    function test_continents_listed_and_started() {
        GamesPingController.continents = {10: [{"continent": "NA", "cities": ["Dallas"]},
                                               {"continent": "EU", "cities": ["Frankfurt", "Paris"]},
                                               {"continent": "AS", "cities": ["Tokyo"]}]}
        const page = openPage(10)
        compare(page.title, "Where do you want to check the ping?")
        compare(item("gameNameText", page).text, "Demo <b>Arena</b>")
        compare(item("regionsCountText", page).text, "3 available server regions")
        compare(rows(page), [["North America", "Dallas"], ["Europe", "Frankfurt, Paris"], ["Asia", "Tokyo"]])
        tryCompare(item("regionsRect", page), "height", 172)
        verify(!item("regionsEmptyState", page).visible)
        const go = item("buttonContinue", page)
        verify(!go.enabled)
        compare(item("rectangleContinue", page).color, Theme.highlight)
        compare(item("textContinue", page).opacity, 0.5)

        mouseClick(item("continentCheckbox", row(page, 1)))
        mouseClick(item("regionTextArea", row(page, 2)))
        verify(page.isAnyCheckBoxChecked)
        verify(go.enabled)
        compare(item("rectangleContinue", page).color, Theme.primary)
        mouseClick(go)
        compare(GamesPingController.calls, ["pingContinents:10:[\"EU\",\"AS\"]"])
        compare(AppController.tracked, [{"event": "pfg_continue_click", "properties": {"region_name": "EU,AS"}}])
        const modal = item("pingGameModal", page)
        tryVerify(() => modal.item && modal.item.opened)
        verify(main.overlay)
        verify(!modal.item.hasError)
        compare(modal.item.gameName, "Demo <b>Arena</b>")
    }

    function test_custom_regions() {
        GamesPingController.customRegions = {11: [{"id": 5, "name": "Alpha <i>1</i>", "continent": "EU", "cities": ["Paris"]},
                                                  {"id": 0, "name": "No id", "continent": "EU", "cities": ["Rome"]},
                                                  {"id": 7, "name": "Empty", "continent": "AS", "cities": []},
                                                  {"id": 9, "name": "12", "continent": "AS", "cities": ["Tokyo", "Osaka"]}]}
        const page = openPage(11)
        verify(page.hasCustomRegions)
        compare(rows(page), [["Alpha <i>1</i>", "Paris"], ["12", "Tokyo, Osaka"]])
        compare(item("regionText", row(page, 0)).textFormat, Text.PlainText)
        tryCompare(item("regionsRect", page), "height", 143)
        mouseClick(item("selectAllTextArea", page))
        verify(item("selectAllCheckbox", page).checked)
        mouseClick(item("buttonContinue", page))
        compare(GamesPingController.calls, ["pingCustomRegions:11:[5,9]"])
        compare(AppController.tracked[0].properties, {"region_name": "5,9"})
    }

    function test_ticks() {
        GamesPingController.continents = {10: [{"continent": "NA", "cities": ["Dallas"]},
                                               {"continent": "EU", "cities": ["Paris"]},
                                               {"continent": "AS", "cities": ["Tokyo"]}]}
        const page = openPage(10)
        const all = item("selectAllCheckbox", page)
        const list = item("regionListView", page)
        compare(list.getSelectedRegions(), [])
        mouseClick(all)
        compare(list.getSelectedRegions(), ["NA", "EU", "AS"])
        verify(page.isAnyCheckBoxChecked)
        mouseClick(item("regionTextArea", row(page, 1)))
        verify(!all.checked, "unticking a row unticks the header box")
        compare(list.getSelectedRegions(), ["NA", "AS"])
        verify(page.isAnyCheckBoxChecked)
        mouseClick(item("continentCheckbox", row(page, 0)))
        mouseClick(item("continentCheckbox", row(page, 2)))
        verify(!page.isAnyCheckBoxChecked)
        verify(!item("buttonContinue", page).enabled)
        mouseClick(item("continentCheckbox", row(page, 0)))
        mouseClick(item("continentCheckbox", row(page, 1)))
        mouseClick(item("continentCheckbox", row(page, 2)))
        verify(!all.checked, "ticking every row by hand leaves the header box")
        mouseClick(item("selectAllTextArea", page))
        verify(all.checked)
        mouseClick(item("selectAllTextArea", page))
        verify(!all.checked)
        compare(list.getSelectedRegions(), [])
        verify(!page.isAnyCheckBoxChecked)

        // Another game in place: nothing of the former ticks stays.
        GamesPingController.continents[12] = [{"continent": "OC", "cities": ["Sydney"]}]
        mouseClick(all)
        page.appId = 12
        compare(rows(page), [["Oceania", "Sydney"]])
        tryCompare(item("regionsRect", page), "height", 99)
        verify(!all.checked)
        verify(!page.isAnyCheckBoxChecked)
        compare(list.getSelectedRegions(), [])
        verify(!item("continentCheckbox", row(page, 0)).checked)
    }

    function test_many_rows_in_a_short_window() {
        const many = []
        for (let i = 1; i <= 30; ++i)
            many.push({"id": i, "name": "Region " + i, "continent": "EU", "cities": ["City " + i]})
        GamesPingController.customRegions = {13: many}
        const page = createTemporaryObject(pageComponent, testCase, {"appId": 13})
        page.height = 600
        waitForRendering(page)
        const list = item("regionListView", page)
        const card = item("regionsRect", page)
        tryVerify(() => card.height < 40 + 44 * 30, 3000, "the card stops at its maximum height")
        compare(item("regionScrollBar", page).policy, ScrollBar.AlwaysOn)
        verify(list.itemAtIndex(29) === null, "the last rows are not made yet")
        mouseClick(item("selectAllCheckbox", page))
        compare(list.getSelectedRegions().length, 30)
        list.positionViewAtEnd()
        tryVerify(() => list.itemAtIndex(29) !== null)
        verify(item("continentCheckbox", list.itemAtIndex(29)).checked, "a row made later shows its tick")
        const last = item("continentCheckbox", list.itemAtIndex(29))
        verify(list.mapToItem(page, 0, list.height).y <= page.height, "the list ends inside the page")
        mouseClick(last)
        list.positionViewAtBeginning()
        tryVerify(() => list.itemAtIndex(0) !== null)
        verify(item("continentCheckbox", list.itemAtIndex(0)).checked, "rows scrolled away keep their ticks")
        compare(list.getSelectedRegions().length, 29)
        compare(list.getSelectedRegions()[28], 29)
    }

    function test_game_without_regions() {
        const page = openPage(99)
        verify(page.isEmptyStateContinents)
        compare(item("regionsCountText", page).text, "0 available server regions")
        verify(!item("regionsRect", page).visible)
        const empty = item("regionsEmptyState", page)
        verify(empty.visible)
        compare(item("emptyTitle", empty).text, "Ping measurement unavailable")
        page.isAnyCheckBoxChecked = true
        verify(!item("buttonContinue", page).enabled)
    }

    function test_change_game_and_help() {
        GamesPingController.continents = {10: [{"continent": "EU", "cities": ["Paris"]}]}
        const page = openPage(10)
        mouseClick(item("buttonChangeGameMouseArea", page))
        const library = item("libraryPopup", page)
        tryVerify(() => library.item && library.item.opened)
        verify(main.overlay)
        compare(AppController.calls, ["track:pfg_changegame_click"])
        library.item.close()
        tryCompare(library, "active", false)
        verify(!main.overlay)

        const help = item("helpToolTipButton", page)
        compare(help.color, Theme.track)
        mouseMove(help, 4, 4)
        tryVerify(() => item("helpToolTip", page).visible)
        compare(help.color, Theme.textLight)
        compare(item("helpToolTip", page).description,
                "Select which game and server to analyze. Uncheck any you don’t need, or keep all selected to check all available servers.")
        mouseMove(page, 5, 600)
        tryVerify(() => !item("helpToolTip", page).visible)
        compare(help.color, Theme.track)
    }

    // The help icon follows the title and Continue ends the row: the row fills the frame's slot.
    // A location's name starts where its column's header starts, a Latin name in the mirrored
    // window too (at the cell's right, not its far left).
    function test_locations_under_their_header_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_locations_under_their_header(data) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        try {
            GamesPingController.continents = {10: [{"continent": "EU", "cities": ["Frankfurt"]}]}
            const page = openPage(10)
            page.LayoutMirroring.enabled = Theme.rightToLeft
            page.LayoutMirroring.childrenInherit = true
            const header = item("locationsHeader", page)
            const name = item("locationText", row(page, 0))
            const start = function(text) {
                const align = text.effectiveHorizontalAlignment
                const left = text.mapToItem(page, 0, 0).x
                    + (align === Text.AlignRight ? text.width - text.contentWidth
                       : align === Text.AlignHCenter ? (text.width - text.contentWidth) / 2 : 0)
                return Theme.rightToLeft ? left + text.contentWidth : left
            }
            verify(Math.abs(start(name) - start(header)) <= 1,
                   "\"" + name.text + "\" starts at " + start(name) + ", its header at " + start(header))
        } finally {
            Qt.uiLanguage = before
        }
    }

    function test_header_beside_title() {
        GamesPingController.continents = {10: [{"continent": "EU", "cities": ["Paris"]}]}
        const page = openPage(10)
        const title = item("pageTitle", page)
        const help = item("helpToolTipButton", page)
        const helpX = help.mapToItem(title, 0, 0).x - title.width
        verify(helpX > 0 && helpX < 40, "the help icon stands " + helpX + " px after the title")
        const button = item("buttonContinue", page)
        const head = item("pageHeaderButtons", page)
        fuzzyCompare(button.mapToItem(head, button.width, 0).x, head.width, 1)
    }

    // The modal.
    function startRun(accepted) {
        GamesPingController.continents = {10: [{"continent": "EU", "cities": ["Paris"]}]}
        GamesPingController.startAccepted = accepted
        const page = openPage(10)
        mouseClick(item("continentCheckbox", row(page, 0)))
        mouseClick(item("buttonContinue", page))
        const loader = item("pingGameModal", page)
        tryVerify(() => loader.item && loader.item.opened)
        return {"page": page, "loader": loader, "modal": loader.item}
    }
    function modalTexts(modal) {
        return [item("labelSubText", modal.contentItem).text, item("labelDescription", modal.contentItem).text,
                item("cancelButtonText", modal.footer).text]
    }

    function test_modal_run_to_results() {
        const run = startRun(true)
        const modal = run.modal
        const view = item("viewResultsButton", modal.footer)
        compare(modalTexts(modal), ["Searching ping for selected game regions", "This will only take a few seconds...", "Cancel"])
        verify(item("gameImage", modal.contentItem).visible)
        verify(!item("emojiPing", modal.contentItem).visible)
        verify(view.visible && !view.enabled)
        verify(!item("retryButton", modal.footer).visible)
        GamesPingController.progressChanged(40)
        compare(modal.progress, 0.4)
        tryCompare(item("progressFill", modal.header), "width", item("progressBar", modal.header).width * 0.4)
        GamesPingController.progressChanged(100)
        compare(modalTexts(modal), ["Region ping test completed", "View region ping results.", "Cancel"])
        compare(item("emojiPing", modal.contentItem).text, "\uf58c")
        verify(!view.enabled, "the result is not there yet")
        compare(item("viewResultsBackground", modal.footer).color, Theme.highlight)
        compare(item("viewResultsButtonText", modal.footer).opacity, 0.4)

        // Escape leaves it open.
        keyClick(Qt.Key_Escape)
        verify(modal.opened)

        const servers = [{"dcId": 1, "country": "DE", "region": "", "city": "Frankfurt", "minPing": 10, "maxPing": 12,
                          "avgPing": 11, "alias": "fra"}]
        GamesPingController.finished({"appId": 10, "appName": "Demo Arena", "isp": "Loopback Telecom",
                                      "timestamp": 1705000000, "duration": 1500, "servers": servers})
        verify(view.enabled)
        mouseClick(view)
        compare(pagesLoader.navigations, [{
            "pageSource": "../content/views/ConnectionDiagnostics/Diagnostics.qml", "pageName": "Diagnostics",
            "data": {"isPingMonitoringEmpty": false, "pingServers": servers, "gameName": "Demo <b>Arena</b>",
                     "gameIcon": "image://appicon/10", "timestamp": 1705000000, "appName": "Demo Arena",
                     "isp": "Loopback Telecom", "appId": 10}}])
        verify(!main.overlay)
        tryCompare(run.loader, "active", false)
    }

    function test_modal_cancel() {
        const run = startRun(true)
        GamesPingController.progressChanged(20)
        mouseClick(item("cancelButton", run.modal.footer))
        compare(GamesPingController.calls.slice(1), ["cancel"])
        tryCompare(run.loader, "active", false)
        verify(!main.overlay)
        compare(pagesLoader.navigations, [])
    }

    function test_modal_refused_start() {
        const run = startRun(false)
        const modal = run.modal
        verify(modal.hasError)
        compare(modalTexts(modal), ["Region ping test failed", "It could be a network issue or a temporary error.", "Close"])
        compare(item("emojiPing", modal.contentItem).text, "\ue36a")
        verify(item("emojiPing", modal.contentItem).visible)
        verify(!item("gameImage", modal.contentItem).visible)
        verify(!item("viewResultsButton", modal.footer).visible)
        verify(item("retryButton", modal.footer).visible)
        compare(item("progressFill", modal.header).color, Theme.textDim)
        GamesPingController.progressChanged(60)
        compare(modal.progress, 0, "progress after a refusal is ignored")

        mouseClick(item("retryButton", modal.footer))
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0].pageName, "ContinentSelection")
        tryCompare(run.loader, "active", false)
        verify(!main.overlay)
        compare(item("regionListView", run.page).getSelectedRegions(), ["EU"], "the page keeps its ticks")
    }
}
