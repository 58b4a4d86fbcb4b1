import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import quorvan

// The home page against stand-ins: its hold on the system monitor, the hardware area, the way to
// the general settings, the tour's offer, the recent games strip and the page's texts.
PageTestCase {
    id: testCase
    name: "HomePage"
    width: 1600

    WindowStandIn {
        id: main
        shell.pages: pagesLoader
        resizeAspectRatio: testCase.resizeAspectRatio
        property bool isAnimationRunning: false
        property string fontAwesomeCustomQuorvan: "Quorvan Icons"
        property bool userClosedBanner: false
        property bool bannerCarouselVisible: false
        property bool blur: false
        function startTutorial() { AppController.record("startTutorial") }
        function openPopOverCSAT(connectionId, appName, appIcon, expanded) { AppController.record("openPopOverCSAT") }
    }
    PageStackStandIn { id: pagesLoader }
    QtObject {
        id: popOverCSAT
        property bool answered: false
        property var answeredConnectionId
        property int chosenRating: 0
    }
    QtObject {
        id: notificationsDialog
        property bool visible: false
    }
    QtObject {
        id: sidebar
        property string state: "close"
    }

    Component {
        id: pageComponent
        HomePage { width: 1500; height: 850 }
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        SysMonController.reset()
        RecentAppsController.reset()
        OnBoardingController.reset()
        ProfileController.reset()
        AppIconsController.reset()
        AppController.homepageNewsblogJson = "[]"
        resizeAspectRatio = 1
        main.isTutorialStarted = false
        main.isTutorialRunning = false
        main.blur = false
    }

    // Finds an item once the layouts have placed it (lists make their cards after that).

    property int pagesGone: 0
    // Destroys the page and waits until it is gone, with everything its destruction calls.
    function destroyPage(page) {
        const gone = pagesGone
        Qt.createQmlObject("import QtQuick; QtObject { Component.onDestruction: testCase.pagesGone += 1 }", page)
        page.destroy()
        tryVerify(() => pagesGone === gone + 1, 2000, "the page is destroyed")
    }

    function makePage() {
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page, "HomePage.qml loads")
        return page
    }

    function test_monitorHold_data() {
        return [
            {tag: "enabled", enabled: true, available: true, calls: ["start", "stop"], area: true},
            {tag: "switched off", enabled: false, available: true, calls: [], area: false},
            // The monitor itself ignores the start where it cannot run; the page gives back what it took.
            {tag: "not available", enabled: true, available: false, calls: ["start", "stop"], area: false},
        ]
    }
    function test_monitorHold(data) {
        SysMonController.enabled = data.enabled
        SysMonController.available = data.available
        const page = makePage()
        compare(SysMonController.calls, data.calls.slice(0, 1))
        compare(child(page, "yourComputer").visible, data.area)
        destroyPage(page)
        compare(SysMonController.calls, data.calls, "stop only after a start")
    }

    function test_monitorSwitchedOffWhileShown() {
        const page = makePage()
        SysMonController.enabled = false
        verify(!child(page, "yourComputer").visible)
        destroyPage(page)
        compare(SysMonController.calls, ["start", "stop"])
    }

    function test_hardwareCardsFollowTheMonitor() {
        const page = makePage()
        const cpu = child(page, "cpuInfoCard")
        const ram = child(page, "ramInfoCard")
        compare(child(cpu, "frequencyText").text, "0 MHz")
        compare(child(cpu, "percentage").text, "0%")
        SysMonController.cpuName = "Loopback CPU"
        SysMonController.cpuFreq = 3600
        SysMonController.cpuUsage = 37
        SysMonController.ramTotal = 16384
        SysMonController.ramUsage = 45
        compare(child(cpu, "hardwareName").text, "Loopback CPU")
        compare(child(cpu, "frequencyText").text, "3600 MHz")
        compare(child(cpu, "percentage").text, "37%")
        compare(child(ram, "totalDisplay").text, "16 GB")
        compare(child(child(page, "gpuInfoCard"), "hardwareName").text, "GPU")
        const flick = child(page, "flickableHardwareInfo")
        verify(!flick.interactive)
        compare(flick.ScrollBar.horizontal.policy, ScrollBar.AlwaysOff)
    }

    // Mirrored, the hardware row is the left-to-right one turned over: each card's drawn part
    // stands where the other direction's stands, counted from the view's other side, inside the
    // view, and the memory bar fills from the right.
    function test_hardwareRowMirrors() {
        SysMonController.ramTotal = 16384
        SysMonController.ramUsage = 45
        const spans = {}
        for (const mirrored of [false, true]) {
            const page = makePage()
            page.LayoutMirroring.enabled = mirrored
            page.LayoutMirroring.childrenInherit = true
            const flick = child(page, "flickableHardwareInfo")
            const drawn = name => child(child(page, name), "rectangleRootCircularComponent")
            waitForRendering(flick)
            const row = []
            for (const name of ["cpuInfoCard", "gpuInfoCard", "ramInfoCard"]) {
                const part = drawn(name)
                const left = part.mapToItem(flick, 0, 0).x
                verify(left >= 0 && left + part.width <= flick.width,
                       name + " drawn from " + left + " to " + (left + part.width) + " in a view " + flick.width + " wide")
                row.push(mirrored ? [flick.width - left - part.width, flick.width - left] : [left, left + part.width])
            }
            spans[mirrored] = row
            const bar = child(page, "progressBar"), fill = child(page, "progressFill")
            const fillLeft = fill.mapToItem(bar, 0, 0).x
            compare(Math.round(fill.width), Math.round(bar.width * 0.45))
            compare(Math.round(mirrored ? bar.width - fillLeft - fill.width : fillLeft), 0, "the fill starts at the bar's start")
            destroyPage(page)
        }
        for (let i = 0; i < 3; ++i)
            for (let edge = 0; edge < 2; ++edge)
                verify(Math.abs(spans[true][i][edge] - spans[false][i][edge]) < 0.5,
                       "card " + i + ": " + spans[true][i] + " mirrored, " + spans[false][i] + " left to right")
    }

    // Cards nobody can see take no new figure (a change would only ask for a frame); seen again,
    // they show the monitor's current figures at once.
    function test_unseenCardsHoldTheirFigures_data() {
        return [
            {tag: "scrolled past", hide: page => { page.flickable.contentY = page.flickable.contentHeight - page.flickable.height },
             show: page => { page.flickable.contentY = 0 }},
            {tag: "scrolled not yet to", hide: page => { page.flickable.contentY = 0; page.height = 300 },
             show: page => { page.height = 850 }},
            {tag: "under the cover", hide: () => { main.blur = true }, show: () => { main.blur = false }},
        ]
    }
    function test_unseenCardsHoldTheirFigures(data) {
        const page = makePage()
        const cpu = child(page, "cpuInfoCard")
        const ram = child(page, "ramInfoCard")
        SysMonController.cpuUsage = 37
        SysMonController.ramTotal = 16384
        SysMonController.ramUsage = 45
        verify(page.hardwareSeen)
        data.hide(page)
        verify(!page.hardwareSeen)
        SysMonController.cpuUsage = 80
        SysMonController.cpuFreq = 4200
        SysMonController.ramUsage = 60
        compare(child(cpu, "percentage").text, "37%")
        compare(child(cpu, "frequencyText").text, "0 MHz")
        compare(child(ram, "inUseDisplay").text, "45%")
        data.show(page)
        verify(page.hardwareSeen)
        compare(child(cpu, "percentage").text, "80%")
        compare(child(cpu, "frequencyText").text, "4200 MHz")
        compare(child(ram, "inUseDisplay").text, "60%")
        compare(child(ram, "totalDisplay").text, "16 GB")
    }

    function test_generalSettingsLink_data() {
        return [{tag: "link", area: "generalSettingsLinkArea"}, {tag: "arrow", area: "generalSettingsArrowArea"}]
    }
    function test_generalSettingsLink(data) {
        const page = makePage()
        child(page, data.area).clicked(null)
        compare(AppController.calls, ["track:home_hwinfo_gotogeneralsettings",
                                      "navigate:views/GeneralSettings/GeneralSettings.qml:GeneralSettings:null:true"])
        compare(AppController.tracked[0].properties, undefined)
    }

    function test_tourOffer() {
        const page = makePage()
        const loader = child(page, "ftueStartModal")
        verify(!loader.active)
        page.showInitialTutorialModal()
        verify(loader.active)
        tryVerify(() => loader.item && loader.item.opened, 2000, "the offer opens itself")
        page.showInitialTutorialModal()
        verify(loader.active, "a second call changes nothing")
        compare(AppController.calls, [])
        // Its close glyph resets the tour and unloads it.
        const resets = OnBoardingController.resets
        mouseClick(child(loader.item.contentItem, "closeButton"))
        tryVerify(() => !loader.active, 2000, "closing unloads the offer")
        compare(OnBoardingController.resets, resets + 1)
        // In a tour, the tour goes on without the offer.
        main.isTutorialStarted = true
        page.showInitialTutorialModal()
        verify(!loader.active)
        compare(AppController.calls, ["startTutorial"])
    }

    function test_tourOfferSkip() {
        const page = makePage()
        const loader = child(page, "ftueStartModal")
        page.showInitialTutorialModal()
        tryVerify(() => loader.item && loader.item.opened, 2000)
        OnBoardingController.isOnboardingCompleted = false
        OnBoardingController.isOnboardingInProgress = true
        main.isTutorialRunning = true
        mouseClick(child(loader.item.contentItem, "seeLaterButton"))
        tryVerify(() => !loader.active, 2000)
        verify(OnBoardingController.isOnboardingCompleted)
        verify(!OnBoardingController.isOnboardingInProgress)
        verify(!main.isTutorialRunning)
        compare(AppController.calls, ["startProxy"])
    }

    function test_tourFindsTheStrip() {
        const page = makePage()
        const strip = child(page, "step1")
        verify(strip.isHomePage)
        verify(!child(strip, "recentAppsError").visible)
        // The banner with no recent game wears the home look, not the Connections page's.
        const banner = child(strip, "optimizeButton")
        verify(banner.isHomePage)
        verify(String(banner.backgroundImage).endsWith("/communityServers/home.png"), banner.backgroundImage)
    }

    function test_stripClicks() {
        RecentAppsController.recentApps = [{"id": 7, "name": "Pocket Tactics", "category": "Strategy",
                                            "icon": "image://appicon/7", "enabled": true}]
        const page = makePage()
        const strip = child(page, "step1")
        verify(!child(strip, "optimizeButton").visible)
        child(strip, "cardBody").clicked(null)
        compare(AppController.calls, ["trackApp:home_recentapp_routeconfig:7",
                                      "navigate:../content/views/GamePage/GamePage.qml:GamePage:[object Object]:undefined"])
        compare(pagesLoader.lastData.appId, 7)
    }

    function test_stripOptimize_data() {
        return [
            {tag: "outside a tour", tour: false, calls: ["track:home_recentapp_optimize",
             "navigate:../content/views/GamesLibrary/GamesLibrary.qml:GamesLibrary:undefined:undefined"]},
            {tag: "in a tour", tour: true, calls: []},
        ]
    }
    function test_stripOptimize(data) {
        main.isTutorialRunning = data.tour
        const page = makePage()
        const button = child(child(page, "step1"), "optimizeButton")
        verify(button.visible)
        button.clicked()
        compare(AppController.calls, data.calls)
    }

    function test_stripShowsSevenOrFive_data() {
        return [{tag: "large", ratio: 1, cards: 7}, {tag: "compact", ratio: 0.75, cards: 5}]
    }
    function test_stripShowsSevenOrFive(data) {
        resizeAspectRatio = data.ratio
        let apps = []
        for (let i = 1; i <= 9; ++i)
            apps.push({"id": i, "name": "Game " + i, "category": "", "icon": "image://appicon/" + i, "enabled": false})
        RecentAppsController.recentApps = apps
        const page = makePage()
        const flow = child(page, "recentAppsFlow")
        // The cards and the "Add" tile, besides the repeater.
        compare(flow.children.length - 1, data.cards + 1)
    }

    function test_scale_data() {
        return [
            {tag: "compact", ratio: 0.75, rowHeight: 290, rowTop: 24, rowBottom: 0, news: 330, arrow: 12},
            {tag: "large", ratio: 1, rowHeight: 350, rowTop: 0, rowBottom: 34, news: 420, arrow: 16},
        ]
    }
    function test_scale(data) {
        resizeAspectRatio = data.ratio
        const page = makePage()
        const row = child(page, "bannerRow")
        compare(row.Layout.preferredHeight, data.rowHeight)
        compare(row.Layout.topMargin, data.rowTop)
        compare(row.Layout.bottomMargin, data.rowBottom)
        compare(child(page, "news").Layout.preferredHeight, data.news)
        compare(child(page, "generalSettingsArrow").font.pixelSize, data.arrow)
    }

    function test_sessionCardSpansTheRowWithoutBanners() {
        const page = makePage()
        const row = child(page, "bannerRow")
        verify(!child(page, "bannerCarousel").visible)
        tryVerify(() => Math.abs(child(page, "lastSessionData").width - row.width) < 1, 2000,
                  "the session card takes the whole row")
    }

    // The last session's figures stand in columns under their captions, a quarter of the card each.
    function test_sessionFiguresStandUnderTheirCaptions() {
        const s = AppController.lastSessionData
        s.available = true
        s.appName = "Pocket Tactics"
        const page = makePage()
        const card = child(page, "lastSessionData")
        const caption = child(card, "lastSessionAveragePing")
        const value = child(card, "sessionAvgPing")
        // Four equal columns inside the card, 24 in from either side: the last one ends inside it.
        const last = child(card, "sessionPacketLoss")
        tryVerify(() => caption.width > 100 && Math.abs(last.width - caption.width) <= 1
                  && last.mapToItem(card, last.width, 0).x <= card.width - 24 + 1, 2000, "a quarter of the card")
        compare(value.width, caption.width)
        compare(value.mapToItem(card, 0, 0).x, caption.mapToItem(card, 0, 0).x)
    }

    function test_sectionsAreInNormalMode() {
        const page = makePage()
        for (const name of ["recentAppsError", "hardwareError", "newsError", "carouselError", "helpError",
                            "sessionError"])
            verify(!child(page, name).visible, name)
        compare(page.games.sortRole, 262)
        compare(page.games.sortAscending, false)
    }

    function test_ispNotice() {
        ProfileController.ispContractUpdated = true
        const page = makePage()
        const reveal = findChild(page, "ispFindOut")
        verify(reveal)
        tryVerify(() => reveal.visible, 2000, "the notice shows itself")
        mouseClick(reveal)
        const notice = findChild(page, "ispClaim")
        tryVerify(() => notice.visible, 2000, "the reveal")
        mouseClick(notice)
        verify(!ProfileController.ispContractUpdated)
        tryVerify(() => !notice.visible, 2000)
    }

    // Every text of the page's own parts as the product words it, typos included.
    function test_pageTexts() {
        RecentAppsController.recentApps = []
        const page = makePage()
        tryVerify(() => findChild(page, "helpCard_discord") !== null, 2000, "the help centre's cards are made")
        let texts = new Set()
        const walk = item => {
            if (typeof item.text === "string")
                texts.add(item.text)
            for (const key of ["noResultText", "textNotFound", "auxTextNotFound", "title"])
                if (typeof item[key] === "string")
                    texts.add(item[key])
            for (let i = 0; i < item.children.length; ++i)
                walk(item.children[i])
            if (item.contentItem && item.contentItem !== item && item.contentItem.children)
                walk(item.contentItem)
        }
        walk(page)
        const expected = [
            "Connections", "Go to Connections", "Ready to optimize?", "Last session data", "Rate connection",
            "Duration", "Lower ping", "Average ping", "Average Jitter", "Packet loss", "No connections yet",
            "View data from your last session here and rate its quality.",
            "Ready to optimize? <a href=\"#\"> Add connection </a>", "Hardware Information",
            "Go to General Settings", "Use", "In use", "Available", "Total", "Stay in", "View all posts",
            "Latest added games", "Help Center", "Tutorials", "Support", "Discord", "Go to",
            "Discover tutorials to enhance your gaming experience.",
            "Get the assistance you need from our dedicated support team.",
            "Join our Discord server for real-time support and assistance from our gaming community.",
            "An error occured while loading", "Try again",
        ]
        for (const text of expected)
            verify(texts.has(text), "shows \"" + text + "\"")
    }
}
