import QtQuick
import QtTest
import quorvan

// The views' shared scripts, through a harness that stands where the window and the page stack
// are when a view imports them.
TestCase {
    id: testCase
    name: "Scripts"

    PortalWindowStandIn {
        id: main
        property var toasts: []
        property int tutorialsStarted: 0

        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                           customIcon) {
            toasts = toasts.concat([[contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage,
                                     auxMessage, customIcon]])
        }
        function startTutorial() { tutorialsStarted += 1 }
    }

    QtObject {
        id: pagesLoader
        property string currentPage: ""
        property var navigations: []
        function navigate(pageSource, pageName, data) {
            navigations = navigations.concat([[pageSource, pageName, data]])
        }
    }

    Component {
        id: callerComponent
        ScriptsCaller {}
    }

    function init() {
        AppController.reset()
        GamePageController.reset()
        ProfileController.reset()
        main.hideAuthSnackBar = false
        main.fallbackUrl = ""
        main.xmlHttpRequest = undefined
        main.toasts = []
        main.tutorialsStarted = 0
        main.timeoutTimer.stop()
        pagesLoader.currentPage = ""
        pagesLoader.navigations = []
    }

    function test_formatBytesWithSpeed_data() {
        return [
            {tag: "zero", args: [0], text: "0 B"},
            {tag: "not a number", args: ["many"], text: "0 B"},
            {tag: "one and a half KB", args: [1536], text: "1.5 KB"},
            {tag: "rounded to two decimals", args: [1024 * 1024 * 1.23456], text: "1.23 MB"},
            {tag: "text number", args: ["2048"], text: "2 KB"},
            {tag: "PB is the largest", args: [Math.pow(2, 60)], text: "1024 PB"},
            {tag: "speed on a new line", args: [1536, 2048], text: "1.5 KB\n2 KB/s"},
            {tag: "speed on one line", args: [1536, 2048, true], text: "1.5 KB, 2 KB/s"},
            {tag: "zero speed", args: [1, 0, true], text: "1 B, 0 B/s"},
        ]
    }
    function test_formatBytesWithSpeed(data) {
        compare(Scripts.formatBytesWithSpeed.apply(null, data.args), data.text)
    }

    // What a file dialog hands back, as the path the file is written at: the platform's file URL,
    // and the Quick dialog's own forms (no scheme; a typed full path after the folder).
    function test_dialogLocalPath_data() {
        return [
            {tag: "file URL", given: "file:///home/u/scan%20one.png", path: "/home/u/scan one.png",
             url: "file:///home/u/scan%20one.png"},
            {tag: "no scheme", given: Qt.url("/home/u/scan.png"), path: "/home/u/scan.png", url: "file:///home/u/scan.png"},
            {tag: "full path typed", given: Qt.url("/home/u//tmp/out/scan.png"), path: "/tmp/out/scan.png",
             url: "file:///tmp/out/scan.png"},
            {tag: "escaped signs", given: "file:///tmp/100%25%20%23x.zip", path: "/tmp/100% #x.zip",
             url: "file:///tmp/100%25%20%23x.zip"},
            {tag: "Windows drive", given: "file:///C:/Games/App.exe", path: "C:/Games/App.exe",
             url: "file:///C:/Games/App.exe"},
            {tag: "Windows full path typed", given: Qt.url("C:/Users/u/D:/out/scan.png"), path: "D:/out/scan.png",
             url: "file:///D:/out/scan.png"},
            {tag: "share", given: "file://server/share/x.zip", path: "//server/share/x.zip",
             url: "file://server/share/x.zip"},
            {tag: "web address", given: "https://127.0.0.1/x.zip", path: "", url: ""},
            {tag: "nothing", given: undefined, path: "", url: ""},
        ]
    }
    function test_dialogLocalPath(data) {
        compare(Scripts.dialogLocalPath(data.given), data.path)
        compare(Scripts.dialogFileUrl(data.given), data.url)
    }

    function test_formatLargeNumbers_data() {
        return [
            {tag: "below one", n: 0.5, text: "0"},
            {tag: "999", n: 999, text: "999"},
            {tag: "1000", n: 1000, text: "1K+"},
            {tag: "1500", n: 1500, text: "1K+"},
            {tag: "2.5 million", n: 2500000, text: "2M+"},
            {tag: "billions", n: 7e9, text: "7B+"},
            {tag: "trillions", n: 3e15, text: "3000T+"},
        ]
    }
    function test_formatLargeNumbers(data) {
        compare(Scripts.formatLargeNumbers(data.n), data.text)
    }

    function test_formatTime_data() {
        return [
            {tag: "59", s: 59, text: "00 : 00 : 59"},
            {tag: "3725", s: 3725, text: "01 : 02 : 05"},
            {tag: "over 99 hours", s: 360000, text: "100 : 00 : 00"},
        ]
    }
    function test_formatTime(data) {
        compare(Scripts.formatTime(data.s), data.text)
    }

    function test_formatTimestampWithLocale_data() {
        // 2024-03-05 07:09 local time: day, month, hour and minute all need their leading zero.
        const stamp = new Date(2024, 2, 5, 7, 9, 30).getTime() / 1000
        return [
            {tag: "es_ES", stamp: stamp, locale: "es_ES", text: "05/03/2024 - 07:09"},
            {tag: "vi_VN month first", stamp: stamp, locale: "vi_VN", text: "03/05/2024 - 07:09"},
            {tag: "zh_CN", stamp: stamp, locale: "zh_CN", text: "2024 年 3 月 5 日 - 07:09"},
            {tag: "zh_TW", stamp: stamp, locale: "zh_TW", text: "2024年3月5日 - 07:09"},
            {tag: "en_US", stamp: stamp, locale: "en_US", text: "3/5/24 - 7:09 AM"},
            {tag: "de_DE in its own form", stamp: stamp, locale: "de_DE", text: "05.03.24 - 07:09"},
            {tag: "ko_KR in its own form", stamp: stamp, locale: "ko_KR", text: "24. 3. 5. - 오전 7:09"},
            {tag: "ar_SA in its own form, Latin digits", stamp: stamp, locale: "ar_SA",
             text: "5/3/2024 - 7:09 ص"},
        ]
    }
    function test_formatTimestampWithLocale(data) {
        compare(Scripts.formatTimestampWithLocale(data.stamp, data.locale), data.text)
    }

    function test_localesOfTheirOwn() {
        const stamp = new Date(2024, 2, 5, 7, 9, 30).getTime() / 1000
        const english = Scripts.formatTimestampWithLocale(stamp, "en_US")
        verify(english.indexOf(" - ") > 0, english)
        verify(english.indexOf("3/5/24") === 0, english)
        const brazil = Scripts.formatTimestampWithLocale(stamp, "pt_BR")
        verify(brazil.indexOf("05/03/2024") === 0, brazil)
        verify(brazil !== english)
    }

    function test_getCurrentDateTime() {
        const text = Scripts.getCurrentDateTime()
        verify(/^\d\d\/\d\d\/\d{4} - \d\d:\d\d:\d\d$/.test(text), text)
    }

    function test_getCategories() {
        for (const c of ["Game", "Browser", "Voice", "Launcher", "Streaming", "Emulator"])
            compare(Scripts.getCategories(c), c)
        compare(Scripts.getCategories("Other"), undefined)
    }

    function test_getLocalizedOrdinalLabel_data() {
        return [
            {tag: "1", n: 1, text: "1st"}, {tag: "2", n: 2, text: "2nd"}, {tag: "3", n: 3, text: "3rd"},
            {tag: "4", n: 4, text: "4th"}, {tag: "11", n: 11, text: "11th"}, {tag: "12", n: 12, text: "12th"},
            {tag: "13", n: 13, text: "13th"}, {tag: "21", n: 21, text: "21st"}, {tag: "22", n: 22, text: "22nd"},
            {tag: "23", n: 23, text: "23rd"}, {tag: "101", n: 101, text: "101st"}, {tag: "111", n: 111, text: "111th"},
            {tag: "text number", n: "2", text: "2nd"}, {tag: "zero", n: 0, text: ""},
            {tag: "not a number", n: "second", text: ""},
            {tag: "other language without its form", n: 3, language: "pt_BR", text: "3"},
        ]
    }
    function test_getLocalizedOrdinalLabel(data) {
        AppController.applicationLanguage = data.language || "en_US"
        compare(Scripts.getLocalizedOrdinalLabel(data.n), data.text)
    }

    function test_getCurrentPage_data() {
        return [
            {tag: "home", page: "HomePage", name: "home"},
            {tag: "sidebar's performance page", page: "PerformanceBoost", name: "fps_boost"},
            {tag: "settings", page: "GeneralSettings", name: "settings"},
            {tag: "community servers", page: "CommunityServers", name: "CommunityServers"},
            {tag: "not in the table", page: "Login", name: undefined},
            {tag: "no inherited names", page: "toString", name: undefined},
        ]
    }
    function test_getCurrentPage(data) {
        pagesLoader.currentPage = data.page
        compare(Scripts.getCurrentPage(), data.name)
    }

    function test_getPageNameAndFlickableHeight() {
        compare(Scripts.getPageName({toString: () => "HomePage_QMLTYPE_3(0x1234)"}), "HomePage")
        const items = [{visible: true, height: 10}, {visible: false, height: 100}, {visible: true, height: 5}]
        compare(Scripts.getFlickableHeight(items, 7), 22)
        compare(Scripts.getFlickableHeight([], 7), 7)
    }

    function test_getRegion() {
        GamePageController.availableFsRegions = [{"id": 1, "name": "Paris"}, {"id": 2, "name": "Tokyo"}]
        GamePageController.autoFsRegion = 2
        compare(Scripts.getRegion("name"), "Tokyo")
        GamePageController.autoFsRegion = 3
        compare(Scripts.getRegion("name"), "")
    }

    function test_getDynamicPath_data() {
        const base = "/auth/sso?path=/pricing%3Futm_source%3Dclient%26utm_medium%3Dbanner%26utm_campaign%3Dspring"
        return [
            {tag: "plain", args: ["/pricing", "client", "banner", "spring"], path: base},
            {tag: "pricing loaded", args: ["/pricing", "client", "banner", "spring", true],
             path: base + "%26pricing_loaded%3D1"},
            {tag: "promotion code encoded, before pricing", args: ["/pricing", "client", "banner", "spring", true, "A B&C"],
             path: base + "%26promocode%3DA%20B%26C%26pricing_loaded%3D1"},
            {tag: "null promotion code", args: ["/pricing", "client", "banner", "spring", false, null], path: base},
        ]
    }
    function test_getDynamicPath(data) {
        compare(Scripts.getDynamicPath.apply(null, data.args), data.path)
    }

    // The portal link: a request made in C++ (here its stand-in), the snack bar, and what opens.
    function test_openAuthenticatedUrl_data() {
        return [
            {tag: "answer with url", answer: [200, "{\"url\": \"https://portal.example/in?t=1\"}"],
             opened: ["https://portal.example/in?t=1"]},
            {tag: "answer without url", answer: [201, "{\"other\": 1}"], opened: ["https://fallback.example/"]},
            {tag: "answer not JSON", answer: [200, "<html>"], opened: ["https://fallback.example/"], warns: true},
            {tag: "JSON but not an object", answer: [200, "null"], opened: ["https://fallback.example/"]},
            {tag: "server error", answer: [500, "{\"url\": \"https://x.example/\"}"], opened: ["https://fallback.example/"]},
            {tag: "aborted", answer: [0, ""], opened: []},
            {tag: "connection failed", fail: true, opened: ["https://fallback.example/"]},
        ]
    }
    function test_openAuthenticatedUrl(data) {
        if (data.warns)
            ignoreWarning(/is not JSON/)
        Scripts.openAuthenticatedUrl("/v1/sso/login?next=%2Fbilling", "https://fallback.example/")
        compare(ProfileController.requests.length, 1)
        const request = ProfileController.requests[0]
        compare(request.method, "POST")
        compare(request.path, "/v1/sso/login?next=%2Fbilling")
        compare(request.headers, {"accept": "application/json"})
        compare(request.sends, 1)
        compare(main.fallbackUrl, "https://fallback.example/")
        verify(main.timeoutTimer.running)
        compare(main.toasts.length, 1)
        compare(main.toasts[0], ["Authenticating your access", "success", 10, true, "",
                                 "Please wait or <a href=\"https://fallback.example/\"> proceed without auto-login </a>", ""])
        if (data.fail)
            request.fail()
        else
            request.finish(data.answer[0], data.answer[1])
        verify(!main.timeoutTimer.running)
        compare(AppController.openedUrls, data.opened)
        request.fail()
        compare(AppController.openedUrls, data.opened, "one outcome per request")
    }

    function test_portalLinkTimesOutToNothing() {
        main.timeoutTimer.interval = 20
        Scripts.openAuthenticatedUrl("/v1/sso", "https://fallback.example/")
        const request = ProfileController.requests[0]
        tryCompare(request, "aborts", 1, 2000, "the time-out aborts the request")
        compare(AppController.openedUrls, [])
        main.timeoutTimer.interval = 10000
    }

    function test_portalLinkEdges() {
        main.hideAuthSnackBar = true
        Scripts.openAuthenticatedUrl("/v1/sso", "https://fallback.example/")
        compare(main.toasts.length, 0, "no snack bar while hidden")
        main.hideAuthSnackBar = false

        Scripts.openAuthenticatedUrl("/v1/sso", "https://fallback.example/")
        compare(ProfileController.requests[0].aborts, 1, "a newer link gives up the one still waiting")
        ProfileController.requests[1].finish(200, "{\"url\": \"https://a.example/\"}")
        compare(AppController.openedUrls, ["https://a.example/"])

        // The request refuses paths that could leave the portal: the fallback opens at once.
        ignoreWarning(/could not be made/)
        Scripts.openAuthenticatedUrl("//evil.example/x", "https://fallback.example/")
        compare(AppController.openedUrls, ["https://a.example/", "https://fallback.example/"])
        verify(!main.timeoutTimer.running)

        // Outside text stays text: the fallback cannot break out of the link.
        main.toasts = []
        Scripts.openAuthenticatedUrl("/v1/sso", "https://x.example/?a=\"><b>")
        compare(main.toasts[0][5], "Please wait or <a href=\"https://x.example/?a=&quot;&gt;&lt;b&gt;\"> proceed without auto-login </a>")

        // A request that cannot be sent falls back at once.
        ProfileController.refuseSend = true
        AppController.openedUrls = []
        ignoreWarning(/could not be sent/)
        Scripts.openAuthenticatedUrl("/v1/sso", "https://fallback.example/")
        compare(AppController.openedUrls, ["https://fallback.example/"])
        verify(!main.timeoutTimer.running)
        ProfileController.refuseSend = false

        // A fallback that is not a web address is neither offered nor opened.
        main.toasts = []
        AppController.openedUrls = []
        Scripts.openAuthenticatedUrl("/v1/sso", "file:///etc/passwd")
        compare(main.toasts[0][5], "")
        ignoreWarning(/no web address/)
        ProfileController.requests[ProfileController.requests.length - 1].finish(500, "")
        compare(AppController.openedUrls, [])
    }

    function test_actions_data() {
        return [
            {tag: "event only", action: {"event": "banner_seen", "type": "no_action"},
             tracked: [{"event": "banner_seen", "properties": {}}]},
            {tag: "event with parameters", action: {"event": "e", "event_params": {"a": 1}, "type": "no_action"},
             tracked: [{"event": "e", "properties": {"a": 1}}]},
            {tag: "open_url", action: {"type": "open_url", "url": "https://a.example/"}, opened: ["https://a.example/"]},
            {tag: "open_url authenticated, query encoded",
             action: {"type": "open_url", "url": "https://a.example/p?x=1&y=2", "authenticated_path": "/auth/go"},
             portal: "/auth/go%3Fx%3D1%26y%3D2"},
            {tag: "open_url authenticated, no query",
             action: {"type": "open_url", "url": "https://a.example/p", "authenticated_path": "/auth/go"},
             portal: "/auth/go"},
            {tag: "open_url without url", action: {"type": "open_url"}, warns: /without url/},
            {tag: "tour of the window", action: {"type": "start_tutorial", "tutorial": "main"}, tutorials: 1},
            {tag: "another tour", action: {"type": "start_tutorial", "tutorial": "games"}},
            {tag: "sidebar page", action: {"type": "switch_page", "page": "Help", "page_params": {"tab": 2}},
             navigations: [["views/Help/Help.qml", "Help", {"tab": 2}]]},
            {tag: "page name resolves to its file", action: {"type": "switch_page", "page": "Diagnostics"},
             navigations: [["views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics", null]]},
            {tag: "game page from the controller", action: {"type": "switch_page", "page": "GamePage", "page_params": {"appId": 7}},
             navigations: [["views/GamePage/GamePage.qml", "GamePage",
                            {"appId": 7, "gameName": "Game 7", "gameIcon": "image://appicon/7", "category": "Game"}]]},
            {tag: "unknown game", action: {"type": "switch_page", "page": "GamePage", "page_params": {"appId": 700}},
             warns: /unknown game/},
            {tag: "page outside the sidebar", action: {"type": "switch_page", "page": "Login"}, warns: /unknown page/},
            {tag: "path as page", action: {"type": "switch_page", "page": "../../evil"}, warns: /unknown page/},
            {tag: "unknown type", action: {"type": "explode"}, warns: /^Unknown action type: explode$/},
            {tag: "not an object", action: null, warns: /not an object/},
        ]
    }
    function test_actions(data) {
        if (data.warns)
            ignoreWarning(data.warns)
        Scripts.handleUserMessagesAction(data.action)
        compare(AppController.tracked, data.tracked || [])
        compare(AppController.openedUrls, data.opened || [])
        compare(main.tutorialsStarted, data.tutorials || 0)
        compare(pagesLoader.navigations, data.navigations || [])
        compare(ProfileController.requests.length, data.portal ? 1 : 0)
        if (data.portal) {
            compare(ProfileController.requests[0].path, data.portal)
            compare(main.fallbackUrl, data.action.url)
        }
    }

    function test_actionsUseTheCallersFunctions() {
        const view = createTemporaryObject(callerComponent, testCase)
        view.run({"type": "start_tutorial", "tutorial": "main"})
        compare(view.tourAsked, 1)
        compare(main.tutorialsStarted, 0)
        view.run({"type": "switch_page", "page": "GamePage", "page_params": {"appId": 4}})
        compare(view.parametersAskedFor, [4])
        compare(pagesLoader.navigations, [["views/GamePage/GamePage.qml", "GamePage", {"appId": 4, "gameName": "From the view"}]])
    }

    function test_continents_data() {
        return [
            {tag: "BR", code: "BR", continent: "South America"},
            {tag: "CY counts as Asia", code: "CY", continent: "Asia"},
            {tag: "KZ counts as Asia", code: "KZ", continent: "Asia"},
            {tag: "DE", code: "DE", continent: "Europe"},
            {tag: "US", code: "US", continent: "North America"},
            {tag: "NZ", code: "NZ", continent: "Oceania"},
            {tag: "SS without a name", code: "SS", continent: "Africa"},
            {tag: "ZW without a continent", code: "ZW", continent: "Unknown"},
            {tag: "XX", code: "XX", continent: "Unknown"},
            {tag: "lower case", code: "br", continent: "Unknown"},
            {tag: "inherited name", code: "constructor", continent: "Unknown"},
        ]
    }
    function test_continents(data) {
        compare(LocationHelper.getContinent(data.code), data.continent)
    }

    function test_names() {
        const names = [["KR", "Korea"], ["SS", "SS"], ["br", "br"], ["CI", "Cote D'Ivoire"], ["AX", "Aland Islands"],
                       ["VI", "Virgin Islands, U.S."], ["GB", "United Kingdom"], ["toString", "toString"]]
        for (const [code, name] of names)
            compare(LocationHelper.getCountryName(code), name, code)
        const continents = [["WD", "All Regions"], ["AN", "Antarctica"], ["AF", "Africa"], ["ZZ", "Unknown"]]
        for (const [code, name] of continents)
            compare(LocationHelper.codeToContinentName(code), name, code)
        compare(Object.keys(LocationHelper.isoCountries).length, 245)
        compare(Object.keys(LocationHelper.continentMap).length, 203)
        const unplaced = Object.keys(LocationHelper.isoCountries).filter(c => LocationHelper.continentMap[c] === undefined)
        compare(unplaced.length, 44)
    }
}
