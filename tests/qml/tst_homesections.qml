import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import quorvan

// The home page's scrolling sections against stand-ins: the latest games carousel, the news
// list, the help centre and the error panel.
PageTestCase {
    id: testCase
    name: "HomeSections"
    height: 800

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
        property bool isAnimationRunning: false
        function startTutorial() { AppController.record("startTutorial") }
    }
    QtObject {
        id: pagesLoader
        property var lastData: null
        function navigate(pageSource, pageName, data, popLast) {
            lastData = data
            AppController.record("navigate:" + pageSource + ":" + pageName)
        }
    }
    QtObject {
        id: sidebar
        property string state: "close"
    }

    ListModel { id: games }

    Component {
        id: carouselComponent
        DynamicCarousel {
            width: 1000
            height: 190
            listViewModel: games
            itemDelegateWidth: 285
            itemDelegateHeight: 95
            carouselTitle: "Latest added games"
            carouselType: "latestAdded"
        }
    }
    Component {
        id: newsComponent
        News { width: 1000; height: 420 }
    }
    Component {
        id: helpComponent
        HelpCenter { width: 1200; height: 300; isErrorMode: false }
    }
    Component {
        id: errorComponent
        Error { width: 400; height: 200 }
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        OnBoardingController.reset()
        resizeAspectRatio = 1
        main.isAnimationRunning = false
        sidebar.state = "close"
        pagesLoader.lastData = null
        games.clear()
    }

    // Finds an item once the layouts have placed it (lists make their cards after that).

    function fillGames(count) {
        for (let i = 0; i < count; ++i)
            games.append({"id": 100 + i, "name": "Game " + i, "icon": "image://appicon/" + (100 + i),
                          "category": "Shooter"})
    }

    // Steps of a sideways list by its arrows, whatever the section: the list starts at 0, the
    // right arrow steps by a card's width up to the end, the left one back to 0.
    function checkStepping(section, list, left, right, step, count) {
        tryVerify(() => list.count === count, 2000, "all cards made")
        // Measured from the first card in the reading direction: a mirrored list starts at the
        // right with its contentX below 0.
        const mirrored = list.effectiveLayoutDirection === Qt.RightToLeft
        const start = () => mirrored ? list.originX + list.contentWidth - list.width : 0
        const position = () => mirrored ? start() - list.contentX : list.contentX
        const end = list.contentWidth - list.width
        if (end <= 0) {
            verify(!left.enabled && !right.enabled, "nothing to scroll")
            verify(Qt.colorEqual(left.color, Theme.highlight) && Qt.colorEqual(right.color, Theme.highlight))
            return
        }
        verify(!left.enabled && right.enabled,
               "at the start only the forward arrow acts (back " + left.enabled + ", forward " + right.enabled + ")")
        mouseClick(right)
        compare(position(), Math.min(step, end), "one step on from the first card")
        verify(left.enabled && Qt.colorEqual(left.color, Theme.textLight))
        while (right.enabled)
            mouseClick(right)
        compare(position(), end, "the last step stops at the end")
        verify(Qt.colorEqual(right.color, Theme.highlight))
        list.contentX = mirrored ? start() - (step - 10) : step - 10
        mouseClick(left)
        compare(position(), 0, "back to the start, exactly")
        verify(!left.enabled)
        mouseClick(left)
        compare(position(), 0, "a disabled arrow does nothing")
    }

    function test_carouselSteps_data() {
        return [
            {tag: "empty", count: 0},
            {tag: "all fit", count: 3},
            {tag: "wider than the view", count: 12},
            {tag: "wider than the view, mirrored", count: 12, mirrored: true},
        ]
    }
    function test_carouselSteps(data) {
        fillGames(data.count)
        const carousel = createTemporaryObject(carouselComponent, testCase)
        carousel.LayoutMirroring.enabled = data.mirrored === true
        carousel.LayoutMirroring.childrenInherit = true
        checkStepping(carousel, child(carousel, "carousel"), child(carousel, "leftArrow"),
                      child(carousel, "rightArrow"), 285, data.count)
    }

    function test_newsSteps_data() {
        return [
            {tag: "no posts", count: 0, ratio: 1},
            {tag: "posts that fit", count: 2, ratio: 1},
            {tag: "more than fit", count: 9, ratio: 1},
            {tag: "more than fit, compact", count: 9, ratio: 0.75},
            {tag: "more than fit, mirrored", count: 9, ratio: 1, mirrored: true},
        ]
    }
    function test_newsSteps(data) {
        resizeAspectRatio = data.ratio
        let posts = []
        for (let i = 0; i < data.count; ++i)
            posts.push({"title": "Post " + i, "linkTo": "/blog/" + i})
        AppController.homepageNewsblogJson = JSON.stringify(posts)
        const news = createTemporaryObject(newsComponent, testCase)
        news.LayoutMirroring.enabled = data.mirrored === true
        news.LayoutMirroring.childrenInherit = true
        checkStepping(news, child(news, "newsCarousel"), child(news, "newsLeftArrow"), child(news, "newsRightArrow"),
                      284 * data.ratio, data.count)
    }

    function test_carouselCardClick_data() {
        return [
            {tag: "latest added", mode: "latestAdded", calls: ["trackApp:home_latestaddedapp_click:102",
                                                               "navigate:../content/views/GamePage/GamePage.qml:GamePage"],
             category: true, play: false},
            {tag: "most played", mode: "mostPlayed", calls: ["navigate:../content/views/GamePage/GamePage.qml:GamePage"],
             category: false, play: true},
            {tag: "gameplays", mode: "gameplays", calls: ["navigate:../content/views/GamePage/GamePage.qml:GamePage"],
             category: false, play: false},
            {tag: "no mode", mode: "", calls: ["navigate:../content/views/GamePage/GamePage.qml:GamePage"],
             category: false, play: false},
        ]
    }
    function test_carouselCardClick(data) {
        fillGames(4)
        const carousel = createTemporaryObject(carouselComponent, testCase, {carouselType: data.mode})
        const list = child(carousel, "carousel")
        tryCompare(list, "count", 4)
        list.currentIndex = 0
        tryVerify(() => list.itemAtIndex(2) !== null, 2000, "the third card is laid out")
        const card = list.itemAtIndex(2)
        compare(child(card, "gameCategory").visible, data.category)
        compare(child(card, "buttonPlay").visible, data.play)
        compare(child(card, "gameName").visible, data.mode !== "gameplays")
        mouseClick(child(card, "carouselCardArea"), 5, 5)
        compare(AppController.calls, data.calls)
        compare(list.currentIndex, 2)
        compare(pagesLoader.lastData, {"appId": 102, "gameName": "Game 2", "gameIcon": "image://appicon/102",
                                       "category": "Shooter"})
    }

    // The latest games name the catalogue's categories in the window's language, as the library
    // does, and hand the game's page the same label; a key without a label shows as it came.
    function test_latestAddedCategoriesInTheLanguage() {
        verify(languageSwitch.use("de_DE"))
        try {
            games.append({"id": 100, "name": "Demo Arena", "icon": "image://appicon/100", "category": "Game"})
            games.append({"id": 101, "name": "Loopback Launcher", "icon": "image://appicon/101", "category": "Launcher"})
            games.append({"id": 102, "name": "Odd One", "icon": "image://appicon/102", "category": "Shooter"})
            const carousel = createTemporaryObject(carouselComponent, testCase, {carouselType: "latestAdded"})
            const list = child(carousel, "carousel")
            tryCompare(list, "count", 3)
            tryVerify(() => list.itemAtIndex(2) !== null, 2000, "the cards are laid out")
            compare([0, 1, 2].map(i => child(list.itemAtIndex(i), "gameCategory").text), ["Spiel", "Launcher", "Shooter"])
            mouseClick(child(list.itemAtIndex(0), "carouselCardArea"), 5, 5)
            compare(pagesLoader.lastData.category, "Spiel")
        } finally {
            languageSwitch.reset()
        }
    }

    function test_carouselErrorModeKeepsTitleAndArrows() {
        fillGames(12)
        const carousel = createTemporaryObject(carouselComponent, testCase, {isErrorMode: true})
        verify(!child(carousel, "carousel").visible)
        verify(child(carousel, "carouselError").visible)
        verify(child(carousel, "carouselTitle").visible)
        verify(child(carousel, "rightArrow").visible)
    }

    function test_newsParsing_data() {
        return [
            {tag: "empty text", text: "", titles: []},
            {tag: "empty list", text: "[]", titles: []},
            {tag: "an object", text: "{}", titles: []},
            {tag: "null", text: "null", titles: []},
            {tag: "a JSON string", text: "\"[1]\"", titles: []},
            {tag: "malformed", text: "[{\"title\": ", titles: []},
            {tag: "non-objects skipped", text: "[1, null, \"x\", [2], {\"title\": \"Kept\"}]", titles: ["Kept"]},
            {tag: "order kept", text: "[{\"title\": \"B\"}, {\"title\": \"A\"}]", titles: ["B", "A"]},
        ]
    }
    function test_newsParsing(data) {
        AppController.homepageNewsblogJson = data.text
        const news = createTemporaryObject(newsComponent, testCase)
        compare(news.newsData.map(post => post.title), data.titles)
        const list = child(news, "newsCarousel")
        tryCompare(list, "count", data.titles.length)
        if (data.titles.length === 0)
            verify(!child(news, "newsRightArrow").enabled && !child(news, "newsLeftArrow").enabled)
    }

    function test_newsCardTexts() {
        AppController.homepageNewsblogJson = JSON.stringify([
            {"title": "<b>Season 3</b>", "excerpt": "", "linkTo": "/blog/season-3"},
            {"excerpt": "Only a text", "linkTo": "/blog/x"}])
        const news = createTemporaryObject(newsComponent, testCase)
        const list = child(news, "newsCarousel")
        tryCompare(list, "count", 2)
        const first = list.itemAtIndex(0)
        compare(child(first, "newsTitle").text, "<b>Season 3</b>")
        compare(child(first, "newsTitle").textFormat, Text.PlainText)
        compare(child(first, "newsExcerpt").text, "Check it out!")
        compare(first.width, 284)
        compare(first.height, 316)
        const second = list.itemAtIndex(1)
        compare(child(second, "newsTitle").text, "")
        compare(child(second, "newsExcerpt").text, "Only a text")
    }

    // A card's boxes at both scales: the title's width takes the scale twice, the text's once.
    function test_newsCardGeometry_data() {
        return [
            {tag: "large", ratio: 1, card: [284, 316], picture: [250, 144], title: 233.1, text: 233.1},
            {tag: "compact", ratio: 0.75, card: [213, 237], picture: [187.5, 108], title: 131.1, text: 174.8},
        ]
    }
    function test_newsCardGeometry(data) {
        resizeAspectRatio = data.ratio
        AppController.homepageNewsblogJson = JSON.stringify([{"title": "T", "excerpt": "E", "linkTo": "/blog/x"}])
        const news = createTemporaryObject(newsComponent, testCase)
        const list = child(news, "newsCarousel")
        tryCompare(list, "count", 1)
        const card = list.itemAtIndex(0)
        compare([card.width, card.height], data.card)
        const picture = child(card, "newsPicture")
        tryCompare(picture, "width", data.picture[0])
        compare(picture.height, data.picture[1])
        const title = child(card, "newsTitle")
        const text = child(card, "newsExcerpt")
        tryVerify(() => Math.abs(title.width - data.title) < 0.1, 1000, "the title " + data.title + " wide")
        tryVerify(() => Math.abs(text.width - data.text) < 0.1, 1000, "the card text " + data.text + " wide")
    }

    function test_newsClickSendsThenOpens() {
        AppController.portalApiUrl = "https://127.0.0.1:44343/"
        AppController.homepageNewsblogJson = JSON.stringify([{"title": "T", "linkTo": "/blog/season-3"}])
        const news = createTemporaryObject(newsComponent, testCase)
        const list = child(news, "newsCarousel")
        tryCompare(list, "count", 1)
        const address = "https://127.0.0.1:44343/blog/season-3?utm_source=Software_V5&utm_medium=General"
                      + "&utm_campaign=stay_in_blog_post&utm_content=alwayson"
        // A click on the picture reaches the card's area.
        mouseClick(child(list.itemAtIndex(0), "newsPicture"))
        compare(AppController.calls, ["track:home_blog_click", "openUrl:" + address])
        compare(AppController.tracked[0].properties, {"url": address})
        // The border around the content takes no click.
        AppController.calls = []
        mouseClick(list.itemAtIndex(0), 2, 2)
        compare(AppController.calls, [])
        // "View all posts", also in error mode.
        news.isErrorMode = true
        mouseClick(child(news, "viewAllPostsButton"))
        compare(AppController.calls, ["track:home_blog_viewmore", "openUrl:https://127.0.0.1:44343/blog/"
                                      + "?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post"
                                      + "&utm_content=alwayson"])
        verify(child(news, "newsError").visible)
    }

    function test_newsHostileLinks_data() {
        return [
            {tag: "another host", link: "//evil.example/x"},
            {tag: "a full address", link: "https://evil.example/x"},
            {tag: "user part", link: "/x@evil.example"},
            {tag: "backslash", link: "/\\evil.example"},
            {tag: "double slash inside", link: "/blog//x"},
            {tag: "relative", link: "blog/x"},
            {tag: "missing", link: undefined},
            {tag: "not text", link: 42},
        ]
    }
    function test_newsHostileLinks(data) {
        let post = {"title": "T"}
        if (data.link !== undefined)
            post.linkTo = data.link
        AppController.homepageNewsblogJson = JSON.stringify([post])
        const news = createTemporaryObject(newsComponent, testCase)
        const list = child(news, "newsCarousel")
        tryCompare(list, "count", 1)
        mouseClick(child(list.itemAtIndex(0), "newsCardArea"))
        compare(AppController.calls, [], "inert: no event, nothing opened")
    }

    function test_newsPicturesWaitForThePage() {
        main.isAnimationRunning = true
        AppController.homepageNewsblogJson = JSON.stringify([
            {"title": "T", "imageUrl": "https://127.0.0.1:9/a.png"}, {"title": "U", "imageUrl": "http://127.0.0.1:9/b.png"}])
        const news = createTemporaryObject(newsComponent, testCase)
        const list = child(news, "newsCarousel")
        tryCompare(list, "count", 2)
        const picture = child(list.itemAtIndex(0), "newsPicture")
        compare(String(picture.source), "")
        compare(picture.sourceSize.width, 279)
        // Only the address matters here. Nothing listens on it, and the test waits for the load
        // to fail: a request dropped while on its way ends in the loader's thread later, where
        // Qt warns about it during whichever test runs then.
        main.isAnimationRunning = false
        compare(String(picture.source), "https://127.0.0.1:9/a.png")
        compare(String(child(list.itemAtIndex(1), "newsPicture").source), "", "https only")
        ignoreWarning(/QQuickImage: Connection refused/)
        tryCompare(picture, "status", Image.Error, 10000)
        main.isAnimationRunning = true
        compare(String(picture.source), "")
    }

    function test_helpCentreCards_data() {
        return [
            {tag: "tutorials", key: "tutorials", calls: ["track:home_help_tutorialstart", "startTutorial"]},
            {tag: "support", key: "support", calls: ["track:home_help_support",
                "openUrl:https://127.0.0.1:9/knowledgebase?utm_source=Software_V5&utm_medium=General"
                + "&utm_campaign=stay_in_blog_post&utm_content=alwayson"]},
            {tag: "discord", key: "discord", calls: ["track:home_help_discord",
                "openUrl:https://discord.com/invite/quorvan?utm_source=Software_V5&utm_medium=General"
                + "&utm_campaign=button_discord&utm_content=alwayson"]},
        ]
    }
    function test_helpCentreCards(data) {
        const help = createTemporaryObject(helpComponent, testCase)
        const card = child(help, "helpCard_" + data.key)
        for (const area of ["mouseAreaHelpCenterText", "mouseAreaHelpCenterIcon"]) {
            AppController.calls = []
            OnBoardingController.firstOnboardingCarouselUsage = true
            mouseClick(child(card, area))
            compare(AppController.calls, data.calls, area)
            compare(OnBoardingController.firstOnboardingCarouselUsage, false, "the flag is cleared")
        }
        // The rest of the card takes no click.
        AppController.calls = []
        mouseClick(card, card.width / 2, 30)
        compare(AppController.calls, [])
    }

    function test_helpCentreHoverColoursTextAndIcon() {
        const help = createTemporaryObject(helpComponent, testCase)
        const card = child(help, "helpCard_support")
        const link = child(card, "helpLink")
        const icon = child(card, "helpLinkIcon")
        verify(Qt.colorEqual(link.color, Theme.textBright) && Qt.colorEqual(icon.color, Theme.textLight))
        mouseMove(icon, icon.width / 2, icon.height / 2)
        tryVerify(() => Qt.colorEqual(link.color, Theme.accent) && Qt.colorEqual(icon.color, Theme.accent), 2000)
        mouseMove(help, 1, 1)
        tryVerify(() => Qt.colorEqual(link.color, Theme.textBright) && Qt.colorEqual(icon.color, Theme.textLight), 2000)
    }

    function test_helpCentreErrorModeAndScrollBar() {
        const help = createTemporaryObject(helpComponent, testCase, {width: 900})
        const list = child(help, "helpCenterList")
        compare(list.ScrollBar.horizontal.policy, ScrollBar.AlwaysOff)
        sidebar.state = "open"
        compare(list.ScrollBar.horizontal.policy, ScrollBar.AsNeeded)
        help.isErrorMode = true
        verify(!list.visible)
        verify(child(help, "helpError").visible)
    }

    function test_errorPanel_data() {
        return [{tag: "compact", ratio: 0.75, size: 24}, {tag: "large", ratio: 1, size: 28}]
    }
    function test_errorPanel(data) {
        resizeAspectRatio = data.ratio
        const panel = createTemporaryObject(errorComponent, testCase)
        compare(child(panel, "errorIcon").font.pixelSize, data.size)
        compare(child(panel, "errorText").text, "An error occured while loading")
        mouseClick(child(panel, "errorTryAgain"))
        compare(AppController.calls, [], "Try again does nothing")
        verify(panel.visible)
    }
}
