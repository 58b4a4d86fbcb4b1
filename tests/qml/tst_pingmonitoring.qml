import QtQuick
import QtTest
import quorvan
import "searchfields.js" as SearchFields

// The ping-for-games tab against a stand-in history: its states, the order and grouping of the
// newest run, the rows of a group, the average's colour bands, the search and the sort menu, the
// date and provider line, and the ways out (history, library).
PageTestCase {
    id: testCase
    name: "PingMonitoring"

    WindowStandIn { id: main }
    QtObject {
        id: libraryPopup
        property bool active: false
    }

    Component {
        id: tabComponent
        PingMonitoring { width: testCase.width }
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        GamesPingController.reset()
        ProfileController.reset()
        main.overlay = false
        main.resizeAspectRatio = 1
        libraryPopup.active = false
    }

    function server(city, country, avg, fields) {
        const s = {"dcId": 1, "country": country, "region": "", "city": city, "alias": city + "-1",
                   "minPing": avg > 0 ? avg - 1 : 0, "maxPing": avg > 0 ? avg + 1 : 0, "avgPing": avg}
        for (const key in fields || {})
            s[key] = fields[key]
        return s
    }
    function record(servers, fields) {
        const r = {"appId": 10, "appName": "Demo Arena", "timestamp": 1705000000, "isp": "", "duration": 2000,
                   "servers": servers}
        for (const key in fields || {})
            r[key] = fields[key]
        return r
    }
    function open(history) {
        GamesPingController.history = history
        return show(tabComponent)
    }
    // The items of a kind under an item, in the order the positioners lay them out.
    function all(name, within) {
        const found = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (child.objectName === name && child.visible)
                    found.push(child)
                walk(child)
            }
        }
        walk(within || page)
        return found.sort((a, b) => a.mapToItem(page, 0, 0).y - b.mapToItem(page, 0, 0).y)
    }
    function sectionNames() {
        return all("continentSection").map(section => section.continent)
    }
    function cities() {
        return all("cityText").map(t => t.text)
    }
    function search(text) {
        const field = item("textFieldSearchLibrary")
        field.text = text
    }
    function chooseSort(index) {
        mouseClick(item("filterMouseArea"))
        const popup = item("popupFilters")
        tryVerify(() => popup.opened, 3000, "the sort menu opens")
        const list = item("sortListView")
        tryVerify(() => list.itemAtIndex(index) !== null)
        mouseClick(list.itemAtIndex(index))
        tryVerify(() => !popup.visible, 3000, "the sort menu closes")
    }

    function test_states_data() {
        return [
            {tag: "no history", history: [], empty: true, historyEnabled: false},
            {tag: "history not an array", history: "broken", empty: true, historyEnabled: false},
            {tag: "newest without servers", history: [record([server("Paris", "FR", 20)]), {"appId": 3, "appName": "X"}],
             empty: true, historyEnabled: true},
            {tag: "newest with no server", history: [record([])], empty: true, historyEnabled: true},
            {tag: "servers not objects", history: [record([null, 4, "x"])], empty: true, historyEnabled: true},
            {tag: "a run", history: [record([server("Paris", "FR", 20)])], empty: false, historyEnabled: true},
        ]
    }
    function test_states(data) {
        open(data.history)
        compare(page.isEmptyState, data.empty)
        compare(item("emptyState").visible, data.empty)
        compare(item("resultsRow").visible, !data.empty)
        compare(item("viewHistoryButton").enabled, data.historyEnabled)
        compare(item("viewHistoryButtonText").color, data.historyEnabled ? Theme.textLight : Theme.track)
        compare(item("pingMonitoringText").text, "Check the game's ping")
        compare(item("openLibraryButtonText").text, "Choose a game to ping")
        if (data.empty) {
            compare(item("emptyTitle").text, "No ping checked yet")
            compare(item("emptySentence").text, "Verify the game’s latency without Quorvan. Data will appear here.")
            compare(item("emptySecondLine").text, "Want to test performance? <a href=\"#\">Choose a game to ping</a>")
            compare(item("emptyState").height, 431)
            main.resizeAspectRatio = 0.75
            tryCompare(item("emptyState"), "height", 431 * 0.66)
        }
        mouseClick(item("viewHistoryButton"))
        compare(AppController.tracked.map(t => t.event), data.historyEnabled ? ["pfg_pinghistory_click"] : [])
    }

    function test_history_and_library_ways() {
        open([record([])])
        const history = signalSpy.createObject(testCase, {"target": page, "signalName": "viewHistoryClicked"})
        mouseClick(item("viewHistoryButton"))
        compare(history.count, 1)
        compare(AppController.calls, ["track:pfg_pinghistory_click"])
        mouseClick(item("openLibraryButton"))
        verify(main.overlay)
        verify(libraryPopup.active)
        compare(AppController.calls[1], "track:pfg_choosegame_click")

        main.overlay = false
        libraryPopup.active = false
        AppController.reset()
        item("emptyStatePingMonitoring").linkActivatedAction()
        verify(main.overlay)
        verify(libraryPopup.active)
        compare(AppController.calls, ["track:pfg_choosegame_table_click"])
    }
    Component {
        id: signalSpy
        SignalSpy {}
    }

    function test_newest_run_of_two_games() {
        open([record([server("Paris", "FR", 20)], {"appId": 1, "appName": "Game A"}),
              record([server("Tokyo", "JP", 30)], {"appId": 2, "appName": "Game B", "timestamp": 1706000000})])
        compare(page.gameName, "Game B")
        compare(page.appId, 2)
        compare(page.timestamp, 1706000000)
        compare(item("gameImage").iconSource, "image://appicon/2")
        compare(cities(), ["Tokyo"])
    }

    function test_order_data() {
        return [
            {tag: "continents by fastest server", servers: [server("Sao Paulo", "BR", 120), server("Frankfurt", "DE", 40)],
             sections: ["Europe", "South America"], cities: ["Frankfurt", "Sao Paulo"]},
            {tag: "silent servers last", servers: [server("Tokyo", "JP", 0), server("Sao Paulo", "BR", 120),
                                                   server("Frankfurt", "DE", 40)],
             sections: ["Europe", "South America", "Asia"], cities: ["Frankfurt", "Sao Paulo"]},
            {tag: "custom regions keep their order", servers: [server("Lyon", "FR", 80, {"region": "12"}),
                                                               server("Oslo", "NO", 30, {"region": "Alpha"}),
                                                               server("Rome", "IT", 50, {"region": "12"})],
             sections: ["Alpha", "12"], cities: ["Oslo", "Rome", "Lyon"]},
            {tag: "unknown country", servers: [server("Nowhere", "ZZ", 10), server("", "", 20)],
             sections: ["Unknown"], cities: ["Nowhere", ""]},
        ]
    }
    function test_order(data) {
        open([record(data.servers)])
        compare(page.servers.map(s => s.city).filter(c => data.cities.indexOf(c) !== -1), data.cities)
        compare(page.groupedServers.map(g => g.name), data.sections)
        compare(sectionNames(), data.sections)
        compare(cities(), data.cities)
    }

    function test_rows_of_a_group() {
        open([record([server("Frankfurt", "DE", 40), server("Berlin", "DE", 0), server("Paris", "FR", 50),
                      server("Tokyo", "JP", 0), server("Osaka", "JP", 0)])])
        const sections = all("continentSection")
        compare(sections.length, 2)
        compare(sections.map(s => s.continent), ["Europe", "Asia"])
        compare(item("sectionCount", sections[0]).text, "3")
        compare(all("listViewServersDelegate", sections[0]).length, 2)
        compare(all("cityText", sections[0]).map(t => t.text), ["Frankfurt", "Paris"])
        compare(all("aliasText", sections[0]).map(t => t.text), ["Frankfurt-1", "Paris-1"])
        compare(all("maxPingText", sections[0]).map(t => t.text), ["41 ms", "51 ms"])
        compare(all("minPingText", sections[0]).map(t => t.text), ["39 ms", "49 ms"])
        compare(all("textPing", sections[0]).map(t => t.text), ["40 ms", "50 ms"])
        compare(all("imgFlag", sections[0])[0].iconSource, "qrc:/qt/qml/quorvan/content/assets/images/flags/DE.png")

        compare(item("sectionCount", sections[1]).text, "2")
        const rows = all("listViewServersDelegate", sections[1])
        compare(rows.length, 1, "one row for a group that never answered")
        verify(rows[0].isUnresponsive)
        compare(item("unresponsiveTitle", rows[0]).text, "Server unresponsive")
        compare(item("unresponsiveLine", rows[0]).text, "Server communication unavailable for this region")
        compare(all("unresponsiveDash", rows[0]).map(t => t.text), ["-", "-", "-"])

        // Folding a section; a search shows it open again.
        mouseClick(item("sectionHeaderArea", sections[0]))
        verify(!sections[0].expanded)
        compare(item("sectionChevron", sections[0]).text, "\uf078")
        verify(!item("serverList", sections[0]).visible)
        search("a")
        tryVerify(() => all("continentSection").length === 2)
        verify(all("continentSection").every(s => s.expanded))
        compare(item("sectionChevron", all("continentSection")[0]).text, "\uf077")
    }

    function test_average_bands_data() {
        return [
            {tag: "1", avg: 1, colour: Theme.green},
            {tag: "60", avg: 60, colour: Theme.green},
            {tag: "61", avg: 61, colour: Theme.warningFg},
            {tag: "160", avg: 160, colour: Theme.warningFg},
            {tag: "161", avg: 161, colour: Theme.errorFg},
        ]
    }
    function test_average_bands(data) {
        open([record([server("Paris", "FR", data.avg)])])
        compare(item("textPing").color, data.colour)
        compare(item("pingDot").color, data.colour)
        compare(item("maxPingText").color, Theme.textLight)
    }

    // Saved results are outside input: whatever they hold, the table shows text, never markup.
    function test_odd_results() {
        open([record([{"country": "de", "city": "<b>Bold</b>", "maxPing": "abc", "avgPing": "12", "minPing": null},
                      {"country": "FR", "maxPing": 30, "avgPing": "20.7", "minPing": 10}])])
        compare(sectionNames(), ["Europe", "Unknown"], "a non-numeric highest ping is no reply, a lower-case code no country")
        const sections = all("continentSection")
        compare(all("cityText", sections[0]).map(t => t.text), [""])
        compare(all("aliasText", sections[0]).map(t => t.text), [""])
        compare(all("textPing", sections[0]).map(t => t.text), ["20 ms"])
        verify(all("listViewServersDelegate", sections[1])[0].isUnresponsive)
        compare(all("cityText", sections[0])[0].textFormat, Text.PlainText)
        compare(page.servers[1].minPing, 0)
    }

    function test_search_data() {
        return [
            {tag: "capitals", text: "PAR", cities: ["Paris", "Paramaribo"]},
            {tag: "small letters", text: "par", cities: ["Paris", "Paramaribo"]},
            {tag: "inside a name", text: "ank", cities: ["Frankfurt"]},
            {tag: "trailing blank must match", text: "paris ", cities: []},
            {tag: "leading blank must match", text: " paulo", cities: ["Sao Paulo"]},
            {tag: "leading blank without a match", text: " paris", cities: []},
            {tag: "inner blank", text: "o p", cities: ["Sao Paulo"]},
            {tag: "alias not searched", text: "-1", cities: []},
            {tag: "country not searched", text: "DE", cities: []},
            {tag: "group not searched", text: "Europe", cities: []},
            {tag: "empty", text: "", cities: ["", "Frankfurt", "Paris", "Paramaribo", "Sao Paulo"]},
        ]
    }
    function test_search(data) {
        open([record([server("Sao Paulo", "BR", 120), server("Frankfurt", "DE", 40), server("Paris", "FR", 50),
                      server("Paramaribo", "SR", 90), server("", "US", 10)])])
        search("x")
        search(data.text)
        compare(page.servers.map(s => s.city), data.cities)
    }


    // Mirrored, the results' search field keeps its magnifier off the hint at the field's right.
    function test_search_glyph_room_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_search_glyph_room(data) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        try {
            open([record([server("Frankfurt", "DE", 20)])])
            page.LayoutMirroring.enabled = Theme.rightToLeft
            page.LayoutMirroring.childrenInherit = true
            const field = item("textFieldSearchLibrary")
            waitForRendering(field)
            const room = SearchFields.glyphRoom(field, Theme.rightToLeft)
            verify(room >= 4, "the magnifier keeps " + room + " px off the hint")
        } finally {
            Qt.uiLanguage = before
        }
    }

    function test_search_is_cut_at_fifty() {
        open([record([server("a".repeat(50) + "b", "FR", 20), server("c", "FR", 30)])])
        const field = item("textFieldSearchLibrary")
        field.text = "a".repeat(60)
        compare(field.text, "a".repeat(50))
        compare(page.servers.map(s => s.city), ["a".repeat(50) + "b"])
        field.text = "a".repeat(50) + "c"
        compare(field.text, "a".repeat(50), "a 51st character is refused")
    }

    function test_sort_menu() {
        open([record([server("Sao Paulo", "BR", 120), server("Frankfurt", "DE", 40), server("Tokyo", "JP", 0),
                      server("Amsterdam", "NL", 70), server("Zurich", "CH", 90)])])
        compare(cities(), ["Frankfurt", "Amsterdam", "Zurich", "Sao Paulo"])
        mouseClick(item("filterMouseArea"))
        const popup = item("popupFilters")
        tryVerify(() => popup.opened)
        compare(item("sortButton").color, Theme.input)
        const list = item("sortListView")
        const options = []
        let widest = 0
        for (let i = 0; i < 4; ++i) {
            const option = list.itemAtIndex(i)
            verify(option, "option " + i)
            options.push(item("modelDataName", option).text)
            widest = Math.max(widest, item("modelDataName", option).implicitWidth)
        }
        compare(options, ["Best servers", "Worst servers", "Server region (A-Z)", "Server region (Z-A)"])
        compare(popup.finalWidth, widest + 40)
        compare(item("popupFiltersRectangle").width, widest + 70)
        verify(item("checkIcon", list.itemAtIndex(0)).visible, "the mark on Best servers")
        verify(!item("checkIcon", list.itemAtIndex(1)).visible)
        popup.close()
        tryVerify(() => !popup.visible)

        const table = [
            {index: 1, servers: ["Sao Paulo", "Zurich", "Amsterdam", "Frankfurt", "Tokyo"],
             sections: ["South America", "Europe", "Asia"]},
            {index: 2, servers: ["Amsterdam", "Frankfurt", "Sao Paulo", "Tokyo", "Zurich"],
             sections: ["Europe", "South America", "Asia"]},
            {index: 3, servers: ["Zurich", "Tokyo", "Sao Paulo", "Frankfurt", "Amsterdam"],
             sections: ["Europe", "Asia", "South America"]},
            {index: 0, servers: ["Frankfurt", "Amsterdam", "Zurich", "Sao Paulo", "Tokyo"],
             sections: ["Europe", "South America", "Asia"]},
        ]
        for (const row of table) {
            chooseSort(row.index)
            compare(page.servers.map(s => s.city), row.servers, "option " + row.index)
            compare(sectionNames(), row.sections, "option " + row.index)
            compare(list.currentIndex, row.index)
        }

        // A search keeps the marked sort; a sort orders only what the search left.
        chooseSort(1)
        search("r")
        compare(page.servers.map(s => s.city), ["Zurich", "Amsterdam", "Frankfurt"])
        compare(list.currentIndex, 1, "the mark stays on Worst servers")
        chooseSort(2)
        compare(page.servers.map(s => s.city), ["Amsterdam", "Frankfurt", "Zurich"])
        search("")
        compare(page.servers.map(s => s.city), ["Amsterdam", "Frankfurt", "Sao Paulo", "Tokyo", "Zurich"])
    }

    function test_sort_takes_the_search_focus() {
        open([record([server("Paris", "FR", 20)])])
        const field = item("textFieldSearchLibrary")
        mouseClick(field)
        verify(field.activeFocus)
        compare(item("textFieldSearchLibrary").background.border.color, Theme.textDim)
        mouseClick(item("filterMouseArea"))
        verify(!field.activeFocus)
        item("popupFilters").close()
        mouseClick(field)
        verify(field.activeFocus)
        mouseClick(item("pingMonitoringText"))
        verify(!field.activeFocus, "a tap on the tab takes the focus away")
    }

    function test_provider_line_data() {
        return [
            {tag: "saved provider", isp: "Loopback Telecom", account: "Account Net", ends: " (Loopback Telecom)"},
            {tag: "account's provider", isp: "", account: "Account Net", ends: " (Account Net)"},
            {tag: "no provider", isp: "", account: "", ends: " ()"},
            {tag: "markup", isp: "<b>Net</b>", account: "", ends: " (<b>Net</b>)"},
        ]
    }
    function test_provider_line(data) {
        ProfileController.internetProvider = data.account
        open([record([server("Paris", "FR", 20)], {"isp": data.isp})])
        const provider = item("providerName")
        // The date and the time stay one left-to-right run in a mirrored window.
        compare(provider.text, "\u2066" + Scripts.formatTimestampWithLocale(1705000000, "en_US") + "\u2069" + data.ends)
        compare(provider.textFormat, Text.PlainText)
        AppController.applicationLanguage = "es_ES"
        compare(page.localeName, "es_ES")
        compare(provider.text, "\u2066" + Scripts.formatTimestampWithLocale(1705000000, "es_ES") + "\u2069" + data.ends)
    }

    function test_long_provider_and_small_window() {
        ProfileController.internetProvider = "An internet provider whose name is far too long for the result panel's line"
        open([record([server("Paris", "FR", 20)], {"appName": "Demo <i>Arena</i>"})])
        const provider = item("providerName")
        verify(provider.truncated)
        mouseMove(provider, 5, 5)
        tryVerify(() => item("providerToolTip").visible)
        compare(item("providerToolTip").title, provider.text)

        const name = item("gameNameText")
        verify(name.visible)
        compare(name.text, "Demo <i>Arena</i>")
        mouseMove(item("gameImage"), 5, 5)
        verify(!item("gameNameToolTip").visible, "the name stands beside the icon")
        main.resizeAspectRatio = 0.75
        verify(!name.visible)
        mouseMove(item("gameImage"), 6, 6)
        tryVerify(() => item("gameNameToolTip").visible)
        compare(item("gameNameToolTip").title, "Demo <i>Arena</i>")
    }

    function test_help_tooltip() {
        open([])
        verify(!item("helpToolTip").visible)
        mouseMove(item("helpToolTipButton"), 3, 3)
        tryVerify(() => item("helpToolTip").visible)
        compare(item("helpToolTip").title, "See the ping for multiple game servers based on the region you select.")
        mouseMove(item("pingMonitoringText"), 3, 3)
        tryVerify(() => !item("helpToolTip").visible)
    }
}
