import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import quorvan
import "filedialogs.js" as FileDialogs
import Qt.labs.platform as Platform

// The connection scanner's screens against the stand-in controller: the tab's faces and actions,
// the test selection, the running and finish modals, the history pop-up and the PNG export.
AnalyzerTestCase {
    id: testCase
    name: "ScannerTab"

    WindowStandIn {
        id: main
        property int currentTabIndexDiagnosticsPage: 0
        property bool isSnackBarComponentVisible: false
        property var toasts: []
        readonly property real height: testCase.height
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
            toasts = toasts.concat([{"text": contentString, "severity": severity, "seconds": autohideTimeoutSec,
                                     "snackBar": isSnackBar, "button": buttonMessage, "aux": auxMessage}])
            isSnackBarComponentVisible = true
        }
    }
    QtObject {
        id: pagesLoader
        property var navigations: []
        property int backs: 0
        function navigate(pageSource, pageName, data, popLast) {
            navigations = navigations.concat([{"pageSource": pageSource, "pageName": pageName, "data": data,
                                               "popLast": popLast, "arguments": arguments.length}])
        }
        function goBack() { backs += 1 }
    }

    Component {
        id: pageComponent
        Diagnostics { anchors.fill: parent }
    }
    Component {
        id: selectionComponent
        ScannerSelection { anchors.fill: parent }
    }
    Component {
        id: titleBarComponent
        Item {
            property alias bar: bar
            width: 400
            height: 40
            ColumnLayout {
                anchors.fill: parent
                CardTitleBar {
                    id: bar
                    cardTitle: "Latency"
                    tooltipTitle: "Latency"
                    tooltipInfoText: "How long a packet takes"
                    cardCategory: "Performance"
                }
            }
        }
    }
    Component {
        id: imageComponent
        Image { cache: false }
    }

    readonly property string selectionSource: "../content/views/ConnectionDiagnostics/ScannerTab/ScannerSelection.qml"

    function init() {
        failOnWarning(/.*/)
        resetAnalyzerStandIns()
        main.overlay = false
        main.currentTabIndexDiagnosticsPage = 0
        main.resizeAspectRatio = 1
        main.toasts = []
        main.isSnackBarComponentVisible = false
        pagesLoader.navigations = []
        pagesLoader.backs = 0
    }
    function open(properties) {
        return show(pageComponent, properties)
    }
    function report(timestamp, tests, isp) {
        return {"timestamp": timestamp, "isp": isp || "Loopback Telecom", "tests": tests}
    }
    function entry(test, result) {
        return {"test": test, "duration": 10, "result": result === undefined ? {"ok": 1} : result}
    }
    function tracked() {
        return AppController.tracked.map(t => t.event)
    }

    // ---- The tab ----

    function test_faces_data() {
        return [
            {"tag": "results, with history", "state": "resultsPage", "history": 1, "area": true, "empty": false,
             "exportOn": true, "historyOn": true},
            {"tag": "results, no history", "state": "resultsPage", "history": 0, "area": true, "empty": false,
             "exportOn": true, "historyOn": false},
            {"tag": "initial, no history", "state": "initialPage", "history": 0, "area": false, "empty": true,
             "exportOn": false, "historyOn": false},
            {"tag": "initial, with history", "state": "initialPage", "history": 1, "area": false, "empty": false,
             "exportOn": false, "historyOn": false}
        ]
    }
    function test_faces(data) {
        ScannerController.history = data.history ? [report(1, [entry("dns")])] : []
        open()
        page.scannerTabState = data.state
        compare(item("resultsPageRect").visible, data.area)
        compare(item("emptyState").visible, data.empty)
        compare(item("exportButton").enabled, data.exportOn)
        compare(item("viewHistoryButton").enabled, data.historyOn)
        compare(item("exportButtonText").color, data.exportOn ? Theme.textLight : Theme.track)
        compare(item("viewHistoryButtonText").color, data.historyOn ? Theme.textLight : Theme.track)
        compare(item("resultsPageRect").color, data.state === "initialPage" ? Theme.bar : Theme.transparent)
    }

    function test_completion_data() {
        return [
            {"tag": "a scan starting", "running": true, "history": [report(1, [entry("dns")])],
             "state": "resultsPage", "flags": [false, false, false, false], "loaded": -1},
            {"tag": "dns and mtr", "running": false,
             "history": [report(1, [entry("ping")]), report(2, [entry("dns"), entry("mtr")])],
             "state": "resultsPage", "flags": [true, false, false, true], "loaded": 0},
            {"tag": "no tests", "running": false, "history": [{"timestamp": 3}],
             "state": "resultsPage", "flags": [false, true, false, false], "loaded": 0, "speed": true},
            {"tag": "tests not a list", "running": false, "history": [{"timestamp": 3, "tests": "dns"}],
             "state": "resultsPage", "flags": [false, true, false, false], "loaded": 0, "speed": true},
            {"tag": "empty", "running": false, "history": [], "state": "initialPage",
             "flags": [false, false, false, false], "loaded": -1}
        ]
    }
    function test_completion(data) {
        ScannerController.history = data.history
        open({"isScannerRunning": data.running, "speedTest": !!data.speed})
        compare(page.scannerTabState, data.state)
        compare([page.dnsTest, page.speedTest, page.pingTest, page.mtrTest], data.flags)
        const results = item("resultsPage")
        // The stand-in results page keeps the index it was asked to load; -1 marks "none asked".
        if (data.loaded < 0)
            compare(results.resultIndex, 0)
        else
            compare(results.resultIndex, data.loaded)
        compare(item("emptyState").visible, data.state === "initialPage")
    }

    function test_empty_state_height_follows_the_scale() {
        open()
        compare(item("emptyState").height, 431)
        main.resizeAspectRatio = 0.75
        tryCompare(item("emptyState"), "height", 431 * 0.66)
    }

    function test_run_scanner() {
        ScannerController.history = [report(1, [entry("dns")])]
        open()
        mouseClick(item("runScannerButton"))
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0].pageSource, selectionSource)
        compare(pagesLoader.navigations[0].pageName, "ScannerSelection")
        compare(pagesLoader.navigations[0].arguments, 2, "no page data")
        compare(page.scannerTabState, "initialPage")
        compare(tracked(), ["na_scanner_runscanner_click"])
    }

    function test_empty_state_link() {
        open()
        item("emptyStateComponent").linkActivatedAction()
        compare(tracked(), ["na_scanner_runscanner_table_click"])
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0].pageName, "ScannerSelection")
        compare(page.scannerTabState, "initialPage")
    }

    function test_texts() {
        open()
        const header = item("scannerTabHeader")
        compare(item("scannerTabTitle").text, "Connection diagnostic")
        compare(item("viewHistoryButtonText").text, "View history")
        compare(item("runScannerButtonText").text, "Run scanner")
        compare(item("emptyTitle").text, "No scanner run yet")
        compare(item("emptySentence").text, "Run scanner to analyze your connection without Quorvan. Data will appear.")
        compare(item("emptySecondLine").text, "Ready to start? <a href=\"#\">Run scanner</a>")
        compare(item("saveResultToFile").title, "Export Result")
        compare(item("saveResultToFile").nameFilters, ["PNG files (*.png)"])
        compare(item("infoConnectionDiagnosticToolTip").title,
                "Scan your network to identify potential issues and analyze performance.")
        verify(header.height === 92)
    }

    function test_info_icon_hover() {
        open()
        const icon = item("infoConnectionDiagnostic")
        const tip = item("infoConnectionDiagnosticToolTip")
        compare(icon.color, Theme.track)
        verify(!tip.visible)
        mouseMove(icon, icon.width / 2, icon.height / 2)
        tryCompare(tip, "visible", true)
        compare(icon.color, Theme.textLight)
        mouseMove(page, 1, page.height - 1)
        tryCompare(tip, "visible", false)
        compare(icon.color, Theme.track)
    }

    function test_history_button_opens_the_popup() {
        ScannerController.history = [report(1, [entry("dns")])]
        open()
        mouseClick(item("viewHistoryButton"))
        const loader = item("scannerHistoryPopup")
        tryVerify(() => loader.item && loader.item.opened)
        verify(main.overlay)
        loader.item.close()
        tryCompare(loader, "active", false)
        verify(!main.overlay)
    }

    // ---- The result cards' title bar ----

    function test_title_bar() {
        const holder = createTemporaryObject(titleBarComponent, testCase)
        const bar = holder.bar
        waitForRendering(holder)
        compare(bar.height, 20)
        const glyph = item("cardInfoText", bar)
        const tip = item("cardToolTip", bar)
        compare(tip.extraInfo, "")
        compare(glyph.color, Theme.track)
        mouseMove(item("cardTitle", bar), 2, 2)
        verify(!tip.visible, "the title shows no tool tip")
        mouseMove(glyph, glyph.width / 2, glyph.height / 2)
        tryCompare(tip, "visible", true)
        compare(glyph.color, Theme.textLight)
        compare(tip.title, "Latency")
        compare(tip.description, "How long a packet takes")
        mouseMove(item("categoryRect", bar), 2, 2)
        tryCompare(tip, "visible", false)
        const chip = item("categoryRect", bar)
        compare(chip.width, item("categoryText", bar).width + 32)
        compare(chip.radius, chip.height / 2)
        verify(Math.abs(chip.x + chip.width - bar.width) < 1, "the chip keeps the right end")
        // A long title is cut; the chip stays.
        bar.cardTitle = "A card title far longer than the row it stands in can ever hold"
        waitForRendering(holder)
        verify(item("cardTitle", bar).truncated)
        verify(Math.abs(chip.x + chip.width - bar.width) < 1)
        // Too narrow for any title: it keeps one pixel.
        holder.width = 60
        waitForRendering(holder)
        compare(item("cardTitle", bar).width, 1)
        // The fonts' floors at the small scale.
        main.resizeAspectRatio = 0.75
        compare(item("cardTitle", bar).font.pixelSize, 14)
        compare(glyph.font.pixelSize, 16)
        compare(item("categoryText", bar).font.pixelSize, 12)
    }

    // ---- The selection page ----

    function openSelection() {
        page = createTemporaryObject(selectionComponent, testCase)
        verify(page, "the selection page loads")
        waitForRendering(page)
        return page
    }
    function toggle(card) {
        const box = item("checkbox", card)
        mouseClick(box, box.width / 2, box.height / 2)
    }

    // The help icon follows the title and Continue ends the row: the row fills the frame's slot.
    function test_selection_header_data() {
        return [{tag: "large", scale: 1}, {tag: "compact", scale: 0.75}]
    }
    function test_selection_header(data) {
        main.resizeAspectRatio = data.scale
        openSelection()
        const title = item("pageTitle")
        const info = item("infoScanner")
        const helpX = info.mapToItem(title, 0, 0).x - title.width
        verify(helpX > 0 && helpX < 40, "the help icon stands " + helpX + " px after the title")
        const button = item("continueScannerButton")
        const head = item("pageHeaderButtons")
        fuzzyCompare(button.mapToItem(head, button.width, 0).x, head.width - 16 * data.scale, 1)
    }

    function test_selection_data() {
        return [
            {"tag": "defaults", "clicks": [], "tests": "dns_resolution,connection_performance,protocol_latency",
             "flags": [true, true, true, false]},
            {"tag": "dns only", "clicks": ["speedTestCard", "pingTestCard"], "tests": "dns_resolution",
             "flags": [true, false, false, false]},
            {"tag": "all four", "clicks": ["mtrTestCard"],
             "tests": "dns_resolution,connection_performance,protocol_latency,data_routing", "flags": [true, true, true, true]},
            {"tag": "dns and routing", "clicks": ["speedTestCard", "pingTestCard", "mtrTestCard"],
             "tests": "dns_resolution,data_routing", "flags": [true, false, false, true]},
            {"tag": "the locked card", "clicks": ["dnsTestCard"], "tests": "dns_resolution,connection_performance,protocol_latency",
             "flags": [true, true, true, false]}
        ]
    }
    function test_selection(data) {
        main.currentTabIndexDiagnosticsPage = 2
        openSelection()
        for (const name of data.clicks)
            toggle(item(name))
        mouseClick(item("continueScannerButton"))
        compare(AppController.tracked.length, 1)
        compare(AppController.tracked[0].event, "na_scanner_continue_click")
        compare(AppController.tracked[0].properties, {"tests": data.tests})
        compare(main.currentTabIndexDiagnosticsPage, 0)
        compare(pagesLoader.navigations.length, 1)
        const navigation = pagesLoader.navigations[0]
        compare(navigation.pageSource, "../content/views/ConnectionDiagnostics/Diagnostics.qml")
        compare(navigation.pageName, "Diagnostics")
        compare(navigation.popLast, true)
        compare(navigation.data, {"dnsTest": data.flags[0], "speedTest": data.flags[1], "pingTest": data.flags[2],
                                  "mtrTest": data.flags[3], "scannerTabState": "resultsPage", "isScannerRunning": true})
    }

    function test_selection_cards() {
        openSelection()
        const dns = item("dnsTestCard")
        const speed = item("speedTestCard")
        const mtr = item("mtrTestCard")
        verify(item("requirementMark", dns).visible)
        verify(!item("requirementMark", speed).visible)
        compare(item("requirementMark", dns).width, item("requirementText", dns).width + 16)
        compare(item("indicator", dns).color, Theme.track)
        verify(item("checkGlyph", dns).visible)
        compare(item("indicator", speed).color, Theme.greenLight)
        compare(item("indicator", mtr).color, Theme.transparent)
        compare(item("indicator", mtr).border.color, Theme.textDim)
        verify(!item("checkGlyph", mtr).visible)
        // Only the box toggles.
        mouseClick(item("cardTitle", mtr))
        mouseClick(item("cardDescription", mtr))
        verify(!mtr.checked)
        toggle(speed)
        verify(!speed.checked)
        compare(item("indicator", speed).color, Theme.transparent)
        toggle(speed)
        verify(speed.checked)
        // Once clicked, the card keeps its own choice.
        speed.isDefaultChecked = false
        verify(speed.checked)
        compare(item("cardTitle", dns).text, "Verify DNS Resolution")
        compare(item("scannerBanner").source,
                Qt.resolvedUrl("qrc:/qt/qml/quorvan/content/assets/images/diagnostics/bannerScanner_en_US.png"))
    }

    function test_selection_banners_data() {
        return ["en_US", "es_ES", "pt_BR", "ru_RU", "vi_VN", "zh_CN", "zh_TW", "ko_KR", "de_DE", "ar_SA"]
            .map(l => ({"tag": l, "language": l}))
    }
    // A banner as drawn, and its caption's strokes: the thickness most of them have, across (each
    // pixel row's runs of light pixels) and down (each column's).
    function bannerImage(language) {
        const url = "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/bannerScanner_" + language + ".png"
        verify(testHost.resourceExists(url), url)
        const picture = createTemporaryObject(imageComponent, testCase, {"source": url})
        tryCompare(picture, "status", Image.Ready)
        compare(picture.sourceSize, Qt.size(268, 460))
        waitForRendering(picture)
        return grabImage(picture)
    }
    function captionStrokes(image) {
        const light = (x, y) => { const p = image.pixel(x, y); return Math.min(p.r, p.g, p.b) > 0.55 }
        const top = 380, bottom = 445
        const counts = [{}, {}]
        const count = (table, run) => { if (run > 0) table[run] = (table[run] || 0) + 1 }
        for (let y = top; y < bottom; ++y) {
            let run = 0
            for (let x = 0; x < image.width; ++x) {
                if (light(x, y)) { ++run } else { count(counts[0], run); run = 0 }
            }
            count(counts[0], run)
        }
        for (let x = 0; x < image.width; ++x) {
            let run = 0
            for (let y = top; y < bottom; ++y) {
                if (light(x, y)) { ++run } else { count(counts[1], run); run = 0 }
            }
            count(counts[1], run)
        }
        const commonest = table => Object.keys(table).reduce((a, b) => table[b] > table[a] ? b : a, Object.keys(table)[0])
        verify(Object.keys(counts[0]).length > 0, "the caption is drawn")
        return {"across": Number(commonest(counts[0])), "down": Number(commonest(counts[1]))}
    }
    function test_selection_banners(data) {
        const image = bannerImage(data.language)
        // The result bars fill from the reading direction's start: from the right in Arabic.
        const red = (x, y) => { const p = image.pixel(x, y); return p.r > 0.45 && p.g < 0.35 }
        for (const y of [257, 289, 321, 353]) {
            compare(red(46, y), data.language !== "ar_SA", "the bar at " + y + ", its left end")
            compare(red(222, y), data.language === "ar_SA", "the bar at " + y + ", its right end")
        }
        // The caption draws bold, as the Latin captions do (the Han and Hangul face has no bold
        // cut, so these are laid thicker by hand): its usual stroke is as thick as English's, the
        // upright ones across and the level ones down.
        const strokes = captionStrokes(image), english = captionStrokes(bannerImage("en_US"))
        verify(strokes.across >= english.across && strokes.down >= english.down,
               "strokes mostly " + strokes.across + " px across and " + strokes.down + " px down, English's "
               + english.across + " and " + english.down)
    }

    function test_selection_back() {
        openSelection()
        page.backButtonClicked()
        compare(pagesLoader.backs, 1)
        compare(pagesLoader.navigations.length, 0, "no scan starts")
    }

    Component {
        id: mirroredHost
        Item {
            anchors.fill: parent
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }
    // Each card's link stands at its reading start, as the title and description above it: at the
    // card's right in the mirrored window.
    function test_selection_learn_more_side_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_selection_learn_more_side(data) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        try {
            const mirrored = data.language === "ar_SA"
            const host = mirrored ? createTemporaryObject(mirroredHost, testCase) : testCase
            page = createTemporaryObject(selectionComponent, host)
            verify(page, "the selection page loads")
            waitForRendering(page)
            for (const name of ["dnsTestCard", "pingTestCard", "speedTestCard", "mtrTestCard"]) {
                const link = item("learnMore", item(name))
                compare(link.effectiveHorizontalAlignment, mirrored ? Text.AlignRight : Text.AlignLeft,
                        name + "'s link at its reading start (" + link.text + ")")
            }
        } finally {
            Qt.uiLanguage = before
        }
    }

    function test_selection_learn_more_colours() {
        openSelection()
        checkLinkColours(item("learnMore", item("pingTestCard")))
    }

    function test_selection_details_popup() {
        openSelection()
        const loader = item("detailsPopupLoader")
        const ping = item("pingTestCard")
        const link = item("learnMore", ping)
        link.linkActivated("#")
        tryVerify(() => loader.item && loader.item.opened)
        verify(main.overlay)
        compare(loader.popupTitle, "Connection Quality")
        compare(loader.icon, "\uf6ff")
        compare(loader.popupText, "Connection quality isn’t just about speed—it’s also about reliability and consistency.\n\n"
                + "Low ping leads to faster response times.\n\n"
                + "Packet loss checks ensure your data reaches the server, preventing disconnects.\n\n"
                + "Jitter and bufferbloat measurements ensure your connection remains stable, keeping your gameplay smooth and steady.")
        keyClick(Qt.Key_Escape)
        verify(loader.item && loader.item.opened, "Escape leaves it open")
        loader.item.close()
        tryCompare(loader, "active", false)
        verify(!main.overlay)
        // Another card's link shows that card's texts.
        item("learnMore", item("dnsTestCard")).linkActivated("#")
        tryVerify(() => loader.item && loader.item.opened)
        compare(loader.popupTitle, "DNS Resolution")
        verify(loader.popupText.endsWith("It's crucial for a smooth gaming experience where every second counts."))
        loader.item.close()
        tryCompare(loader, "active", false)
    }

    function test_selection_texts() {
        openSelection()
        compare(page.title, "What do you want to analyze?")
        compare(item("infoScannerToolTip").description,
                "Select which aspects of your internet connection to analyze. Uncheck any you don’t need, or keep all selected for a full network diagnostic.")
        compare(item("continueScannerButtonText").text, "Continue")
        compare(item("requirementText", item("dnsTestCard")).text, "Requirement")
        main.resizeAspectRatio = 0.75
        compare(item("cardTitle", item("dnsTestCard")).font.pixelSize, 12)
        compare(item("cardDescription", item("dnsTestCard")).font.pixelSize, 14)
        tryCompare(item("scannerBanner"), "width", 201)
        tryCompare(item("scannerBanner"), "height", 345)
        compare(item("continueScannerButtonText").font.pixelSize, 12)
    }

    // ---- The running modal ----

    function openRunning(flags) {
        open({"isScannerRunning": true, "scannerTabState": "resultsPage", "dnsTest": flags[0], "pingTest": flags[1],
              "speedTest": flags[2], "mtrTest": flags[3]})
        const loader = item("scannerRunningModal")
        tryVerify(() => loader.item && loader.item.opened, 3000, "the running modal opens")
        return loader.item
    }
    function done(test, ok) {
        ScannerController.testDone(test, {"test": "x", "duration": 1, "result": ok === false ? {} : {"value": 1}})
    }

    function test_running_widths_data() {
        return [
            {"tag": "N=2", "flags": [true, false, false, false], "widths": [110, 440]},
            {"tag": "N=3", "flags": [true, true, false, false], "widths": [440 / 6, 440 / 3 * 1.5, 440]},
            {"tag": "N=4", "flags": [true, true, true, false], "widths": [55, 165, 275, 440]},
            {"tag": "N=5", "flags": [true, true, true, true], "widths": [44, 132, 220, 308, 440]}
        ]
    }
    function test_running_widths(data) {
        const modal = openRunning(data.flags)
        compare(ScannerController.calls, ["start:" + data.flags.join(",")])
        const fill = item("progressFill", modal)
        for (let step = 0; step < data.widths.length; ++step) {
            if (step > 0)
                done(step, true)
            const wanted = data.widths[step]
            tryVerify(() => Math.abs(fill.width - wanted) < 0.01, 3000, "the fill is " + wanted + " wide")
        }
        compare(item("stepTitle", modal).text, "Scanner completed")
        compare(item("infoDetails", modal).text, "Check out your results now")
        verify(!item("cancelButton", modal).visible)
        verify(item("viewResultsButton", modal).enabled)
        verify(!item("rotationAnimation", modal).running)
        compare(fill.color, Theme.buttonRed)
    }

    function test_running_titles_and_glyphs() {
        const modal = openRunning([true, true, true, true])
        const title = item("stepTitle", modal)
        const glyph = item("stepGlyph", modal)
        const picture = item("stepPicture", modal)
        const steps = [["Verifying DNS Resolution", "", true], ["Checking Protocol Latency", "\uf6ff", false],
                       ["Measuring Connection Performance", "\uf626", false], ["Analyzing Data Routing", "\ue5df", false],
                       ["Scanner completed", "\uf59c", false]]
        for (let i = 0; i < steps.length; ++i) {
            if (i > 0)
                done(i, true)
            compare(title.text, steps[i][0])
            compare(glyph.text, steps[i][1])
            compare(picture.active, steps[i][2])
        }
        verify(item("rotationAnimation", modal) !== null)
        compare(item("loadingLogo", modal).source,
                Qt.resolvedUrl("qrc:/qt/qml/quorvan/content/assets/images/loading-gray-fail.png"))
    }

    function test_running_rotation() {
        const modal = openRunning([true, false, false, true])
        const timer = item("infoDetailsTimer", modal)
        const details = item("infoDetails", modal)
        verify(item("rotationAnimation", modal).running)
        compare(details.text, "Checking DNS server response time...")
        timer.interval = 20
        tryCompare(details, "text", "Measuring average DNS resolution speed...")
        tryCompare(details, "text", "Assessing server location...")
        tryCompare(details, "text", "Checking DNS server response time...", 3000, "starts again after the last")
        done(1, true)
        compare(details.text, "Measuring each route's latency...")
        compare(timer.textIndex, 0)
        tryCompare(details, "text", "Tracking packet loss at each hop...")
        done(4, true)
        compare(details.text, "Check out your results now")
        tryCompare(timer, "running", false)
        compare(details.text, "Check out your results now")
    }

    function test_running_speed_phases() {
        const modal = openRunning([false, false, true, false])
        const timer = item("infoDetailsTimer", modal)
        const details = item("infoDetails", modal)
        compare(details.text, "Measuring bufferbloat ...")
        const phases = [[1, "Fetching configuration..."], [2, "Fetching servers list..."],
                        [3, "Selecting best server based on ping..."], [4, "Starting bufferbloat test..."],
                        [5, "Starting download test..."], [6, "Testing download speed..."],
                        [7, "Starting upload test..."], [8, "Testing upload speed..."]]
        for (const [state, text] of phases) {
            ScannerController.speedtestStateChanged(state)
            compare(details.text, text)
            verify(!timer.running, "the rotation pauses for the speed test")
        }
        ScannerController.speedtestStateChanged(0)
        compare(details.text, "Testing upload speed...")
        ScannerController.speedtestStateChanged(9)
        verify(timer.running)
        compare(details.text, "Testing upload speed...")
        done(3, true)
        compare(details.text, "Check out your results now")
    }

    function test_running_failure_data() {
        return [
            {"tag": "done, finished, error", "order": ["done", "finished", "error"]},
            {"tag": "error, done, finished", "order": ["error", "done", "finished"]},
            {"tag": "finished, error, done", "order": ["finished", "error", "done"]}
        ]
    }
    function test_running_failure(data) {
        const modal = openRunning([true, true, true, false])
        const fill = item("progressFill", modal)
        done(1, true)
        tryCompare(fill, "width", 440 / 4 * 1.5)
        for (const signal of data.order) {
            if (signal === "done")
                done(2, false)
            else if (signal === "finished")
                ScannerController.finished({"timestamp": 5, "tests": []})
            else
                ScannerController.errorOccurred(2, "Ping failed for a reason")
        }
        tryCompare(fill, "width", 440)
        compare(fill.color, Theme.textDim)
        compare(item("progressKnob", modal).color, Theme.textMuted)
        compare(item("stepTitle", modal).text, "Scanner failed!")
        compare(item("infoDetails", modal).text, "Ping failed for a reason")
        compare(item("stepGlyph", modal).text, "\ue36a")
        verify(!item("cancelButton", modal).visible)
        const close = item("viewResultsButton", modal)
        verify(close.enabled)
        compare(item("viewResultsButtonText", modal).text, "Close")
        verify(!item("rotationAnimation", modal).running)
        verify(!item("infoDetailsTimer", modal).running)
        // "Close" only closes: no results to show off, so no finish modal and the flag stays.
        mouseClick(close)
        tryCompare(item("scannerRunningModal"), "active", false)
        compare(tracked(), ["na_scanner_viewresults_click"])
        verify(!page.showScannerFinishModal)
        verify(!AppController.scannerModalShownFlag)
        verify(!main.overlay)
        // Signals after the modal closed reach nothing.
        done(3, true)
        ScannerController.errorOccurred(3, "late")
    }

    function test_running_cancel() {
        const modal = openRunning([true, true, false, false])
        mouseClick(item("cancelButton", modal))
        tryCompare(item("scannerRunningModal"), "active", false)
        compare(ScannerController.calls, ["start:true,true,false,false", "stop"])
        compare(page.scannerTabState, "initialPage")
        compare(tracked(), ["na_scanner_cancelresults_click"])
        verify(!page.isScannerRunning)
        verify(!main.overlay)
        verify(!page.showScannerFinishModal)
    }

    function test_running_refused_start() {
        ScannerController.startResult = false
        const modal = openRunning([true, false, false, false])
        compare(item("stepTitle", modal).text, "Scanner failed!")
        tryCompare(item("progressFill", modal), "width", 440)
        compare(item("progressFill", modal).color, Theme.textDim)
        verify(!item("rotationAnimation", modal).running)
        compare(item("viewResultsButtonText", modal).text, "Close")
        verify(item("viewResultsButton", modal).enabled)
    }

    function test_running_escape_does_nothing() {
        const modal = openRunning([true, false, false, false])
        keyClick(Qt.Key_Escape)
        verify(modal.opened)
        verify(item("scannerRunningModal").active)
    }

    function test_running_texts_data() {
        return [
            {"tag": "dns", "flags": [true, false, false, false], "texts": ["Checking DNS server response time...",
                "Measuring average DNS resolution speed...", "Assessing server location..."]},
            {"tag": "ping", "flags": [false, true, false, false], "texts": ["Measuring jitter to assess data transmission...",
                "Checking average latency for each protocol...", "Tracking packet transmission rates...",
                "Measuring packet loss to detect connection..."]},
            {"tag": "speed", "flags": [false, false, true, false], "texts": ["Measuring bufferbloat ...",
                "Checking latency under no load, download, and upload...",
                "Analyzing performance for browsing, calls, and gaming...",
                "Measuring download speed for data transfer...", "Verifying upload speed..."]},
            {"tag": "mtr", "flags": [false, false, false, true], "texts": ["Measuring each route's latency...",
                "Tracking packet loss at each hop...", "Monitoring sent and received data...",
                "Evaluating response times...", "Identifying routes with high latency..."]}
        ]
    }
    function test_running_texts(data) {
        const modal = openRunning(data.flags)
        compare(modal.filteredSteps[0].infoDetails.map(d => d.text), data.texts)
        compare(modal.filteredSteps.length, 2)
        compare(item("cancelButtonText", modal).text, "Cancel")
        compare(item("viewResultsButtonText", modal).text, "View results")
    }

    // ---- The finish modal ----

    function openFinish() {
        const modal = openRunning([true, false, false, false])
        done(1, true)
        ScannerController.finished({"timestamp": 5, "tests": [entry("dns")]})
        mouseClick(item("viewResultsButton", modal))
        const finish = item("scannerFinishModal")
        tryVerify(() => finish.item && finish.item.opened, 3000, "the finish modal opens")
        return finish
    }

    function test_finish_modal_once() {
        const finish = openFinish()
        verify(AppController.scannerModalShownFlag)
        compare(tracked(), ["na_scanner_viewresults_click"])
        compare(item("showItOffText", finish.item.contentItem).text, "SHOW IT OFF!")
        compare(item("question0", finish.item.contentItem).text, "\u2022 Great stats?")
        compare(item("answer2", finish.item.contentItem).text, "Optimize with Quorvan!")
        keyClick(Qt.Key_Escape)
        tryCompare(finish, "active", false)
        compare(tracked(), ["na_scanner_viewresults_click"], "Escape sends nothing")
        verify(!main.overlay)
        page.destroy()
        page = null
        // A later scan shows no finish modal.
        const modal = openRunning([true, false, false, false])
        ScannerController.finished({})
        mouseClick(item("viewResultsButton", modal))
        tryCompare(item("scannerRunningModal"), "active", false)
        verify(!item("scannerFinishModal").active)
    }

    // The column spreads over the pop-up: the headline clears the line above it and the export
    // button sits in the lower half, whatever the scale.
    function test_finish_modal_layout_data() {
        return [{tag: "large", scale: 1}, {tag: "compact", scale: 0.75}]
    }
    function test_finish_modal_layout(data) {
        main.resizeAspectRatio = data.scale
        const finish = openFinish()
        const modal = finish.item
        fuzzyCompare(modal.width, 600 * data.scale, 0.5)
        fuzzyCompare(modal.height, 600 * data.scale, 0.5)
        const content = modal.contentItem
        const share = item("shareText", content)
        const headline = item("showItOffText", content)
        const frame = modal.background
        const shareBottom = share.mapToItem(frame, 0, share.height).y
        const headlineTop = headline.mapToItem(frame, 0, 0).y
        verify(headlineTop >= shareBottom - 1, "the headline (" + headlineTop + ") clears the line above ("
               + shareBottom + ")")
        const button = item("exportResult", content)
        const buttonBottom = button.mapToItem(frame, 0, button.height).y
        verify(buttonBottom > modal.height * 0.75, "the export button ends at " + buttonBottom)
        verify(buttonBottom <= modal.height - 40 * data.scale + 1, "the bottom margin holds")
        compare(button.height, 44)
    }

    // A first scan's finish puts it into the tab's history at once: "View history" opens it.
    function test_history_after_first_scan() {
        AppController.scannerModalShownFlag = true
        const modal = openRunning([true, false, false, false])
        const historyButton = item("viewHistoryButton")
        verify(!historyButton.enabled)
        done(1, true)
        const stored = report(5, [entry("dns")])
        ScannerController.history = [stored]
        ScannerController.finished(stored)
        mouseClick(item("viewResultsButton", modal))
        tryCompare(item("scannerRunningModal"), "active", false)
        tryVerify(() => historyButton.enabled, 2000, "View history is enabled")
        compare(item("viewHistoryButtonText").color, Theme.textLight)
        mouseClick(historyButton)
        const loader = item("scannerHistoryPopup")
        tryVerify(() => loader.item && loader.item.opened, 3000, "the history opens")
        compare(item("historyListView", loader.item.contentItem).count, 1)
    }

    function test_finish_modal_cross() {
        const finish = openFinish()
        const cross = item("closeFinishModal", finish.item)
        mouseClick(cross)
        tryCompare(finish, "active", false)
        compare(tracked(), ["na_scanner_viewresults_click", "na_scanner_modal_close"])
        verify(!main.overlay)
    }

    function test_finish_modal_export() {
        const finish = openFinish()
        mouseClick(item("exportResult", finish.item.contentItem))
        tryCompare(finish, "active", false)
        compare(tracked(), ["na_scanner_viewresults_click", "na_scanner_modal_click"])
        const tab = item("scannerTab")
        const dialog = item("saveResultToFile")
        tryCompare(dialog, "visible", true)
        dialog.reject()
        tryCompare(dialog, "visible", false)
        verify(!tab.isSaving)
        verify(!finish.active, "cancelling does not bring the modal back")
    }

    // ---- The history pop-up ----

    function openHistory(history) {
        ScannerController.history = history
        open()
        item("scannerTab").viewHistoryClicked()
        const loader = item("scannerHistoryPopup")
        tryVerify(() => loader.item && loader.item.opened, 3000, "the history opens")
        return loader.item
    }
    function rows(popup) {
        const list = item("historyListView", popup.contentItem)
        return list
    }

    function test_history_rows() {
        const popup = openHistory([
            report(100, [entry("dns"), entry("mtr")], "Old ISP"),
            report(200, [entry("dns"), entry("ping", {})], "Failing ISP"),
            report(300, [entry("dns"), entry("speedtest")], "Newest ISP"),
            {"timestamp": 400},
            report(500, [entry("dns"), entry("weird")], "<b>Markup</b> ISP")
        ])
        compare(item("historyTitle", popup).text, "History")
        compare(item("historySubtitle", popup).text, "Past scanner results")
        const list = rows(popup)
        compare(list.count, 5)
        const row = i => list.itemAtIndex(i)
        compare(item("ispText", row(2)).text, "Newest ISP")
        compare(item("ispText", row(4)).text, "Old ISP")
        compare(item("ispText", row(0)).textFormat, Text.PlainText)
        // Newest is a record without tests: failed.
        verify(item("failedBadge", row(1)).visible)
        verify(item("failedBadge", row(3)).visible, "a test without result")
        verify(!item("failedBadge", row(2)).visible)
        compare(item("failedText", row(1)).text, "Failed")
        compare(item("iconText", item("testBadge0", row(4))).text, "\ue60e")
        compare(item("iconText", item("testBadge1", row(4))).text, "\ue5df")
        compare(item("iconText", item("testBadge1", row(0))).text, "", "an unknown test has no glyph")
        compare(item("badgeToolTip", item("testBadge1", row(0))).title, "")
        compare(item("badgeToolTip", item("testBadge1", row(4))).title, "Routing")
        // A failed row cannot be opened; its glyph stays dim under the mouse.
        const failedIcon = item("mouseAreaIcon", row(3))
        verify(!failedIcon.enabled)
        mouseMove(failedIcon, 5, 5)
        compare(item("exportButtonIcon", row(3)).color, Theme.track)
        mouseClick(failedIcon)
        verify(popup.opened)
        compare(item("exportButtonIcon", row(2)).color, Theme.textLight)
        mouseMove(item("mouseAreaIcon", row(2)), 5, 5)
        tryCompare(item("exportButtonIcon", row(2)), "color", Theme.accent)
    }

    function test_history_opens_a_row() {
        const popup = openHistory([report(100, [entry("dns"), entry("mtr")]), report(200, [entry("ping")])])
        const list = rows(popup)
        mouseClick(item("mouseAreaIcon", list.itemAtIndex(1)))
        compare(page.scannerHistoryResultIndex, 1)
        compare(page.scannerTabState, "resultsPage")
        verify(page.dnsTest && page.mtrTest && !page.pingTest && !page.speedTest, "the older scan's tests")
        compare(item("resultsPage").resultIndex, 1)
        tryCompare(item("scannerHistoryPopup"), "active", false)
        verify(!main.overlay)
    }

    function test_history_height_data() {
        return [
            {"tag": "none", "count": 0, "height": 0},
            {"tag": "twelve", "count": 12, "height": 652},
            {"tag": "thirteen", "count": 13, "height": 630},
            {"tag": "twenty", "count": 20, "height": 630}
        ]
    }
    function test_history_height(data) {
        const history = []
        for (let i = 0; i < data.count; ++i)
            history.push(report(i + 1, [entry("dns")]))
        const popup = openHistory(history)
        const list = rows(popup)
        tryCompare(list, "height", data.height)
        compare(popup.width, 609)
        compare(popup.height, testCase.height)
    }

    function test_history_dates_data() {
        return [
            {"tag": "es_ES", "language": "es_ES", "text": "05/03/2024 - 09:07"},
            {"tag": "vi_VN", "language": "vi_VN", "text": "03/05/2024 - 09:07"},
            {"tag": "zh_CN", "language": "zh_CN", "text": "2024 年 3 月 5 日 - 09:07"},
            {"tag": "zh_TW", "language": "zh_TW", "text": "2024年3月5日 - 09:07"},
            {"tag": "de_DE in its own form", "language": "de_DE", "text": "05.03.24 - 09:07"},
            {"tag": "ko_KR in its own form", "language": "ko_KR", "text": "24. 3. 5. - 오전 9:07"}
        ]
    }
    function test_history_dates(data) {
        const timestamp = new Date(2024, 2, 5, 9, 7).getTime() / 1000
        AppController.applicationLanguage = data.language
        const popup = openHistory([report(timestamp, [entry("dns")])])
        const text = item("dateText", rows(popup).itemAtIndex(0)).text
        compare(text, data.text !== undefined ? data.text : Scripts.formatTimestampWithLocale(timestamp, data.same))
    }

    function test_history_isp_elided() {
        const popup = openHistory([report(1, [entry("dns")], "A provider with a very longName name indeed"),
                                   report(2, [entry("dns")], "Short")])
        const list = rows(popup)
        const longName = item("ispText", list.itemAtIndex(1))
        const shortName = item("ispText", list.itemAtIndex(0))
        verify(longName.truncated)
        verify(!shortName.truncated)
        mouseMove(longName, 5, 5)
        tryCompare(item("ispToolTip", longName), "visible", true)
        compare(item("ispToolTip", longName).title, "A provider with a very longName name indeed")
        mouseMove(shortName, 5, 5)
        tryCompare(item("ispToolTip", longName), "visible", false)
        verify(!item("ispToolTip", shortName).visible)
    }

    // ---- The export ----

    // The export as the user makes it: the path typed into the save dialog, its button pressed.
    function exportTo(typed, whileOpen, byReturn) {
        const tab = item("scannerTab")
        const area = item("resultsPageRect")
        waitForRendering(area)
        const heightBefore = area.height
        tab.openSaveDialog()
        const dialog = item("saveResultToFile")
        tryCompare(dialog, "visible", true)
        // The page keeps its look and its place under the open dialog.
        verify(!tab.isSaving)
        verify(!item("watermark").visible)
        waitForRendering(area)
        compare(area.height, heightBefore, "the results do not move while the dialog is open")
        if (whileOpen)
            whileOpen()
        // The export's look as the picture is taken.
        const looks = []
        const taking = () => {
            if (tab.isSaving)
                looks.push({"color": String(area.color), "watermark": item("watermark").visible,
                            "watermarkHeight": item("watermark").height, "areaHeight": area.height})
        }
        tab.isSavingChanged.connect(taking)
        FileDialogs.typeAndSave(testCase, testCase.Overlay.overlay, typed, "Save", byReturn)
        tryCompare(dialog, "visible", false, 5000, "the dialog closes once the name is " + (byReturn ? "entered" : "saved"))
        tryCompare(tab, "isSaving", false, 5000, "the export ends")
        tab.isSavingChanged.disconnect(taking)
        return looks
    }
    function pictureSize(url) {
        const picture = createTemporaryObject(imageComponent, testCase, {"source": url})
        tryVerify(() => picture.status === Image.Ready || picture.status === Image.Error, 5000)
        compare(picture.status, Image.Ready, String(url))
        return picture.sourceSize
    }

    function test_export_writes_the_area() {
        ScannerController.history = [report(1, [entry("dns")])]
        open()
        const area = item("resultsPageRect")
        const folder = testHost.filesFolder()
        const url = "file://" + folder + "/scan result.png"
        const looks = exportTo(folder + "/scan result.png", () => compare(area.color, Theme.transparent))
        compare(looks.length, 1, "the export's look is taken once, for the picture")
        compare(looks[0].color, String(Theme.panel))
        verify(looks[0].watermark, "the picture carries the watermark")
        compare(looks[0].watermarkHeight, looks[0].areaHeight / 2)
        verify(!item("watermark").visible, "the export look ends with the export")
        compare(main.toasts.length, 1)
        compare(main.toasts[0].text, "Export completed!")
        compare(main.toasts[0].severity, "success")
        compare(main.toasts[0].aux, "Scanner result saved as PNG.")
        compare(main.toasts[0].seconds, 4)
        verify(main.toasts[0].snackBar)
        // The picture is the area as the export's look lays it out (its header makes it taller),
        // at that size, not squeezed into the size it had before.
        waitForRendering(area)
        const plainHeight = area.height
        item("scannerTab").isSaving = true
        tryVerify(() => area.height > plainHeight, 3000, "the export's header takes room")
        const exportSize = Qt.size(area.width, area.height)
        item("scannerTab").isSaving = false
        tryCompare(area, "height", plainHeight)
        compare(pictureSize(url), exportSize)
        // A second export to the same name replaces the picture; results taller than the window
        // are written whole.
        item("resultsPage").height = 1500
        tryCompare(area, "height", 1500)
        exportTo(folder + "/scan result.png")
        compare(pictureSize(url), Qt.size(area.width, 1500))
        compare(main.toasts.length, 2)
    }

    // Each time in the home folder, also after a file was saved elsewhere; the page does not
    // move while the dialog is open.
    function test_export_dialog_opens_at_home() {
        ScannerController.history = [report(1, [entry("dns")])]
        open()
        const home = String(Platform.StandardPaths.standardLocations(Platform.StandardPaths.HomeLocation)[0])
        const dialog = item("saveResultToFile")
        const folder = testHost.filesFolder()
        exportTo(folder + "/first.png", () => compare(String(dialog.currentFolder), home))
        pictureSize("file://" + folder + "/first.png")
        exportTo(folder + "/second.png", () => compare(String(dialog.currentFolder), home))
        pictureSize("file://" + folder + "/second.png")
        compare(main.toasts.map(toast => toast.text), ["Export completed!", "Export completed!"])
    }

    // Return in the name field saves as the dialog's button does.
    function test_export_adds_the_suffix_data() {
        return [{tag: "Save pressed", byReturn: false}, {tag: "Return in the name field", byReturn: true}]
    }
    function test_export_adds_the_suffix(data) {
        ScannerController.history = [report(1, [entry("dns")])]
        open()
        const folder = testHost.filesFolder()
        exportTo(folder + "/no-suffix " + data.byReturn, null, data.byReturn)
        pictureSize("file://" + folder + "/no-suffix " + data.byReturn + ".png")
        compare(main.toasts[0].text, "Export completed!")
    }

    function test_export_unwritable() {
        ScannerController.history = [report(1, [entry("dns")])]
        open()
        const target = testHost.filesFolder() + "/missing folder/result.png"
        exportTo(target)
        compare(main.toasts.length, 1)
        compare(main.toasts[0].text, "Export failed!")
        compare(main.toasts[0].severity, "error")
        compare(main.toasts[0].aux, target)
    }

    function test_export_cancelled() {
        ScannerController.history = [report(1, [entry("dns")])]
        open()
        const tab = item("scannerTab")
        mouseClick(item("exportButton"))
        compare(tracked(), ["na_scanner_export_results"])
        const dialog = item("saveResultToFile")
        tryCompare(dialog, "visible", true)
        compare(dialog.fileMode, 2)
        compare(dialog.defaultSuffix, "png")
        dialog.reject()
        tryCompare(dialog, "visible", false)
        verify(!tab.isSaving)
        compare(main.toasts.length, 0)
    }
}
