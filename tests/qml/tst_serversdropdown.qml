import QtQuick
import QtTest
import QtQuick.Controls
import quorvan
import "descendants.js" as Descendants

// The servers drop-down as the region selection places it: what each kind lists, what a click
// writes and emits, and the search.
WindowTestCase {
    id: testCase
    name: "ServersDropdown"

    // Shown: the lists and layouts lay out only in a window on the screen.
    mainComponent: Component {
        Main {}
    }
    ListModel { id: servers }
    ListModel { id: noServers }
    SignalSpy { id: picks; signalName: "serverSelectionChanged" }

    readonly property var parisAndTokyo: [
        {"id": 11, "name": "Paris", "continent": "EU"},
        {"id": 12, "name": "Frankfurt", "continent": "EU"},
        {"id": 21, "name": "Tokyo", "continent": "AS"}
    ]

    function init() {
        failOnWarning(/.*/)
        resetWindowStandIns()
        // Codes that name no flag picture: the flags are not what these tests look at.
        servers.clear()
        servers.append({"display": "Frankfurt 1", "id": 3, "countryCode": "", "ping": "36", "isUpdatePingButton": false})
        servers.append({"display": "Paris 2", "id": 4, "countryCode": "fr", "ping": "-", "isUpdatePingButton": true})
        servers.append({"display": "Oslo", "id": 5, "countryCode": "", "ping": "-", "isUpdatePingButton": false})
        GamePageController.fsSelectionController.servers = servers
        GamePageController.fsSelectionController.continents = [{"regionCode": "EU"}, {"regionCode": "AS"}]
        picks.clear()
    }

    // The region selection of game 7 and its drop-down of the kind `name`.
    function open(name, values) {
        // What the offscreen platform says of every window it shows.
        ignoreWarning("This plugin does not support propagateSizeHints()")
        const m = makeWindow()
        for (const key in values || {})
            GamePageController[key] = values[key]
        const page = openOverHome(m.pages, "views/GamePage/RegionSelection", "RegionSelection",
                                  {"appId": 7, "gameName": "Demo Arena"})
        // Only the list of the selected way is shown.
        page.setTabSelected({"serversDropdownAuto": "automatic", "serversDropdown": "manual",
                                   "serversDropdownCommunity": "community"}[name], true)
        const dropdown = findChild(page, name)
        verify(dropdown, name)
        picks.target = dropdown
        waitForRendering(dropdown)
        GamePageController.startRecording()
        return {window: m.window, pages: m.pages, dropdown: dropdown, stack: findChild(dropdown, "stack")}
    }

    function rows(item, name) {
        layOut(item)
        return Descendants.shown(item, name)
    }
    // The rows shown once the list has laid them out.
    function tryList(read, expected, message) {
        tryVerify(() => JSON.stringify(read()) === JSON.stringify(expected), 5000,
                  (message || "") + " " + JSON.stringify(read()) + " instead of " + JSON.stringify(expected))
    }
    // The window is not shown, so the lists lay out their rows when asked.
    function layOut(item) {
        for (const name of ["continentsListView", "serversListView", "availableFsRegionsContinentsListView"]) {
            const list = findChild(item, name)
            if (list)
                list.forceLayout()
        }
    }
    function listed(m) {
        layOut(m.dropdown)
        return rows(findChild(m.dropdown, "continentsListView"), "labelContinent").map(label => label.text)
    }
    function clickRow(m, index) {
        const list = findChild(m.dropdown, "continentsListView")
        let row = []
        tryVerify(() => (row = rows(list, "mouseareaContinent")).length > index, 5000, "row " + index)
        row[index].clicked(null)
    }
    function search(m, text) {
        findChild(m.dropdown, "textFieldSearchRoutes").text = text
    }
    function emitted() {
        const all = []
        for (let i = 0; i < picks.count; ++i)
            all.push([picks.signalArguments[i][0], picks.signalArguments[i][1], picks.signalArguments[i][2]])
        return all
    }

    function test_continentClick_data() {
        return [
            {tag: "auto region, ungrouped", name: "serversDropdownAuto",
             values: {availableFsRegions: parisAndTokyo, regionSelectionAvailable: true},
             row: 0, picks: [["Paris", 11, false]], continent: "EU", page: 2, regions: ["Paris", "Frankfurt"]},
            {tag: "auto region, grouped", name: "serversDropdownAuto",
             values: {availableFsRegions: parisAndTokyo, groupRegionsByContinent: true, regionSelectionAvailable: true},
             row: 0, picks: [], continent: "EU", page: 2, regions: ["Paris", "Frankfurt"]},
            {tag: "auto continent, once", name: "serversDropdownAuto", values: {continentSelectionAvailable: true},
             row: 0, picks: [["", "AS", false]], continent: "AS", page: 2, regions: [""]},
            {tag: "manual", name: "serversDropdown", values: {}, row: 0, picks: [], continent: "EU", page: 1},
        ]
    }
    function test_continentClick(data) {
        const m = open(data.name, data.values)
        clickRow(m, data.row)
        compare(JSON.stringify(emitted()), JSON.stringify(data.picks))
        compare(GamePageController.fsSelectionController.selectedContinent, data.continent)
        compare(m.stack.currentIndex, data.page)
        if (data.regions)
            compare(JSON.stringify(m.dropdown.modelFilterRegions.map(r => r.name)), JSON.stringify(data.regions))
    }

    function test_communityRows() {
        const m = open("serversDropdownCommunity", {communityServers: [
            {"id": 9, "name": "Slow", "continent": "EU", "providerImage": "http://127.0.0.1/x.png", "ping": 80},
            {"id": 8, "name": "<b>Fast</b>", "continent": "EU", "providerImage": "", "ping": 0}]})
        tryList(() => listed(m), ["<b>Fast</b>", "Slow"], "by ascending ping as the rows read it, 0 first, as text")
        tryList(() => rows(m.dropdown, "communityPing").map(label => label.text), ["0 ms", "80 ms"])
        clickRow(m, 1)
        compare(emitted(), [["Slow", 9, false]])
        compare(GamePageController.calls, ["communityServerId=9", "autoFsContinent=9"])
    }

    function test_serverRows() {
        const m = open("serversDropdown", {})
        clickRow(m, 0)
        compare(m.stack.currentIndex, 1)
        const list = findChild(m.dropdown, "serversListView")
        tryCompare(list, "count", 3)
        tryList(() => rows(list, "labelPing").map(label => label.text), ["36 ms", "Update ping", "-"])
        const areas = rows(list, "mouseAreaServers")
        areas[1].clicked(null)
        compare(emitted(), [["Paris 2", 4, true]], "a server without a ping keeps the page")
        compare(m.dropdown.currentCountryCode, "fr")
        compare(findChild(m.dropdown, "captionLabel").text, "Europe")
        findChild(m.dropdown, "headerMouseArea").clicked(null)
        compare(m.stack.currentIndex, 0)
        compare(GamePageController.fsSelectionController.selectedContinent, "")
    }

    function test_captions_data() {
        return [
            {tag: "custom regions", name: "serversDropdownAuto", values: {availableFsRegions: parisAndTokyo, regionSelectionAvailable: true},
             text: "CUSTOM REGIONS"},
            {tag: "regions", name: "serversDropdownAuto", values: {}, text: "REGIONS"},
            {tag: "servers", name: "serversDropdown", values: {}, text: "SERVERS"},
        ]
    }
    function test_captions(data) {
        const m = open(data.name, data.values)
        compare(findChild(m.dropdown, "captionLabel").text, data.text)
        compare(findChild(m.dropdown, "textFieldSearchRoutes").placeholderText,
                data.name === "serversDropdownAuto" ? "Search for a region" : "Search for a server")
    }

    function test_automaticSearch_data() {
        return [
            {tag: "eur", text: "eur", listed: ["Paris", "Frankfurt"], empty: false},
            {tag: "EUR", text: "EUR", listed: ["Paris", "Frankfurt"], empty: false},
            {tag: "leading blank", text: " eur", listed: [], empty: true},
            {tag: "a city's own name", text: "tokyo", listed: [], empty: true},
        ]
    }
    function test_automaticSearch(data) {
        const m = open("serversDropdownAuto", {availableFsRegions: parisAndTokyo, regionSelectionAvailable: true})
        search(m, data.text)
        verify(m.dropdown.isSearchingMode)
        compare(listed(m), data.listed)
        compare(findChild(m.dropdown, "searchEmptyState").visible, data.empty)
        compare(findChild(m.dropdown, "resultsLabel").visible, true)
        search(m, "")
        verify(!m.dropdown.isSearchingMode)
        tryList(() => listed(m), ["Paris", "Frankfurt", "Tokyo"])
    }

    function test_searchKeepsFiftyCharactersAndShowsTheTextAsText() {
        const m = open("serversDropdownAuto", {})
        const field = findChild(m.dropdown, "textFieldSearchRoutes")
        search(m, "<b>x</b>" + "y".repeat(60))
        compare(field.text.length, 50)
        compare(field.text, ("<b>x</b>" + "y".repeat(60)).substring(0, 50))
        const message = findChild(findChild(m.dropdown, "searchEmptyState"), "emptySentence").text
        verify(message.indexOf("&lt;b&gt;x&lt;/b&gt;") > 0, message)
    }

    // The magnifier keeps the same room before the placeholder in the mirrored window as in the
    // unmirrored one, instead of keeping to its box's left over the placeholder's first letters.
    // Mirrored, a server's Latin name stands beside its flag at the row's right, and its ping,
    // in the Arabic unit's longer words, is drawn whole inside the list, as far from its edge as
    // the English one.
    function test_mirroredServerRows() {
        const before = Qt.uiLanguage
        verify(languageSwitch.use("ar_SA"))
        Qt.uiLanguage = "ar_SA"
        try {
            const m = open("serversDropdown", {})
            clickRow(m, 0)
            const list = findChild(m.dropdown, "serversListView")
            tryCompare(list, "count", 3)
            let names = []
            tryVerify(() => (names = rows(list, "labelServers")).length === 3)
            const pings = rows(list, "labelPing")
            for (let i = 0; i < 3; ++i) {
                const name = names[i], ping = pings[i]
                const nameRight = name.mapToItem(list, name.width, 0).x
                const inkRight = name.effectiveHorizontalAlignment === Text.AlignRight ? nameRight
                                                                                        : nameRight - name.width + name.contentWidth
                verify(nameRight - inkRight < 1, name.text + " ends " + (nameRight - inkRight) + " px short of its flag's side")
                const pingLeft = ping.mapToItem(list, 0, 0).x
                const pingInk = ping.effectiveHorizontalAlignment === Text.AlignRight ? pingLeft + ping.width - ping.contentWidth
                                                                                       : pingLeft
                verify(pingInk > -1 && ping.contentWidth < ping.width + 1,
                       ping.text + " drawn from " + pingInk + ", " + ping.contentWidth + " wide in " + ping.width)
            }
            compare(pings[0].text, "36 مللي ثانية")
            const pingEnd = pings[0].mapToItem(list, 0, 0).x
            verify(pingEnd >= 25, "the ping ends " + pingEnd + " px from the list's edge, where English keeps 26")
            const buttonEnd = pings[1].mapToItem(list, 0, 0).x
            verify(buttonEnd >= 14, "\"" + pings[1].text + "\" ends " + buttonEnd + " px from the list's edge, where English keeps 15")
        } finally {
            Qt.uiLanguage = before
            languageSwitch.reset()
        }
    }

    function test_searchGlyphRoom_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_searchGlyphRoom(data) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        try {
            const m = open("serversDropdown", {})
            compare(m.window.LayoutMirroring.enabled, data.language === "ar_SA")
            const field = findChild(m.dropdown, "textFieldSearchRoutes")
            const glyph = findChild(m.dropdown, "searchRoutesGlyph")
            const x = glyph.mapToItem(field, 0, 0).x
            const ink = glyph.effectiveHorizontalAlignment === Text.AlignRight
                    ? [x + glyph.width - glyph.contentWidth, x + glyph.width] : [x, x + glyph.contentWidth]
            const room = Theme.rightToLeft ? ink[0] - (field.width - field.rightPadding) : field.leftPadding - ink[1]
            verify(room >= glyph.contentWidth / 3, "the glyph " + ink + " keeps off the words (" + room + " px)")
        } finally {
            Qt.uiLanguage = before
        }
    }

    function test_manualSearch() {
        const m = open("serversDropdown", {})
        search(m, "Fra")
        compare(GamePageController.fsSelectionController.serversFilter, "Fra")
        compare(m.stack.currentIndex, 1)
        verify(!findChild(m.dropdown, "searchEmptyState").visible)
        GamePageController.fsSelectionController.servers = noServers
        tryVerify(() => findChild(m.dropdown, "searchEmptyState").visible, 5000, "the list's emptiness follows while searching")
        search(m, "")
        compare(GamePageController.fsSelectionController.serversFilter, "")
        compare(m.stack.currentIndex, 0)
        verify(!m.dropdown.isEmptyState)
    }

    function test_communitySearch() {
        const m = open("serversDropdownCommunity", {communityServers: [
            {"id": 9, "name": "Slow", "continent": "EU", "providerImage": "", "ping": 80},
            {"id": 8, "name": "Fast", "continent": "EU", "providerImage": "", "ping": 10}]})
        search(m, "SL")
        tryList(() => listed(m), ["Slow"])
        search(m, "")
        tryList(() => listed(m), ["Slow", "Fast"], "cleared: the controller's order")
    }

    function test_tourShowsTheMockedContinentsOnlyWhileItRuns() {
        const m = open("serversDropdownAuto", {continentSelectionAvailable: true})
        m.window.isTutorialRunning = true
        tryList(() => listed(m), ["North America", "Europe", "Asia", "South America", "Africa", "Oceania"])
        m.window.isTutorialRunning = false
        tryList(() => listed(m), ["Asia", "Europe"])
    }

    function test_regionSelectionWritesThePick_data() {
        return [
            {tag: "region", name: "serversDropdownAuto", values: {availableFsRegions: parisAndTokyo, regionSelectionAvailable: true},
             row: 0, calls: ["autoFsContinent=11", "setSelectedStaticFs:-1", "autoFsRegion=11"]},
            {tag: "continent", name: "serversDropdownAuto",
             values: {regionSelectionAvailable: true, continentSelectionAvailable: true}, row: 0,
             calls: ["autoFsContinent=AS", "setSelectedStaticFs:-1"]},
        ]
    }
    function test_regionSelectionWritesThePick(data) {
        const m = open(data.name, data.values)
        clickRow(m, data.row)
        compare(GamePageController.calls, data.calls)
        verify(m.window.resetRouteSettings)
        verify(m.window.continentSetted)
        tryCompare(m.pages, "currentPage", "HomePage")
    }

    // A list whose rows fit keeps its bar out of sight, and a community name the row has room
    // for reads whole, at either size.
    function test_continentsListFits_data() {
        return [
            {tag: "community, large", name: "serversDropdownCommunity", scale: 1, rows: 1},
            {tag: "community, compact", name: "serversDropdownCommunity", scale: 0.75, rows: 1},
            {tag: "manual, large", name: "serversDropdown", scale: 1, rows: 4},
            {tag: "manual, compact", name: "serversDropdown", scale: 0.75, rows: 4},
            {tag: "community, taller than the list", name: "serversDropdownCommunity", scale: 1, rows: 12},
            {tag: "community, a name longer than the row", name: "serversDropdownCommunity", scale: 1, rows: 1,
             server: "Friday Night Frags ".repeat(8).trim()},
        ]
    }
    function test_continentsListFits(data) {
        GamePageController.fsSelectionController.continents = [{"regionCode": "EU"}, {"regionCode": "AS"},
                                                               {"regionCode": "NA"}, {"regionCode": "SA"}]
        const server = data.server || "Friday Night Frags"
        const community = [{"id": 5002, "name": server, "continent": "EU", "providerImage": "", "ping": 0}]
        for (let i = 1; i < data.rows && data.name === "serversDropdownCommunity"; ++i)
            community.push({"id": 6000 + i, "name": "Server " + i, "continent": "EU", "providerImage": "", "ping": i})
        const m = open(data.name, {communityServers: community})
        m.window.resizeAspectRatio = data.scale
        const list = findChild(m.dropdown, "continentsListView")
        tryCompare(list, "count", data.rows)
        layOut(m.dropdown)
        waitForRendering(list)
        if (data.name === "serversDropdownCommunity") {
            const label = rows(list, "labelContinent")[0]
            compare(label.text, server)
            const ping = rows(list, "communityPing")[0]
            const inkEnd = label.mapToItem(list, label.contentWidth, 0).x
            const pingStart = ping.mapToItem(list, 0, 0).x
            verify(inkEnd < pingStart, "the name ends at " + inkEnd + ", the ping starts at " + pingStart)
            // Only a name longer than the row is cut.
            compare(label.truncated, !!data.server,
                    label.text + " drawn " + label.contentWidth + " of " + label.implicitWidth + " px in " + label.width)
        }
        const bar = list.ScrollBar.vertical
        const taller = data.rows * 45 > list.height
        compare(list.contentHeight > list.height, taller, list.contentHeight + " of rows in a list " + list.height + " high")
        compare(bar.policy, taller ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded, "the bar's policy")
        if (taller)
            verify(bar.visible && bar.contentItem.opacity > 0, "the bar over rows taller than the list")
        else
            verify(!bar.visible || bar.contentItem.opacity === 0,
                   "the bar's handle over rows that fit, as the list shows: opacity " + bar.contentItem.opacity)
    }
}
