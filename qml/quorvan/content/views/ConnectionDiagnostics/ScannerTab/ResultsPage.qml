import QtQuick
import QtQuick.Layouts
import quorvan
import Mtr

// The scanner's results: a flow of cards for the scan on show, either the one running now
// (filled test by test from the scanner controller) or one of the stored scans. The scanner
// tab creates it once and binds the test flags, the running flag and the shown history index.
// It works on the tab's `isSaving` and the analyzer page's `scannerTabState`, `timestamp` and
// `isp` by name.
//
// Every result object may come from an older or failed scan of the stored history: a card
// shows empty values for a missing key, never a script error.
Flow {
    id: rootItem

    property bool dnsTest: false
    property bool speedTest: false
    property bool pingTest: false
    property bool mtrTest: false
    property var dnsJsonData: undefined
    property var pingJsonData: undefined
    property var speedTestJsonData: undefined
    property var mtrJsonData: undefined
    property bool dnsResultsLoaded: false
    property bool pingResultsLoaded: false
    property bool speedTestResultsLoaded: false
    property bool mtrResultsLoaded: false
    // The stored scans, newest first: read once at creation, again only by updateHistory().
    property var historyData: rootItem.readHistory()
    readonly property var lastHistoryData: historyData.length > 0 ? historyData[0] : null
    property int resultIndex: 0
    readonly property var selectedHistory: historyData[resultIndex]
    property bool scannerRunning: false
    readonly property bool resultsLoaded: lastHistoryData !== null

    // The half-width rule: two cards to a line in the large window, one in the small.
    readonly property real halfWidth: main.resizeAspectRatio < 1 ? width : width / 2 - spacing / 2

    // The four tests by their names in the scanner's reports, with the properties here that hold
    // each one's result, whether it has come and whether its cards show.
    readonly property var testKinds: [
        {"test": "dns", "data": "dnsJsonData", "loaded": "dnsResultsLoaded", "shown": "dnsTest"},
        {"test": "ping", "data": "pingJsonData", "loaded": "pingResultsLoaded", "shown": "pingTest"},
        {"test": "speedtest", "data": "speedTestJsonData", "loaded": "speedTestResultsLoaded", "shown": "speedTest"},
        {"test": "mtr", "data": "mtrJsonData", "loaded": "mtrResultsLoaded", "shown": "mtrTest"}
    ]

    // The card texts: a figure's caption, the figure, a table's heading and a table's cell.
    // A table's texts are aligned to the start explicitly, so that a mirrored window turns them
    // all: left to their own direction, a number or an address would keep to its cell's left
    // while the headings read from the right, and run into the next column's text.
    component Caption: Text {
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.weight: 400
    }
    component Figure: Text {
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.weight: 700
    }
    component Heading: Text {
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.weight: 700
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
    component Cell: Text {
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    width: parent ? parent.width : 0
    spacing: Theme.spaceFrame

    function readHistory() {
        return Scripts.newestFirst(ScannerController.getHistory())
    }
    function updateHistory() {
        historyData = readHistory()
    }
    function isObject(value) {
        return value !== null && typeof value === "object" && !Array.isArray(value)
    }
    function testsOf(report) {
        return isObject(report) && Array.isArray(report.tests) ? report.tests : []
    }
    function clearResults() {
        dnsTest = false
        speedTest = false
        pingTest = false
        mtrTest = false
        dnsJsonData = undefined
        pingJsonData = undefined
        speedTestJsonData = undefined
        mtrJsonData = undefined
        dnsResultsLoaded = false
        pingResultsLoaded = false
        speedTestResultsLoaded = false
        mtrResultsLoaded = false
    }
    // A stored entry without a result object (a failed test) gives the empty object, so that
    // its cards show their captions with empty values.
    function extractTest(tests, name) {
        if (!Array.isArray(tests))
            return undefined
        for (let i = 0; i < tests.length; ++i) {
            const entry = tests[i]
            if (isObject(entry) && entry.test === name)
                return isObject(entry.result) ? entry.result : ({})
        }
        return undefined
    }
    function loadHistoryByIndex(index) {
        clearResults()
        const report = historyData[index]
        if (!isObject(report) || !Array.isArray(report.tests))
            return
        for (const kind of testKinds) {
            const data = extractTest(report.tests, kind.test)
            rootItem[kind.data] = data
            rootItem[kind.loaded] = data !== undefined
            rootItem[kind.shown] = data !== undefined
        }
    }
    function findLastSuccessfulIndex() {
        for (let i = 0; i < historyData.length; ++i) {
            const failed = testsOf(historyData[i]).some(
                entry => !isObject(entry) || !isObject(entry.result) || Object.keys(entry.result).length === 0)
            if (!failed)
                return i
        }
        return -1
    }

    // Figures with two decimals and a point in every language; empty for a missing number.
    function fixed2(value) {
        const number = Number(value)
        return value === undefined || value === null || value === "" || !isFinite(number) ? "" : number.toFixed(2)
    }
    function withUnit(pattern, value) {
        const text = fixed2(value)
        return text === "" ? "" : pattern.arg(text)
    }
    function plainNumber(value) {
        return typeof value === "number" && isFinite(value) ? String(value) : ""
    }
    function member(object, key) {
        return isObject(object) ? object[key] : undefined
    }
    // A fact of the scan on show, as its report stored it, or the signed-in account's without a
    // stored scan. A scan from the history ran on the connection of its day: the history's row
    // the user opened shows that day's provider, and the card under "Result from history" must
    // not contradict it with today's provider, address and country.
    function reportFact(key, fallback) {
        if (isObject(selectedHistory))
            return typeof selectedHistory[key] === "string" ? selectedHistory[key] : ""
        return fallback || ""
    }
    // The program's own rich text of a card's tool tip: "Metrics:", then one paragraph per
    // name and criterion (given in turns), the name in bold by the given tag.
    function metrics(tag, pairs) {
        let text = "<i style='font-weight: 400;'>" + qsTr("Metrics:") + "</i><br><br>"
        for (let i = 0; i + 1 < pairs.length; i += 2) {
            if (i > 0)
                text += "<br><br>"
            text += "<" + tag + " style='font-weight: 700;'>" + pairs[i] + "</" + tag + ">: " + pairs[i + 1]
        }
        return text
    }
    // A report without its time has a dash: the time of now would date an old scan wrongly.
    function reportDate(report, language) {
        const stamp = isObject(report) ? Number(report.timestamp) : 0
        return stamp > 0 && isFinite(stamp) ? Scripts.formatTimestampWithLocale(stamp, language) : "\u2014"
    }

    Connections {
        target: ScannerController

        function onTestDone(test, result) {
            if (!rootItem.scannerRunning || !rootItem.isObject(result))
                return
            const data = result.result
            if (!rootItem.isObject(data) || Object.keys(data).length === 0)
                return
            const kind = rootItem.testKinds.find(entry => entry.test === result.test)
            if (kind === undefined)
                return
            rootItem[kind.data] = data
            rootItem[kind.loaded] = true
        }
        function onErrorOccurred(test, error) {
            rootItem.clearResults()
            rootItem.scannerRunning = false
            scannerTabState = "initialPage"
        }
        function onFinished(result) {
            rootItem.scannerRunning = false
            const report = rootItem.isObject(result) ? result : ({})
            timestamp = Number(report.timestamp) || 0
            isp = typeof report.isp === "string" ? report.isp : ""
            rootItem.updateHistory()
        }
    }

    Component.onCompleted: {
        if (scannerRunning || historyData.length === 0
                || dnsJsonData || pingJsonData || speedTestJsonData || mtrJsonData)
            return
        const complete = findLastSuccessfulIndex()
        loadHistoryByIndex(complete >= 0 ? complete : resultIndex)
    }
    Component.onDestruction: {
        // The page goes with its analyzer page; then there is nothing left to send back.
        try {
            scannerTabState = "initialPage"
        } catch (error) {
        }
    }

    // 1. The header of an exported picture.
    Loader {
        id: exportHeaderLoader
        objectName: "exportHeaderLoader"
        active: isSaving
        visible: active
        width: rootItem.width
        height: 86
        sourceComponent: Rectangle {
            id: exportHeader
            objectName: "exportHeader"
            color: Theme.bar
            radius: Theme.radiusCard

            RowLayout {
                anchors.fill: parent
                anchors.margins: Theme.spaceFrame
                spacing: Theme.spaceWide

                Text {
                    text: qsTr("Network analyzer")
                    color: Theme.textLight
                    font.family: Theme.fontFamily
                    font.pixelSize: 26
                    font.weight: 700
                }
                Text {
                    text: qsTr("Connection diagnostic")
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    font.weight: 700
                }
                Item { Layout.fillWidth: true }
                Image {
                    source: "qrc:/qt/qml/quorvan/content/assets/images/logo-quorvan.svg"
                    Layout.preferredWidth: 136
                    Layout.preferredHeight: 32
                    sourceSize.height: 64
                    fillMode: Image.PreserveAspectFit
                }
            }
        }
    }

    // 2. Which scan is shown, when it ran, and the connection it ran on.
    Rectangle {
        id: lastResult
        objectName: "lastResult"

        property bool resultsLoaded: ((rootItem.dnsTest && rootItem.dnsResultsLoaded)
                                      || (rootItem.pingTest && rootItem.pingResultsLoaded)
                                      || (rootItem.speedTest && rootItem.speedTestResultsLoaded)
                                      || (rootItem.mtrTest && rootItem.mtrResultsLoaded))
                                     && !rootItem.scannerRunning

        width: rootItem.width
        height: 136
        radius: Theme.radiusCard
        gradient: ResultsLoadingAnimation { enabled: !lastResult.resultsLoaded || rootItem.scannerRunning; shown: lastResult.visible }

        Loader {
            id: lastResultLoader
            objectName: "lastResultLoader"
            anchors.fill: parent
            active: lastResult.resultsLoaded
            sourceComponent: Item {
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.spaceWide
                    spacing: Theme.spaceInset

                    Row {
                        spacing: Theme.spaceWide
                        Layout.leftMargin: Theme.spaceSmall

                        Text {
                            id: lastResultTitle
                            objectName: "lastResultTitle"
                            text: rootItem.resultIndex === 0 ? qsTr("Last result") : qsTr("Result from history")
                            color: Theme.textLight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontLarge
                            font.weight: 700
                        }
                        Rectangle {
                            width: 1
                            height: lastResultTitle.height
                            color: Theme.textMuted
                        }
                        Text {
                            objectName: "lastResultDate"
                            text: rootItem.reportDate(rootItem.selectedHistory, AppController.applicationLanguage)
                            color: Theme.textMuted
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontLarge
                            font.weight: 500
                        }
                    }
                    RowLayout {
                        spacing: Theme.spaceWide
                        Layout.fillWidth: true

                        LastResultInfos {
                            objectName: "internetProviderInfo"
                            icon: "\uE67D"
                            title: qsTr("Internet Provider")
                            value: isSaving ? "****" : rootItem.reportFact("isp", ProfileController.internetProvider)
                        }
                        Item { Layout.fillWidth: true }
                        LastResultInfos {
                            objectName: "ipAddressInfo"
                            icon: "\uE012"
                            title: qsTr("IP address")
                            value: isSaving ? "***.*.***.*" : rootItem.reportFact("ip", ProfileController.ipAddress)
                        }
                        Item { Layout.fillWidth: true }
                        LastResultInfos {
                            objectName: "userLocationInfo"
                            icon: "\uF5A0"
                            title: qsTr("User location")
                            value: isSaving ? "********** - ******" : rootItem.reportFact("country", ProfileController.countryName)
                        }
                    }
                }
            }
        }
    }

    // 3. The everyday activities the measured line is good enough for.
    Rectangle {
        id: activityPerformance
        objectName: "activityPerformance"

        property bool resultsLoaded: rootItem.speedTestResultsLoaded && !rootItem.scannerRunning

        width: rootItem.halfWidth
        height: 336
        radius: Theme.radiusCard
        visible: rootItem.speedTest
        gradient: ResultsLoadingAnimation { enabled: !activityPerformance.resultsLoaded || rootItem.scannerRunning; shown: activityPerformance.visible }

        Loader {
            id: activityPerformanceLoader
            objectName: "activityPerformanceLoader"
            anchors.fill: parent
            active: activityPerformance.resultsLoaded
            sourceComponent: Item {
                id: activityPerformanceItem
                objectName: "activityPerformanceItem"

                readonly property var activities: ["Web browsing", "Audio calls", "4k video streaming",
                                                   "Video conferencing", "Low latency gaming"]
                readonly property var activityLabels: [qsTr("Web browsing"), qsTr("Audio calls"),
                                                       qsTr("4k video streaming"), qsTr("Video conferencing"),
                                                       qsTr("Low latency gaming")]
                readonly property bool graded: rootItem.isObject(rootItem.speedTestJsonData)
                                               && rootItem.isObject(rootItem.speedTestJsonData.bufferbloat)

                // What each activity needs: more than `down` and `up` Mb/s, less than `latency` ms;
                // a figure without a limit is not judged.
                readonly property var thresholds: ({
                    "Web browsing": {"down": 2, "up": 0.1, "latency": 500},
                    "Audio calls": {"down": 0.1, "up": 0.1, "latency": 400},
                    "4k video streaming": {"down": 25},
                    "Video conferencing": {"down": 10, "up": 5, "latency": 400},
                    "Low latency gaming": {"down": 10, "up": 3, "latency": 40}
                })

                // The check glyph when the line passes the activity's thresholds (all strict;
                // a missing figure fails), "!" when not, nothing without a latency measured.
                function getIcon(activity, underLoad) {
                    const result = rootItem.speedTestJsonData
                    if (!rootItem.isObject(result) || !rootItem.isObject(result.bufferbloat))
                        return undefined
                    if (!Object.prototype.hasOwnProperty.call(thresholds, activity))
                        return undefined
                    const limits = thresholds[activity]
                    const known = value => typeof value === "number" || typeof value === "string"
                    const above = (value, limit) => limit === undefined || (known(value) && Number(value) > limit)
                    const below = (value, limit) => limit === undefined || (known(value) && Number(value) < limit)
                    const latency = underLoad ? result.bufferbloat.downloadRtt : result.bufferbloat.noloadRtt
                    const pass = above(result.downloadSpeed, limits.down) && above(result.uploadSpeed, limits.up)
                                 && below(latency, limits.latency)
                    return pass ? "\uF00C" : "!"
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.spaceFrame

                    CardTitleBar {
                        cardTitle: qsTr("Activity")
                        cardCategory: qsTr("Performance")
                        tooltipTitle: qsTr("Activity")
                        tooltipInfoText: qsTr("Shows how your connection performs across various activities even during heavy network usage.")
                        tooltipExtraText: rootItem.metrics("span", [
                            qsTr("Web browsing"), qsTr("Download: > 2 Mb/s | Upload: > 100 Kb/s | Latency: &lt; 500 ms"),
                            qsTr("Audio calls"), qsTr("Download: > 100 Kb/s | Upload: > 100 Kb/s | Latency (95th percentile): &lt; 400 ms"),
                            qsTr("4K video streaming"), qsTr("Download: > 25 Mb/s | Latency (95th percentile): &lt; 400 ms"),
                            qsTr("Video conferencing"), qsTr("Download: > 10 Mb/s | Upload: > 5 Mb/s | Latency (95th percentile): &lt; 400 ms"),
                            qsTr("Low latency gaming"), qsTr("Download: > 10 Mb/s | Upload: > 3 Mb/s | Latency (95th percentile): &lt; 40 ms")])
                    }
                    RowLayout {
                        id: activityTable
                        spacing: 0
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.spaceWide
                        Layout.bottomMargin: Theme.spaceCompact

                        Repeater {
                            objectName: "activityColumns"
                            model: 3

                            ColumnLayout {
                                id: activityColumn
                                required property int index
                                spacing: 0
                                Layout.preferredWidth: activityTable.width * (index === 0 ? 0.36 : 0.32)
                                Layout.alignment: Qt.AlignTop

                                Text {
                                    text: [qsTr("Activity"), qsTr("Under ideal conditions"), qsTr("Under load conditions")][activityColumn.index]
                                    color: Theme.textMuted
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBody
                                    verticalAlignment: Text.AlignVCenter
                                    horizontalAlignment: Text.AlignLeft
                                    elide: Text.ElideRight
                                    Layout.preferredHeight: 48
                                    Layout.fillWidth: true
                                }
                                Rectangle {
                                    color: Theme.track
                                    Layout.preferredHeight: 1
                                    Layout.fillWidth: true
                                }
                                Column {
                                    Layout.fillWidth: true

                                    Repeater {
                                        objectName: ["activityNames", "idealVerdicts", "loadVerdicts"][activityColumn.index]
                                        model: activityColumn.index === 0 ? activityPerformanceItem.activityLabels
                                                                          : activityPerformanceItem.graded ? activityPerformanceItem.activities : []

                                        Text {
                                            required property var modelData
                                            readonly property bool verdict: activityColumn.index > 0
                                            width: parent.width
                                            height: 40
                                            text: verdict ? (activityPerformanceItem.getIcon(modelData, activityColumn.index === 2) || "") : modelData
                                            textFormat: Text.PlainText
                                            color: !verdict ? Theme.textSecondary : text === "\uF00C" ? Theme.successFg : Theme.errorFg
                                            opacity: verdict ? 0.9 : 1
                                            font.family: verdict ? main.fontAwesome : Theme.fontFamily
                                            font.pixelSize: verdict ? Theme.fontLarge : Theme.fontBody
                                            verticalAlignment: Text.AlignVCenter
                                            // Set, so that a mirrored window puts a glyph (which has
                                            // no direction of its own) under its header, at the right.
                                            horizontalAlignment: Text.AlignLeft
                                            elide: Text.ElideRight
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Item { Layout.fillHeight: true }
                }
            }
        }
    }

    // 4. Latency without and under load, and the bufferbloat grade.
    Item {
        id: networkBufferbloatContainer
        objectName: "networkBufferbloatContainer"
        width: rootItem.halfWidth
        height: 336
        visible: rootItem.speedTest

        Row {
            width: parent.width
            height: parent.height
            spacing: 18

            Rectangle {
                id: networkLatency
                objectName: "networkLatency"

                property bool resultsLoaded: rootItem.speedTestJsonData !== undefined

                width: parent.width / 2 - 9
                height: parent.height
                radius: Theme.radiusCard
                color: Theme.bar
                visible: rootItem.speedTest
                gradient: ResultsLoadingAnimation { enabled: !rootItem.speedTestResultsLoaded; shown: networkLatency.visible }

                Loader {
                    id: networkLatencyLoader
                    objectName: "networkLatencyLoader"
                    anchors.fill: parent
                    active: networkLatency.resultsLoaded
                    sourceComponent: Item {
                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: Theme.spaceFrame
                            spacing: 43.3
                            clip: true

                            CardTitleBar {
                                cardTitle: qsTr("Latency")
                                cardCategory: qsTr("Performance")
                                tooltipTitle: qsTr("Latency")
                                tooltipInfoText: qsTr("Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.")
                            }
                            Repeater {
                                model: [
                                    {"name": "noLoadLatency", "icon": "\uF476", "label": qsTr("No load"), "key": "noloadRtt", "weight": 500},
                                    {"name": "downloadLatency", "icon": "\uF475", "label": qsTr("Under load (Download)"), "key": "downloadRtt", "weight": 700},
                                    {"name": "uploadLatency", "icon": "\uF475", "label": qsTr("Under load (Upload)"), "key": "uploadRtt", "weight": 700}
                                ]

                                RowLayout {
                                    id: latencyRow
                                    required property var modelData
                                    spacing: 6
                                    Layout.fillWidth: true

                                    Text {
                                        text: latencyRow.modelData.icon
                                        color: Theme.track
                                        font.bold: true
                                        font.family: main.fontAwesome
                                        font.pixelSize: Theme.fontTitle
                                        Layout.alignment: Qt.AlignTop
                                    }
                                    ColumnLayout {
                                        spacing: Theme.spaceCompact
                                        Layout.fillWidth: true

                                        Caption {
                                            text: latencyRow.modelData.label
                                        }
                                        Figure {
                                            objectName: latencyRow.modelData.name
                                            readonly property var rtt: rootItem.member(rootItem.member(rootItem.speedTestJsonData, "bufferbloat"),
                                                                                       latencyRow.modelData.key)
                                            text: typeof rtt === "number" && isFinite(rtt) ? qsTr("%1 ms").arg(rtt) : ""
                                            font.weight: latencyRow.modelData.weight
                                            elide: Text.ElideRight
                                            Layout.fillWidth: true
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: bufferBloatGrade
                objectName: "bufferBloatGrade"

                property bool resultsLoaded: rootItem.speedTestJsonData !== undefined && !rootItem.scannerRunning

                width: parent.width / 2 - 9
                height: parent.height
                radius: Theme.radiusCard
                visible: rootItem.speedTest
                gradient: ResultsLoadingAnimation { enabled: !rootItem.speedTestResultsLoaded || rootItem.scannerRunning; shown: bufferBloatGrade.visible }

                Loader {
                    id: bufferBloatGradeLoader
                    objectName: "bufferBloatGradeLoader"
                    anchors.fill: parent
                    active: bufferBloatGrade.resultsLoaded
                    visible: active
                    sourceComponent: Item {
                        anchors.fill: parent

                        ColumnLayout {
                            id: bufferBloatGradeResults
                            objectName: "bufferBloatGradeResults"
                            anchors.fill: parent
                            anchors.margins: Theme.spaceFrame
                            spacing: 55
                            clip: true
                            visible: rootItem.speedTest

                            // The element of bufferBloatGrades shown.
                            readonly property int gradeIndex: {
                                const grade = rootItem.member(rootItem.member(rootItem.speedTestJsonData, "bufferbloat"), "grade")
                                for (let i = 0; i < 6; ++i) {
                                    if (bufferBloatGradeResults.bufferBloatGrades[i].grade === grade)
                                        return i
                                }
                                return 6
                            }

                            // The badges by grade; the last one, without a letter, stands
                            // for a grade that is missing or unknown: a measurement the speed
                            // test found invalid earns no grade, least of all the best one.
                            readonly property var bufferBloatGrades: [
                                {"grade": "A+", "image": "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/gradeAplus.svg"},
                                {"grade": "A", "image": "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/gradeA.svg"},
                                {"grade": "B", "image": "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/gradeB.svg"},
                                {"grade": "C", "image": "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/gradeC.svg"},
                                {"grade": "D", "image": "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/gradeD.svg"},
                                {"grade": "F", "image": "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/gradeF.svg"},
                                {"grade": "", "image": "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/gradeNeutral.svg"}
                            ]

                            CardTitleBar {
                                cardTitle: qsTr("Bufferbloat")
                                cardCategory: qsTr("Performance")
                                tooltipTitle: qsTr("Bufferbloat")
                                tooltipInfoText: qsTr("Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.")
                                tooltipExtraText: rootItem.metrics("b", [
                                    qsTr("A+"), qsTr("Latency increase &lt; 5 ms"), qsTr("A"), qsTr("Latency increase &lt; 30 ms"),
                                    qsTr("B"), qsTr("Latency increase &lt; 60 ms"), qsTr("C"), qsTr("Latency increase &lt; 200 ms"),
                                    qsTr("D"), qsTr("Latency increase &lt; 400 ms"), qsTr("F"), qsTr("Latency increase >= 400 ms")])
                            }
                            Image {
                                objectName: "bufferBloatGradeImage"
                                source: bufferBloatGradeResults.bufferBloatGrades[bufferBloatGradeResults.gradeIndex].image
                                fillMode: Image.PreserveAspectFit
                                smooth: true
                                sourceSize.width: 160
                                sourceSize.height: 160
                                Layout.fillWidth: true
                                Layout.preferredHeight: Math.min(160, width)
                            }
                            Item { Layout.fillHeight: true }
                        }
                    }
                }
            }
        }
    }

    // 5. and 6. The speed test's download and upload phases.
    Repeater {
        model: [
            {"name": "download", "title": qsTr("Download"), "speed": "downloadSpeed", "samples": "downloadSamples",
             "volume": "downloadVolume", "rtt": "downloadRtt", "jitter": "downloadJitter",
             "info": qsTr("The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content."),
             "line": Theme.chartDownloadLine, "fillStart": Theme.chartDownloadFillStart, "fillEnd": Theme.chartDownloadFillEnd},
            {"name": "upload", "title": qsTr("Upload"), "speed": "uploadSpeed", "samples": "uploadSamples",
             "volume": "uploadVolume", "rtt": "uploadRtt", "jitter": "uploadJitter",
             "info": qsTr("The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads."),
             "line": Theme.chartUploadLine, "fillStart": Theme.chartUploadFillStart, "fillEnd": Theme.chartUploadFillEnd}
        ]

        Rectangle {
            id: phaseCard
            required property var modelData
            readonly property var phase: modelData

            property bool resultsLoaded: rootItem.speedTestJsonData !== undefined && !rootItem.scannerRunning

            objectName: phase.name
            width: rootItem.halfWidth
            height: 240
            radius: Theme.radiusCard
            visible: rootItem.speedTest
            gradient: ResultsLoadingAnimation { enabled: !rootItem.speedTestResultsLoaded || rootItem.scannerRunning; shown: phaseCard.visible }

            Loader {
                objectName: phaseCard.phase.name + "Loader"
                anchors.fill: parent
                active: rootItem.speedTestResultsLoaded
                visible: rootItem.speedTest
                sourceComponent: Item {
                    id: phaseContent
                    readonly property var result: rootItem.speedTestJsonData
                    readonly property var bufferbloat: rootItem.member(result, "bufferbloat")

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: Theme.spaceFrame
                        spacing: Theme.spaceWide
                        visible: rootItem.speedTest

                        CardTitleBar {
                            cardTitle: phaseCard.phase.title
                            cardCategory: qsTr("Performance")
                            tooltipTitle: phaseCard.phase.title
                            tooltipInfoText: phaseCard.phase.info
                        }
                        Figure {
                            objectName: phaseCard.phase.name + "Speed"
                            text: rootItem.withUnit(qsTr("%1 Mb/s"), rootItem.member(phaseContent.result, phaseCard.phase.speed))
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                        CanvasChart {
                            objectName: phaseCard.phase.name + "Chart"
                            lineColor: phaseCard.phase.line
                            shadowColorStart: phaseCard.phase.fillStart
                            shadowColorEnd: phaseCard.phase.fillEnd
                            dataPoints: {
                                const samples = rootItem.member(phaseContent.result, phaseCard.phase.samples)
                                return Array.isArray(samples) ? samples : []
                            }
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                        }
                        RowLayout {
                            Layout.fillWidth: true

                            Repeater {
                                model: [
                                    {"caption": qsTr("Data Used:"), "name": "Volume", "pattern": qsTr("%1 MB")},
                                    {"caption": qsTr("Average Ping:"), "name": "Ping", "pattern": qsTr("%1 ms")},
                                    {"caption": qsTr("Jitter:"), "name": "Jitter", "pattern": qsTr("%1 ms")}
                                ]

                                RowLayout {
                                    id: phaseFigure
                                    required property var modelData
                                    required property int index
                                    spacing: Theme.spaceSmall
                                    Layout.fillWidth: index < 2

                                    Caption {
                                        text: phaseFigure.modelData.caption
                                    }
                                    Figure {
                                        objectName: phaseCard.phase.name + phaseFigure.modelData.name
                                        text: {
                                            const name = phaseFigure.modelData.name
                                            const value = name === "Volume" ? rootItem.member(phaseContent.result, phaseCard.phase.volume)
                                                        : rootItem.member(phaseContent.bufferbloat,
                                                                          name === "Ping" ? phaseCard.phase.rtt : phaseCard.phase.jitter)
                                            return rootItem.withUnit(phaseFigure.modelData.pattern, value)
                                        }
                                    }
                                    Item {
                                        visible: phaseFigure.index < 2
                                        Layout.fillWidth: true
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // 7. UDP, TCP and ICMP latency.
    Item {
        id: protocolLatencyContainer
        objectName: "protocolLatencyContainer"
        width: rootItem.width
        height: 372
        visible: rootItem.pingTest

        Row {
            id: protocolRow
            width: parent.width
            height: parent.height
            spacing: 18
            visible: rootItem.pingTest

            Repeater {
                model: [
                    {"name": "udp", "title": qsTr("UDP"), "tooltipTitle": qsTr("UDP (User Datagram Protocol)"),
                     "info": qsTr("UDP is a protocol used to send data quickly, without checking if every piece arrives correctly. It's great for activities that need speed and can handle small losses, like online gaming and live streaming."),
                     "waitsForScan": true},
                    {"name": "tcp", "title": qsTr("TCP"), "tooltipTitle": qsTr("TCP (Transmission Control Protocol)"),
                     "info": qsTr("TCP ensures all data arrives safely and in the correct order. It's more reliable but a bit slower than UDP, making it perfect for activities like web browsing or downloading files."),
                     "waitsForScan": false},
                    {"name": "icmp", "title": qsTr("ICMP"), "tooltipTitle": qsTr("ICMP (Internet Control Message Protocol)"),
                     "info": qsTr("ICMP is a protocol used to check the status of the network, like when you 'ping' to test your connection. It's not used to transmit data like UDP and TCP but helps diagnose network issues."),
                     "waitsForScan": false}
                ]

                Rectangle {
                    id: protocolCard
                    required property var modelData
                    readonly property var protocol: modelData

                    property bool resultsLoaded: rootItem.pingJsonData !== undefined
                                                 && (!protocol.waitsForScan || !rootItem.scannerRunning)

                    objectName: protocol.name
                    // The three cards and their two gaps fill the row exactly.
                    width: (protocolRow.width - 36) / 3
                    height: protocolRow.height
                    radius: Theme.radiusCard
                    visible: rootItem.pingTest
                    gradient: ResultsLoadingAnimation {
                        enabled: !rootItem.pingResultsLoaded || (protocolCard.protocol.waitsForScan && rootItem.scannerRunning)
                        shown: protocolCard.visible
                    }

                    Loader {
                        objectName: protocolCard.protocol.name + "Loader"
                        anchors.fill: parent
                        active: rootItem.pingResultsLoaded
                        visible: active
                        sourceComponent: Item {
                            id: protocolContent
                            readonly property var stats: rootItem.member(rootItem.pingJsonData, protocolCard.protocol.name)

                            ColumnLayout {
                                anchors.fill: parent
                                anchors.margins: Theme.spaceFrame
                                spacing: 0
                                visible: rootItem.pingTest

                                CardTitleBar {
                                    cardTitle: protocolCard.protocol.title
                                    cardCategory: qsTr("Protocol")
                                    tooltipTitle: protocolCard.protocol.tooltipTitle
                                    tooltipInfoText: protocolCard.protocol.info
                                }
                                Repeater {
                                    model: [{"caption": qsTr("Jitter"), "name": "Jitter", "key": "jitter"},
                                            {"caption": qsTr("Average latency"), "name": "Latency", "key": "rtt"}]

                                    ColumnLayout {
                                        id: protocolFigure
                                        required property var modelData
                                        spacing: 0
                                        Layout.topMargin: Theme.spaceWide
                                        Layout.fillWidth: true

                                        Caption {
                                            text: protocolFigure.modelData.caption
                                            verticalAlignment: Text.AlignVCenter
                                            Layout.preferredHeight: 24
                                        }
                                        Figure {
                                            objectName: protocolCard.protocol.name + protocolFigure.modelData.name
                                            text: rootItem.withUnit(qsTr("%1 ms"), rootItem.member(protocolContent.stats, protocolFigure.modelData.key))
                                            elide: Text.ElideRight
                                            verticalAlignment: Text.AlignVCenter
                                            Layout.preferredHeight: 24
                                            Layout.fillWidth: true
                                        }
                                    }
                                }
                                RowLayout {
                                    spacing: Theme.spaceCompact
                                    Layout.topMargin: Theme.spaceWide

                                    Caption {
                                        text: qsTr("Packet")
                                        verticalAlignment: Text.AlignVCenter
                                        Layout.preferredHeight: 24
                                    }
                                    Text {
                                        id: packetInfoText
                                        objectName: protocolCard.protocol.name + "PacketInfoText"
                                        text: "\uF059"
                                        color: packetInfoHover.hovered ? Theme.textLight : Theme.track
                                        font.family: main.fontAwesome
                                        font.pixelSize: Theme.fontTitle
                                        font.bold: true
                                        verticalAlignment: Text.AlignVCenter
                                        Layout.preferredHeight: 24

                                        QuorvanToolTip {
                                            objectName: protocolCard.protocol.name + "PacketToolTip"
                                            title: qsTr("Number of packets sent and received.")
                                            visible: packetInfoHover.hovered
                                        }
                                        HoverHandler {
                                            id: packetInfoHover
                                            objectName: protocolCard.protocol.name + "PacketInfoTextToolTipHover"
                                            cursorShape: Qt.PointingHandCursor
                                        }
                                    }
                                }
                                RowLayout {
                                    spacing: Theme.spaceCompact

                                    Repeater {
                                        model: [["\uF062", "sent"], ["\uF063", "received"]]

                                        RowLayout {
                                            id: countRow
                                            required property var modelData
                                            spacing: Theme.spaceCompact

                                            Caption {
                                                text: countRow.modelData[0]
                                                font.family: main.fontAwesome
                                                verticalAlignment: Text.AlignVCenter
                                                Layout.preferredHeight: 24
                                            }
                                            Figure {
                                                objectName: protocolCard.protocol.name + (countRow.modelData[1] === "sent" ? "Sent" : "Received")
                                                text: rootItem.plainNumber(rootItem.member(protocolContent.stats, countRow.modelData[1]))
                                                verticalAlignment: Text.AlignVCenter
                                                Layout.preferredHeight: 24
                                            }
                                        }
                                    }
                                }
                                RowLayout {
                                    Layout.fillWidth: true
                                    Layout.topMargin: Theme.spaceWide

                                    Caption {
                                        text: qsTr("Packet loss")
                                        font.pixelSize: Theme.fontBody
                                        verticalAlignment: Text.AlignVCenter
                                        Layout.preferredHeight: 24
                                    }
                                    Item { Layout.fillWidth: true }
                                    Figure {
                                        objectName: protocolCard.protocol.name + "Loss"
                                        text: rootItem.withUnit(qsTr("%1 %"), rootItem.member(protocolContent.stats, "packetLossPerc"))
                                        font.pixelSize: Theme.fontBody
                                        elide: Text.ElideRight
                                        verticalAlignment: Text.AlignVCenter
                                        Layout.preferredHeight: 24
                                    }
                                }
                                // One bar per probe: grey answered, orange lost. A sample of 0
                                // is an answer within the millisecond (every answer of a near
                                // host) and counts in `received`: drawn as lost, a line without
                                // a single loss would show a row of orange bars.
                                Item {
                                    id: barStrip
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    Layout.topMargin: Theme.spaceCompact
                                    Layout.bottomMargin: Theme.spaceCompact

                                    readonly property var samples: {
                                        const samples = rootItem.member(protocolContent.stats, "samples")
                                        return Array.isArray(samples) ? samples : []
                                    }

                                    Row {
                                        objectName: protocolCard.protocol.name + "Bars"
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: parent.width
                                        spacing: Theme.spaceTight

                                        Repeater {
                                            model: barStrip.samples

                                            Image {
                                                required property var modelData
                                                readonly property bool lost: Number(modelData) < 0
                                                width: barStrip.samples.length > 0
                                                       ? Math.max(0, (barStrip.width - 4 * (barStrip.samples.length - 1)) / barStrip.samples.length) : 0
                                                height: Math.min(44, barStrip.height)
                                                source: lost ? "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/packetLossFilledBar.svg"
                                                             : "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/packetLossEmptyBar.svg"
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // 8. The route, hop by hop.
    Rectangle {
        id: mtrStatisticsRow
        objectName: "mtrStatisticsRow"

        property bool resultsLoaded: rootItem.mtrJsonData !== undefined
        // The height of the table shown, or of the last one while a new result is awaited.
        property real keptHeight: 100

        width: rootItem.width
        height: keptHeight
        radius: Theme.radiusCard
        visible: rootItem.mtrTest
        gradient: ResultsLoadingAnimation { enabled: !mtrStatisticsRow.resultsLoaded; shown: mtrStatisticsRow.visible }

        Loader {
            id: innerLoader
            objectName: "innerLoader"
            anchors.fill: parent
            active: mtrStatisticsRow.resultsLoaded
            sourceComponent: Item {
                id: mtrContent

                // The table follows the hops: the card is as high as its title and rows. The
                // heights are counted, not taken from the layouts, whose implicit height can stay
                // behind a column's rows.
                readonly property real tableHeight: 48 + 1 + 40 * hops.length
                readonly property real contentHeight: mtrCardTitleBar.height + tableHeight
                                                      + contentColumn.spacing + 2 * contentColumn.anchors.margins
                readonly property var hops: {
                    const hops = rootItem.member(rootItem.mtrJsonData, "hops")
                    return Array.isArray(hops) ? hops.filter(hop => rootItem.isObject(hop)) : []
                }
                readonly property var latencyLevels: [
                    {"max": 0, "label": qsTr("Timeout"), "color": Theme.timeoutPill, "textColor": Theme.textMuted, "opacity": 1},
                    {"max": 50, "label": qsTr("Low"), "color": Theme.successFg, "textColor": Theme.successFg, "opacity": 0.1},
                    {"max": 100, "label": qsTr("Medium"), "color": Theme.warningFg, "textColor": Theme.warningFg, "opacity": 0.1},
                    {"max": 9999, "label": qsTr("High"), "color": Theme.errorFg, "textColor": Theme.errorFg, "opacity": 0.1}
                ]

                // A hop that never answered times out; one that answered within a millisecond
                // (an average of 0) is low.
                function getLatencyInfo(rtt, recv) {
                    if (recv === 0 || (recv === undefined && rtt === 0))
                        return latencyLevels[0]
                    for (let i = 1; i < latencyLevels.length; ++i) {
                        if (latencyLevels[i].max >= Number(rtt))
                            return latencyLevels[i]
                    }
                    return latencyLevels[latencyLevels.length - 1]
                }
                function hostText(hop) {
                    // The hop states that leave no host to show.
                    if (hop.error === Mtr.NoReply || hop.error === Mtr.Unreacheable)
                        return "\u2014"
                    return typeof hop.host === "string" ? hop.host : ""
                }
                function lossText(hop) {
                    const sent = Number(hop.sent)
                    const recv = Number(hop.recv)
                    if (!(sent > 0) || !isFinite(recv))
                        return "\u2014"
                    return qsTr("%1 %").arg((100 - recv / sent * 100).toFixed(2))
                }
                function msText(value) {
                    return typeof value === "number" && isFinite(value) ? qsTr("%1 ms").arg(value) : ""
                }

                onContentHeightChanged: mtrStatisticsRow.keptHeight = contentHeight
                Component.onCompleted: mtrStatisticsRow.keptHeight = contentHeight

                ColumnLayout {
                    id: contentColumn
                    objectName: "contentColumn"
                    anchors.fill: parent
                    anchors.margins: Theme.spaceFrame
                    spacing: Theme.spaceWide

                    CardTitleBar {
                        id: mtrCardTitleBar
                        objectName: "mtrCardTitleBar"
                        cardTitle: qsTr("MTR statistics")
                        cardCategory: qsTr("Routing")
                        tooltipTitle: qsTr("MTR statistics")
                        tooltipInfoText: qsTr("Shows the different stages your connection goes through to reach the server. It helps you check for any slowdowns or data loss along the way.")
                    }
                    // Columns of fixed widths side by side: the host column, the latency column and
                    // seven equal value columns fill the table exactly.
                    Row {
                        id: mtrDataTable
                        objectName: "mtrDataTable"
                        spacing: 0
                        Layout.fillWidth: true
                        Layout.preferredHeight: mtrContent.tableHeight
                        Layout.alignment: Qt.AlignTop

                        readonly property real valueColumnWidth: (width - hostColumn.width - latencyColumn.width) / 7

                        Column {
                            id: hostColumn
                            objectName: "hostColumn"
                            width: main.resizeAspectRatio < 1 ? 160 : 244

                            Heading {
                                width: parent.width
                                height: 48
                                text: qsTr("Host")
                            }
                            Rectangle {
                                width: parent.width
                                height: 1
                                color: Theme.track
                            }
                            Repeater {
                                objectName: "hostCells"
                                model: mtrContent.hops

                                Cell {
                                    id: hostCell
                                    required property var modelData
                                    width: hostColumn.width
                                    height: 40
                                    text: mtrContent.hostText(modelData)
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight

                                    QuorvanToolTip {
                                        title: hostCell.text
                                        visible: hostCell.truncated && hostToolTipHover.hovered
                                    }
                                    HoverHandler {
                                        id: hostToolTipHover
                                        objectName: "hostToolTipHover"
                                        enabled: hostCell.truncated
                                        cursorShape: Qt.PointingHandCursor
                                    }
                                }
                            }
                        }
                        Column {
                            id: latencyColumn
                            objectName: "latencyColumn"
                            width: 135

                            Item {
                                width: parent.width
                                height: 48

                                Row {
                                    objectName: "mtrLatencyHeading"
                                    // At the column's start, the far side in a mirrored window.
                                    anchors.left: parent.left
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: Theme.spaceCompact

                                    Heading {
                                        text: qsTr("Latency")
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    Text {
                                        id: mtrLatencyInfo
                                        objectName: "mtrLatencyInfo"
                                        text: "\uF059"
                                        color: mtrLatencyInfoToolTipHover.hovered ? Theme.textLight : Theme.track
                                        font.family: main.fontAwesome
                                        font.pixelSize: Theme.fontTitle
                                        font.bold: true
                                        anchors.verticalCenter: parent.verticalCenter

                                        QuorvanToolTip {
                                            objectName: "mtrLatencyToolTip"
                                            title: qsTr("Latency (also known as ping) is the time it takes data to travel from your device to the server and back. Lower latency means faster response times.")
                                            visible: mtrLatencyInfoToolTipHover.hovered
                                        }
                                        HoverHandler {
                                            id: mtrLatencyInfoToolTipHover
                                            objectName: "mtrLatencyInfoToolTipHover"
                                            cursorShape: Qt.PointingHandCursor
                                        }
                                    }
                                }
                            }
                            Rectangle {
                                width: parent.width
                                height: 1
                                color: Theme.track
                            }
                            Repeater {
                                objectName: "latencyCells"
                                model: mtrContent.hops

                                Rectangle {
                                    id: latencyCell
                                    required property var modelData
                                    readonly property var latency: mtrContent.getLatencyInfo(modelData.rtt, modelData.recv)
                                    width: latencyColumn.width
                                    height: 40
                                    color: Theme.transparent

                                    Rectangle {
                                        id: latencyIndicator
                                        objectName: "latencyIndicator"
                                        anchors.left: parent.left
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: latencyText.width + 16
                                        height: latencyText.height + 4
                                        radius: height / 2
                                        color: latencyCell.latency.color
                                        opacity: latencyCell.latency.opacity
                                    }
                                    Text {
                                        id: latencyText
                                        objectName: "latencyText"
                                        anchors.centerIn: latencyIndicator
                                        text: latencyCell.latency.label
                                        color: latencyCell.latency.textColor
                                        font.family: Theme.fontFamily
                                        font.pixelSize: Theme.fontBody
                                        font.weight: 500
                                    }
                                }
                            }
                        }
                        Repeater {
                            model: [
                                {"heading": qsTr("Loss"), "name": "lossCells"},
                                {"heading": qsTr("Sent"), "name": "sentCells"},
                                {"heading": qsTr("Received"), "name": "receivedCells"},
                                {"heading": qsTr("Best"), "name": "bestCells"},
                                {"heading": qsTr("Average"), "name": "averageCells"},
                                {"heading": qsTr("Worst"), "name": "worstCells"},
                                {"heading": qsTr("Last"), "name": "lastCells"}
                            ]

                            Column {
                                id: valueColumn
                                required property var modelData
                                width: mtrDataTable.valueColumnWidth

                                function cellText(hop) {
                                    switch (modelData.name) {
                                    case "lossCells": return mtrContent.lossText(hop)
                                    // Counts of probes, not amounts of data: no byte unit.
                                    case "sentCells": return rootItem.plainNumber(hop.sent)
                                    case "receivedCells": return rootItem.plainNumber(hop.recv)
                                    case "bestCells": return mtrContent.msText(hop.minRtt)
                                    case "averageCells": return mtrContent.msText(hop.rtt)
                                    case "worstCells": return mtrContent.msText(hop.maxRtt)
                                    default: return mtrContent.msText(hop.lastRtt)
                                    }
                                }

                                Heading {
                                    width: parent.width
                                    height: 48
                                    text: valueColumn.modelData.heading
                                }
                                Rectangle {
                                    width: parent.width
                                    height: 1
                                    color: Theme.track
                                }
                                Repeater {
                                    objectName: valueColumn.modelData.name
                                    model: mtrContent.hops

                                    Cell {
                                        required property var modelData
                                        width: valueColumn.width
                                        height: 40
                                        text: valueColumn.cellText(modelData)
                                    }
                                }
                            }
                        }
                    }
                    Item { Layout.fillHeight: true }
                }
            }
        }
    }

    // 9. The system's DNS server and where it stands.
    Rectangle {
        id: dnsServerStatusRow
        objectName: "dnsServerStatusRow"

        property bool resultsLoaded: rootItem.dnsJsonData !== undefined

        width: rootItem.width
        height: 240
        radius: Theme.radiusCard
        visible: rootItem.dnsTest
        gradient: ResultsLoadingAnimation { enabled: !dnsServerStatusRow.resultsLoaded; shown: dnsServerStatusRow.visible }

        Loader {
            id: dnsServerStatusLoader
            objectName: "dnsServerStatusLoader"
            anchors.fill: parent
            active: dnsServerStatusRow.resultsLoaded
            sourceComponent: Item {
                id: dnsContent

                readonly property var server: {
                    const servers = rootItem.member(rootItem.dnsJsonData, "servers")
                    const index = rootItem.member(rootItem.dnsJsonData, "systemDnsIndex")
                    return Array.isArray(servers) && Number.isInteger(index) && rootItem.isObject(servers[index])
                           ? servers[index] : undefined
                }
                readonly property var speedPerc: rootItem.member(rootItem.dnsJsonData, "systemDnsSpeedPerc")
                readonly property bool ranked: typeof speedPerc === "number" && isFinite(speedPerc)

                function text(key) {
                    const value = rootItem.member(server, key)
                    return typeof value === "string" ? value : ""
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.spaceFrame
                    spacing: 14

                    CardTitleBar {
                        cardTitle: qsTr("DNS server status")
                        cardCategory: qsTr("DNS")
                        tooltipTitle: qsTr("DNS server status")
                        tooltipInfoText: qsTr("DNS translates the website addresses you access. Here, you can see how fast your DNS server responds, indicating if it's working properly and at a good speed.")
                    }
                    RowLayout {
                        spacing: 0
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.topMargin: Theme.spaceCompact
                        Layout.bottomMargin: Theme.spaceCompact

                        Repeater {
                            model: [
                                {"heading": qsTr("Server"), "name": "dnsServerAddress", "key": "address"},
                                {"heading": qsTr("Description"), "name": "dnsServerDescription", "key": "description"},
                                {"heading": qsTr("Average response"), "name": "dnsServerResponse", "key": "rtt"},
                                {"heading": qsTr("Location"), "name": "dnsServerLocation", "key": "location"}
                            ]

                            ColumnLayout {
                                id: dnsColumn
                                required property var modelData
                                required property int index
                                spacing: 0
                                Layout.fillWidth: index < 3
                                Layout.maximumWidth: index < 3 ? Infinity : 200
                                Layout.alignment: Qt.AlignTop

                                Heading {
                                    text: dnsColumn.modelData.heading
                                    Layout.preferredHeight: 40
                                    Layout.alignment: Qt.AlignLeft
                                }
                                Rectangle {
                                    color: Theme.track
                                    Layout.preferredHeight: 1
                                    Layout.fillWidth: true
                                }
                                Cell {
                                    objectName: dnsColumn.modelData.name
                                    text: dnsColumn.modelData.key === "rtt"
                                          ? rootItem.withUnit(qsTr("%1 ms"), rootItem.member(dnsContent.server, "rtt"))
                                          : dnsContent.text(dnsColumn.modelData.key)
                                    textFormat: Text.PlainText
                                    Layout.preferredHeight: 40
                                    Layout.fillWidth: true
                                }
                            }
                        }
                    }
                    ColumnLayout {
                        id: dnsStatusBar
                        objectName: "dnsStatusBar"
                        spacing: Theme.spaceCompact
                        Layout.preferredHeight: 56
                        Layout.fillWidth: true

                        // The labels below follow the window's direction (anchors mirror), so the
                        // picture and the marker's place do too: in a mirrored window the scale
                        // runs from "Fastest" at the left to "Unresponsive" at the right, each
                        // label over its own colour.
                        Image {
                            id: dnsScale
                            objectName: "dnsScale"
                            source: "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/dnsStatusGradientBar.svg"
                            fillMode: Image.Stretch
                            mirror: LayoutMirroring.enabled
                            Layout.preferredHeight: 20
                            Layout.fillWidth: true

                            Image {
                                objectName: "dnsMarker"
                                visible: dnsContent.ranked
                                y: -4
                                // Mirrored, the marker's middle stands where it would stand
                                // counted from the other end.
                                x: !dnsContent.ranked ? 0
                                   : dnsScale.mirror ? dnsScale.width * (1 - dnsContent.speedPerc / 100) - 5
                                   : dnsScale.width * dnsContent.speedPerc / 100 - 10
                                sourceSize.width: 15
                                sourceSize.height: 9
                                source: !dnsContent.ranked ? ""
                                        : dnsContent.speedPerc < 33 ? "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/unresponsiveIndicator.svg"
                                        : dnsContent.speedPerc < 66 ? "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/slowestIndicator.svg"
                                        : "qrc:/qt/qml/quorvan/content/assets/images/diagnostics/fastestIndicator.svg"
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            // The scale's ends and middle.
                            Repeater {
                                model: [qsTr("Unresponsive"), qsTr("Slowest"), qsTr("Fastest")]

                                Heading {
                                    required property string modelData
                                    required property int index
                                    anchors.left: index === 0 ? parent.left : undefined
                                    anchors.horizontalCenter: index === 1 ? parent.horizontalCenter : undefined
                                    anchors.right: index === 2 ? parent.right : undefined
                                    height: 24
                                    text: modelData
                                    color: Theme.textLight
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
