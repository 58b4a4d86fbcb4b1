import QtQuick
import QtQuick.Controls
import QtTest
import quorvan
import "descendants.js" as Descendants

// The region selection page in the window: which way is offered and selected, what each list's
// pick writes and in which order, the automatic list's entries, the community order, the FAQ
// panel, the dialog and the link to the knowledge base.
WindowTestCase {
    id: testCase
    name: "RegionSelection"

    // Shown: the lists and layouts lay out only in a window on the screen.
    mainComponent: Component {
        Main {}
    }
    ListModel { id: servers }
    // The Arabic faces the window loads: their lines are taller than the Latin face's.
    FontLoader { id: arabicFace; source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Regular.ttf" }
    FontLoader { id: arabicBold; source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Bold.ttf" }

    readonly property var parisAndTokyo: [
        {"id": 11, "name": "Paris", "continent": "EU"},
        {"id": 12, "name": "Frankfurt", "continent": "EU"},
        {"id": 21, "name": "Tokyo", "continent": "AS"}
    ]
    readonly property var threeCommunityServers: [
        {"id": 7, "name": "Forty", "providerImage": "", "ping": 40},
        {"id": 8, "name": "Unmeasured", "providerImage": "", "ping": 0},
        {"id": 9, "name": "TwentyFive", "providerImage": "", "ping": 25}
    ]

    function init() {
        failOnWarning(/.*/)
        resetWindowStandIns()
        servers.clear()
        servers.append({"display": "Frankfurt 1", "id": 3, "countryCode": "", "ping": "36", "isUpdatePingButton": false})
        servers.append({"display": "Paris 2", "id": 4, "countryCode": "", "ping": "-", "isUpdatePingButton": true})
        GamePageController.fsSelectionController.servers = servers
        GamePageController.fsSelectionController.continents = [{"regionCode": "EU"}, {"regionCode": "AS"}]
    }

    // The window on the home page, then the region selection of game 7 with the controller's
    // values given; recording starts once the page is complete.
    function open(values, windowValues) {
        ignoreWarning("This plugin does not support propagateSizeHints()")
        const m = makeWindow()
        for (const key in windowValues || {})
            m.window[key] = windowValues[key]
        for (const key in values || {})
            GamePageController[key] = values[key]
        m.page = openOverHome(m.pages, "views/GamePage/RegionSelection", "RegionSelection",
                              {"appId": 7, "gameName": "<b>Demo</b> Arena", "category": "Game"})
        waitForRendering(m.page)
        GamePageController.startRecording()
        return m
    }
    function cardOrder(m) {
        const repeater = findChild(m.page, "tabsRepeater")
        const order = []
        for (let i = 0; i < repeater.count; ++i) {
            const card = repeater.itemAt(i)
            order.push(card.type + (card.selected ? "*" : "") + (card.enabled ? "" : "-") + (card.visible ? "" : "(hidden)"))
        }
        return order
    }
    function shownList(m) {
        return ["serversDropdownAuto", "serversDropdown", "serversDropdownCommunity"]
            .filter(name => findChild(m.page, name).visible)
    }
    function clickRow(dropdown, listName, areaName, index) {
        const list = findChild(dropdown, listName)
        let rows = []
        tryVerify(() => { list.forceLayout(); return (rows = Descendants.shown(list, areaName)).length > index },
                  5000, "row " + index + " of " + listName)
        rows[index].clicked(null)
    }

    // Runs body with the window's language set to language, and sets it back however body ends.
    function inLanguage(language, body) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = language
        try {
            body()
        } finally {
            Qt.uiLanguage = before
        }
    }

    function test_initialWays_data() {
        return [
            {tag: "automatic with continents", values: {continentSelectionAvailable: true},
             order: ["automatic*", "manual", "community-(hidden)"], shown: ["serversDropdownAuto"], notice: false},
            {tag: "manual", values: {continentSelectionAvailable: true, automaticFs: false},
             order: ["automatic", "manual*", "community-(hidden)"], shown: ["serversDropdown"], notice: false},
            {tag: "community chosen, also automatic", values: {worldwideSelectionAvailable: true, communityServerId: 9,
             communityServers: [{"id": 9, "name": "Nine", "providerImage": "", "ping": 3}]},
             order: ["automatic", "manual", "community*"], shown: ["serversDropdownCommunity"], notice: false},
            {tag: "no automatic way, nothing qualifies", values: {},
             order: ["manual", "automatic-", "community*-(hidden)"], shown: ["serversDropdownCommunity"], notice: true},
            {tag: "no final servers, no community", values: {worldwideSelectionAvailable: true, automaticFs: false},
             continents: [], order: ["automatic", "manual-", "community*-(hidden)"], shown: ["serversDropdownCommunity"],
             notice: false},
            {tag: "tour", values: {}, window: {isTutorialRunning: true},
             order: ["automatic", "manual", "community*-(hidden)"], shown: ["serversDropdownAuto"], notice: false},
        ]
    }
    function test_initialWays(data) {
        if (data.continents)
            GamePageController.fsSelectionController.continents = data.continents
        const m = open(data.values, data.window)
        compare(cardOrder(m), data.order)
        compare(shownList(m), data.shown)
        compare(findChild(m.page, "noAutomaticNotice").visible, data.notice)
        compare(findChild(m.page, "warningOnlyManualLabel").text, "This Game does not have automatic choice.")
        compare(m.page.title, "Select a route for <b>Demo</b> Arena")
        compare(findChild(m.page, "pageTitle").textFormat, Text.PlainText)
        // A later change of the controller leaves the snapshot.
        GamePageController.communityServers = [{"id": 1, "name": "New", "providerImage": "", "ping": 0}]
        GamePageController.continentSelectionAvailable = !GamePageController.continentSelectionAvailable
        compare(cardOrder(m), data.order)
    }

    function test_switchingWaysWritesNothing() {
        const m = open({continentSelectionAvailable: true,
                        communityServers: [{"id": 9, "name": "Nine", "providerImage": "", "ping": 3}]})
        findChild(m.page, "card_manual").mouseAreaClicked()
        compare(cardOrder(m), ["automatic", "manual*", "community"])
        compare(shownList(m), ["serversDropdown"])
        findChild(m.page, "card_community").mouseAreaClicked()
        compare(shownList(m), ["serversDropdownCommunity"])
        findChild(m.page, "card_community").mouseAreaClicked()
        compare(cardOrder(m), ["automatic", "manual", "community*"], "the selected card stays selected")
        m.page.setTabSelected("nothing", true)
        compare(shownList(m), [], "an unknown key selects nothing")
        verify(!m.page.getTabByType("nothing"))
        verify(!m.page.isTabVisible("nothing"))
        compare(GamePageController.calls, [])
        verify(!m.window.resetRouteSettings)
    }

    function test_picks_data() {
        return [
            {tag: "region", way: "automatic", name: "serversDropdownAuto", list: "continentsListView", area: "mouseareaContinent",
             values: {automaticFs: false, regionSelectionAvailable: true, availableFsRegions: parisAndTokyo,
                      continentSelectionAvailable: true},
             row: 2, calls: ["automaticFs=true", "autoFsContinent=21", "setSelectedStaticFs:-1", "autoFsRegion=21"],
             page: "HomePage", continentSetted: true},
            {tag: "continent without regions", way: "automatic", name: "serversDropdownAuto", list: "continentsListView",
             area: "mouseareaContinent", values: {automaticFs: false, regionSelectionAvailable: true,
                                                   continentSelectionAvailable: true},
             row: 0, calls: ["automaticFs=true", "autoFsContinent=AS", "setSelectedStaticFs:-1"],
             page: "HomePage", continentSetted: true},
            {tag: "the world", way: "automatic", name: "serversDropdownAuto", list: "continentsListView",
             area: "mouseareaContinent", values: {worldwideSelectionAvailable: true, autoFsContinent: "EU"},
             row: 0, calls: ["autoFsContinent=0", "setSelectedStaticFs:-1"], page: "HomePage", continentSetted: true},
            {tag: "manual, stays", way: "manual", name: "serversDropdown", list: "serversListView", area: "mouseAreaServers",
             values: {autoFsContinent: "EU", continentSelectionAvailable: true}, continentFirst: true,
             row: 1, calls: ["automaticFs=false", "setSelectedStaticFs:4", "autoFsContinent="],
             page: "RegionSelection", finalServerId: 4, continentSetted: false},
            {tag: "manual", way: "manual", name: "serversDropdown", list: "serversListView", area: "mouseAreaServers",
             values: {continentSelectionAvailable: true}, continentFirst: true,
             row: 0, calls: ["automaticFs=false", "setSelectedStaticFs:3"],
             page: "HomePage", finalServerId: 3, continentSetted: false},
            {tag: "community", way: "community", name: "serversDropdownCommunity", list: "continentsListView",
             area: "mouseareaContinent", values: {automaticFs: false, communityServers: threeCommunityServers},
             row: 1, calls: ["communityServerId=9", "autoFsContinent=9", "automaticFs=true"],
             page: "HomePage", finalServerId: 9, continentSetted: false},
        ]
    }
    function test_picks(data) {
        const m = open(data.values)
        const depth = m.pages.pageStack.length
        m.page.setTabSelected(data.way, true)
        const dropdown = findChild(m.page, data.name)
        if (data.continentFirst)
            clickRow(dropdown, "continentsListView", "mouseareaContinent", 0)
        clickRow(dropdown, data.list, data.area, data.row)
        compare(GamePageController.calls, data.calls)
        verify(m.window.resetRouteSettings)
        compare(m.window.continentSetted, data.continentSetted)
        if (data.finalServerId !== undefined)
            compare(m.window.finalServerId, data.finalServerId)
        tryCompare(m.pages, "currentPage", data.page)
        compare(m.pages.pageStack.length, data.page === "HomePage" ? depth - 1 : depth, "one step back, or none")
    }

    function test_automaticEntries_data() {
        const world = {"regionCode": "WD", "id": 0, "name": ""}
        const c = code => ({"regionCode": code, "id": code, "name": ""})
        return [
            {tag: "regions", values: {regionSelectionAvailable: true, availableFsRegions: parisAndTokyo},
             all: [{"regionCode": "EU", "id": 11, "name": "Paris"}, {"regionCode": "EU", "id": 12, "name": "Frankfurt"},
                   {"regionCode": "AS", "id": 21, "name": "Tokyo"}],
             firsts: [{"regionCode": "EU", "id": 11, "name": "Paris"}, {"regionCode": "AS", "id": 21, "name": "Tokyo"}]},
            {tag: "regions without continent or name", values: {regionSelectionAvailable: true,
             availableFsRegions: [{"id": 5}, {"id": 6, "name": null, "continent": null}]},
             all: [{"regionCode": "", "id": 5, "name": ""}, {"regionCode": "", "id": 6, "name": ""}],
             firsts: [{"regionCode": "", "id": 5, "name": ""}]},
            {tag: "region choice, no regions", values: {regionSelectionAvailable: true, continentSelectionAvailable: true,
             worldwideSelectionAvailable: true},
             all: [world, c("AF"), c("AS"), c("NA"), c("SA"), c("EU"), c("OC")], firsts: [world, c("AS"), c("EU")]},
            {tag: "no worldwide", values: {continentSelectionAvailable: true},
             all: [c("AF"), c("AS"), c("NA"), c("SA"), c("EU"), c("OC")], firsts: [c("AS"), c("EU")]},
            {tag: "neither", values: {}, all: [c("AF"), c("AS"), c("NA"), c("SA"), c("EU"), c("OC")], firsts: []},
            {tag: "world only", values: {worldwideSelectionAvailable: true},
             all: [world, c("AF"), c("AS"), c("NA"), c("SA"), c("EU"), c("OC")], firsts: [world]},
        ]
    }
    function test_automaticEntries(data) {
        const m = open(data.values)
        compare(JSON.stringify(m.page.filteredFsRegions), JSON.stringify(data.all))
        compare(JSON.stringify(m.page.continentFiltered), JSON.stringify(data.firsts))
    }

    function test_communityOrderFollowsThePings() {
        const m = open({communityServers: threeCommunityServers})
        const names = () => Array.from(findChild(m.page, "serversDropdownCommunity").continents).map(s => s.name)
        // Ascending as the rows read: "0 ms" before "25 ms" before "40 ms".
        compare(names(), ["Unmeasured", "TwentyFive", "Forty"])
        compare(GamePageController.communityServers.map(s => s.name), ["Forty", "Unmeasured", "TwentyFive"],
                "the controller's list is left as it is")
        GamePageController.communityServers = [{"id": 8, "name": "Unmeasured", "providerImage": "", "ping": 5},
                                               {"id": 7, "name": "Forty", "providerImage": ""}]
        compare(names(), ["Forty", "Unmeasured"], "a server without a ping counts as 0")
    }

    function test_communityPingStartsWithThePage() {
        ignoreWarning("This plugin does not support propagateSizeHints()")
        const pages = makeWindow().pages
        pages.navigate("views/HomePage/HomePage", "HomePage")
        GamePageController.startRecording()
        pages.navigate("views/GamePage/RegionSelection", "RegionSelection", {"appId": 7, "gameName": "Demo Arena"})
        tryCompare(pages, "currentPage", "RegionSelection")
        compare(GamePageController.calls.filter(c => c === "updateCommunityServersPing").length, 1)
    }

    function test_faqAccordion() {
        AppController.applicationWindowSize = 0
        const m = open({continentSelectionAvailable: true})
        const panel = findChild(m.page, "rectangleFAQ")
        verify(panel.visible)
        verify(!findChild(m.page, "whatsDifferenceButton").visible)
        verify(!findChild(m.page, "communityDropdown").visible, "no community servers, no community entry")
        const auto = findChild(m.page, "automaticDropdown")
        const manual = findChild(m.page, "manualDropdown")
        compare(auto.primaryText, m.page.faqTexts.auto.primaryText)
        auto.openInfo()
        verify(auto.rectTextDropdown.visible)
        manual.openInfo()
        verify(!auto.rectTextDropdown.visible)
        verify(manual.rectTextDropdown.visible)
        manual.openInfo()
        verify(!manual.rectTextDropdown.visible)
        tryCompare(findChild(m.page, "tabSelectionView"), "height", 591)
        compare(findChild(m.page, "tabSelectionView").width, 640)
        compare(findChild(m.page, "step4").width, 320)
        compare(panel.width, 320)
    }

    function test_faqTexts() {
        const m = open({})
        const texts = m.page.faqTexts
        compare(texts.auto.title, "Automatic server selection")
        compare(texts.manual.title, "Manual server selection")
        compare(texts.community.title, "Community server selection")
        compare(texts.community.primaryText, "Quorvan dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region.")
        compare(texts.manual.secondaryText, "<font color='" + Theme.textLight + "'><b>When to use it?</b></font> "
                + "For reduced latency and improved stability, or to force a specific region by selecting a nearby server.")
        compare(m.page.faqText("missing", "title"), "")
    }

    // The manual list, the 8 px gap and the banner under it fill the list column together, in
    // both window sizes (the compact list was once left 32 px short of it).
    function test_manualListAndBannerFillTheColumn_data() {
        return [{tag: "large", size: 0, column: 591}, {tag: "compact", size: 1, column: 404.835}]
    }
    function test_manualListAndBannerFillTheColumn(data) {
        AppController.applicationWindowSize = data.size
        const m = open({continentSelectionAvailable: true})
        m.page.setTabSelected("manual", true)
        const column = findChild(m.page, "tabSelectionView")
        const list = findChild(m.page, "serversDropdown")
        const banner = findChild(m.page, "rectAttention")
        tryVerify(() => list.visible && list.height > 0)
        waitForItemPolished(column)
        fuzzyCompare(column.height, data.column, 0.01)
        fuzzyCompare(list.height + 8 + banner.height, column.height, 0.5)
        compare(banner.width, list.width)
        verify(banner.height > 27)
    }

    // The manual list's banner turns with the window: its lines start on the glyph's side and
    // keep their 16 px of room at the banner's far edge, in either reading direction.
    function test_attentionBannerTurnsWithTheWindow_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_attentionBannerTurnsWithTheWindow(data) {
        inLanguage(data.language, () => {
            AppController.applicationWindowSize = 0
            const m = open({continentSelectionAvailable: true})
            m.page.setTabSelected("manual", true)
            const banner = findChild(m.page, "rectAttention")
            const label = findChild(m.page, "warningLabel")
            tryVerify(() => banner.visible && label.width > 0)
            waitForItemPolished(findChild(m.page, "tabSelectionView"))
            const mirrored = data.language === "ar_SA"
            const textLeft = label.mapToItem(banner, label.leftPadding, 0).x
            const textRight = label.mapToItem(banner, label.width - label.rightPadding, 0).x
            const farRoom = mirrored ? textLeft : banner.width - textRight
            verify(farRoom >= 15.5, "the text's far end stands " + farRoom + " px from the banner's edge")
            compare(label.effectiveHorizontalAlignment, mirrored ? Text.AlignRight : Text.AlignLeft)
        })
    }

    // The large window's page is narrower than the three columns: the lists give way, and the FAQ
    // panel with its entries stays inside the page's column, clear of the margin where the scroll
    // bar runs, in either reading direction.
    function test_faqPanelStaysInsideThePage_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "right to left", language: "ar_SA"}]
    }
    function test_faqPanelStaysInsideThePage(data) {
        inLanguage(data.language, () => {
            AppController.applicationWindowSize = 0
            const m = open({continentSelectionAvailable: true})
            const column = findChild(m.page, "pageColumn")
            const panel = findChild(m.page, "rectangleFAQ")
            tryVerify(() => panel.visible && panel.width > 0)
            waitForItemPolished(findChild(m.page, "containerRoot"))
            compare(panel.width, 320)
            compare(findChild(m.page, "step4").width, 320)
            for (const part of [panel, findChild(panel, "automaticDropdown"), findChild(panel, "manualDropdown")]) {
                const box = part.mapToItem(column, 0, 0, part.width, part.height)
                verify(box.x >= 0 && box.x + box.width <= column.width + 0.5,
                       part.objectName + " spans " + box.x + " to " + (box.x + box.width) + " of " + column.width)
            }
        })
    }

    // Mirrored, the small window's "What's the difference?" keeps its question glyph after its
    // words in their reading: at their left.
    function test_smallWindowDifferenceGlyphMirrors_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_smallWindowDifferenceGlyphMirrors(data) {
        inLanguage(data.language, () => {
            AppController.applicationWindowSize = 1
            const m = open({continentSelectionAvailable: true})
            const button = findChild(m.page, "whatsDifferenceButton")
            tryVerify(() => button.width > 40)
            const glyph = findChild(button, "whatsDifferenceGlyph")
            const words = findChild(button, "whatsDifferenceWords")
            const glyphX = glyph.mapToItem(button, 0, 0).x, wordsX = words.mapToItem(button, 0, 0).x
            if (data.language === "ar_SA")
                verify(glyphX + glyph.width <= wordsX, "the glyph at " + glyphX + " left of the words at " + wordsX)
            else
                verify(glyphX >= wordsX + words.width, "the glyph at " + glyphX + " right of the words ending " + (wordsX + words.width))
        })
    }

    // The small window's question glyph stands level with the words beside it as they are drawn,
    // in Arabic's taller face as in the Latin one: the middle of its ink within 3 px of theirs.
    function test_smallWindowDifferenceGlyphLevel_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_smallWindowDifferenceGlyphLevel(data) {
        tryCompare(arabicFace, "status", FontLoader.Ready)
        tryCompare(arabicBold, "status", FontLoader.Ready)
        inLanguage(data.language, () => {
            AppController.applicationWindowSize = 1
            const m = open({continentSelectionAvailable: true})
            const button = findChild(m.page, "whatsDifferenceButton")
            tryVerify(() => button.width > 40)
            // The window shrinks to its small size in steps, and the page slides in: looked at
            // once both are drawn where they stand.
            tryCompare(m.window, "resizeAspectRatio", 0.75)
            const root = m.window.contentItem
            let image = null
            // The first and last pixel rows inside the item's box that hold light ink.
            const ink = item => {
                const box = item.mapToItem(root, 0, 0, item.width, item.height)
                const left = Math.max(0, Math.floor(box.x)), right = Math.min(image.width, Math.ceil(box.x + box.width))
                let top = -1, bottom = -1
                for (let y = Math.max(0, Math.floor(box.y)); y < Math.min(image.height, Math.ceil(box.y + box.height)); ++y) {
                    for (let x = left; x < right; ++x) {
                        const p = image.pixel(x, y)
                        if (Math.min(p.r, p.g, p.b) > 0.5) {
                            if (top < 0)
                                top = y
                            bottom = y
                            break
                        }
                    }
                }
                return {"top": top, "bottom": bottom, "middle": (top + bottom) / 2}
            }
            const glyphItem = findChild(button, "whatsDifferenceGlyph"), wordsItem = findChild(button, "whatsDifferenceWords")
            let glyph = null, words = null
            tryVerify(() => {
                image = grabImage(root)
                glyph = ink(glyphItem)
                words = ink(wordsItem)
                return glyph.top >= 0 && words.top >= 0
            }, 5000, "the glyph and the words drawn")
            verify(Math.abs(glyph.middle - words.middle) <= 3,
                   "the glyph's ink " + glyph.top + "-" + glyph.bottom + ", the words' " + words.top + "-" + words.bottom)
        })
    }

    function test_smallWindowOffersTheDialog() {
        AppController.applicationWindowSize = 1
        const m = open({continentSelectionAvailable: true})
        verify(!findChild(m.page, "rectangleFAQ").visible)
        const button = findChild(m.page, "whatsDifferenceButton")
        verify(button.visible)
        // At the title row's end, 10 in from it.
        const row = findChild(m.page, "pageHeaderButtons")
        tryVerify(() => button.width > 40)
        // Waited for, within half a pixel: the window's scale settles in steps.
        const end = () => button.mapToItem(row, button.width, 0).x
        tryVerify(() => Math.abs(end() - (row.width - 10)) < 0.5, 5000,
                  "10 in from the row's end: " + end() + " of " + row.width)
        // It scrolls exactly when the window would cut its content.
        compare(m.page.scrollEnabled, m.page.contentCut)
        tryCompare(findChild(m.page, "step4"), "width", 240)
        compare(findChild(m.page, "tabSelectionView").width, 480)
        compare(findChild(m.page, "card_automatic").width, 240)
        const dialog = findChild(m.page, "whatsTheDifferenceDialog")
        findChild(m.page, "whatsDifferenceMouseArea").clicked(null)
        tryCompare(dialog, "opened", true)
        verify(m.window.overlay)
        compare(dialog.width, 383)
        compare(dialog.height, 385)
        compare(findChild(dialog.contentItem, "answerTitle").text, "Automatic server selection")
        const community = findChild(dialog.contentItem, "faqButtonCommunity")
        const automatic = findChild(dialog.contentItem, "faqButtonAutomatic")
        verify(automatic.isSelected)
        community.buttonClicked()
        verify(community.isSelected)
        verify(!automatic.isSelected)
        compare(dialog.selectedFaqOption, "community")
        compare(findChild(dialog.contentItem, "answerTitle").text, "Community server selection")
        community.buttonClicked()
        verify(!community.isSelected, "a second click takes the highlight away")
        compare(findChild(dialog.contentItem, "answerTitle").text, "Community server selection")
        compare(dialog.closePolicy, Popup.CloseOnPressOutside)
        m.window.isToastAutoHideVisible = true
        dialog.close()
        tryCompare(dialog, "opened", false)
        verify(!m.window.overlay)
        verify(!m.window.isToastAutoHideVisible)
        dialog.open()
        tryCompare(dialog, "opened", true)
        compare(dialog.selectedFaqOption, "community", "kept between openings")
        verify(!community.isSelected)
        dialog.close()
    }

    // The sentence's full stop follows the script of the link's words: a Latin dot after Latin
    // words, the wide one after Chinese, none after a translation that ends in its own stop.
    function test_faqSentenceEndsInItsScriptsStop_data() {
        return [{tag: "English", link: "FAQ", end: "FAQ</a>.</font>"},
                {tag: "Korean", link: "자주 묻는 질문", end: "자주 묻는 질문</a>.</font>"},
                {tag: "Chinese", link: "常见问题", end: "常见问题</a>\u3002</font>"},
                {tag: "Chinese, own stop", link: "常见问题\u3002", end: "常见问题\u3002</a></font>"},
                {tag: "own Latin stop", link: "FAQ.", end: "FAQ.</a></font>"}]
    }
    function test_faqSentenceEndsInItsScriptsStop(data) {
        const label = createTemporaryQmlObject("import quorvan; FindOutMoreLabel { knowledgeBaseUrl: 'x' }", testCase)
        label.lead = "Find out more "
        label.linkText = data.link
        verify(label.text.endsWith(data.end), "expected the text to end in " + data.end + ", it is " + label.text)
    }

    function test_faqLinkOpensTheKnowledgeBase_data() {
        return [{tag: "panel", ratio: 1}, {tag: "dialog", ratio: 0.75}]
    }
    function test_faqLinkOpensTheKnowledgeBase(data) {
        AppController.portalApiUrl = "http://127.0.0.1:9/"
        AppController.applicationWindowSize = data.ratio === 1 ? 0 : 1
        const m = open({})
        let label
        if (data.ratio === 1) {
            label = findChild(m.page, "labelFindOutMore")
        } else {
            const dialog = findChild(m.page, "whatsTheDifferenceDialog")
            dialog.open()
            tryCompare(dialog, "opened", true)
            label = findChild(dialog.footer, "labelFindOutMore")
        }
        verify(label.text.indexOf(">FAQ</a>.</font>") > 0, label.text)
        verify(label.text.startsWith("Find out more <font"), label.text)
        label.linkActivated(/href='([^']*)'/.exec(label.text)[1])
        compare(AppController.openedUrls, ["https://127.0.0.1:9/knowledgebase"])
        if (data.ratio !== 1)
            verify(findChild(m.page, "whatsTheDifferenceDialog").opened, "the dialog stays open")
    }

    function test_backArrowLeavesWithoutWriting() {
        const m = open({continentSelectionAvailable: true})
        m.page.backButtonClicked()
        tryCompare(m.pages, "currentPage", "HomePage")
        compare(GamePageController.calls, [])
        verify(!m.window.resetRouteSettings)
    }
}
