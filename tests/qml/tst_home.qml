import QtQuick
import QtQuick.Controls
import QtTest
import quorvan

// The home page's about section and banner carousel against stand-in controllers.
TestCase {
    id: testCase
    name: "Home"
    when: windowShown
    // A test case is hidden by default, and hidden items take no pointer.
    visible: true
    width: 1200
    height: 800
    // The pages read the window's scale unqualified, as they do inside the main window.
    readonly property real resizeAspectRatio: main.resizeAspectRatio

    WindowStandIn {
        id: main
        fontAwesome: "Ubuntu"
        property string fontAwesomeCustomQuorvan: "Ubuntu"
        property bool bannerCarouselVisible: true
        property bool userClosedBanner: false
        property int tutorials: 0
        function startTutorial() { tutorials += 1 }
    }

    QtObject {
        id: pagesLoader
        property var navigations: []
        function navigate(source, name, data, popLast) { navigations = navigations.concat([name]) }
    }

    Component {
        id: aboutComponent
        AboutQuorvan { width: 1000; height: 270 }
    }
    Component {
        id: carouselComponent
        BannerCarousel { width: 900; height: 320 }
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        LoginController.reset()
        ProfileController.reset()
        OnBoardingController.reset()
        main.bannerCarouselVisible = true
        main.userClosedBanner = false
        main.tutorials = 0
    }

    function figures(about) {
        return about.aboutModel.map(card => card.value)
    }

    function test_aboutFigures_data() {
        return [
            {tag: "no document yet", text: "", values: ["", "", "", ""]},
            {tag: "the service's figures", text: JSON.stringify({"applicationCountOfAddedInLastMonth": 90,
                "totalNumberOfApplications": 5678, "connectionCountLastSevenDays": 1250000, "totalNumberOfServices": 1250}),
             values: ["90", "5K+", "1M+", "1K+"]},
            {tag: "rounding down", text: JSON.stringify({"applicationCountOfAddedInLastMonth": 999,
                "totalNumberOfApplications": 1999, "connectionCountLastSevenDays": 999999, "totalNumberOfServices": 1000}),
             values: ["999", "1K+", "999K+", "1K+"]},
            {tag: "zero, negative, missing, text", text: JSON.stringify({"applicationCountOfAddedInLastMonth": 0,
                "totalNumberOfApplications": -5, "totalNumberOfServices": "12"}),
             values: ["0", "0", "0", "12"]},
            {tag: "null document", text: "null", values: ["", "", "", ""]},
        ]
    }
    function test_aboutFigures(data) {
        AppController.quorvanStatsJson = data.text
        const about = createTemporaryObject(aboutComponent, testCase)
        verify(about)
        compare(about.aboutModel.map(card => card.key), ["games_added_last_month", "total_games_supported",
                                                          "total_connections_this_week", "number_of_servers"])
        compare(about.aboutModel[1].title, "Total Games Supported")
        compare(figures(about), data.values)
        const list = findChild(about, "aboutList")
        tryCompare(list, "count", 4)
    }

    function test_aboutTextThatDoesNotParse() {
        AppController.quorvanStatsJson = JSON.stringify({"totalNumberOfApplications": 5678})
        const about = createTemporaryObject(aboutComponent, testCase)
        compare(figures(about)[1], "5K+")
        ignoreWarning(/The statistics document does not parse/)
        AppController.quorvanStatsJson = "{not json"
        compare(figures(about), ["", "", "", ""], "no figures of the earlier document")
    }

    function test_aboutErrorMode() {
        const about = createTemporaryObject(aboutComponent, testCase)
        verify(findChild(about, "aboutCards").visible)
        verify(!findChild(about, "aboutError").visible)
        about.isErrorMode = true
        verify(findChild(about, "aboutHeading").visible)
        verify(!findChild(about, "aboutCards").visible)
        verify(findChild(about, "aboutError").visible)
    }

    function keys(carousel) {
        const model = findChild(carousel, "filteredCarouselModel")
        const result = []
        for (let i = 0; i < model.count; ++i)
            result.push(model.get(i).key)
        return result
    }
    function banner(key, visible) {
        const record = {"key": key, "image_base_url": "qrc:/qt/qml/quorvan/content/assets/images/home/tournament-",
                        "image_locales": ["pt_BR"], "primary_button_text": {"en_US": "Go " + key},
                        "primary_button_action": {"type": "no_action"}}
        if (visible !== undefined)
            record.visible = visible
        return record
    }

    function test_bannerList_data() {
        const us = {"country": ["US"]}
        return [
            {tag: "built-in, new Brazilian user", text: "[]", done: false, country: "BR",
             keys: ["getting_started", "tournament"], info: true},
            {tag: "built-in, nothing matches", text: "[]", done: true, country: "US", keys: [], info: true},
            {tag: "not JSON", text: "{oops", done: false, country: "BR", keys: ["getting_started", "tournament"],
             error: true},
            {tag: "null", text: "null", done: true, country: "BR", keys: ["tournament"], error: true},
            {tag: "an object", text: "{}", done: true, country: "BR", keys: ["tournament"], info: true},
            {tag: "a number", text: "12", done: true, country: "BR", keys: ["tournament"], info: true},
            {tag: "a JSON string", text: "\"banners\"", done: true, country: "BR", keys: ["tournament"], error: true},
            {tag: "remote list replaces the built-in one", done: false, country: "BR",
             text: JSON.stringify([banner("a", us), banner("b", us), banner("c", us)]), keys: []},
            {tag: "criteria of other types are ignored", done: false, country: "BR",
             text: JSON.stringify([banner("plain"), banner("true", true), banner("text", "x"),
                                   banner("country text", {"country": "BR"}),
                                   banner("affiliate text", {"affiliate": "true"}),
                                   banner("affiliate false", {"affiliate": false}),
                                   banner("affiliate true", {"affiliate": true}),
                                   banner("onboarding", {"onboarding_done": false})]),
             keys: ["plain", "true", "text", "country text", "affiliate text", "affiliate false", "onboarding"]},
            {tag: "unreadable records are left out", done: false, country: "BR",
             text: JSON.stringify([banner("null criteria", null), 7, banner("null country", {"country": null}),
                                   banner("kept")]), keys: ["kept"]},
            {tag: "an account without a country", done: false, country: "",
             text: JSON.stringify([banner("br", {"country": ["BR"]})]), keys: []},
            {tag: "same key twice", done: false, country: "BR",
             text: JSON.stringify([banner("twin"), banner("twin")]), keys: ["twin", "twin"]},
        ]
    }
    function test_bannerList(data) {
        AppController.remoteBannersJson = data.text
        OnBoardingController.isOnboardingCompleted = data.done
        ProfileController.country = data.country
        const carousel = createTemporaryObject(carouselComponent, testCase)
        verify(carousel)
        compare(keys(carousel), data.keys)
        compare(carousel.filteredCarouselModelCount, data.keys.length)
        compare(main.bannerCarouselVisible, data.keys.length > 0)
        compare(carousel.currentBanner === undefined, data.keys.length === 0)
        if (data.keys.length > 0)
            compare(carousel.currentBanner.key, data.keys[0])
        compare(findChild(carousel, "swipeView").height, data.keys.length > 0 ? 250 : 0)
    }

    function test_bannerCriteriaAgainstTheAccount() {
        AppController.remoteBannersJson = JSON.stringify([banner("affiliate", {"affiliate": true}),
                                                          banner("no affiliate", {"affiliate": false})])
        ProfileController.affiliateId = "77"
        const carousel = createTemporaryObject(carouselComponent, testCase)
        compare(keys(carousel), ["affiliate"])

        LoginController.devMode = true
        AppController.remoteBannersJson = JSON.stringify([banner("x", {"country": ["ZZ"]}), banner("y", {"affiliate": false})])
        compare(keys(createTemporaryObject(carouselComponent, testCase)), ["x", "y"], "developers see every banner")

        LoginController.devMode = false
        main.userClosedBanner = true
        main.bannerCarouselVisible = true
        AppController.remoteBannersJson = JSON.stringify([banner("x", {"country": ["ZZ"]})])
        createTemporaryObject(carouselComponent, testCase)
        verify(main.bannerCarouselVisible, "not written once the user closed the carousel")
    }

    function test_pictureAddress_data() {
        const base = "https://cdn.example/b-"
        return [
            {tag: "language among the list", locales: ["pt_BR"], language: "pt_BR", address: base + "pt_BR.png"},
            {tag: "first of the list", locales: ["pt_BR"], language: "de_DE", address: base + "pt_BR.png"},
            {tag: "English before the first", locales: ["pt_BR", "en_US"], language: "de_DE", address: base + "en_US.png"},
            {tag: "empty list", locales: [], language: "de_DE", address: base + ".png"},
            {tag: "no list", locales: undefined, language: "pt_BR", address: base + "pt_BR.png"},
            {tag: "extension not a text", locales: undefined, language: "pt_BR", extension: 5, address: base + "pt_BR.png"},
            {tag: "other extension", locales: undefined, language: "pt_BR", extension: "webp", address: base + "pt_BR.webp"},
            {tag: "no extension", locales: [], language: "pt_BR", extension: "", address: base},
        ]
    }
    function test_pictureAddress(data) {
        AppController.applicationLanguage = data.language
        const carousel = createTemporaryObject(carouselComponent, testCase)
        const record = {"key": "k", "image_base_url": "https://cdn.example/b-"}
        if (data.locales !== undefined)
            record.image_locales = data.locales
        if (data.extension !== undefined)
            record.image_extension = data.extension
        carousel.bannersData = {"k": record}
        compare(carousel.imageSource("k", false), "image://cache/" + data.address)
    }

    function threeBanners() {
        AppController.remoteBannersJson = JSON.stringify([banner("one"), banner("two"), banner("three")])
        const carousel = createTemporaryObject(carouselComponent, testCase)
        verify(carousel)
        waitForRendering(carousel)
        return carousel
    }

    function test_arrowsAndAdvance() {
        const carousel = threeBanners()
        const position = findChild(carousel, "positionText")
        const previous = findChild(carousel, "previousArrow")
        const next = findChild(carousel, "nextArrow")
        const timer = findChild(carousel, "autoSwipeTimer")
        verify(timer.running)
        compare(timer.interval, 5000)
        compare(position.text, "1 of 3")
        compare(String(previous.glyphColor), String(Theme.textInactive))
        mouseClick(previous)
        compare(position.text, "1 of 3")
        mouseClick(next)
        mouseClick(next)
        compare(position.text, "3 of 3")
        compare(carousel.currentBanner.key, "three")
        compare(String(next.glyphColor), String(Theme.textInactive))
        mouseClick(next)
        compare(position.text, "3 of 3", "the arrows do not wrap")
        timer.triggered()
        compare(position.text, "1 of 3", "the advance wraps")
        compare(carousel.currentBanner.key, "one")
        compare(findChild(carousel, "buttonActionText").text, "Go one")
    }

    // Whether the chevron drawn in the item points left: its tip, the inked part of the middle row
    // of the glyph's drawn box, lies in that box's left half. (The whole window is read where the
    // item lies: a grab of one item is cut at its place in its parent.)
    function drawnPointingLeft(item) {
        waitForRendering(item)
        const image = grabImage(testCase)
        const box = item.mapToItem(testCase, 0, 0, item.width, item.height)
        const at = (x, y) => image.pixel(Math.round(box.x + x), Math.round(box.y + y))
        const face = at(0, 0)
        const inked = (x, y) => { const c = at(x, y); return Math.abs(c.r + c.g + c.b - face.r - face.g - face.b) > 0.35 }
        let top = -1, bottom = -1, left = item.width, right = -1
        for (let y = 0; y < item.height; ++y) {
            for (let x = 0; x < item.width; ++x) {
                if (!inked(x, y))
                    continue
                if (top < 0)
                    top = y
                bottom = y
                left = Math.min(left, x)
                right = Math.max(right, x)
            }
        }
        verify(top >= 0 && right - left > 4, "the arrow draws its glyph")
        const middle = Math.round((top + bottom) / 2)
        let sum = 0, count = 0
        for (let x = left; x <= right; ++x) {
            if (inked(x, middle)) {
                sum += x
                ++count
            }
        }
        verify(count > 0, "the glyph's middle row is drawn")
        return sum / count < (left + right) / 2
    }

    // Mirrored, the next arrow stands at the left and points left, the previous one at the right.
    function test_arrowsPointTheirWayMirrored_data() {
        return [{tag: "left to right", language: "en_US", next: "\u276f"},
                {tag: "mirrored", language: "ar_SA", next: "\u276e"}]
    }
    function test_arrowsPointTheirWayMirrored(data) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        // The window's catalogue too: it makes the application's direction that of its language.
        verify(languageSwitch.use(data.language))
        try {
            const carousel = threeBanners()
            carousel.LayoutMirroring.enabled = Theme.rightToLeft
            carousel.LayoutMirroring.childrenInherit = true
            const previous = findChild(carousel, "previousArrow")
            const next = findChild(carousel, "nextArrow")
            // The window draws in its language's face (the application's font).
            for (const arrow of [previous, next])
                arrow.children[0].font.family = Theme.fontFamily
            waitForRendering(carousel)
            compare(next.glyph, data.next)
            compare(previous.glyph, data.next === "\u276f" ? "\u276e" : "\u276f")
            const nextX = next.mapToItem(carousel, 0, 0).x, previousX = previous.mapToItem(carousel, 0, 0).x
            compare(nextX < previousX, Theme.rightToLeft, "the next arrow's side")
            // As drawn, not only as named: the two ornaments are characters a right-to-left
            // paragraph draws mirrored.
            compare(drawnPointingLeft(next), Theme.rightToLeft, "the next arrow as drawn points " + (Theme.rightToLeft ? "left" : "right"))
            compare(drawnPointingLeft(previous), !Theme.rightToLeft, "the previous arrow as drawn points the other way")
        } finally {
            languageSwitch.reset()
            Qt.uiLanguage = before
        }
    }

    function test_singleBanner() {
        AppController.remoteBannersJson = JSON.stringify([banner("only")])
        const carousel = createTemporaryObject(carouselComponent, testCase)
        verify(!findChild(carousel, "positionText").visible)
        verify(!findChild(carousel, "nextArrow").visible)
        verify(!findChild(carousel, "autoSwipeTimer").running)
    }

    function test_buttonTextAndAction() {
        const picture = "qrc:/qt/qml/quorvan/content/assets/images/home/tournament-"
        AppController.applicationLanguage = "pt_BR"
        AppController.remoteBannersJson = JSON.stringify([
            {"key": "en", "image_base_url": picture, "image_locales": ["pt_BR"], "primary_button_text": {"en_US": "Open"},
             "primary_button_action": {"type": "open_url", "url": "https://127.0.0.1:9/page", "event": "banner_home_click",
                                       "event_params": {"content": "en"}}},
            {"key": "none", "image_base_url": picture, "image_locales": ["pt_BR"], "primary_button_text": {"es_ES": "Abrir"}}])
        const carousel = createTemporaryObject(carouselComponent, testCase)
        waitForRendering(carousel)
        const text = findChild(carousel, "buttonActionText")
        compare(text.text, "Open", "the English text when the language has none")
        findChild(carousel, "buttonAction").clicked()
        compare(AppController.tracked.map(t => t.event), ["banner_home_click"])
        compare(AppController.openedUrls, ["https://127.0.0.1:9/page"])
        mouseClick(findChild(carousel, "nextArrow"))
        compare(text.text, "")
        verify(!findChild(carousel, "buttonAction").visible)
        findChild(carousel, "buttonAction").clicked()
        compare(AppController.tracked.length, 1, "a banner without an action does nothing")
    }

    function test_pictures() {
        AppController.remoteBannersJson = JSON.stringify([
            banner("good"),
            {"key": "missing", "image_base_url": "qrc:/nowhere/b-", "image_locales": ["pt_BR"]},
            banner("good too")])
        AppController.applicationLanguage = "pt_BR"
        // The missing picture, then its English one: the banner leaves after both.
        ignoreWarning(/Failed to get image from provider: image:\/\/cache\/qrc:\/nowhere\/b-pt_BR.png/)
        ignoreWarning(/Failed to get image from provider: image:\/\/cache\/qrc:\/nowhere\/b-en_US.png/)
        const carousel = createTemporaryObject(carouselComponent, testCase)
        tryCompare(carousel, "filteredCarouselModelCount", 2)
        compare(keys(carousel), ["good", "good too"])
        compare(findChild(carousel, "positionText").text, "1 of 2")
        compare(carousel.currentBanner.key, "good")
        const page = findChild(carousel, "bannerImage")
        tryCompare(page.item, "status", Image.Ready)
        compare(String(page.item.source), "image://cache/qrc:/qt/qml/quorvan/content/assets/images/home/tournament-pt_BR.png")
    }

    function test_builtInTutorialBanner() {
        OnBoardingController.isOnboardingCompleted = false
        const carousel = createTemporaryObject(carouselComponent, testCase)
        compare(findChild(carousel, "buttonActionText").text, "Start tutorial")
        findChild(carousel, "buttonAction").clicked()
        compare(main.tutorials, 1)
    }

    // The overlay texts of a banner stay clear of the bar that lies over the page's lower part.
    function test_bannerOverlayKeepsAboveTheBar_data() {
        return [{tag: "large", scale: 1}, {tag: "compact", scale: 0.75}]
    }
    function test_bannerOverlayKeepsAboveTheBar(data) {
        main.resizeAspectRatio = data.scale
        ProfileController.country = "BR"
        const carousel = createTemporaryObject(carouselComponent, testCase, {"width": 634 * data.scale,
                                                                            "height": 320 * data.scale})
        compare(carousel.currentBanner.key, "tournament")
        const description = findChild(carousel, "bannerDescription")
        const bar = findChild(carousel, "bottomBar")
        verify(description && description.visible)
        tryVerify(() => description.contentHeight > 0)
        const bottom = description.mapToItem(bar.parent, 0, (description.height + description.contentHeight) / 2).y
        verify(bottom <= bar.y, "the description ends at " + bottom + ", the bar begins at " + bar.y)
        main.resizeAspectRatio = 1
    }

    // The bar over the banner's lower part is square at its top: no picture shows at its upper
    // corners, only at the carousel's rounded bottom ones.
    function test_bottomBarSquareAtTheTop() {
        const carousel = threeBanners()
        const bar = findChild(carousel, "bottomBar")
        waitForRendering(carousel)
        // The whole window, read where the bar lies (a grab of one item is cut at its place in
        // its parent, not in the window).
        const image = grabImage(testCase)
        const box = bar.mapToItem(testCase, 0, 0, bar.width, bar.height)
        const at = (x, y) => image.pixel(Math.round(box.x + x), Math.round(box.y + y))
        for (const x of [0, 1, bar.width - 2, bar.width - 1])
            verify(Qt.colorEqual(at(x, 0), Theme.bar) && Qt.colorEqual(at(x, 1), Theme.bar),
                   "the top corner at " + x + " is the bar's own: " + at(x, 0))
    }

    function test_carouselErrorMode() {
        const carousel = threeBanners()
        carousel.isErrorMode = true
        verify(findChild(carousel, "bannerError").visible)
        verify(!findChild(carousel, "swipeView").visible)
        verify(!findChild(carousel, "indicator").visible)
    }
}
