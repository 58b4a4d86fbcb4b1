import QtQuick
import QtTest
import quorvan

// The community servers page against the stand-in model: search, sort, genres, the region
// pop-up, the cards with their favourite mark, pictures, status and buttons, and the empty state.
PageTestCase {
    id: testCase
    name: "CommunityServers"
    width: 1500
    height: 1200

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
    }
    QtObject {
        id: pagesLoader
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations = navigations.concat([{"pageSource": pageSource, "pageName": pageName, "data": data,
                                               "popLast": popLast === true}])
        }
    }

    Component {
        id: pageComponent
        CommunityServers { anchors.fill: parent }
    }

    readonly property var rows: [
        {"id": 5001, "name": "Friday Night Raid", "createdAt": 1700000000, "gameName": "Mythic Legends",
         "genres": ["RPG", "MMORPG"], "region": "NA", "image": "",
         "website": "https://127.0.0.1:9/raid", "online": true, "appId": 10, "appName": "Mythic Legends",
         "appIcon": "image://appicon/10", "appCategory": "game"},
        {"id": 5002, "name": "Tower Club", "createdAt": 1710000000, "gameName": "Castle Keep",
         "genres": ["TowerDefense"], "region": "EU", "image": "http://127.0.0.1:9/b.png", "online": true,
         "optimized": true, "appId": 20, "appName": "Castle Keep", "appIcon": "image://appicon/20",
         "appCategory": "game", "providerImage": "ftp://127.0.0.1:9/logo.png"},
        {"id": 5003, "name": "Quiet Harbour", "createdAt": 1690000000, "gameName": "Sea Sim",
         "genres": ["Simulation"], "region": "EU", "online": false, "appId": 30, "appName": "Sea Sim"}
    ]

    property var model: null

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        LoginController.devMode = false
        pagesLoader.navigations = []
        resizeAspectRatio = 1
    }
    property string languageBefore
    Component.onCompleted: languageBefore = Qt.uiLanguage

    function cleanup() {
        Qt.uiLanguage = languageBefore
        closePage()
        model = null
    }

    function open(servers) {
        page = createTemporaryObject(pageComponent, testCase)
        verify(page, "the page loads")
        model = findChild(page, "communityServersModel")
        verify(model, "the page has its model")
        model.servers = servers === undefined ? rows : servers
        waitForRendering(page)
        return page
    }
    function card(id) {
        return item("serverCard_" + id)
    }
    function cardIds() {
        const repeater = item("cardRepeater")
        const ids = []
        for (let i = 0; i < repeater.count; ++i)
            ids.push(repeater.itemAt(i).model.id)
        return ids
    }
    function typeSearch(text) {
        const field = item("textFieldSearch")
        mouseClick(field)
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const ch of text)
            keyClick(ch)
    }

    function test_opens_newest_first_with_regions() {
        open()
        compare(model.sortRole, 259)
        verify(model.calls.indexOf("sort:0:descending") >= 0, "newest first at once")
        tryCompare(page, "serverRegions", ["EU", "NA"])
        compare(cardIds(), [5002, 5001, 5003])
        verify(!item("emptyState").visible)
        verify(item("cardContainer").visible)
        compare(item("sortButtonText").text, "Newest")
        verify(!item("filterButton").visible, "the region filter's button stays hidden")
    }

    function test_region_scan_keeps_first_appearance() {
        const many = []
        for (let i = 0; i < 10; ++i)
            many.push({"id": 100 + i, "name": "S" + i, "createdAt": 100 - i, "region": i < 4 ? "SA" : "AS"})
        open(many)
        tryCompare(page, "serverRegions", ["SA", "AS"])
    }

    function test_search_filters_and_empty_state() {
        open()
        typeSearch("FRIDAY")
        compare(model.search, "FRIDAY")
        compare(cardIds(), [5001])
        typeSearch("mythic")
        compare(cardIds(), [5001], "the game's name matches too")
        typeSearch("zzzz")
        tryVerify(() => item("emptyState").visible)
        verify(!item("cardContainer").visible)
        compare(findChild(page, "emptyTitle").text, "No results")
        compare(findChild(page, "emptySentence").text, "Nothing matched your search or filters.")
        typeSearch("")
        compare(model.search, "")
        tryVerify(() => !item("emptyState").visible)
        compare(cardIds().length, 3)
    }

    function test_each_focus_of_the_search_is_tracked() {
        open()
        const field = item("textFieldSearch")
        for (let i = 0; i < 3; ++i) {
            mouseClick(field)
            verify(field.activeFocus)
            field.focus = false
        }
        compare(AppController.tracked.filter(t => t.event === "click_cs_search").length, 3)
    }

    function test_sort_options_data() {
        return [
            {"tag": "Recent", "option": "recent", "call": "sort:0:ascending", "role": 259, "order": [5003, 5001, 5002]},
            {"tag": "A-Z", "option": "a-z", "call": "sort:0:ascending", "role": 258, "order": [5001, 5003, 5002]},
            {"tag": "Z-A", "option": "z-a", "call": "sort:0:descending", "role": 258, "order": [5002, 5003, 5001]},
            {"tag": "Favorites", "option": "favorites", "call": "sort:0:descending", "role": 275, "order": null},
            {"tag": "Newest", "option": "newest", "call": "sort:0:descending", "role": 259, "order": [5002, 5001, 5003]}
        ]
    }
    function test_sort_options(data) {
        open()
        mouseClick(item("sortButton"))
        const popup = item("sortFilterPopup")
        tryCompare(popup, "opened", true)
        const list = item("sortList")
        const option = item("sortOption_" + data.option, list)
        mouseClick(option)
        tryCompare(popup, "visible", false)
        compare(item("sortButtonText").text, data.tag)
        compare(model.sortRole, data.role)
        compare(model.calls[model.calls.length - 1], data.call)
        if (data.order)
            compare(cardIds(), data.order)
        mouseClick(item("sortButton"))
        tryCompare(popup, "opened", true)
        const listed = []
        const marks = []
        for (const name of ["newest", "recent", "favorites", "a-z", "z-a"]) {
            const row = item("sortOption_" + name, list)
            compare(row.height, 48)
            listed.push(row.modelData.name)
            if (findChild(row, "checkmarkIcon").visible)
                marks.push(row.modelData.name)
        }
        compare(listed, ["Newest", "Recent", "Favorites", "A-Z", "Z-A"])
        compare(marks, [data.tag], "the chosen option alone carries the check mark")
        popup.close()
    }

    function test_genres() {
        open()
        const labels = page.gameGenres.map(g => g.text)
        compare(labels.length, 28)
        compare(labels, ["All", "Adventure", "Arcade", "ARPG", "Battle Royale", "Card", "Co-Op", "FPS", "Fight",
                         "Hack and Slash", "Horror", "MMORPG", "Moba", "Racing", "RPG", "RTS", "Sandbox", "Shooter",
                         "Simulation", "Soulslike", "Sport", "Strategy", "Survivor", "Tower Defense", "TCG", "TPS",
                         "Turn", "VR"])
        verify(item("genre_All").isSelected, "All is chosen at first")
        verify(!item("arrowLeft").visible)
        // Out of view at first: scroll it in through the carousel.
        const carousel = item("carousel")
        const chip = item("genre_TowerDefense")
        carousel.contentX = Math.min(chip.x, carousel.contentWidth - carousel.width)
        waitForRendering(page)
        mouseClick(chip)
        compare(model.genre, "TowerDefense")
        compare(cardIds(), [5002])
        verify(chip.isSelected)
        verify(!item("genre_All").isSelected)
        compare(AppController.tracked[AppController.tracked.length - 1],
                {"event": "click_cs_genre_filter", "properties": {"genre": "TowerDefense"}})
        carousel.contentX = 0
        waitForRendering(page)
        mouseClick(item("genre_All"))
        compare(model.genre, "")
        compare(AppController.tracked[AppController.tracked.length - 1].properties, {"genre": "All"})
        compare(cardIds().length, 3)
    }

    function test_carousel_arrows_stop_at_the_ends() {
        open()
        const carousel = item("carousel")
        verify(carousel.contentWidth > carousel.width, "28 chips are wider than the row")
        verify(item("arrowRight").visible)
        const wide = carousel.width
        mouseClick(item("arrowRight"))
        tryCompare(carousel, "contentX", 450)
        verify(item("arrowLeft").visible)
        tryVerify(() => carousel.width < wide, 1000, "the left arrow takes its room")
        page.smoothScroll(100000)
        // The row's right end at the carousel's right edge, once the hidden arrow gave its room.
        tryVerify(() => !item("arrowRight").visible && carousel.contentX === carousel.contentWidth - carousel.width,
                  3000, "scrolled to the end")
        verify(item("arrowLeft").visible)
        mouseClick(item("arrowLeft"))
        tryCompare(carousel, "contentX", Math.max(carousel.contentWidth - carousel.width - 450, 0))
    }

    // In the mirrored window the chips start at the right: the row opens on "All", and the
    // arrows' steps go towards the chips' last and back.
    function test_carousel_starts_at_the_right_when_mirrored() {
        Qt.uiLanguage = "ar_SA"
        page = createTemporaryObject(mirroredPage, testCase).page
        model = findChild(page, "communityServersModel")
        model.servers = rows
        waitForRendering(page)
        const carousel = item("carousel")
        const all = item("genre_All")
        const inView = chip => {
            const x = chip.mapToItem(carousel, 0, 0).x
            return x >= 0 && x + chip.width <= carousel.width + 1
        }
        tryVerify(() => inView(all), 2000, "the row opens on its first chip")
        verify(all.mapToItem(carousel, 0, 0).x > carousel.width / 2, "the first chip stands at the right")
        verify(!item("arrowLeft").visible)
        verify(item("arrowRight").visible)
        page.smoothScroll(450)
        tryVerify(() => !inView(all) && Math.abs(carousel.startOffset - 450) < 1, 3000, "a step towards the last")
        verify(item("arrowLeft").visible)
        page.smoothScroll(-450)
        tryVerify(() => inView(all) && Math.abs(carousel.startOffset) < 1, 3000, "back at the first")
    }

    Component {
        id: mirroredPage
        Item {
            property alias page: mirrored
            anchors.fill: parent
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            CommunityServers { id: mirrored; anchors.fill: parent }
        }
    }

    function test_region_popup() {
        open()
        tryCompare(page, "serverRegions", ["EU", "NA"])
        const popup = item("filterPopup")
        popup.open()
        tryCompare(popup, "opened", true)
        const flow = item("regionsFlow")
        const chips = []
        for (let i = 0; i < flow.children.length; ++i) {
            if (flow.children[i].isSelected !== undefined)
                chips.push(flow.children[i])
        }
        compare(chips.map(c => c.text), ["EU", "NA"])
        mouseClick(chips[1])
        compare(flow.region, "NA")
        mouseClick(item("doneButton"))
        compare(model.regions, ["NA"])
        compare(item("filterBadgeText").text, "1")
        verify(!item("filterBadge").visible, "its button is hidden")
        compare(cardIds(), [5001])
        tryCompare(popup, "visible", false)
        popup.open()
        tryCompare(popup, "opened", true)
        mouseClick(item("clearButton"))
        compare(model.regions, [])
        compare(flow.region, "")
        compare(item("filterBadgeText").text, "")
        compare(cardIds().length, 3)
    }

    function test_cards() {
        open()
        // The optimised server stands out and offers "Configure" only.
        const tower = card(5002)
        compare(findChild(tower, "statusTag").status, "optimized")
        verify(findChild(tower, "blurBorderEffect").visible)
        compare(findChild(tower, "cardFace").border.width, 1)
        verify(findChild(tower, "configureRoutesButton").visible)
        verify(!findChild(tower, "optimizeRoutesButton").visible)
        compare(String(findChild(tower, "providerLogo").source), page.productLogo)
        // A plain http picture is never fetched.
        compare(String(findChild(tower, "imgCard").source), page.fallbackPicture)

        const raid = card(5001)
        compare(findChild(raid, "statusTag").status, "available")
        compare(findChild(raid, "cardFace").border.width, 0)
        verify(!findChild(raid, "blurBorderEffect").visible)
        compare(String(findChild(raid, "imgCard").source), page.fallbackPicture)
        compare(String(findChild(raid, "providerLogo").source), page.productLogo)

        const quiet = card(5003)
        compare(findChild(quiet, "statusTag").status, "unavailable")
        compare(String(findChild(quiet, "imgCard").source), page.fallbackPicture)
        const offline = findChild(quiet, "optimizeRoutesButton")
        verify(offline.visible)
        verify(!offline.enabled)
        mouseClick(offline)
        compare(pagesLoader.navigations.length, 0, "an offline server's button does nothing")
        compare(AppController.tracked.length, 0)
    }

    // The grid and the card's places: fixed cards 24 apart, the action button 24 under the
    // action row, and "Configure" at a fixed 80 from its button's edge (not the style's padding).
    function test_card_places() {
        open()
        const tower = card(5002)
        const raid = card(5001)
        compare([tower.width, tower.height], [300, 374])
        compare(raid.x - tower.x, 324)
        const configure = findChild(tower, "configureRoutesButton")
        const label = findChild(tower, "configureRouteToolButtonText")
        compare(label.mapToItem(configure, 0, 0).x, 80)
        compare(configure.height, 40)
        const website = findChild(tower, "websiteButton")
        compare(configure.mapToItem(tower, 0, 0).y - website.mapToItem(tower, 0, website.height).y, 24)
        compare(configure.mapToItem(tower, 0, configure.height).y, 374 - 24)
    }

    function test_picture_addresses_data() {
        return [
            {"tag": "https", "address": "https://127.0.0.1:9/a.png", "source": "image://cache/https://127.0.0.1:9/a.png"},
            {"tag": "HTTPS", "address": "HTTPS://127.0.0.1:9/a.png", "source": "image://cache/HTTPS://127.0.0.1:9/a.png"},
            {"tag": "http", "address": "http://127.0.0.1:9/a.png", "source": "fallback"},
            {"tag": "file", "address": "file:///etc/hosts", "source": "fallback"},
            {"tag": "qrc", "address": "qrc:/qt/qml/quorvan/content/assets/images/logo-quorvan.svg", "source": "fallback"},
            {"tag": "empty", "address": "", "source": "fallback"},
            {"tag": "undefined", "address": undefined, "source": "fallback"}
        ]
    }
    function test_picture_addresses(data) {
        open()
        compare(page.pictureSource(data.address, "fallback"), data.source)
    }

    function test_picture_that_fails_keeps_the_fallback() {
        ignoreWarning(/Failed to get image from provider: image:\/\/cache\/https:\/\/127\.0\.0\.1:9\/a\.png/)
        ignoreWarning(/Failed to get image from provider: image:\/\/cache\/https:\/\/127\.0\.0\.1:9\/p\.png/)
        open([Object.assign({}, rows[0], {"image": "https://127.0.0.1:9/a.png", "providerImage": "https://127.0.0.1:9/p.png"})])
        tryCompare(findChild(card(5001), "imgCard"), "source", page.fallbackPicture)
        tryCompare(findChild(card(5001), "providerLogo"), "source", page.productLogo)
    }

    function test_favourite_toggles_through_the_model() {
        open()
        const heart = findChild(card(5001), "favoritesIcon")
        compare(heart.font.family, main.fontAwesomeClassicRegular)
        compare(heart.color, Theme.textMuted)
        mouseClick(findChild(card(5001), "favoritesIconMouseArea"))
        compare(model.calls[model.calls.length - 1], "setData:1:true:275")
        const marked = findChild(card(5001), "favoritesIcon")
        compare(marked.font.family, main.fontAwesome)
        compare(marked.color, Theme.buttonRed)
        mouseClick(findChild(card(5001), "favoritesIconMouseArea"))
        compare(model.calls[model.calls.length - 1], "setData:1:false:275")
        compare(findChild(card(5001), "favoritesIcon").font.family, main.fontAwesomeClassicRegular)
    }

    function test_refused_favourite_leaves_the_heart() {
        open()
        model.refuseSetData = true
        mouseClick(findChild(card(5001), "favoritesIconMouseArea"))
        compare(findChild(card(5001), "favoritesIcon").color, Theme.textMuted)
    }

    function test_buttons_open_the_game_page_data() {
        return [
            {"tag": "optimize", "id": 5001, "button": "optimizeRoutesButton", "appId": 10, "name": "Friday Night Raid",
             "gameName": "Mythic Legends"},
            {"tag": "configure", "id": 5002, "button": "configureRoutesButton", "appId": 20, "name": "Tower Club",
             "gameName": "Castle Keep"}
        ]
    }
    function test_buttons_open_the_game_page(data) {
        open()
        mouseClick(findChild(card(data.id), data.button))
        compare(AppController.tracked.length, 1)
        compare(AppController.tracked[0], {"event": "click_cs_optimize_game", "appId": data.appId,
                    "properties": {"server_name": data.name, "server_id": data.id, "button_status": data.tag}})
        compare(pagesLoader.navigations.length, 1)
        const navigation = pagesLoader.navigations[0]
        compare(navigation.pageSource, "../content/views/GamePage/GamePage.qml")
        compare(navigation.pageName, "GamePage")
        compare(navigation.popLast, false)
        compare(navigation.data, {"appId": data.appId, "gameName": data.gameName, "gameIcon": "image://appicon/" + data.appId,
                    "category": "game", "communityServerId": data.id})
        const calls = AppController.calls
        verify(calls.indexOf("trackApp:click_cs_optimize_game:" + data.appId) === 0, "the event goes first")
    }

    function test_website_data() {
        return [
            {"tag": "https", "website": "https://127.0.0.1:9/raid"},
            {"tag": "file", "website": "file:///etc/passwd"},
            {"tag": "unc", "website": "\\\\host\\share"},
            {"tag": "javascript", "website": "javascript:alert(1)"},
            {"tag": "empty", "website": ""}
        ]
    }
    function test_website(data) {
        const one = [Object.assign({}, rows[0], {"website": data.website})]
        open(one)
        const button = findChild(card(5001), "websiteButton")
        verify(button.visible && button.enabled, "the button stays offered")
        mouseClick(button)
        compare(AppController.openedUrls, [data.website], "every address goes to the application's opener")
    }

    function test_title_tooltip_data() {
        return [
            {"tag": "a short name, whole", "name": "Frags", "shown": false},
            // Elided beside the tag, the name can be read in the tool tip however short.
            {"tag": "25 characters, elided", "name": "W".repeat(25), "shown": true, "cut": true},
            {"tag": "26 characters", "name": "A".repeat(26), "shown": true}
        ]
    }
    function test_title_tooltip(data) {
        open([Object.assign({}, rows[0], {"name": data.name})])
        const area = findChild(card(5001), "titleTextMouseArea")
        if (data.cut)
            verify(findChild(card(5001), "titleText").truncated, "the name does not fit beside the tag")
        mouseMove(area, 5, 5)
        tryCompare(area, "containsMouse", true)
        compare(findChild(card(5001), "titleToolTip").visible, data.shown)
        compare(area.cursorShape, data.shown ? Qt.PointingHandCursor : Qt.ArrowCursor)
        mouseMove(page, 1, 1)
    }

    function test_empty_list_and_its_link() {
        open([])
        tryVerify(() => item("emptyState").visible)
        compare(item("emptyState").height, 402)
        page.destroy()
        page = null
        resizeAspectRatio = 0.75
        open([])
        tryVerify(() => item("emptyState").visible)
        fuzzyCompare(item("emptyState").height, 402 * 0.535, 0.01)
        findChild(page, "emptySecondLine").linkActivated("#")
        compare(pagesLoader.navigations, [{"pageSource": "../content/views/GamesLibrary/GamesLibrary.qml",
                                           "pageName": "GamesLibrary", "data": null, "popLast": true}])
    }

    function test_list_emptied_while_shown() {
        open()
        model.servers = []
        tryVerify(() => item("emptyState").visible)
        model.servers = rows
        tryVerify(() => !item("emptyState").visible)
    }

    function test_dev_mode_loads_the_samples() {
        LoginController.devMode = true
        open()
        verify(model.calls.indexOf("loadMockedData") >= 0)
    }
}
