import QtQuick
import QtTest
import quorvan

// The scanner's results page against the stand-in scanner controller: the controller's
// signals in every order, the stored scans, the cards' rules and figures, the bad input of an
// old history, and the small parts it is made of (chart, shimmer, fact block, details pop-up).
PageTestCase {
    id: testCase
    name: "ResultsPage"

    // What the scanner tab and the analyzer page lend the page by name.
    property bool isSaving: false
    property string scannerTabState: "resultsPage"
    property int timestamp: 0
    property string isp: ""

    WindowStandIn { id: main }

    Item {
        id: area
        width: 1000
        height: 800
    }

    Component {
        id: pageComponent
        ResultsPage {}
    }

    readonly property var speedResult: ({
        "downloadSpeed": 93.456, "uploadSpeed": 20, "downloadVolume": 12.3, "uploadVolume": 5,
        "downloadSamples": [10, 20, 15], "uploadSamples": [3, 4],
        "bufferbloat": {"noloadRtt": 12, "downloadRtt": 85, "uploadRtt": 40, "downloadJitter": 7,
                        "uploadJitter": 1.234, "grade": "C"}
    })
    readonly property var pingResult: ({
        "udp": {"jitter": 1.371, "rtt": 23, "sent": 4, "received": 3, "packetLossPerc": 25, "samples": [12, -1, 0, 15]},
        "tcp": {"jitter": 0, "rtt": 0, "sent": 4, "received": 0, "packetLossPerc": 100, "samples": [-1, -1, -1, -1]},
        "icmp": {"jitter": 2, "rtt": 30, "sent": 2, "received": 2, "packetLossPerc": 0, "samples": []}
    })
    readonly property var mtrResult: ({"hops": [
        {"host": "gateway.lan", "ip": "127.0.0.1", "error": 0, "rtt": 0, "minRtt": 0, "maxRtt": 1, "lastRtt": 0, "sent": 10, "recv": 10},
        {"host": "127.0.0.2", "ip": "127.0.0.2", "error": 2, "rtt": 0, "minRtt": 0, "maxRtt": 0, "lastRtt": 0, "sent": 10, "recv": 0},
        {"host": "far.example", "ip": "127.0.0.3", "error": 1, "rtt": 51, "minRtt": 40, "maxRtt": 90, "lastRtt": 55, "sent": 3, "recv": 1}
    ]})
    readonly property var dnsResult: ({
        "servers": [{"address": "127.0.0.53", "description": "<b>System</b>", "rtt": 18.4, "location": "Local"},
                    {"address": "127.0.0.54", "description": "", "rtt": 30, "location": ""}],
        "systemDnsIndex": 0, "systemDnsSpeedPerc": 100
    })

    function report(stamp, tests, extra) {
        const entry = {"timestamp": stamp, "isp": "Loopback ISP", "ip": "127.0.0.9", "country": "Testland",
                       "duration": 1000, "error": "", "tests": tests}
        for (const key in extra || {})
            entry[key] = extra[key]
        return entry
    }
    function entry(name, result) {
        return {"test": name, "result": result, "duration": 10}
    }
    function complete(stamp) {
        return report(stamp, [entry("dns", dnsResult), entry("ping", pingResult), entry("speedtest", speedResult),
                              entry("mtr", mtrResult)])
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        ProfileController.reset()
        ScannerController.reset()
        main.resizeAspectRatio = 1
        main.overlay = false
        isSaving = false
        scannerTabState = "resultsPage"
        timestamp = 0
        isp = ""
        area.width = 1000
    }

    // The page over a stored history (oldest first, as the controller keeps it).
    function open(history, properties) {
        ScannerController.history = history
        page = createTemporaryObject(pageComponent, area, properties || {})
        verify(page, "the page loads")
        return page
    }
    function textOf(name) {
        return item(name).text
    }

    // --- The controller's signals -------------------------------------------------------------

    function test_testDoneRules() {
        open([], {"scannerRunning": true, "speedTest": true, "mtrTest": true})
        ScannerController.testDone(0, entry("mtr", {}))
        compare(page.mtrJsonData, undefined, "an empty result changes nothing")
        compare(page.mtrResultsLoaded, false)
        ScannerController.testDone(0, {})
        ScannerController.testDone(0, entry("unknown", {"a": 1}))
        ScannerController.testDone(0, null)
        ScannerController.testDone(0, entry("speedtest", speedResult))
        compare(page.speedTestJsonData, speedResult)
        verify(page.speedTestResultsLoaded)
        compare(page.dnsJsonData, undefined)
        compare(page.pingJsonData, undefined)
        compare(page.mtrJsonData, undefined)
        verify(page.speedTest && page.mtrTest && !page.dnsTest, "the test flags stay the host's")

        // While running: the latency card shows at once, download over the shimmer, the
        // activity and grade cards wait.
        verify(item("networkLatencyLoader").item, "latency shows while running")
        verify(item("downloadLoader").item, "download shows while running")
        verify(item("download").gradient.enabled, "and keeps the shimmer behind")
        verify(!item("activityPerformanceLoader").item)
        verify(!item("bufferBloatGradeLoader").item)
        verify(!item("lastResultLoader").item)

        const finishedReport = report(1700000000, [entry("speedtest", speedResult), entry("mtr", mtrResult)])
        ScannerController.history = [complete(1600000000), finishedReport]
        ScannerController.finished(finishedReport)
        verify(!page.scannerRunning)
        compare(testCase.timestamp, 1700000000)
        compare(testCase.isp, "Loopback ISP")
        compare(page.historyData.length, 2)
        compare(page.historyData[0].timestamp, 1700000000, "the new report comes first")
        compare(page.mtrJsonData, undefined, "results are not reloaded from the history")
        verify(item("activityPerformanceLoader").item)
        verify(!item("download").gradient.enabled)

        ScannerController.testDone(0, entry("dns", dnsResult))
        compare(page.dnsJsonData, undefined, "a result after the end is ignored")
    }

    function test_testDoneWhileIdle() {
        open([], {"scannerRunning": false})
        ScannerController.testDone(0, entry("dns", dnsResult))
        compare(page.dnsJsonData, undefined)
        verify(!page.dnsResultsLoaded)
    }

    function test_failedScan_data() {
        return [
            {"tag": "testDone, finished, errorOccurred", "order": ["done", "finished", "error"]},
            {"tag": "testDone, errorOccurred, finished", "order": ["done", "error", "finished"]},
            {"tag": "errorOccurred, testDone, finished", "order": ["error", "done", "finished"]},
            {"tag": "finished, errorOccurred, testDone", "order": ["finished", "error", "done"]},
            {"tag": "errorOccurred, finished, testDone", "order": ["error", "finished", "done"]}
        ]
    }
    function test_failedScan(data) {
        open([], {"scannerRunning": true, "dnsTest": true, "speedTest": true})
        ScannerController.testDone(0, entry("dns", dnsResult))
        verify(page.dnsResultsLoaded)
        const failed = report(1700000100, [entry("dns", dnsResult), entry("speedtest", {})], {"error": "Speed test failed"})
        ScannerController.history = [failed]
        for (const step of data.order) {
            if (step === "done")
                ScannerController.testDone(2, entry("speedtest", {}))
            else if (step === "finished")
                ScannerController.finished(failed)
            else
                ScannerController.errorOccurred(2, "Speed test failed")
        }
        verify(!page.scannerRunning)
        compare(testCase.scannerTabState, "initialPage")
        verify(!page.dnsTest && !page.speedTest && !page.pingTest && !page.mtrTest)
        compare(page.dnsJsonData, undefined)
        compare(page.speedTestJsonData, undefined)
        verify(!page.dnsResultsLoaded && !page.speedTestResultsLoaded)
        compare(page.historyData.length, 1, "the history is read again")
        compare(testCase.timestamp, 1700000100)
        verify(!item("lastResultLoader").item)
    }

    // --- The stored scans -----------------------------------------------------------------------

    function test_historyFunctions() {
        const dnsAndMtr = report(1700000300, [entry("dns", dnsResult), entry("mtr", mtrResult)])
        const speedFailed = report(1700000200, [entry("speedtest", {}), entry("dns", dnsResult)])
        open([complete(1700000000), speedFailed, dnsAndMtr], {"scannerRunning": true})
        compare(page.historyData.length, 3)
        compare(page.lastHistoryData.timestamp, 1700000300)
        verify(page.resultsLoaded)
        compare(page.dnsJsonData, undefined, "nothing loads while a scan runs")

        page.loadHistoryByIndex(0)
        verify(page.dnsTest && page.mtrTest && !page.speedTest && !page.pingTest)
        compare(page.mtrJsonData, mtrResult)
        compare(page.pingJsonData, undefined)

        page.loadHistoryByIndex(1)
        verify(page.speedTest && page.speedTestResultsLoaded, "a failed test shows its cards")
        compare(JSON.stringify(page.speedTestJsonData), "{}")

        page.loadHistoryByIndex(3)
        verify(!page.dnsTest && !page.speedTest && !page.pingTest && !page.mtrTest)
        compare(page.dnsJsonData, undefined)
        page.loadHistoryByIndex(-1)
        verify(!page.dnsTest)

        compare(page.extractTest([entry("ping", pingResult), entry("ping", {})], "ping"), pingResult)
        compare(page.extractTest([entry("Ping", pingResult)], "ping"), undefined)
        compare(page.extractTest("tests", "ping"), undefined)

        page.clearResults()
        verify(!page.dnsTest && !page.mtrResultsLoaded)
        compare(page.mtrJsonData, undefined)
    }

    function test_findLastSuccessfulIndex_data() {
        return [
            {"tag": "newest failed, older complete",
             "history": [complete(1), report(2, [entry("speedtest", {})])], "expected": 1},
            {"tag": "empty history", "history": [], "expected": -1},
            {"tag": "all failed", "history": [report(1, [entry("dns", {})]), report(2, [entry("mtr", null)])], "expected": -1},
            {"tag": "no test entries counts as complete", "history": [complete(1), report(2, [])], "expected": 0},
            {"tag": "an entry without result fails", "history": [complete(1), report(2, [{"test": "dns"}])], "expected": 1},
            {"tag": "a no-test entry with an empty result fails", "history": [complete(1), report(2, [entry("no-test", {})])], "expected": 1}
        ]
    }
    function test_findLastSuccessfulIndex(data) {
        open(data.history, {"scannerRunning": true})
        compare(page.findLastSuccessfulIndex(), data.expected)
    }

    function test_completionLoads_data() {
        const failedPing = report(1700000300, [entry("ping", {}), entry("dns", dnsResult)])
        const completeOne = report(1700000200, [entry("dns", dnsResult), entry("mtr", mtrResult)])
        return [
            {"tag": "the newest complete scan", "history": [complete(1), completeOne, failedPing], "index": 0,
             "dns": true, "mtr": true, "ping": false, "stamp": 1700000300},
            {"tag": "every scan failed: the one at the index", "history": [report(1, [entry("speedtest", {})]), failedPing],
             "index": 0, "dns": true, "mtr": false, "ping": true, "stamp": 1700000300},
            {"tag": "every scan failed, index 1", "history": [report(1700000001, [entry("speedtest", {})]), failedPing],
             "index": 1, "dns": false, "mtr": false, "ping": false, "speed": true, "stamp": 1700000001}
        ]
    }
    function test_completionLoads(data) {
        open(data.history, {"resultIndex": data.index})
        compare(page.dnsTest, data.dns)
        compare(page.mtrTest, data.mtr)
        compare(page.pingTest, data.ping)
        compare(page.speedTest, data.speed || false)
        compare(page.resultIndex, data.index, "the heading keeps its index")
        compare(textOf("lastResultTitle"), data.index === 0 ? "Last result" : "Result from history")
        compare(textOf("lastResultDate"), Scripts.formatTimestampWithLocale(data.stamp, "en_US"))
    }

    function test_completionKeepsHostData() {
        open([complete(1)], {"dnsJsonData": dnsResult})
        verify(!page.mtrTest && !page.speedTest, "data brought in by the tab stays")
    }

    function test_badHistory_data() {
        return [
            {"tag": "a non-array history", "history": {"tests": []}},
            {"tag": "a report without tests", "history": [{"timestamp": 5}]},
            {"tag": "non-array tests", "history": [{"timestamp": 5, "tests": "dns"}]},
            {"tag": "null entries and results", "history": [report(5, [null, entry("dns", null), entry("mtr", "x"), {"test": "ping"}])]},
            {"tag": "unknown tests", "history": [report(5, [entry("wifi", {"a": 1})])]},
            {"tag": "a null report", "history": [null, 7, "text"]},
            {"tag": "results without their keys",
             "history": [report(5, [entry("dns", {"servers": "x", "systemDnsIndex": 9}), entry("ping", {"udp": null, "tcp": {"samples": "x"}}),
                                    entry("speedtest", {"bufferbloat": 3, "downloadSamples": "x"}), entry("mtr", {"hops": [null, 4]})])]}
        ]
    }
    function test_badHistory(data) {
        open(data.history)
        for (let i = 0; i < Math.max(1, page.historyData.length); ++i)
            page.loadHistoryByIndex(i)
        page.findLastSuccessfulIndex()
        waitForRendering(page)
        verify(true, "no script error")
    }

    function test_emptyResultObjects() {
        open([report(1700000000, [entry("dns", {}), entry("ping", {}), entry("speedtest", {}), entry("mtr", {})])])
        verify(page.dnsTest && page.pingTest && page.speedTest && page.mtrTest)
        waitForRendering(page)
        compare(textOf("downloadSpeed"), "")
        compare(textOf("downloadVolume"), "")
        compare(textOf("uploadPing"), "")
        compare(textOf("udpJitter"), "")
        compare(textOf("udpSent"), "")
        compare(item("udpBars").children.length, 1, "no bars, only the repeater")
        compare(textOf("noLoadLatency"), "")
        compare(item("bufferBloatGradeImage").source.toString().split("/").pop(), "gradeNeutral.svg")
        compare(textOf("dnsServerAddress"), "")
        compare(textOf("dnsServerResponse"), "")
        verify(!item("dnsMarker").visible, "no marker without a rank")
        compare(item("hostCells").count, 0)
        compare(item("idealVerdicts").count, 0)
        compare(item("activityNames").count, 5)
    }

    // --- Layout ---------------------------------------------------------------------------------

    function test_halfRule_data() {
        return [
            {"tag": "r 1.0", "ratio": 1.0, "half": 488, "latency": 235, "protocol": 321.3333},
            {"tag": "r 0.9", "ratio": 0.9, "half": 1000, "latency": 491, "protocol": 321.3333},
            {"tag": "r 0.75", "ratio": 0.75, "half": 1000, "latency": 491, "protocol": 321.3333}
        ]
    }
    function test_halfRule(data) {
        main.resizeAspectRatio = data.ratio
        open([complete(1700000000)])
        waitForRendering(page)
        for (const name of ["activityPerformance", "networkBufferbloatContainer", "download", "upload"])
            compare(item(name).width, data.half, name)
        compare(item("networkLatency").width, data.latency)
        compare(item("bufferBloatGrade").width, data.latency)
        fuzzyCompare(item("udp").width, data.protocol, 0.001)
        compare(item("lastResult").width, 1000)
        compare(item("mtrStatisticsRow").width, 1000)
        const activity = item("activityPerformance")
        const container = item("networkBufferbloatContainer")
        if (data.ratio >= 1)
            compare(container.y, activity.y, "two cards to a line")
        else
            verify(container.y > activity.y, "one card to a line")
        compare(item("hostColumn").width, data.ratio < 1 ? 160 : 244)
    }

    function test_protocolCardsAt1200() {
        area.width = 1200
        open([complete(1700000000)])
        compare(item("udp").width, 388)
        tryCompare(item("icmp"), "x", 2 * (388 + 18))
        compare(item("icmp").x + item("icmp").width, 1200, "the three cards fill the row")
    }

    function test_hiddenCardsTakeNoRoom() {
        open([report(1700000000, [entry("dns", dnsResult), entry("mtr", mtrResult)])])
        waitForRendering(page)
        verify(!item("download").visible && !item("protocolLatencyContainer").visible)
        tryCompare(item("mtrStatisticsRow"), "y", 136 + 24)
        compare(item("exportHeaderLoader").visible, false)
    }

    // --- Last result and activities -------------------------------------------------------------

    function test_lastResultFacts() {
        const stored = report(1709629620, [entry("dns", dnsResult)], {"isp": "<b>Provider</b>", "ip": "127.0.0.7", "country": "Land"})
        open([stored])
        compare(item("internetProviderInfo").value, "<b>Provider</b>")
        compare(findChild(item("internetProviderInfo"), "lastResultInfoValue").textFormat, Text.PlainText)
        compare(item("ipAddressInfo").value, "127.0.0.7")
        compare(item("userLocationInfo").value, "Land")
        AppController.applicationLanguage = "es_ES"
        compare(textOf("lastResultDate"), Scripts.formatTimestampWithLocale(1709629620, "es_ES"))

        isSaving = true
        compare(item("internetProviderInfo").value, "****")
        compare(item("ipAddressInfo").value, "***.*.***.*")
        compare(item("userLocationInfo").value, "********** - ******")
        verify(item("exportHeaderLoader").visible)
        compare(item("exportHeaderLoader").height, 86)
        tryCompare(item("lastResult"), "y", 86 + 24)
        isSaving = false
        compare(item("internetProviderInfo").value, "<b>Provider</b>")
    }

    function test_lastResultWithoutStamp() {
        ProfileController.internetProvider = "Profile ISP"
        open([report(0, [entry("dns", dnsResult)])])
        compare(textOf("lastResultDate"), "\u2014")
        compare(item("internetProviderInfo").value, "Loopback ISP")
    }

    function test_lastResultWithoutReport() {
        ProfileController.internetProvider = "Profile ISP"
        ProfileController.countryName = "Profile land"
        open([], {"dnsTest": true})
        page.dnsJsonData = dnsResult
        page.dnsResultsLoaded = true
        compare(textOf("lastResultDate"), "\u2014")
        compare(item("internetProviderInfo").value, "Profile ISP")
        compare(item("userLocationInfo").value, "Profile land")
    }

    function test_getIcon_data() {
        const check = "\uF00C"
        return [
            {"tag": "2 Mb/s is not above 2", "down": 2, "up": 1, "noload": 20, "load": 450,
             "ideal": ["!", check, "!", "!", "!"], "loaded": ["!", "!", "!", "!", "!"]},
            {"tag": "fast line, 40 ms under load", "down": 100, "up": 20, "noload": 15, "load": 40,
             "ideal": [check, check, check, check, check], "loaded": [check, check, check, check, "!"]},
            {"tag": "streaming on download alone", "down": 30, "up": 0.05, "noload": 900, "load": 900,
             "ideal": ["!", "!", check, "!", "!"], "loaded": ["!", "!", check, "!", "!"]},
            {"tag": "gaming fails under load", "down": 50, "up": 10, "noload": 30, "load": 45,
             "ideal": [check, check, check, check, check], "loaded": [check, check, check, check, "!"]},
            {"tag": "missing figures fail", "down": undefined, "up": 10, "noload": 30, "load": undefined,
             "ideal": ["!", "!", "!", "!", "!"], "loaded": ["!", "!", "!", "!", "!"]}
        ]
    }
    function test_getIcon(data) {
        const result = {"downloadSpeed": data.down, "uploadSpeed": data.up,
                        "bufferbloat": {"noloadRtt": data.noload, "downloadRtt": data.load}}
        open([report(1700000000, [entry("speedtest", result)])])
        const activity = item("activityPerformanceItem")
        const keys = ["Web browsing", "Audio calls", "4k video streaming", "Video conferencing", "Low latency gaming"]
        compare(keys.map(key => activity.getIcon(key, false)), data.ideal)
        compare(keys.map(key => activity.getIcon(key, true)), data.loaded)
        compare(activity.getIcon("4K video streaming", false), undefined, "the key is exact")
        const ideal = item("idealVerdicts")
        compare(ideal.count, 5)
        for (let i = 0; i < 5; ++i) {
            compare(ideal.itemAt(i).text, data.ideal[i])
            verify(Qt.colorEqual(ideal.itemAt(i).color, data.ideal[i] === "!" ? Theme.errorFg : Theme.successFg))
        }
    }

    // Mirrored, a verdict's glyph stands under its column's header, at the column's right.
    function test_verdictsUnderTheirHeadersMirrored() {
        area.LayoutMirroring.enabled = true
        area.LayoutMirroring.childrenInherit = true
        open([report(1700000000, [entry("speedtest", speedResult)])])
        const columns = item("activityColumns")
        tryVerify(() => [1, 2].every(c => columns.itemAt(c) && columns.itemAt(c).width > 100
                                            && item(c === 1 ? "idealVerdicts" : "loadVerdicts").itemAt(0).width > 100),
                  3000, "the table laid out")
        for (let c = 1; c < 3; ++c) {
            const column = columns.itemAt(c)
            const verdict = item(c === 1 ? "idealVerdicts" : "loadVerdicts").itemAt(0)
            const header = column.children[0]
            const rightOf = (text) => text.mapToItem(column, text.width, 0).x
            const inkLeft = (text) => text.mapToItem(column, text.width - text.contentWidth, 0).x
            compare(verdict.effectiveHorizontalAlignment, Text.AlignRight)
            verify(Math.abs(rightOf(verdict) - rightOf(header)) < 1 && inkLeft(verdict) > column.width / 2,
                   "column " + c + ": the verdict from " + inkLeft(verdict) + " in a column " + column.width + " wide")
        }
    }
    function cleanup() { area.LayoutMirroring.enabled = false }

    function test_getIconWithoutBufferbloat() {
        open([report(1700000000, [entry("speedtest", {"downloadSpeed": 100, "uploadSpeed": 100})])])
        compare(item("activityPerformanceItem").getIcon("Web browsing", false), undefined)
        compare(item("idealVerdicts").count, 0)
        compare(item("loadVerdicts").count, 0)
        compare(item("activityNames").count, 5)
    }

    // --- Figures --------------------------------------------------------------------------------

    function test_grades_data() {
        return [
            {"tag": "A+", "grade": "A+", "index": 0, "image": "gradeAplus.svg"},
            {"tag": "C", "grade": "C", "index": 3, "image": "gradeC.svg"},
            {"tag": "F", "grade": "F", "index": 5, "image": "gradeF.svg"},
            {"tag": "lower case", "grade": "a+", "index": 6, "image": "gradeNeutral.svg"},
            {"tag": "empty", "grade": "", "index": 6, "image": "gradeNeutral.svg"},
            {"tag": "missing", "grade": undefined, "index": 6, "image": "gradeNeutral.svg"}
        ]
    }
    function test_grades(data) {
        const bufferbloat = {"noloadRtt": 1, "downloadRtt": 2, "uploadRtt": 3}
        if (data.grade !== undefined)
            bufferbloat.grade = data.grade
        open([report(1700000000, [entry("speedtest", {"bufferbloat": bufferbloat})])])
        compare(item("bufferBloatGradeResults").gradeIndex, data.index)
        const image = item("bufferBloatGradeImage")
        compare(image.source.toString().split("/").pop(), data.image)
        verify(testHost.resourceExists(image.source), "the badge is a resource")
        tryCompare(image, "status", Image.Ready)
    }

    function test_figures() {
        AppController.applicationLanguage = "de_DE"
        open([complete(1700000000)])
        compare(textOf("downloadSpeed"), "93.46 Mb/s")
        compare(textOf("uploadSpeed"), "20.00 Mb/s")
        compare(textOf("downloadVolume"), "12.30 MB")
        compare(textOf("uploadVolume"), "5.00 MB")
        compare(textOf("uploadPing"), "40.00 ms")
        compare(textOf("downloadJitter"), "7.00 ms")
        compare(textOf("uploadJitter"), "1.23 ms")
        compare(textOf("noLoadLatency"), "12 ms")
        compare(textOf("downloadLatency"), "85 ms")
        compare(textOf("uploadLatency"), "40 ms")
        compare(textOf("udpJitter"), "1.37 ms")
        compare(textOf("udpLatency"), "23.00 ms")
        compare(textOf("udpLoss"), "25.00 %")
        compare(textOf("udpSent"), "4")
        compare(textOf("udpReceived"), "3")
        compare(textOf("tcpLoss"), "100.00 %")
        compare(textOf("dnsServerResponse"), "18.40 ms")
        compare(textOf("dnsServerDescription"), "<b>System</b>")
        compare(item("dnsServerDescription").textFormat, Text.PlainText)
        compare(item("downloadChart").dataPoints, [10, 20, 15])
    }

    // Under each speed card's chart a caption stands 5 px before its value.
    function test_phaseCaptionsBeforeTheirValues() {
        open([complete(1700000000)])
        waitForRendering(page)
        for (const name of ["downloadVolume", "downloadPing", "downloadJitter", "uploadVolume", "uploadPing", "uploadJitter"]) {
            const value = item(name)
            const caption = value.parent.children[0]
            verify(caption !== value && caption.text.endsWith(":"), name + "'s caption: " + caption.text)
            compare(value.x - (caption.x + caption.width), 5, name)
        }
    }

    function test_bars() {
        open([complete(1700000000)])
        waitForRendering(page)
        const bars = item("udpBars")
        const images = []
        for (let i = 0; i < bars.children.length; ++i) {
            if (bars.children[i].source !== undefined)
                images.push(bars.children[i])
        }
        compare(images.length, 4)
        compare(images.map(bar => bar.source.toString().split("/").pop()),
                ["packetLossEmptyBar.svg", "packetLossFilledBar.svg", "packetLossEmptyBar.svg", "packetLossEmptyBar.svg"])
        for (const bar of images)
            verify(testHost.resourceExists(bar.source))
        compare(images[1].x - images[0].x - images[0].width, 4, "4 px apart")
        fuzzyCompare(images[3].x + images[3].width, bars.width, 0.01)
    }

    function test_shimmerWhileRunning() {
        open([], {"scannerRunning": true, "pingTest": true})
        for (const name of ["udp", "tcp", "icmp"])
            verify(item(name).gradient.enabled, name + " waits")
        ScannerController.testDone(1, entry("ping", pingResult))
        verify(item("udp").gradient.enabled, "UDP shimmers until the end")
        verify(!item("tcp").gradient.enabled && !item("icmp").gradient.enabled)
        verify(item("udpLoader").item && item("tcpLoader").item)
        ScannerController.finished(report(1, [entry("ping", pingResult)]))
        verify(!item("udp").gradient.enabled)
    }

    function test_infoGlyphs_data() {
        return [
            {"tag": "packet counts", "glyph": "udpPacketInfoText", "title": "Number of packets sent and received."},
            {"tag": "MTR latency", "glyph": "mtrLatencyInfo",
             "title": "Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times."},
            {"tag": "card title bar", "glyph": "cardInfoText", "title": "UDP (User Datagram Protocol)"}
        ]
    }
    function test_infoGlyphs(data) {
        // Cards near the top, within the window the pointer can reach.
        open([report(1700000000, [entry("ping", pingResult), entry("mtr", mtrResult)])])
        waitForRendering(page)
        const glyph = item(data.glyph)
        const tips = []
        for (let i = 0; i < glyph.data.length; ++i) {
            if (glyph.data[i].title !== undefined)
                tips.push(glyph.data[i])
        }
        compare(tips.length, 1)
        compare(tips[0].title, data.title)
        verify(Qt.colorEqual(glyph.color, Theme.track))
        verify(!tips[0].visible)
        mouseMove(glyph, glyph.width / 2, glyph.height / 2)
        tryVerify(() => Qt.colorEqual(glyph.color, Theme.textLight), 5000, "the glyph lights up")
        tryCompare(tips[0], "visible", true)
        mouseMove(page, 2, 2)
        tryVerify(() => Qt.colorEqual(glyph.color, Theme.track), 5000, "and dims again")
        tryCompare(tips[0], "visible", false)
    }

    // --- MTR ------------------------------------------------------------------------------------

    function test_mtrClasses_data() {
        return [
            {"tag": "no reply", "rtt": 0, "recv": 0, "label": "Timeout", "opacity": 1},
            {"tag": "sub-millisecond", "rtt": 0, "recv": 3, "label": "Low", "opacity": 0.1},
            {"tag": "50", "rtt": 50, "recv": 3, "label": "Low", "opacity": 0.1},
            {"tag": "51", "rtt": 51, "recv": 3, "label": "Medium", "opacity": 0.1},
            {"tag": "100", "rtt": 100, "recv": 3, "label": "Medium", "opacity": 0.1},
            {"tag": "101", "rtt": 101, "recv": 3, "label": "High", "opacity": 0.1},
            {"tag": "10000", "rtt": 10000, "recv": 3, "label": "High", "opacity": 0.1}
        ]
    }
    function test_mtrClasses(data) {
        const hop = {"host": "h", "error": 0, "rtt": data.rtt, "minRtt": 0, "maxRtt": 0, "lastRtt": 0, "sent": 3, "recv": data.recv}
        open([report(1700000000, [entry("mtr", {"hops": [hop]})])])
        const cell = item("latencyCells").itemAt(0)
        compare(findChild(cell, "latencyText").text, data.label)
        compare(findChild(cell, "latencyIndicator").opacity, data.opacity)
    }

    function test_mtrTable() {
        open([report(1700000000, [entry("mtr", mtrResult)])])
        const hosts = item("hostCells")
        compare(hosts.count, 3)
        compare(hosts.itemAt(0).text, "gateway.lan")
        compare(hosts.itemAt(1).text, "\u2014", "no reply has no host")
        compare(hosts.itemAt(2).text, "far.example", "waiting for a reply keeps the host")
        compare(item("lossCells").itemAt(0).text, "0.00 %")
        compare(item("lossCells").itemAt(1).text, "100.00 %")
        compare(item("lossCells").itemAt(2).text, "66.67 %")
        compare(item("sentCells").itemAt(0).text, "10")
        compare(item("receivedCells").itemAt(2).text, "1")
        compare(item("averageCells").itemAt(2).text, "51 ms")
        compare(item("bestCells").itemAt(2).text, "40 ms")
        compare(item("worstCells").itemAt(2).text, "90 ms")
        compare(item("lastCells").itemAt(2).text, "55 ms")

        const card = item("mtrStatisticsRow")
        const title = item("mtrCardTitleBar")
        tryCompare(card, "height", title.height + 49 + 3 * 40 + 16 + 48)
        // The height follows the hops, also when the result is replaced in place.
        page.mtrJsonData = {"hops": [mtrResult.hops[0]]}
        tryCompare(card, "height", title.height + 49 + 40 + 16 + 48)
        page.mtrJsonData = {"hops": []}
        tryCompare(card, "height", title.height + 49 + 16 + 48)
        compare(item("hostCells").count, 0)
        const kept = card.height
        page.clearResults()
        page.mtrTest = true
        compare(card.height, kept, "the card keeps its height while it waits")
    }

    function test_mtrLossWithoutProbes() {
        const hop = {"host": "h", "error": 0, "rtt": 0, "minRtt": 0, "maxRtt": 0, "lastRtt": 0, "sent": 0, "recv": 0}
        open([report(1700000000, [entry("mtr", {"hops": [hop]})])])
        compare(item("lossCells").itemAt(0).text, "\u2014")
    }

    function test_mtrHostToolTip() {
        const hop = {"host": "a-very-long-host-name-that-does-not-fit.example.invalid.loopback.test", "error": 0,
                     "rtt": 5, "minRtt": 1, "maxRtt": 9, "lastRtt": 5, "sent": 3, "recv": 3}
        const brief = {"host": "h", "error": 0, "rtt": 5, "minRtt": 1, "maxRtt": 9, "lastRtt": 5, "sent": 3, "recv": 3}
        open([report(1700000000, [entry("mtr", {"hops": [hop, brief]})])])
        waitForRendering(page)
        const cut = item("hostCells").itemAt(0)
        verify(cut.truncated, "the long host is cut")
        verify(!item("hostCells").itemAt(1).truncated)
        mouseMove(cut, 20, 20)
        const tips = []
        for (let i = 0; i < cut.data.length; ++i) {
            if (cut.data[i].title !== undefined)
                tips.push(cut.data[i])
        }
        compare(tips.length, 1)
        compare(tips[0].title, cut.text)
        tryCompare(tips[0], "visible", true, 5000, "the full name shows while pointed at")
        mouseMove(page, 5, 5)
        tryCompare(tips[0], "visible", false)
    }

    // --- DNS ------------------------------------------------------------------------------------

    function test_dnsMarkers_data() {
        return [
            {"tag": "32", "perc": 32, "image": "unresponsiveIndicator.svg"},
            {"tag": "33", "perc": 33, "image": "slowestIndicator.svg"},
            {"tag": "65", "perc": 65, "image": "slowestIndicator.svg"},
            {"tag": "66", "perc": 66, "image": "fastestIndicator.svg"},
            {"tag": "100", "perc": 100, "image": "fastestIndicator.svg"},
            {"tag": "0", "perc": 0, "image": "unresponsiveIndicator.svg"}
        ]
    }
    function test_dnsMarkers(data) {
        const result = {"servers": dnsResult.servers, "systemDnsIndex": 1, "systemDnsSpeedPerc": data.perc}
        open([report(1700000000, [entry("dns", result)])])
        waitForRendering(page)
        const marker = item("dnsMarker")
        const scale = item("dnsScale")
        verify(marker.visible)
        compare(marker.source.toString().split("/").pop(), data.image)
        verify(testHost.resourceExists(marker.source))
        fuzzyCompare(marker.x, scale.width * data.perc / 100 - 10, 0.001)
        compare(marker.y, -4)
        compare(textOf("dnsServerAddress"), "127.0.0.54")
        compare(textOf("dnsServerDescription"), "")
    }

    // The marker stands under its zone's label and the colours run the labels' way, in either
    // direction of the window.
    function test_dnsScaleFollowsItsLabels_data() {
        return [{"tag": "left to right", "mirrored": false}, {"tag": "mirrored", "mirrored": true}]
    }
    function test_dnsScaleFollowsItsLabels(data) {
        area.LayoutMirroring.enabled = data.mirrored
        area.LayoutMirroring.childrenInherit = true
        for (const zone of [{"perc": 100, "label": "Fastest"}, {"perc": 50, "label": "Slowest"},
                            {"perc": 5, "label": "Unresponsive"}]) {
            const result = {"servers": dnsResult.servers, "systemDnsIndex": 1, "systemDnsSpeedPerc": zone.perc}
            open([report(1700000000, [entry("dns", result)])])
            waitForRendering(page)
            const scale = item("dnsScale")
            const marker = item("dnsMarker")
            const labels = scale.parent.children[1]
            const label = name => {
                for (let i = 0; i < labels.children.length; ++i) {
                    if (labels.children[i].text === name)
                        return labels.children[i]
                }
                return null
            }
            const own = label(zone.label)
            verify(own !== null, zone.label + " is drawn")
            const middle = scale.mapToItem(labels, marker.x + marker.width / 2, 0).x
            verify(middle >= own.x - 5 && middle <= own.x + own.width + 5,
                   zone.perc + ": the marker's middle at " + middle + ", \"" + zone.label + "\" from "
                   + own.x + " to " + (own.x + own.width))
            const fastestAtTheLeft = label("Fastest").x < label("Unresponsive").x
            compare(fastestAtTheLeft, data.mirrored, "the labels follow the window")
            compare(scale.mirror, fastestAtTheLeft, "the green end of the picture is under \"Fastest\"")
        }
    }

    // Mirrored, every heading and cell of the two tables starts at the right, as the headings
    // of the translation do, so that a number stays under its own heading.
    function test_tablesStartWithTheWindow_data() {
        return [{"tag": "left to right", "mirrored": false}, {"tag": "mirrored", "mirrored": true}]
    }
    function test_tablesStartWithTheWindow(data) {
        area.LayoutMirroring.enabled = data.mirrored
        area.LayoutMirroring.childrenInherit = true
        open([report(1700000000, [entry("dns", dnsResult), entry("mtr", mtrResult)])])
        waitForRendering(page)
        const start = data.mirrored ? Text.AlignRight : Text.AlignLeft
        const texts = []
        const collect = (parent) => {
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i]
                if (child.effectiveHorizontalAlignment !== undefined && child.width > child.implicitWidth + 1)
                    texts.push(child)
                else
                    collect(child)
            }
        }
        collect(item("mtrDataTable"))
        const dnsTable = findChild(page, "dnsServerAddress").parent.parent
        collect(dnsTable)
        verify(texts.length > 20, "the tables' texts found: " + texts.length)
        for (const text of texts)
            compare(text.effectiveHorizontalAlignment, start, "\"" + text.text + "\"")
        const heading = item("mtrLatencyHeading")
        const column = item("latencyColumn")
        const headingStart = data.mirrored ? heading.mapToItem(column, heading.width, 0).x : heading.mapToItem(column, 0, 0).x
        fuzzyCompare(headingStart, data.mirrored ? column.width : 0, 1, "the latency heading at its column's start")
    }

    function test_dnsOutOfRange() {
        open([report(1700000000, [entry("dns", {"servers": dnsResult.servers, "systemDnsIndex": 5, "systemDnsSpeedPerc": 50})])])
        compare(textOf("dnsServerAddress"), "")
        compare(textOf("dnsServerResponse"), "")
        verify(item("dnsMarker").visible)
    }

    // --- Parts ----------------------------------------------------------------------------------

    Component {
        id: chartComponent
        CanvasChart {
            width: 200
            height: 100
            lineColor: Theme.chartDownloadLine
            shadowColorStart: Theme.chartDownloadFillStart
            shadowColorEnd: Theme.chartDownloadFillEnd
        }
    }

    function paintedChart(points) {
        const chart = createTemporaryObject(chartComponent, testCase, {"dataPoints": points})
        verify(chart)
        const spy = createTemporaryObject(spyComponent, testCase, {"target": chart, "signalName": "painted"})
        chart.requestPaint()
        spy.wait(5000)
        return chart
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }
    function alphaAt(chart, x, y) {
        const data = chart.getContext("2d").getImageData(x, y, 1, 1).data
        return data[3]
    }

    function test_canvasChart() {
        const samples = [10, 20, 15]
        const chart = paintedChart(samples)
        compare(samples, [10, 20, 15], "the caller's samples stay intact")
        compare(chart.chartPoints(), [{"x": 0, "y": 0}, {"x": 0.5, "y": 1}, {"x": 1, "y": 0.5}])
        verify(alphaAt(chart, 100, 1) > 100, "the line tops out at (100, 0)")
        verify(alphaAt(chart, 100, 60) > 0, "filled below the line")
        verify(alphaAt(chart, 100, 60) < 160, "the fill is faint")
        compare(alphaAt(chart, 10, 10), 0, "nothing above the curve")
        verify(alphaAt(chart, 199, 51) > 0, "the last point at (200, 50)")
        compare(alphaAt(chart, 190, 30), 0)
    }

    function test_canvasChartEdges_data() {
        return [
            {"tag": "equal values", "points": [5, 5, 5], "flat": true},
            {"tag": "one value", "points": [7], "flat": true},
            {"tag": "none", "points": [], "flat": false},
            {"tag": "not an array", "points": "10,20", "flat": false}
        ]
    }
    function test_canvasChartEdges(data) {
        const chart = paintedChart(data.points)
        if (data.flat) {
            verify(alphaAt(chart, 100, 50) > 100, "a level line at mid-height")
            verify(alphaAt(chart, 100, 80) > 0, "filled below it")
            compare(alphaAt(chart, 100, 20), 0)
        } else {
            compare(alphaAt(chart, 100, 50), 0)
            compare(alphaAt(chart, 100, 99), 0)
        }
    }

    Component {
        id: gradientHost
        Rectangle {
            property bool waiting: false
            width: 100
            height: 20
            gradient: ResultsLoadingAnimation { enabled: waiting }
        }
    }

    function test_loadingAnimation() {
        const card = createTemporaryObject(gradientHost, testCase, {"waiting": false})
        const stops = card.gradient.stops
        compare(stops.length, 3)
        for (let i = 0; i < 3; ++i) {
            compare(stops[i].position, 0)
            verify(Qt.colorEqual(stops[i].color, Theme.bar))
        }
        card.waiting = true
        verify(Qt.colorEqual(stops[1].color, Theme.track))
        tryVerify(() => stops[1].position !== 0.5 && stops[1].position !== 0, 5000, "the band moves")
        card.waiting = false
        for (let i = 0; i < 3; ++i) {
            compare(stops[i].position, 0, "no band left behind")
            verify(Qt.colorEqual(stops[i].color, Theme.bar))
        }
    }

    Component {
        id: infosComponent
        LastResultInfos {
            icon: "\uE012"
            title: "IP address"
            value: ""
        }
    }

    function test_lastResultInfosScale_data() {
        return [
            {"tag": "r 1", "ratio": 1, "icon": 20, "line": 14, "spacing": 10},
            {"tag": "r 0.75", "ratio": 0.75, "icon": 18, "line": 12, "spacing": 7.5}
        ]
    }
    function test_lastResultInfosScale(data) {
        main.resizeAspectRatio = data.ratio
        const block = createTemporaryObject(infosComponent, testCase)
        compare(findChild(block, "lastResultInfoIcon").font.pixelSize, data.icon)
        compare(findChild(block, "lastResultInfoTitle").font.pixelSize, data.line)
        compare(findChild(block, "lastResultInfoValue").font.pixelSize, data.line)
        compare(block.spacing, data.spacing)
        compare(findChild(block, "lastResultInfoValue").text, "")
    }

    Item {
        id: selection
        width: 1000
        height: 800

        Loader {
            id: detailsPopupLoader
            property string icon: "\uF626"
            property string popupTitle: ""
            property string popupText: ""
            anchors.centerIn: parent
            active: false
            visible: active
            sourceComponent: DetailsPopup {
                Component.onCompleted: open()
                onOpened: main.overlay = true
                onClosed: {
                    main.overlay = false
                    detailsPopupLoader.active = false
                }
            }
        }
    }

    function test_detailsPopup() {
        detailsPopupLoader.popupTitle = "Connection performance"
        detailsPopupLoader.popupText = "First paragraph.\n\nSecond paragraph."
        detailsPopupLoader.active = true
        const popup = detailsPopupLoader.item
        verify(popup)
        tryCompare(popup, "opened", true)
        verify(main.overlay)
        compare(popup.width, 436)
        compare(findChild(popup.contentItem, "detailsHeading").text, "What is it?")
        compare(findChild(popup.contentItem, "detailsIcon").text, "\uF626")
        compare(findChild(popup.contentItem, "detailsTitle").text, "Connection performance")
        const body = findChild(popup.contentItem, "detailsText")
        compare(body.text, "First paragraph.\n\nSecond paragraph.")
        verify(body.readOnly)
        keyClick(Qt.Key_Escape)
        verify(popup.opened, "Escape leaves it open")
        mouseClick(selection, 5, 5)
        tryCompare(detailsPopupLoader, "active", false)
        verify(!main.overlay)

        detailsPopupLoader.popupTitle = "Data routing"
        detailsPopupLoader.active = true
        tryCompare(detailsPopupLoader.item, "opened", true)
        compare(findChild(detailsPopupLoader.item.contentItem, "detailsTitle").text, "Data routing")
        mouseClick(findChild(detailsPopupLoader.item.contentItem, "detailsCloseArea"))
        tryCompare(detailsPopupLoader, "active", false)
        verify(!main.overlay)
    }

    // --- Every visible text ---------------------------------------------------------------------

    function texts(root) {
        const found = []
        const walk = node => {
            if (!node)
                return
            // Text and the page's own kinds of it: of the text items, only these say whether they are cut.
            if (node.visible !== false && typeof node.text === "string" && node.text !== ""
                    && node.font !== undefined && typeof node.truncated === "boolean")
                found.push(node.text)
            const kids = node.children || []
            for (let i = 0; i < kids.length; ++i)
                walk(kids[i])
        }
        walk(root)
        return found
    }

    function test_visibleTexts() {
        isSaving = true
        open([complete(1709629620)])
        waitForRendering(page)
        const shown = texts(page)
        const expected = [
            "Network analyzer", "Connection diagnostic",
            "Last result", "Internet Provider", "****", "IP address", "***.*.***.*", "User location", "********** - ******",
            "Activity", "Performance", "Under ideal conditions", "Under load conditions",
            "Web browsing", "Audio calls", "4k video streaming", "Video conferencing", "Low latency gaming",
            "Latency", "No load", "12 ms", "Under load (Download)", "85 ms", "Under load (Upload)", "40 ms",
            "Bufferbloat", "Download", "93.46 Mb/s", "Data Used:", "12.30 MB", "Average Ping:", "85.00 ms", "Jitter:", "7.00 ms",
            "Upload", "20.00 Mb/s", "5.00 MB", "40.00 ms", "1.23 ms",
            "UDP", "TCP", "ICMP", "Protocol", "Jitter", "1.37 ms", "Average latency", "23.00 ms", "Packet", "Packet loss", "25.00 %",
            "MTR statistics", "Routing", "Host", "Latency", "Loss", "Sent", "Received", "Best", "Average", "Worst", "Last",
            "gateway.lan", "\u2014", "Low", "Timeout", "Medium", "66.67 %", "51 ms",
            "DNS server status", "DNS", "Server", "Description", "Average response", "Location", "127.0.0.53", "<b>System</b>",
            "18.40 ms", "Local", "Unresponsive", "Slowest", "Fastest"
        ]
        for (const text of expected)
            verify(shown.indexOf(text) !== -1, "shows \"" + text + "\"")
        verify(shown.indexOf(Scripts.formatTimestampWithLocale(1709629620, "en_US")) !== -1)
        // The glyphs stand outside translation: the verdicts, the info marks, the arrows.
        verify(shown.indexOf("\uF00C") !== -1)
        verify(shown.indexOf("\uF059") !== -1)
        verify(shown.indexOf("\uF062") !== -1 && shown.indexOf("\uF063") !== -1)
    }

    function test_toolTipTexts() {
        open([complete(1709629620)])
        const bars = []
        const walk = node => {
            if (!node)
                return
            if (node.cardTitle !== undefined)
                bars.push(node)
            const kids = node.children || []
            for (let i = 0; i < kids.length; ++i)
                walk(kids[i])
        }
        walk(page)
        const byTitle = {}
        for (const bar of bars)
            byTitle[bar.cardTitle] = bar
        compare(Object.keys(byTitle).sort(), ["Activity", "Bufferbloat", "DNS server status", "Download", "ICMP", "Latency",
                                              "MTR statistics", "TCP", "UDP", "Upload"])
        compare(byTitle["UDP"].tooltipInfoText,
                "UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It's great for activities that need speed and can handle small losses, like online gaming and live streaming.")
        compare(byTitle["DNS server status"].tooltipInfoText,
                "DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it's working properly and at a good speed.")
        compare(byTitle["Activity"].tooltipExtraText,
                "<i style='font-weight: 400;'>Metrics:</i><br><br>"
                + "<span style='font-weight: 700;'>Web browsing</span>: Download: > 2 Mb/s | Upload: > 100 Kb/s | Latency: &lt; 500 ms<br><br>"
                + "<span style='font-weight: 700;'>Audio calls</span>: Download: > 100 Kb/s | Upload: > 100 Kb/s | Latency (95th percentile): &lt; 400 ms<br><br>"
                + "<span style='font-weight: 700;'>4K video streaming</span>: Download: > 25 Mb/s | Latency (95th percentile): &lt; 400 ms<br><br>"
                + "<span style='font-weight: 700;'>Video conferencing</span>: Download: > 10 Mb/s | Upload: > 5 Mb/s | Latency (95th percentile): &lt; 400 ms<br><br>"
                + "<span style='font-weight: 700;'>Low latency gaming</span>: Download: > 10 Mb/s | Upload: > 3 Mb/s | Latency (95th percentile): &lt; 40 ms")
        compare(byTitle["Bufferbloat"].tooltipExtraText,
                "<i style='font-weight: 400;'>Metrics:</i><br><br>"
                + "<b style='font-weight: 700;'>A+</b>: Latency increase &lt; 5 ms<br><br>"
                + "<b style='font-weight: 700;'>A</b>: Latency increase &lt; 30 ms<br><br>"
                + "<b style='font-weight: 700;'>B</b>: Latency increase &lt; 60 ms<br><br>"
                + "<b style='font-weight: 700;'>C</b>: Latency increase &lt; 200 ms<br><br>"
                + "<b style='font-weight: 700;'>D</b>: Latency increase &lt; 400 ms<br><br>"
                + "<b style='font-weight: 700;'>F</b>: Latency increase >= 400 ms")
        compare(byTitle["Latency"].tooltipExtraText, "")
    }

    function test_destructionSendsTabBack() {
        open([], {"scannerRunning": true})
        page.destroy()
        page = null
        tryCompare(testCase, "scannerTabState", "initialPage")
    }
}
