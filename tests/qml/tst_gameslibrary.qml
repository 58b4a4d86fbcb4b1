import QtQuick
import QtQuick.Controls
import QtTest
import quorvan

// The games library against the stand-in games model: the search with its 50-character cut and
// empty state, the category menu, the grid's cards with their menu, the letter index and the
// tour's card.
PageTestCase {
    id: testCase
    name: "GamesLibrary"
    width: 1500
    height: 1000

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
    }
    QtObject {
        id: pagesLoader
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations = navigations.concat([{"source": pageSource, "name": pageName, "data": data}])
        }
        function goBack() {}
    }

    Component {
        id: pageComponent
        GamesLibrary { anchors.fill: parent }
    }

    function game(id, name, category, enabled, tags) {
        return {"id": id, "name": name, "category": category, "enabled": enabled, "tags": tags || "",
                "icon": "image://appicon/" + id}
    }
    readonly property var fixture: {
        const list = [game(1, "7 Days Out", "Game", false), game(2, "Alpha Strike", "Game", true, "shooter;fps"),
                      game(3, "Beam Browser", "Browser", true), game(4, "Cloud Voice", "Voice", false),
                      game(5, "Deck Launcher", "Launcher", true), game(6, "Echo Stream", "Streaming", true),
                      game(7, "Emu Station", "Emulator", true), game(8, "Odd Tool", "Tool", true)]
        // Enough further games for the grid to scroll: "M" games fill rows between "E" and "Z".
        for (let i = 10; i < 90; ++i)
            list.push(game(100 + i, "Mega Match " + i, "Game", false))
        list.push(game(300, "Zen Garden", "Game", false))
        return list
    }

    property var model: null

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        pagesLoader.navigations = []
        main.isTutorialRunning = false
        main.isTutorialStarted = false
        resizeAspectRatio = 1
    }
    function cleanup() {
        page = null
        model = null
    }

    function open(games) {
        page = createTemporaryObject(pageComponent, testCase)
        verify(page, "the page loads")
        model = item("appsModel")
        model.games = games === undefined ? fixture : games
        model.refill()
        model.updateAlphabeticalIndexes()
        waitForRendering(page)
        return page
    }
    function search(text) {
        item("textFieldSearchLibrary").text = text
    }
    function card(id) {
        const grid = item("gamesRepeater")
        tryVerify(() => findChild(grid, "gameCard_" + id) !== null, 3000, "card " + id + " is made")
        return findChild(grid, "gameCard_" + id)
    }
    function shownIds() {
        const ids = []
        for (let row = 0; row < model.count; ++row)
            ids.push(model.get(row).id)
        return ids
    }
    function trackedEvents() {
        return AppController.tracked.map(t => t.event + (t.properties ? ":" + JSON.stringify(t.properties) : ""))
    }

    // The search glyph keeps the same room before the placeholder in the mirrored window as in
    // the unmirrored one: a glyph alone has no direction, and left to itself it keeps to its box's
    // left, over the placeholder's first letters.
    function test_search_glyph_room_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_search_glyph_room(data) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        try {
            open()
            page.LayoutMirroring.enabled = Theme.rightToLeft
            page.LayoutMirroring.childrenInherit = true
            const field = item("textFieldSearchLibrary")
            const glyph = item("searchIconText")
            waitForRendering(field)
            const x = glyph.mapToItem(field, 0, 0).x
            const ink = glyph.effectiveHorizontalAlignment === Text.AlignRight
                    ? [x + glyph.width - glyph.contentWidth, x + glyph.width] : [x, x + glyph.contentWidth]
            const room = Theme.rightToLeft ? ink[0] - (field.width - field.rightPadding) : field.leftPadding - ink[1]
            verify(room >= glyph.contentWidth / 3, "the glyph " + ink + " keeps off the words (" + room + " px)")
            fuzzyCompare(Theme.rightToLeft ? field.width - ink[1] : ink[0], 10, 1, "the glyph 10 px in from the field's edge")
        } finally {
            Qt.uiLanguage = before
        }
    }

    // The categories stand at the side menu's start: its left, or its right in the mirrored
    // window, the section's title and each entry's words with them.
    function test_side_menu_follows_the_direction_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_side_menu_follows_the_direction(data) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        try {
            open()
            page.LayoutMirroring.enabled = Theme.rightToLeft
            page.LayoutMirroring.childrenInherit = true
            const menu = item("sideMenuLibrary")
            waitForRendering(menu)
            // The distance of a piece from the menu's start edge.
            const inset = piece => Theme.rightToLeft ? menu.width - piece.mapToItem(menu, piece.width, 0).x
                                                     : piece.mapToItem(menu, 0, 0).x
            const entry = item("sideMenuEntry_game")
            fuzzyCompare(inset(entry), 0, 0.5, "the entry at the menu's start")
            const words = item("optionText", entry)
            fuzzyCompare(inset(words) + (Theme.rightToLeft ? words.rightPadding : words.leftPadding), 10, 1,
                         "the words 10 px in from the entry's start")
            fuzzyCompare(inset(item("sideMenuSection")), 0, 0.5, "the section's title at the menu's start")
        } finally {
            Qt.uiLanguage = before
        }
    }

    function test_visible_texts() {
        open()
        compare(page.title, "Library")
        compare(item("buttonRequest").contentItem.text, "Request game")
        compare(item("textFieldSearchLibrary").placeholderText, "Search for a game, category or theme")
        compare(item("sideMenuSection").text, "Programs")
        const labels = []
        for (const key of ["all", "game", "browser", "voice", "launcher", "streaming", "emulator"])
            labels.push(item("optionText", item("sideMenuEntry_" + key)).text)
        compare(labels, ["All", "Games", "Browser", "Voice", "Launcher", "Streaming", "Emulator"])
        compare(item("modelNameTextTutorial").text, "Tutorial Game")
        search("nothing like it")
        const empty = item("libraryEmptyStateComponent")
        compare(empty.noResultText, "No results")
        compare(empty.textNotFound, "We could not find \"nothing like it\".")
        compare(empty.auxTextNotFound, "Did not find what you wanted? <a href=\"#\"> Request Game </a>")
        compare(empty.iconSource, "\uf002")
        compare(item("appText", card(2)).text, "Disable Game")
        compare(item("configureText", card(2)).text, "Configure")
    }

    function test_search_filters_names_and_tags_and_cuts_at_50() {
        open()
        const builds = model.letterTableBuilds
        search("SHOOT")
        compare(model.filter, "SHOOT")
        verify(model.filterSearchTags)
        compare(shownIds(), [2], "a tag matches, ignoring case")
        compare(model.letterTableBuilds, builds + 1, "every change rebuilds the letter table")
        verify(!page.searchNotFound)
        verify(!item("libraryEmptyState").visible)

        search("x".repeat(51))
        compare(item("textFieldSearchLibrary").text, "x".repeat(50))
        compare(model.filter, "x".repeat(50), "the model never sees the 51st character")
        verify(page.searchNotFound)
        verify(item("libraryEmptyState").visible)
        verify(!item("alphabeticalIndexListView").visible, "the index hides with no result")

        // The user's text shows as typed, never as markup.
        search("<b>R&D")
        compare(item("libraryEmptyStateComponent").textNotFound, "We could not find \"&lt;b&gt;R&amp;D\".")

        search("")
        verify(!page.searchNotFound)
        verify(item("alphabeticalIndexListView").visible)
        compare(model.count, fixture.length)
    }

    function test_empty_category_without_search_is_no_failed_search() {
        open([game(1, "Alpha", "Game", true)])
        mouseClick(item("filterMouseArea", item("sideMenuEntry_emulator")))
        compare(model.count, 0)
        verify(!page.searchNotFound, "no search text: no failed search")
        verify(!item("libraryEmptyState").visible)
    }

    function test_side_menu_clicks() {
        open()
        const entry = key => item("filterMouseArea", item("sideMenuEntry_" + key))
        const colour = key => item("optionText", item("sideMenuEntry_" + key)).color
        compare(colour("all"), Theme.accent)
        compare(colour("game"), Theme.textDim)
        compare(item("sideMenuLibrary").height, 44 + 7 * 40)

        search("e")
        mouseClick(entry("game"))
        compare(model.category, "game")
        compare(trackedEvents(), ["category_clicked:{\"app_category\":\"game\"}"])
        compare(item("textFieldSearchLibrary").text, "e", "a category keeps the search")
        compare(colour("game"), Theme.accent)
        compare(colour("all"), Theme.textDim)

        // Another category keeps the search; one that leaves nothing shows the empty state.
        search("Mega")
        mouseClick(entry("emulator"))
        compare(model.category, "emulator")
        compare(item("textFieldSearchLibrary").text, "Mega")
        verify(page.searchNotFound)

        // The chosen entry again clears the choice without an event, and the search with it.
        const builds = model.letterTableBuilds
        mouseClick(entry("emulator"))
        compare(model.category, "")
        compare(trackedEvents().length, 2)
        compare(item("textFieldSearchLibrary").text, "")
        compare(model.filter, "")
        verify(model.letterTableBuilds > builds)
        verify(!page.searchNotFound)
        compare(colour("all"), Theme.accent)

        mouseClick(entry("voice"))
        search("Cloud")
        mouseClick(entry("all"))
        compare(model.category, "")
        compare(trackedEvents()[3], "category_clicked:{\"app_category\":\"all\"}")
        compare(item("textFieldSearchLibrary").text, "")
        compare(model.count, fixture.length)
    }

    function test_request_button_and_link() {
        open()
        mouseClick(item("buttonRequest"))
        compare(AppController.calls, ["track:game_request_initiated"], "the event goes before the page opens")
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0].source, "../content/views/Shared/RequestGamePage.qml")
        compare(pagesLoader.navigations[0].name, "RequestGamePage")

        search("nothing like it")
        item("libraryEmptyStateComponent").linkActivatedAction()
        compare(pagesLoader.navigations.length, 2)
        compare(pagesLoader.navigations[1].name, "RequestGamePage")
        compare(AppController.tracked.length, 1, "the link sends no event")
    }

    function test_card_opens_game_page() {
        open()
        const first = card(2)
        compare(item("modelNameText", first).text, "Alpha Strike")
        verify(item("enabledMarker", first).visible)
        verify(!item("enabledMarker", card(1)).visible)
        mouseClick(item("appMouseArea", first))
        compare(pagesLoader.navigations.length, 1)
        const nav = pagesLoader.navigations[0]
        compare(nav.source, "../content/views/GamePage/GamePage.qml")
        compare(nav.name, "GamePage")
        compare(nav.data, {"appId": 2, "gameName": "Alpha Strike", "gameIcon": "image://appicon/2", "category": "Game"})

        // A key the translations lack shows as it stands.
        mouseClick(item("appMouseArea", card(8)))
        compare(pagesLoader.navigations[1].data.category, "Tool")

        main.isTutorialRunning = true
        mouseClick(item("appMouseArea", first))
        compare(pagesLoader.navigations.length, 2, "no page while the tour runs")
    }

    function test_card_menu_data() {
        return [
            {"tag": "Game", "id": 2, "label": "Disable Game", "width": 170},
            {"tag": "Voice, disabled", "id": 4, "label": "Disable Voice", "width": 170, "disabled": true},
            {"tag": "Browser", "id": 3, "label": "Disable Browser", "width": 135},
            {"tag": "Launcher", "id": 5, "label": "Disable Launcher", "width": 144},
            {"tag": "Streaming", "id": 6, "label": "Disable Streaming", "width": 153},
            {"tag": "Emulator", "id": 7, "label": "Disable Emulator", "width": 144},
            {"tag": "unknown key", "id": 8, "label": "Disable Tool", "width": 170},
        ]
    }
    function test_card_menu(data) {
        open()
        const c = card(data.id)
        mouseClick(item("rectThreeDotsMousearea", c))
        const menu = item("menuThreeDots", c)
        tryVerify(() => menu.opened, 3000, "the menu opens")
        verify(c.menuOpened)
        compare(c.color, Theme.bar)
        compare(item("appText", c).text, data.label)
        compare(menu.width, data.width)
        compare(menu.itemAt(0).height, data.disabled ? 0 : 48)
        compare(menu.itemAt(1).height, 48)
        menu.close()
        tryVerify(() => !c.menuOpened, 3000, "closing clears the flag")
    }

    function test_disable_and_configure() {
        open()
        const c = card(3)
        const menu = item("menuThreeDots", c)
        // A card click that finds the menu flag set only clears the flag.
        c.menuOpened = true
        mouseClick(item("appMouseArea", c), 20, 100)
        compare(pagesLoader.navigations.length, 0)
        verify(!c.menuOpened)

        mouseClick(item("rectThreeDotsMousearea", c))
        tryVerify(() => menu.opened)
        menu.itemAt(0).triggered()
        tryVerify(() => !menu.opened)
        compare(model.get(shownIds().indexOf(3)).enabled, false, "the disable item writes the role")
        verify(!item("enabledMarker", c).visible)
        compare(menu.itemAt(0).height, 0, "the next menu offers Configure only")

        main.isTutorialRunning = true
        mouseClick(item("rectThreeDotsMousearea", c))
        tryVerify(() => menu.opened)
        menu.itemAt(1).triggered()
        tryVerify(() => !menu.opened, 3000, "Configure closes the menu while the tour runs")
        compare(pagesLoader.navigations.length, 0)
        main.isTutorialRunning = false
        mouseClick(item("rectThreeDotsMousearea", c))
        tryVerify(() => menu.opened)
        menu.itemAt(1).triggered()
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0].data.gameName, "Beam Browser")
        verify(!c.menuOpened)
    }

    function test_index_marks_letters_data() {
        return [
            {"tag": "digit", "letter": "7", "index": 0},
            {"tag": "ampersand", "letter": "&", "index": 0},
            {"tag": "empty", "letter": "", "index": 0},
            {"tag": "capital", "letter": "M", "index": 13},
            {"tag": "Z", "letter": "Z", "index": 26},
            {"tag": "accented", "letter": "\u00c9", "index": -1},
            {"tag": "underscore", "letter": "_", "index": -1},
            {"tag": "two letters", "letter": "AB", "index": -1},
        ]
    }
    function test_index_marks_letters(data) {
        open()
        const list = item("alphabeticalIndexListView")
        compare(list.currentIndex, 0, "# is current on opening")
        list.updateCurrentLetterIndex(data.letter)
        compare(list.currentIndex, data.index)
    }

    function test_index_looks_and_click() {
        open()
        const list = item("alphabeticalIndexListView")
        const hash = item("indexLetter_#")
        compare(hash.color, Theme.textLight)
        compare(hash.font.pixelSize, 18)
        compare(hash.height, 22)
        compare(item("indexLetter_A").color, Theme.textDim)
        compare(item("indexLetter_A").height, 18)
        compare(list.height, 542)

        const grid = item("gamesRepeater")
        mouseClick(item("indexMouseArea", item("indexLetter_M")))
        compare(list.currentIndex, 13)
        const firstM = model.letterTable["M"]
        compare(firstM, 8)
        const columns = Math.floor(grid.width / 130)
        tryCompare(grid, "contentY", Math.floor(firstM / columns) * 130, 3000, "the row of the first M game is at the top")
        compare(grid.lastLoadedLetter, "", "positioning is no flick: no letter reported")
        compare(list.currentIndex, 13)

        // No game begins with Q: the grid goes back to its top, Q stays marked.
        mouseClick(item("indexMouseArea", item("indexLetter_Q")))
        compare(list.currentIndex, 17)
        tryCompare(grid, "contentY", 0)
    }

    function test_compact_scale() {
        resizeAspectRatio = 0.75
        open()
        const c = card(2)
        compare(c.width, 130)
        compare(item("gameImage", c).width, 39.75)
        compare(item("enabledMarker", c).width, 12)
        compare(item("threeDotsButton", c).font.pixelSize, 16)
        compare(item("sideMenuLibrary").height, 254)
        search("nothing like it")
        tryCompare(item("libraryEmptyState"), "height", 200)
        // The current row is (13.5 + 4) x 0.75 high although its font takes whole pixels, the
        // others (12 + 4) x 0.75, with 1.5 between rows.
        tryCompare(item("alphabeticalIndexListView"), "height", 364.125)
        compare(item("indexLetter_#").height, 13.125)
        compare(item("indexLetter_A").height, 12)
    }

    function test_tour_card() {
        main.isTutorialRunning = true
        main.isTutorialStarted = true
        open()
        const tutorial = item("step2")
        verify(tutorial.visible)
        compare(item("gamesRepeater").count, 0, "the grid is empty during the tour")
        verify(!item("textFieldSearchLibrary").enabled, "no search during the tour")
        mouseClick(item("appMouseAreaTutorial"))
        compare(pagesLoader.navigations.length, 0)

        main.isTutorialStarted = false
        verify(!tutorial.visible)
        tryCompare(item("gamesRepeater"), "count", fixture.length)
        verify(!item("textFieldSearchLibrary").enabled, "the field follows the running tour alone")
    }
}
