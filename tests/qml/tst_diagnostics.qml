import QtQuick
import QtQuick.Controls
import QtTest
import quorvan
import "descendants.js" as Descendants

// The network analyzer page against stand-ins: its tabs, the onboarding (automatic and on
// demand, its steps and its stored choice), the pop-ups over the dimmed window, a scanner run
// through its modals, the export button, the ping history and the server lookup.
AnalyzerTestCase {
    id: testCase
    name: "Diagnostics"

    WindowStandIn {
        id: main
        property int currentTabIndexDiagnosticsPage: 0
        readonly property real height: testCase.height
    }
    QtObject {
        id: pagesLoader
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations = navigations.concat([{"pageSource": pageSource, "pageName": pageName, "data": data}])
        }
    }

    // The Arabic face the window loads: the introduction's lines break where its letters' widths
    // put them.
    FontLoader { id: arabicFace; source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Regular.ttf" }

    Component {
        id: pageComponent
        Diagnostics { anchors.fill: parent }
    }

    Component {
        id: continentsComponent
        ContinentSelection { anchors.fill: parent }
    }

    function init() {
        testCase.height = 900
        failOnWarning(/.*/)
        resetAnalyzerStandIns()
        main.overlay = false
        main.currentTabIndexDiagnosticsPage = 0
        main.resizeAspectRatio = 1
        pagesLoader.navigations = []
    }
    function open(properties) {
        return show(pageComponent, properties)
    }
    function loader(name) {
        return item(name)
    }
    function dialog() {
        const onboarding = loader("modalOnboarding")
        tryVerify(() => onboarding.item && onboarding.item.opened, 3000, "the onboarding opens")
        return onboarding.item
    }

    function test_tabs() {
        open()
        compare(item("tab0").height, 54)
        compare(item("tab1").height, 44)
        compare(item("tab2").height, 44)
        compare(item("tab0").contentItem.text, "Scanner")
        compare(item("tab1").contentItem.text, "Real-time monitoring")
        compare(item("tab2").contentItem.text, "Ping for games")
        mousePress(item("tab1"))
        compare(main.currentTabIndexDiagnosticsPage, 1, "a press selects")
        mouseRelease(item("tab1"))
        compare(item("stack").currentIndex, 1)
        page.destroy()
        open()
        compare(item("stack").currentIndex, 1, "the main window keeps the tab")
    }

    function test_scanner_selection_starts_a_run() {
        main.currentTabIndexDiagnosticsPage = 0
        open({"dnsTest": true, "speedTest": false, "pingTest": true, "mtrTest": false,
              "scannerTabState": "resultsPage", "isScannerRunning": true})
        compare(item("stack").currentIndex, 0)
        const running = loader("scannerRunningModal")
        tryVerify(() => running.item && running.item.opened)
        verify(main.overlay)
        compare(ScannerController.calls, ["start:true,true,false,false"])
        compare(page.scannerTabState, "resultsPage")
    }

    function test_cancel_returns_to_the_start() {
        open({"isScannerRunning": true, "dnsTest": true})
        const running = loader("scannerRunningModal")
        tryVerify(() => running.item && running.item.opened)
        mouseClick(item("cancelButton", running.item.contentItem))
        tryCompare(running, "active", false)
        compare(page.scannerTabState, "initialPage")
        verify(!main.overlay)
        verify(!page.showScannerFinishModal)
        compare(ScannerController.calls[ScannerController.calls.length - 1], "stop")
    }

    function test_first_results_show_the_finish_modal_once() {
        for (const first of [true, false]) {
            open({"isScannerRunning": true, "pingTest": true})
            const running = loader("scannerRunningModal")
            tryVerify(() => running.item && running.item.opened)
            const view = item("viewResultsButton", running.item.contentItem)
            verify(!view.enabled, "offered once the scan has finished")
            ScannerController.finished({})
            verify(view.enabled)
            mouseClick(view)
            tryCompare(running, "active", false)
            compare(page.showScannerFinishModal, first)
            verify(AppController.scannerModalShownFlag)
            compare(page.scannerTabState, "resultsPage")
            const finish = loader("scannerFinishModal")
            if (first) {
                tryVerify(() => finish.item && finish.item.opened)
                finish.item.close()
                tryCompare(finish, "active", false)
            }
            verify(!finish.active)
            verify(!main.overlay)
            page.destroy()
            page = null
        }
    }

    function test_side_popups_data() {
        return [
            {"tag": "logs", "loader": "logsPopup"},
            {"tag": "library", "loader": "libraryPopup"},
            {"tag": "ping history", "loader": "historyPopup", "signal": "pingMonitoringTab"},
            {"tag": "scanner history", "loader": "scannerHistoryPopup", "signal": "scannerTab"}
        ]
    }
    function test_side_popups(data) {
        open()
        for (let round = 0; round < 2; ++round) {
            if (data.signal) {
                item(data.signal).viewHistoryClicked()
            } else {
                main.overlay = true
                loader(data.loader).active = true
            }
            const popup = loader(data.loader)
            tryVerify(() => popup.item && popup.item.opened)
            verify(main.overlay, "the window is dimmed")
            compare(popup.item.x + popup.item.width, page.width, "at the page's right edge")
            popup.item.close()
            tryCompare(popup, "active", false)
            verify(!main.overlay)
        }
    }

    function test_stored_scan_chosen_in_the_history() {
        ScannerController.history = [{"timestamp": 1, "tests": [{"test": "dns", "result": {"ok": 1}}]},
                                     {"timestamp": 2, "tests": [{"test": "ping", "result": {"ok": 1}},
                                                                {"test": "mtr", "result": {"ok": 1}}]}]
        main.currentTabIndexDiagnosticsPage = 2
        open()
        item("scannerTab").viewHistoryClicked()
        const popup = loader("scannerHistoryPopup")
        tryVerify(() => popup.item && popup.item.opened)
        popup.item.requestLoadHistory(1)
        compare(page.scannerHistoryResultIndex, 1)
        compare(main.currentTabIndexDiagnosticsPage, 0)
        compare(page.scannerTabState, "resultsPage")
        verify(page.dnsTest && !page.pingTest && !page.mtrTest, "the older scan's tests")
        tryCompare(popup, "active", false)
        verify(!main.overlay)
    }

    function test_export_button_data() {
        return [
            {"tag": "218", "contentY": 218, "tab": 0, "state": "resultsPage", "shown": false},
            {"tag": "219", "contentY": 219, "tab": 0, "state": "resultsPage", "shown": true},
            {"tag": "other tab", "contentY": 400, "tab": 1, "state": "resultsPage", "shown": false},
            {"tag": "initial face", "contentY": 400, "tab": 0, "state": "initialPage", "shown": false}
        ]
    }
    function test_export_button(data) {
        open()
        main.currentTabIndexDiagnosticsPage = data.tab
        page.scannerTabState = data.state
        page.flickable.contentY = data.contentY
        const button = loader("saveScannerResultToFile")
        compare(button.active, data.shown)
        if (!data.shown)
            return
        tryVerify(() => button.item !== null)
        mouseClick(item("exportButton", button.item))
        compare(AppController.calls, ["track:na_scanner_export_results"])
        const dialog = item("saveResultToFile")
        tryCompare(dialog, "visible", true, 3000, "the save dialog opens after the event")
        dialog.reject()
    }

    // Scrolled to the end of a scan's results, the floating export button stands clear of the
    // last card: the DNS card's fastest mark and bar, the upload card's jitter.
    // Each tab opens at its top: a scroll left over from a taller tab would hold the next one's
    // title higher than the others'.
    function test_tab_change_scrolls_to_the_top() {
        testCase.height = 560
        ScannerController.history = [{"timestamp": 1700000000, "isp": "Loopback ISP",
                                       "tests": [{"test": "dns", "duration": 1, "result": {"servers": [], "systemDnsIndex": 0}}]}]
        open()
        const flick = page.flickable
        tryVerify(() => flick.contentHeight > flick.height + 40, 3000, "the scanner's results scroll")
        // Scrolled a little, the tab bar still in view.
        flick.contentY = 13
        mouseClick(item("tab2"))
        compare(item("stack").currentIndex, 2)
        tryVerify(() => page.scrollEnabled, 3000, "the ping tab scrolls too at this height")
        compare(flick.contentY, 0)
        flick.contentY = 13
        mouseClick(item("tab1"))
        compare(item("stack").currentIndex, 1)
        compare(flick.contentY, 0)
    }

    // A tab whose content only reaches into the room kept under the page's end stands still,
    // with no scroll bar; one that reaches past that room scrolls.
    function test_short_tab_has_no_scroll_bar() {
        main.currentTabIndexDiagnosticsPage = 2
        open()
        const flick = page.flickable
        const bar = item("pageScrollBar")
        tryVerify(() => item("pingMonitoringTab").height > 0 && flick.height > 0)
        const allowance = item("pageContent").allowance
        const outside = testCase.height - flick.height
        // The view 20 px short of the content: all of the 20 is the empty room under it.
        testCase.height = flick.contentHeight - 20 + outside
        tryCompare(flick, "height", flick.contentHeight - 20)
        tryVerify(() => !page.scrollEnabled, 3000, "the short tab stands still")
        compare(bar.policy, ScrollBar.AlwaysOff)
        // Short of more than that room: what is drawn would be cut, the tab scrolls.
        testCase.height = flick.contentHeight - allowance - 20 + outside
        tryVerify(() => page.scrollEnabled, 3000, "the tab scrolls once its content is cut")
        compare(bar.policy, ScrollBar.AlwaysOn)
    }

    function test_export_button_clears_the_last_card_data() {
        const speed = {"downloadSpeed": 93.4, "uploadSpeed": 20, "downloadVolume": 12.3, "uploadVolume": 5,
                       "downloadSamples": [10, 20, 15], "uploadSamples": [3, 4],
                       "bufferbloat": {"noloadRtt": 12, "downloadRtt": 85, "uploadRtt": 40, "downloadJitter": 7,
                                       "uploadJitter": 1.2, "grade": "C"}}
        const dns = {"servers": [{"address": "127.0.0.53", "description": "System", "rtt": 18.4, "location": "Local"},
                                 {"address": "127.0.0.54", "description": "", "rtt": 30, "location": ""}],
                     "systemDnsIndex": 0, "systemDnsSpeedPerc": 100}
        const rows = []
        for (const scale of [1, 0.75])
            rows.push({"tag": "dns last, scale " + scale, "scale": scale, "last": "dnsServerStatusRow",
                       "tests": [{"test": "speedtest", "duration": 1, "result": speed},
                                 {"test": "dns", "duration": 1, "result": dns}]})
        // Large, the speed test's cards alone scroll too little for the button to show.
        rows.push({"tag": "upload last, scale 0.75", "scale": 0.75, "last": "upload",
                   "tests": [{"test": "speedtest", "duration": 1, "result": speed}]})
        return rows
    }
    function test_export_button_clears_the_last_card(data) {
        main.resizeAspectRatio = data.scale
        ScannerController.history = [{"timestamp": 1700000000, "isp": "Loopback ISP", "tests": data.tests}]
        open()
        const flick = page.flickable
        tryVerify(() => flick.contentHeight > flick.height + 218, 3000, "the results scroll")
        flick.contentY = flick.contentHeight - flick.height
        const button = loader("saveScannerResultToFile")
        tryVerify(() => button.item !== null)
        const card = item(data.last)
        const buttonTop = button.mapToItem(page, 0, 0).y
        const cardBottom = card.mapToItem(page, 0, card.height).y
        verify(cardBottom + 16 <= buttonTop + 0.5, "the card ends at " + cardBottom + ", the button starts at " + buttonTop)
    }

    function test_find_server() {
        DiagnosticsController.awsEndpoint = "127.0.2.4"
        open()
        compare(page.findServer("127.0.2.4").serverName, "Amazon AWS")
        compare(page.findServer("gateway").serverName, "Gateway")
        compare(page.findServer("127.0.0.1").serverName, "Internet")
        compare(page.findServer("192.0.2.1"), undefined)
        DiagnosticsController.awsEndpoint = ""
        compare(page.findServer("").serverName, "Amazon AWS")
        compare(page.serverData.map(s => s.color), [String(Theme.seriesInternet), String(Theme.seriesGateway),
                                                    String(Theme.seriesAws)])
        compare(page.amazonServersListModel.find("127.0.2.10").name, "Asia Pacific SE")
        compare(page.amazonServersListModel.find("127.0.2.1").AWSServer, "N. California / us-west-1")
        compare(page.amazonServersListModel.find(""), undefined)
        compare(page.amazonServersListModel.find("gateway"), undefined)
    }

    function test_onboarding_opens_by_itself_data() {
        return [
            {"tag": "first visit", "skip": false, "shown": false, "opens": true},
            {"tag": "shown this run", "skip": false, "shown": true, "opens": false},
            {"tag": "don't show again", "skip": true, "shown": false, "opens": false},
            {"tag": "both", "skip": true, "shown": true, "opens": false}
        ]
    }
    function test_onboarding_opens_by_itself(data) {
        OnBoardingController.skipShowOnboardingCarousel = data.skip
        OnBoardingController.diagnosticsOnboardingShown = data.shown
        open()
        compare(loader("modalOnboarding").active, data.opens)
        if (data.opens) {
            dialog()
            verify(OnBoardingController.diagnosticsOnboardingShown)
            verify(main.overlay)
        }
    }

    function test_how_it_works() {
        OnBoardingController.skipShowOnboardingCarousel = true
        OnBoardingController.firstOnboardingCarouselUsage = true
        open()
        verify(!item("howItWorksButton").visible)
        OnBoardingController.firstOnboardingCarouselUsage = false
        verify(item("howItWorksButton").visible)
        mouseClick(item("howItWorksButton"))
        const modal = dialog()
        verify(item("checkboxComponent", modal.background).checked, "checked whatever is stored")
    }

    function test_onboarding_steps() {
        OnBoardingController.diagnosticsOnboardingShown = false
        open()
        const modal = dialog()
        const within = modal.background
        compare(item("stepCounter", within).text, "1/4")
        verify(item("laterLink", within).visible)
        compare(item("nextButtonText", within).text, "Next")
        compare(item("nextIconButton", within).text, "\uf061")
        verify(!item("checkboxComponent", within).visible)
        compare(item("step0", within).color, Theme.textLight)
        compare(item("step1", within).color, Theme.textMuted)
        for (let step = 1; step < 4; ++step) {
            mouseClick(item("nextButton", within))
            compare(item("stepCounter", within).text, (step + 1) + "/4")
            verify(!item("laterLink", within).visible)
            compare(item("descriptionLeftOnboarding", within).stackIndex, step)
        }
        compare(item("nextButtonText", within).text, "Got it!")
        compare(item("nextIconButton", within).text, "\uf59c")
        verify(item("checkboxComponent", within).visible)
        verify(item("checkboxComponent", within).checked)
        // Back to the first step through the list.
        mouseClick(item("step0", within))
        compare(item("stackRightOnboarding", within).currentIndex, 0)
        compare(item("stepCounter", within).text, "1/4")
        mouseClick(item("step3", within))
        compare(item("stepCounter", within).text, "4/4")
    }

    function test_onboarding_box_flips_once_per_click() {
        OnBoardingController.diagnosticsOnboardingShown = false
        open()
        const within = dialog().background
        mouseClick(item("step3", within))
        const box = item("checkboxComponent", within)
        mouseClick(box)
        verify(!box.checked)
        mouseClick(item("dontShowAgain", within))
        verify(box.checked)
    }

    function test_onboarding_finish_data() {
        return [
            {"tag": "checked, nothing stored", "stored": false, "uncheck": false, "first": true, "result": true, "writes": 1, "emits": true},
            {"tag": "checked, stored", "stored": true, "uncheck": false, "first": true, "result": true, "writes": 0, "emits": true},
            {"tag": "unchecked, stored", "stored": true, "uncheck": true, "first": false, "result": false, "writes": 1, "emits": false},
            {"tag": "unchecked, nothing stored", "stored": false, "uncheck": true, "first": false, "result": false, "writes": 0, "emits": false}
        ]
    }
    function test_onboarding_finish(data) {
        OnBoardingController.skipShowOnboardingCarousel = data.stored
        OnBoardingController.firstOnboardingCarouselUsage = data.first
        OnBoardingController.skipWrites = 0
        open()
        loader("modalOnboarding").active = true
        const modal = dialog()
        const within = modal.background
        let emitted = []
        modal.changeHintIconVisibility.connect(value => { emitted.push(value) })
        mouseClick(item("step3", within))
        if (data.uncheck)
            mouseClick(item("checkboxComponent", within))
        mouseClick(item("nextButton", within))
        compare(OnBoardingController.skipShowOnboardingCarousel, data.result)
        compare(OnBoardingController.skipWrites, data.writes)
        compare(emitted, data.emits ? [true] : [], "emitted after the close")
        tryCompare(loader("modalOnboarding"), "active", false)
        verify(!main.overlay)
    }

    function test_onboarding_later_data() {
        return [
            {"tag": "nothing stored", "stored": false, "writes": 0},
            {"tag": "stored", "stored": true, "writes": 1}
        ]
    }
    function test_onboarding_later(data) {
        OnBoardingController.skipShowOnboardingCarousel = data.stored
        OnBoardingController.firstOnboardingCarouselUsage = false
        OnBoardingController.skipWrites = 0
        open()
        loader("modalOnboarding").active = true
        const modal = dialog()
        let emitted = 0
        modal.changeHintIconVisibility.connect(() => { emitted += 1 })
        mouseClick(item("laterLink", modal.background))
        verify(!OnBoardingController.skipShowOnboardingCarousel)
        compare(OnBoardingController.skipWrites, data.writes)
        compare(emitted, 0)
        tryCompare(loader("modalOnboarding"), "active", false)
        verify(!main.overlay)
    }

    function test_onboarding_texts() {
        OnBoardingController.diagnosticsOnboardingShown = false
        open()
        const stack = item("stackRightOnboarding", dialog().background)
        const light = Theme.markupLight
        const expected = [
            "See how <font color='" + light + "'> your connection </font> performs <font color='" + light + "'>without Quorvan.</font>",
            "Move forward to <font color='" + light + "'>discover </font> the issues <font color='" + light + "'>we can help you </font> identify with our <font color='" + light + "'>three powerful tools </font> for <font color='" + light + "'>free.</font>",
            "Not sure what's <font color='" + light + "'>slowing down</font> your <font color='" + light + "'>internet?</font>",
            "Lost in <font color='" + light + "'>technical details </font>trying to <font color='" + light + "'>understand your connection</font>?",
            "Can your <font color='" + light + "'>internet </font> plan <font color='" + light + "'>keep up with your\u00a0gaming </font>?",
            "Not sure <font color='" + light + "'>what affects </font> your connection <font color='" + light + "'> in different\u00a0activities</font>?",
            "Tired of <font color='" + light + "'>joining servers </font> only <font color='" + light + "'>to find the ping high later </font>?",
            "Trying <font color='" + light + "'>multiple servers </font> just to find the <font color='" + light + "'>best ping </font>?"
        ]
        compare(light.toUpperCase(), String(Theme.textLight).toUpperCase(), "the light text colour")
        const shown = []
        for (const record of stack.networkAnalyzerData)
            shown.push(...record.textAux)
        compare(shown, expected)
        compare(stack.networkAnalyzerData.map(r => r.subject), ["get_to_know_", "scanner_", "real_time_", "ping_check_"])
        const labels = []
        for (let i = 0; i < 4; ++i)
            labels.push(item("step" + i, dialog().background).text)
        compare(labels, ["Get to know", "Scanner", "Real-time", "Ping check"])
        // As drawn, no blank before a closing question mark lets the mark wrap alone.
        const drawn = Descendants.named(stack, "paragraph").map(paragraph => paragraph.text)
        compare(drawn.length, expected.length)
        for (let i = 0; i < drawn.length; ++i) {
            verify(!/ (<\/font>)?\?$/.test(drawn[i]), drawn[i])
            compare(drawn[i].replace(/\u00a0(<\/font>)?\?$/, " $1?"), expected[i].replace(/\u00a0(<\/font>)?\?$/, " $1?"))
        }
    }

    function test_onboarding_pictures_data() {
        const rows = []
        for (const language of ["en_US", "pt_BR", "es_ES", "vi_VN", "ru_RU", "zh_CN", "zh_TW", "ko_KR", "de_DE", "ar_SA"])
            rows.push({"tag": language, "language": language, "pictures": true})
        return rows
    }
    function test_onboarding_pictures(data) {
        AppController.applicationLanguage = data.language
        OnBoardingController.diagnosticsOnboardingShown = false
        open()
        const stack = item("stackRightOnboarding", dialog().background)
        for (let i = 0; i < 4; ++i) {
            const picture = item("onboardingPicture", item("onboardingPage" + i, stack))
            if (data.pictures) {
                compare(String(picture.source), "qrc:/qt/qml/quorvan/content/assets/images/diagnosticOnboarding/"
                        + stack.networkAnalyzerData[i].subject + data.language + ".png")
                verify(testHost.resourceExists(String(picture.source)), String(picture.source))
                tryCompare(picture, "status", Image.Ready)
                compare(picture.sourceSize, Qt.size(512, 236))
            } else {
                compare(String(picture.source), "", "no picture, no failed load")
            }
            compare(picture.height, 237, "the picture's slot keeps its height")
        }
    }

    // The introduction's title keeps to its column beside the picture in the long languages, at
    // both window sizes (German's "Netzwerkanalyse" at a smaller size in the compact window).
    function test_onboarding_title_keeps_beside_the_picture_data() {
        const rows = []
        for (const language of ["en_US", "de_DE", "ru_RU", "vi_VN"])
            for (const scale of [1, 0.75])
                rows.push({"tag": language + " " + scale, "language": language, "scale": scale})
        return rows
    }
    function test_onboarding_title_keeps_beside_the_picture(data) {
        verify(languageSwitch.use(data.language))
        try {
            main.resizeAspectRatio = data.scale
            OnBoardingController.diagnosticsOnboardingShown = false
            open()
            const within = dialog().background
            const title = item("analyzerIntroTitle", within)
            const picture = item("stackRightOnboarding", within)
            waitForRendering(title)
            const inkRight = title.mapToItem(within, title.contentWidth, 0).x
            verify(inkRight <= picture.mapToItem(within, 0, 0).x + 0.5,
                   title.text + ": its ink ends at " + inkRight + ", the picture starts at "
                   + picture.mapToItem(within, 0, 0).x)
            // Only as small as its widest word asks: English keeps the full size.
            const full = Theme.fontDisplay * data.scale
            const drawn = title.fontInfo.pixelSize
            if (data.language === "en_US")
                compare(drawn, full, title.text + " drawn at " + drawn + " px")
            else
                verify(drawn >= 0.75 * full || drawn === Theme.fontBody,
                       title.text + " drawn at " + drawn + " px of " + full)
        } finally {
            languageSwitch.reset()
        }
    }

    // In Arabic: no blank before a closing "؟" lets the mark wrap alone, and the mirrored footer
    // keeps the page count at the panel's far side (its right), away from the link and button.
    function test_onboarding_in_arabic() {
        tryCompare(arabicFace, "status", FontLoader.Ready)
        verify(languageSwitch.use("ar_SA"))
        const before = Qt.uiLanguage
        Qt.uiLanguage = "ar_SA"
        try {
            OnBoardingController.diagnosticsOnboardingShown = false
            open()
            const within = dialog().background
            const drawn = Descendants.named(item("stackRightOnboarding", within), "paragraph").map(p => p.text)
            const marked = drawn.filter(text => /\u061f$/.test(text))
            verify(marked.length >= 5, drawn.join("\n"))
            for (const text of marked) {
                verify(!/ (<\/font>)?\u061f$/.test(text), text)
                verify(/\u00a0(<\/font>)?\u061f$/.test(text) || !/ (<\/font>)?.$/.test(text), text)
            }
            within.LayoutMirroring.enabled = true
            within.LayoutMirroring.childrenInherit = true
            // On every page the closing mark shares its line with the words before it: without
            // it, a paragraph takes as many lines, as drawn at the large window's width.
            const stack = item("stackRightOnboarding", within)
            for (let index = 0; index < 4; ++index) {
                stack.currentIndex = index
                const page = item("onboardingPage" + index, within)
                for (const paragraph of Descendants.named(page, "paragraph")) {
                    waitForRendering(paragraph)
                    if (!/\u061f$/.test(paragraph.text))
                        continue
                    const bare = createTemporaryQmlObject("import QtQuick; Text {}", paragraph.parent)
                    for (const name of ["textFormat", "wrapMode", "width"])
                        bare[name] = paragraph[name]
                    bare.font = paragraph.font
                    bare.text = paragraph.text.slice(0, -1)
                    compare(paragraph.lineCount, bare.lineCount, "page " + (index + 1) + ": the mark alone on a line in " + paragraph.text)
                    bare.destroy()
                    // Mirrored, the block keeps 30 from the step list, at the page's right.
                    compare(page.width - paragraph.x - paragraph.width, 30, "page " + (index + 1) + ": from the step list")
                }
            }
            // In the compact window the tall lines end above the footer: the picture gives way.
            main.resizeAspectRatio = 0.75
            for (let index = 0; index < 4; ++index) {
                stack.currentIndex = index
                const page = item("onboardingPage" + index, within)
                const paragraphs = Descendants.named(page, "paragraph")
                const last = paragraphs[paragraphs.length - 1]
                tryVerify(() => !isPolishScheduled(page) && last.mapToItem(stack, 0, last.height).y <= stack.height, 2000,
                          "page " + (index + 1) + ": the words end at " + last.mapToItem(stack, 0, last.height).y
                          + " in a page " + stack.height + " high")
            }
            main.resizeAspectRatio = 1
            stack.currentIndex = 0
            const counter = item("stepCounter", within)
            const later = item("laterLink", within)
            waitForRendering(counter)
            const counterRight = counter.mapToItem(within, counter.width, 0).x
            const inkLeft = counter.effectiveHorizontalAlignment === Text.AlignRight ? counterRight - counter.contentWidth
                                                                                       : counterRight - counter.width
            verify(inkLeft - later.mapToItem(within, later.width, 0).x > counter.width / 2,
                   "the count stands at the far side, not beside the link")
        } finally {
            Qt.uiLanguage = before
            languageSwitch.reset()
        }
    }

    function test_ping_history() {
        GamesPingController.history = [
            {"appId": 10, "appName": "Mythic <b>Legends</b>", "timestamp": 1705000000, "isp": "Net"},
            {"appId": 20, "appName": "Castle Keep", "timestamp": 1705003600,
             "isp": "An internet provider whose name is far too long to fit in the row of the history pop-up at all"},
            {"appName": "No id"}
        ]
        GamesPingController.continents = {10: [{"continent": "EU", "cities": ["Paris"]}]}
        main.currentTabIndexDiagnosticsPage = 2
        open()
        item("pingMonitoringTab").viewHistoryClicked()
        const popup = loader("historyPopup")
        tryVerify(() => popup.item && popup.item.opened)
        const list = item("historyListView", popup.item.contentItem)
        compare(list.count, 3)
        const rows = []
        for (let i = 0; i < list.count; ++i) {
            list.positionViewAtIndex(i, 0)
            rows.push(list.itemAtIndex(i))
        }
        compare(rows.map(r => item("historyGame", r).text), ["No id", "Castle Keep", "Mythic <b>Legends</b>"], "newest first")
        // The date and the time one left-to-right run (an isolate), which a mirrored window
        // cannot turn into "AM 1:22 - 12/28/26".
        compare(item("historyDate", rows[2]).text,
                "Last result \u2066" + Scripts.formatTimestampWithLocale(1705000000, AppController.applicationLanguage) + "\u2069")
        if (new Date(1705000000 * 1000).getTimezoneOffset() === 0) {
            AppController.applicationLanguage = "es_ES"
            compare(item("historyDate", rows[2]).text, "Last result \u206611/01/2024 - 19:06\u2069")
            AppController.applicationLanguage = "zh_CN"
            compare(item("historyDate", rows[2]).text, "Last result \u20662024 年 1 月 11 日 - 19:06\u2069")
        }
        AppController.applicationLanguage = "es_ES"
        const longIsp = item("ispText", rows[1])
        verify(longIsp.truncated)
        verify(!item("ispText", rows[2]).truncated)
        mouseMove(longIsp, 5, 5)
        tryVerify(() => item("ispToolTip", rows[1]).visible)
        compare(item("ispToolTip", rows[1]).title, longIsp.text)
        mouseMove(item("ispText", rows[2]), 5, 5)
        tryVerify(() => !item("ispToolTip", rows[1]).visible)
        verify(!item("ispToolTip", rows[2]).visible)

        mouseClick(item("repeatPing", rows[2]))
        compare(pagesLoader.navigations, [{
            "pageSource": "../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection.qml",
            "pageName": "ContinentSelection",
            "data": {"appId": 10, "gameName": "Mythic <b>Legends</b>", "gameIcon": "image://appicon/10"}}])
        verify(!main.overlay)
    }

    function test_ping_history_not_an_array() {
        GamesPingController.history = "not a list"
        open()
        item("pingMonitoringTab").viewHistoryClicked()
        const popup = loader("historyPopup")
        tryVerify(() => popup.item && popup.item.opened)
        compare(item("historyListView", popup.item.contentItem).count, 0)
        compare(item("historyListView", popup.item.contentItem).height, 0)
    }

    // Opened from the history without a list: the page asks for the game's continents itself.
    function test_continent_selection_binds_its_own_list() {
        GamesPingController.continents = {10: [{"continent": "EU", "cities": ["Paris"]}]}
        const selection = createTemporaryObject(continentsComponent, testCase,
                                                {"appId": 10, "gameName": "Mythic", "gameIcon": "image://appicon/10"})
        verify(selection)
        compare(selection.filteredRegions, [{"region": "Europe", "locations": "Paris", "id": "EU"}])
        compare(selection.title, "Where do you want to check the ping?")
    }
}
