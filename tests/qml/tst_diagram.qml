import QtQuick
import QtTest
import quorvan

// The route diagram against the stand-in controllers: the server box, the ping badge, the route
// row's geometry, the diagram's rows and destination, and the diagram panel's refresh, tour
// sample, interface chooser and estimated ping.
TestCase {
    id: testCase
    name: "Diagram"
    when: windowShown
    visible: true
    width: 1600
    height: 900

    // What the diagram reads of the main window and of the game page.
    WindowStandIn {
        id: main
        property real resizeAspectRatioDiagram: 1
        fontAwesome: ""
        property string sidebarState: "close"
        property bool isToastAutoHideVisible: false
        property var toasts: []
        function showToast(text, severity, timeout, isSnackBar) {
            toasts = toasts.concat([{"text": text, "severity": severity, "timeout": timeout, "snackBar": isSnackBar,
                                     "autoHideVisible": isToastAutoHideVisible, "arguments": arguments.length}])
        }
    }
    Item {
        id: gamePageItem
        property bool isAutoSelection: GamePageController.automaticFs
    }

    // The Arabic window's face, whose lines stand taller than the Latin one's.
    FontLoader { id: arabicFace; source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Regular.ttf" }
    FontLoader { id: latinFace; source: "qrc:/qt/qml/quorvan/content/fonts/Ubuntu-Regular.ttf" }

    Component {
        id: serverComponent
        ServerComponent { width: 148; height: 78 }
    }
    Component {
        id: pingComponent
        PingComponent {}
    }
    Component {
        id: mirroredServerComponent
        Item {
            property alias box: box
            width: 148
            height: 78
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            ServerComponent { id: box; width: 148; height: 78 }
        }
    }
    Component {
        id: routeComponent
        Item {
            property alias row: row
            width: 1000
            height: 200
            RouteComponent {
                id: row
                width: 1000
                height: 1
                y: 100
            }
        }
    }
    Component {
        id: diagramComponent
        Item {
            property alias diagram: diagram
            width: 1400
            height: 700
            Diagram {
                id: diagram
                x: 150
                y: 100
                width: 800
                height: 150 + 70 * count
            }
        }
    }
    Component {
        id: pageComponent
        Item {
            property alias page: page
            width: 1500
            height: 800
            DiagramPage {
                id: page
                width: parent.width
                height: implicitHeight
                gameIcon: "image://appicon/7"
            }
        }
    }

    function init() {
        failOnWarning(/.*/)
        GamePageController.reset()
        MultiInternetController.reset()
        MultiInternetController.setGamePageInterfaces([])
        AppIconsController.reset()
        main.resizeAspectRatioDiagram = 1
        main.isTutorialRunning = false
        main.isToastAutoHideVisible = false
        main.toasts = []
    }

    function child(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    // An item's left and right edges in another item's coordinates.
    function span(item, within) {
        const left = item.mapToItem(within, 0, 0).x
        return [left, left + item.width]
    }
    // Centred items stand on whole pixels.
    function fuzzySpan(actual, expected, what) {
        fuzzyCompare(actual[0], expected[0], 0.51, what + " left")
        fuzzyCompare(actual[1], expected[1], 0.51, what + " right")
    }

    // --- Server box

    function test_serverBoxDefaults() {
        const box = createTemporaryObject(serverComponent, testCase)
        compare(String(box.border.color), String(Theme.green))
        compare(child(box, "bsNameText").text, "")
        compare(child(box, "bsRegionText").text, "")
        verify(child(box, "logoLoader").active)
        verify(child(box, "logoLoader").item.status !== Image.Error, "the logo loads")
        verify(!child(box, "glyphLoader").active)
        verify(!child(box, "serverNameHoverHandler").enabled)
        verify(!child(box, "bsRegionHoverHandler").enabled)
    }

    function test_serverBoxRegion_data() {
        return [
            {tag: "continent code", region: "EU", shown: "EU", hover: false},
            {tag: "long region", region: "Europe-West", shown: "Eu", hover: true},
            {tag: "one letter", region: "E", shown: "E", hover: false},
            {tag: "empty", region: "", shown: "", hover: false},
        ]
    }
    function test_serverBoxRegion(data) {
        const box = createTemporaryObject(serverComponent, testCase, {"bsRegion": data.region})
        compare(child(box, "bsRegionText").text, data.shown)
        compare(child(box, "bsRegionHoverHandler").enabled, data.hover)
        const tip = child(box, "bsRegionToolTip")
        compare(tip.title, data.region)
        if (data.hover) {
            mouseMove(child(box, "bsRegionText"), 2, 2)
            tryCompare(tip, "visible", true)
            mouseMove(testCase, testCase.width - 1, testCase.height - 1)
            tryCompare(tip, "visible", false)
        }
    }

    function test_serverBoxElidesLongNamesWithToolTip() {
        const longName = "Frankfurt-am-Main-Rechenzentrum-Nord"
        const box = createTemporaryObject(serverComponent, testCase, {"bsName": longName, "bsRoute": "IPv4 route"})
        const name = child(box, "bsNameText")
        tryCompare(name, "truncated", true)
        verify(child(box, "serverNameHoverHandler").enabled)
        const tip = child(box, "serverNameToolTip")
        verify(!tip.visible)
        mouseMove(name, 2, 2)
        tryCompare(tip, "visible", true)
        compare(tip.title, longName)
        // The route label fits: its pointer shows, its tool tip does not.
        mouseMove(child(box, "bsRouteText"), 2, 2)
        tryCompare(tip, "visible", false)
        verify(child(box, "bsRouteHoverHandler").hovered)
        verify(!child(box, "bsRouteToolTip").visible)

        box.bsName = "Paris"
        tryCompare(name, "truncated", false)
        verify(!child(box, "serverNameHoverHandler").enabled)
    }

    function test_serverBoxGlyphReplacesLogo() {
        const box = createTemporaryObject(serverComponent, testCase, {"icon": "\uf233"})
        verify(!child(box, "logoLoader").active)
        verify(!child(box, "logoLoader").visible)
        verify(child(box, "glyphLoader").active)
        compare(child(box, "glyphLoader").item.text, "\uf233")
        box.icon = ""
        verify(child(box, "logoLoader").active)
        verify(!child(box, "glyphLoader").active)
    }

    function test_serverBoxShowsMarkupLiterally() {
        const box = createTemporaryObject(serverComponent, testCase, {"bsName": "<b>x</b>"})
        compare(child(box, "bsNameText").textFormat, Text.PlainText)
    }

    function test_serverBoxScale() {
        main.resizeAspectRatioDiagram = 0.85
        const box = createTemporaryObject(serverComponent, testCase)
        fuzzyCompare(box.implicitWidth, 125.8, 0.001)
        compare(box.implicitHeight, 78)
        compare(child(box, "bsNameText").font.pixelSize, 12)
        compare(child(box, "logoLoader").width, 13)
    }

    // --- Ping badge

    function test_pingText_data() {
        return [
            {tag: "manual digits", automatic: false, ping: "36", text: "36 ms"},
            {tag: "manual timeout", automatic: false, ping: "timeout", text: "timeout"},
            {tag: "manual empty", automatic: false, ping: "", text: ""},
            {tag: "manual with unit", automatic: false, ping: "136 ms", text: "136 ms"},
            {tag: "automatic placeholder", automatic: true, ping: "Auto", text: "Auto"},
            {tag: "automatic digits", automatic: true, ping: "36", text: "36"},
        ]
    }
    function test_pingText(data) {
        GamePageController.automaticFs = data.automatic
        const badge = createTemporaryObject(pingComponent, testCase, {"ping": data.ping})
        compare(child(badge, "pingValueText").text, data.text)
    }

    function test_pingUnitFollowsTheChoice() {
        GamePageController.automaticFs = false
        const badge = createTemporaryObject(pingComponent, testCase, {"ping": "36"})
        const text = child(badge, "pingValueText")
        compare(text.text, "36 ms")
        GamePageController.automaticFs = true
        compare(text.text, "36")
        GamePageController.automaticFs = false
        compare(text.text, "36 ms")
    }

    function test_pingBadgeSize() {
        main.resizeAspectRatioDiagram = 0.85
        const badge = createTemporaryObject(pingComponent, testCase)
        fuzzyCompare(badge.width, 51, 0.001)
        compare(badge.height, 28)
        compare(child(badge, "pingValueText").font.pixelSize, 10)
    }

    // The region's tag keeps off the box's border on its side, in the mirrored box too, where a
    // Latin code would otherwise stand on the border at the box's left.
    function test_serverBoxRegionInside_data() {
        return [{tag: "left to right", mirrored: false}, {tag: "mirrored", mirrored: true}]
    }
    function test_serverBoxRegionInside(data) {
        const holder = data.mirrored ? createTemporaryObject(mirroredServerComponent, testCase, {})
                                     : null
        const box = data.mirrored ? holder.box : createTemporaryObject(serverComponent, testCase, {"bsRegion": "EU"})
        box.bsRegion = "EU"
        const tag = child(box, "bsRegionText")
        const align = tag.effectiveHorizontalAlignment
        const left = tag.mapToItem(box, 0, 0).x + (align === Text.AlignRight ? tag.width - tag.contentWidth : 0)
        const room = data.mirrored ? left : box.width - left - tag.contentWidth
        verify(room >= 8, "\"EU\" stands " + room + " px from the box's edge, its border " + box.border.width + " px wide")
    }

    // The name and the route label read from the box's start, the right end in the mirrored
    // box, whatever their script: a Latin name on its own would stand at the left, beside the
    // region, while an Arabic route label keeps to the right.
    function test_serverBoxTextsFromItsStart_data() {
        return [{tag: "left to right", mirrored: false}, {tag: "mirrored", mirrored: true}]
    }
    function test_serverBoxTextsFromItsStart(data) {
        const holder = data.mirrored ? createTemporaryObject(mirroredServerComponent, testCase, {}) : null
        const box = data.mirrored ? holder.box : createTemporaryObject(serverComponent, testCase)
        box.bsName = "Ashburn"
        box.bsRoute = "IPv4 route"
        for (const name of ["bsNameText", "bsRouteText"]) {
            const text = child(box, name)
            const left = text.mapToItem(box, 0, 0).x
                + (text.effectiveHorizontalAlignment === Text.AlignRight ? text.width - text.contentWidth : 0)
            const room = data.mirrored ? box.width - left - text.contentWidth : left
            verify(room <= 12, name + " \"" + text.text + "\" starts " + room + " px from the box's "
                   + (data.mirrored ? "right" : "left") + " edge")
        }
    }

    // A badge holds its words: the unit of a chosen server in every language ("2 ms",
    // "2 مللي ثانية") stays inside it, and the row's badges stay as wide as each other.
    function test_pingBadgesHoldTheirWords_data() {
        return [{tag: "English", language: "en_US", multi: false}, {tag: "Arabic", language: "ar_SA", multi: false},
                {tag: "Arabic, two bridges", language: "ar_SA", multi: true}]
    }
    function test_pingBadgesHoldTheirWords(data) {
        const before = Qt.uiLanguage
        verify(languageSwitch.use(data.language))
        Qt.uiLanguage = data.language
        try {
            GamePageController.automaticFs = false
            const holder = createTemporaryObject(routeComponent, testCase)
            const row = holder.row
            row.bsPing = "2"
            row.fsPing = "2"
            row.bs2Ping = "2"
            row.isMultiBridge = data.multi
            const names = data.multi ? ["pingLeftSide", "pingMiddleBridge", "pingRightSide"] : ["pingLeftSide", "pingRightSide"]
            for (const name of names) {
                const badge = child(row, name)
                const text = child(badge, "pingValueText")
                verify(text.contentWidth + 2 * badge.border.width < badge.width,
                       name + ": \"" + text.text + "\" " + text.contentWidth + " px wide in a badge of " + badge.width)
                compare(badge.width, row.badgeWidth)
            }
        } finally {
            Qt.uiLanguage = before
            languageSwitch.reset()
        }
    }

    // --- Route row

    function test_routeRowGeometry_data() {
        return [
            {tag: "one bridge", r: 1, multi: false, fsPing: "88",
             box: [426, 574], left: [246, 296], right: [704, 754]},
            {tag: "two bridges", r: 1, multi: true, fsPing: "n/a",
             box: [297, 445], middle: [475, 525], second: [555, 703], left: [217, 267], right: [733, 783]},
            {tag: "long final ping widens every badge", r: 1, multi: true, fsPing: "timeout!",
             box: [287, 435], middle: [465, 535], second: [565, 713], left: [187, 257], right: [743, 813]},
            {tag: "one bridge at 0.85", r: 0.85, multi: false, fsPing: "88",
             box: [437.1, 562.9], left: [264.6, 307.1], right: [692.9, 735.4]},
            {tag: "two bridges at 0.85", r: 0.85, multi: true, fsPing: "88",
             box: [327.45, 453.25], middle: [478.75, 521.25], second: [546.75, 672.55], left: [259.45, 301.95],
             right: [698.05, 740.55]},
        ]
    }
    function test_routeRowGeometry(data) {
        main.resizeAspectRatioDiagram = data.r
        const holder = createTemporaryObject(routeComponent, testCase)
        const row = holder.row
        row.bsPing = "136"
        row.fsPing = data.fsPing
        row.bs2Ping = "4"
        row.isMultiBridge = data.multi
        const box = child(row, "serverComponent")
        fuzzySpan(span(box, row), data.box, "first box")
        fuzzyCompare(box.height, 78 * data.r, 0.001)
        fuzzySpan(span(child(row, "pingLeftSide"), row), data.left, "left badge")
        fuzzySpan(span(child(row, "pingRightSide"), row), data.right, "right badge")
        compare(child(row, "pingLeftSide").height, 28)
        compare(child(row, "pingMiddleBridgeLoader").active, data.multi)
        compare(child(row, "serverBridgeLoader").active, data.multi)
        if (data.multi) {
            fuzzySpan(span(child(row, "pingMiddleBridge"), row), data.middle, "middle badge")
            fuzzySpan(span(child(row, "secondServerComponent"), row), data.second, "second box")
        }
        // Every box and badge sits on the line.
        fuzzyCompare(box.mapToItem(row, 0, box.height / 2).y, 0.5, 0.51)
        fuzzyCompare(child(row, "pingRightSide").mapToItem(row, 0, 14).y, 0.5, 0.51)
    }

    function test_routeRowSwitchesBackToOneBridge() {
        const holder = createTemporaryObject(routeComponent, testCase)
        const row = holder.row
        row.isMultiBridge = true
        row.bs2Name = "Oregon02"
        compare(child(row, "secondServerComponent").bsName, "Oregon02")
        row.isMultiBridge = false
        tryVerify(() => !findChild(row, "secondServerComponent"), 1000, "second box gone")
        tryVerify(() => !findChild(row, "pingMiddleBridge"), 1000, "middle badge gone")
        fuzzySpan(span(child(row, "serverComponent"), row), [426, 574], "first box")
        fuzzySpan(span(child(row, "pingRightSide"), row), [704, 754], "right badge")
    }

    // --- Diagram

    function routes(n) {
        const all = [
            {"bsName": "Dallas95", "bsRegion": "NA", "bsRoute": "IPv4 route", "bsPing": "36", "fsPing": "88"},
            {"bsName": "Ashburn98", "bsRegion": "NA", "bsRoute": "IPv4 route", "bsPing": "40", "fsPing": "90",
             "bs2Name": "Oregon02", "bs2Region": "NA", "bs2Route": "IPv4 route", "bs2Ping": "12"},
            {"bsName": "Paris1", "bsRegion": "EU", "bsRoute": "IPv6 route", "bsPing": "timeout", "fsPing": "7"},
            {"bsName": "Tokyo4", "bsRegion": "AS", "bsRoute": "", "bsPing": "200", "fsPing": "3"},
        ]
        return all.slice(0, n)
    }

    function test_diagramRows_data() {
        return [
            {tag: "no routes", n: 0, lines: [], frame: false},
            {tag: "one route", n: 1, lines: [false], frame: false},
            {tag: "two routes", n: 2, lines: [false, false], frame: true, frameHeight: 118.8},
            {tag: "three routes", n: 3, lines: [false, true, false], frame: true, frameHeight: 214.5},
            {tag: "four routes", n: 4, lines: [false, true, true, false], frame: true, frameHeight: 334.4},
            {tag: "three routes at 0.85", n: 3, r: 0.85, lines: [false, true, false], frame: true, frameHeight: 214.5 * 0.85},
        ]
    }
    function test_diagramRows(data) {
        const r = data.r || 1
        main.resizeAspectRatioDiagram = r
        const holder = createTemporaryObject(diagramComponent, testCase)
        const diagram = holder.diagram
        diagram.model = routes(data.n)
        compare(diagram.height, 150 + 70 * data.n)
        const repeater = child(diagram, "repeaterRoutes")
        compare(repeater.count, data.n)
        const column = child(diagram, "routesColumnLayout")
        fuzzyCompare(column.height, data.n * 110 * r, 0.001)
        for (let i = 0; i < data.n; ++i) {
            const row = repeater.itemAt(i)
            compare(String(row.color), String(data.lines[i] ? Theme.track : Theme.transparent), "line of row " + i)
            // Rows stand on the middles of equal bands, symmetric about the diagram's centre.
            fuzzyCompare(row.mapToItem(diagram, 0, 0.5).y, diagram.height / 2 + 110 * r * (i + 0.5 - data.n / 2), 0.01)
            compare(row.width, column.width)
        }
        const frame = child(diagram, "borderRect")
        compare(frame.visible, data.frame)
        if (data.frame)
            fuzzyCompare(frame.height, data.frameHeight, 0.01)
    }

    function test_diagramRowValues() {
        GamePageController.automaticFs = false
        const holder = createTemporaryObject(diagramComponent, testCase)
        const diagram = holder.diagram
        diagram.model = routes(2)
        const repeater = child(diagram, "repeaterRoutes")
        compare(repeater.count, 2)
        const one = repeater.itemAt(0)
        verify(!one.isMultiBridge)
        compare(one.bs2Name, "")
        compare(child(one, "bsNameText").text, "Dallas95")
        compare(child(child(one, "pingLeftSide"), "pingValueText").text, "36 ms")
        const two = repeater.itemAt(1)
        verify(two.isMultiBridge)
        compare(child(two, "secondServerComponent").bsName, "Oregon02")
        compare(child(child(two, "pingMiddleBridge"), "pingValueText").text, "12 ms")
    }

    function test_diagramToleratesOddRecords_data() {
        return [
            {tag: "null fields", model: [{"bsName": null, "bsRegion": null, "bsPing": null, "fsPing": null, "bs2Name": null}]},
            {tag: "absent fields", model: [{}]},
            {tag: "numbers and objects", model: [{"bsName": 5, "bsPing": 36, "fsPing": {"x": 1}, "bs2Name": ""}]},
            {tag: "not a record", model: [null, "text"]},
            {tag: "markup", model: [{"bsName": "<b>Bold</b>", "bsPing": "1", "fsPing": "2"}]},
            {tag: "model unset", model: undefined, rows: 0},
            {tag: "model not a list", model: {"bsName": "x"}, rows: 0},
        ]
    }
    function test_diagramToleratesOddRecords(data) {
        GamePageController.automaticFs = false
        const holder = createTemporaryObject(diagramComponent, testCase)
        const diagram = holder.diagram
        diagram.model = data.model
        const repeater = child(diagram, "repeaterRoutes")
        compare(repeater.count, data.rows === undefined ? data.model.length : data.rows)
        for (let i = 0; i < repeater.count; ++i) {
            const row = repeater.itemAt(i)
            verify(!row.isMultiBridge)
            for (const name of ["bsNameText", "bsRegionText", "bsRouteText"]) {
                const text = child(row, name).text
                verify(text.indexOf("undefined") < 0 && text.indexOf("null") < 0, name + ": " + text)
            }
            for (const name of ["pingLeftSide", "pingRightSide"]) {
                const text = child(child(row, name), "pingValueText").text
                verify(text.indexOf("undefined") < 0 && text.indexOf("null") < 0 && text.indexOf("object") < 0,
                       name + ": " + text)
            }
        }
        if (data.tag === "numbers and objects") {
            compare(child(repeater.itemAt(0), "bsNameText").text, "5")
            compare(child(child(repeater.itemAt(0), "pingLeftSide"), "pingValueText").text, "36 ms")
        }
        if (data.tag === "markup")
            compare(child(repeater.itemAt(0), "bsNameText").text, "<b>Bold</b>")
    }

    function test_destination_data() {
        const regions = [{"id": 11, "name": "Frankfurt", "continent": "EU"}]
        return [
            {tag: "manual", values: {automaticFs: false, fsName: "Frankfurt", fsContinent: "EU"}, name: "Frankfurt", region: "EU"},
            {tag: "manual after a region pick", values: {automaticFs: false, fsName: "Paris", fsContinent: "EU",
             regionSelectionAvailable: true, autoFsRegion: 11, availableFsRegions: regions}, name: "Paris", region: "EU"},
            {tag: "automatic region", values: {automaticFs: true, regionSelectionAvailable: true, autoFsRegion: 11,
             availableFsRegions: regions}, name: "Frankfurt", region: "EU"},
            {tag: "automatic, unknown region", values: {automaticFs: true, regionSelectionAvailable: true, autoFsRegion: 12,
             availableFsRegions: regions}, name: "", region: ""},
            {tag: "automatic, no region chosen", values: {automaticFs: true, regionSelectionAvailable: true, autoFsRegion: 0,
             availableFsRegions: regions}, name: "Auto", region: ""},
            {tag: "automatic, no region selection", values: {automaticFs: true, regionSelectionAvailable: false,
             autoFsRegion: 11, availableFsRegions: regions}, name: "Auto", region: ""},
        ]
    }
    function test_destination(data) {
        for (const key in data.values)
            GamePageController[key] = data.values[key]
        const holder = createTemporaryObject(diagramComponent, testCase)
        const box = child(holder.diagram, "destinationBox")
        compare(box.bsName, data.name)
        compare(box.bsRegion, data.region)
        compare(box.bsRoute, "Destination")
        compare(String(box.border.color), String(Theme.input))
        verify(child(box, "logoLoader").active)
        // The box starts at the diagram's right edge, on its centre line.
        compare(box.mapToItem(holder.diagram, 0, 0).x, holder.diagram.width)
        fuzzyCompare(box.width, 144, 0.001)
    }

    function test_userEnd() {
        GamePageController.userLocation = "Madrid - Spain"
        main.resizeAspectRatioDiagram = 0.85
        const holder = createTemporaryObject(diagramComponent, testCase)
        const diagram = holder.diagram
        const label = child(diagram, "userLocation")
        compare(label.text, "Madrid - Spain")
        compare(label.font.pixelSize, 12)
        const avatar = child(diagram, "userAvatar")
        fuzzyCompare(avatar.width, 59.5, 0.01)
        // The end's right edge lies 10 × r left of the diagram.
        const end = child(diagram, "userEnd")
        fuzzyCompare(end.mapToItem(diagram, end.width, 0).x, -8.5, 0.01)
    }

    // A long place name wraps below the avatar and its lines stay inside the panel, at both
    // sizes and in the mirrored Arabic window too, where the Arabic face's tall lines would push
    // the last of them below the panel (and the compact window's edge).
    function test_userLocationStaysInsideThePanel_data() {
        return [{tag: "English", language: "en_US", r: 1}, {tag: "English, compact", language: "en_US", r: 0.85},
                {tag: "Arabic", language: "ar_SA", r: 1}, {tag: "Arabic, compact", language: "ar_SA", r: 0.85}]
    }
    function test_userLocationStaysInsideThePanel(data) {
        tryCompare(arabicFace, "status", FontLoader.Ready)
        tryCompare(latinFace, "status", FontLoader.Ready)
        const before = Qt.uiLanguage
        verify(languageSwitch.use(data.language))
        Qt.uiLanguage = data.language
        try {
            main.resizeAspectRatioDiagram = data.r
            GamePageController.userLocation = "Frankfurt Am Main - DE"
            GamePageController.routes = routes(1)
            const holder = createTemporaryObject(pageComponent, testCase)
            holder.LayoutMirroring.enabled = Theme.rightToLeft
            holder.LayoutMirroring.childrenInherit = true
            const page = holder.page
            const label = child(page, "userLocation")
            const at = label.mapToItem(page, 0, 0)
            const ink = [at.x, at.y, at.x + label.width, at.y + label.contentHeight]
            verify(ink[0] >= 0 && ink[2] <= page.width && ink[3] <= page.height,
                   "\"" + label.text + "\" in " + label.lineCount + " lines spans " + JSON.stringify(ink)
                   + " in a panel of " + page.width + " x " + page.height)
        } finally {
            Qt.uiLanguage = before
            languageSwitch.reset()
        }
    }

    // --- Diagram page

    function test_refresh_data() {
        return [
            {tag: "measurement started", result: true, text: "Diagram updated successfully.", severity: "success"},
            {tag: "refused", result: false, text: "Diagram updated failed. Try again", severity: "error"},
        ]
    }
    function test_refresh(data) {
        const holder = createTemporaryObject(pageComponent, testCase)
        GamePageController.updateRoutesPingResult = data.result
        main.isToastAutoHideVisible = true
        mouseClick(child(holder.page, "updateDiagramButton"))
        compare(GamePageController.calls, ["updateRoutesPing"])
        compare(main.toasts.length, 1)
        const toast = main.toasts[0]
        compare(toast.text, data.text)
        compare(toast.severity, data.severity)
        compare(toast.timeout, 5)
        compare(toast.snackBar, true)
        compare(toast.arguments, 4)
        compare(toast.autoHideVisible, false, "the auto-hiding toast is put away first")
    }

    function test_refreshButtonHover() {
        const holder = createTemporaryObject(pageComponent, testCase)
        const button = child(holder.page, "updateDiagramButton")
        const background = child(holder.page, "updateDiagramBackground")
        const tip = child(holder.page, "updateDiagramToolTip")
        compare(tip.title, "Refresh diagram")
        verify(!tip.visible)
        mouseMove(button, 5, 5)
        tryCompare(tip, "visible", true)
        tryVerify(() => Qt.colorEqual(background.color, Theme.input), 1000, "hovered background")
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryCompare(tip, "visible", false)
        tryVerify(() => background.color.a === 0, 1000, "background clears")
    }

    function test_pageHeights_data() {
        return [
            {tag: "no routes", n: 0, diagram: 150},
            {tag: "three routes", n: 3, diagram: 360},
            {tag: "four routes at 0.85", n: 4, r: 0.85, diagram: 430},
        ]
    }
    function test_pageHeights(data) {
        const r = data.r || 1
        main.resizeAspectRatioDiagram = r
        GamePageController.routes = routes(data.n)
        const holder = createTemporaryObject(pageComponent, testCase)
        const page = holder.page
        const diagram = child(page, "diagramRect")
        compare(diagram.height, data.diagram)
        const header = child(page, "rowLayoutDiagramHeader")
        compare(header.height, 44)
        compare(page.implicitHeight, 44 + data.diagram)
        fuzzyCompare(diagram.x, 150 * r, 0.001)
        fuzzyCompare(diagram.y, 44 * 0.85, 0.001)
        fuzzyCompare(diagram.width, page.width * 0.6, 0.001)
        compare(child(diagram, "repeaterRoutes").count, data.n)
        GamePageController.routes = routes(1)
        compare(diagram.height, 220)
    }

    function test_tourShowsTheSample() {
        GamePageController.routes = routes(4)
        GamePageController.automaticFs = false
        main.isTutorialRunning = true
        const holder = createTemporaryObject(pageComponent, testCase)
        const diagram = child(holder.page, "diagramRect")
        compare(diagram.height, 290)
        const repeater = child(diagram, "repeaterRoutes")
        compare(repeater.count, 2)
        compare(child(repeater.itemAt(0), "serverComponent").bsName, "Dallas95")
        compare(child(repeater.itemAt(0), "secondServerComponent").bsName, "Oregon02")
        compare(child(repeater.itemAt(1), "serverComponent").bsName, "Ashburn98")
        compare(child(child(repeater.itemAt(0), "pingLeftSide"), "pingValueText").text, "136 ms")
        GamePageController.routes = []
        compare(diagram.height, 290)
        main.isTutorialRunning = false
        compare(repeater.count, 0)
        compare(diagram.height, 150)
    }

    // --- Interface chooser and estimated ping

    function chooser(page) {
        return {
            row: child(page, "multiInternetRow"),
            box: child(page, "comboBoxNetworkInterface"),
            text: child(page, "comboBoxNetworkInterfaceText"),
            caption: child(page, "estimatedPingLabel"),
            header: child(page, "rowLayoutDiagramHeader"),
        }
    }

    function test_chooserWithTwoInterfaces() {
        MultiInternetController.setGamePageInterfaces(["eth0", "wlan0"])
        MultiInternetController.enableMultiInternet = true
        GamePageController.automaticFs = false
        GamePageController.lastEstimatedPing = 36
        const holder = createTemporaryObject(pageComponent, testCase)
        const c = chooser(holder.page)
        verify(c.row.visible)
        tryCompare(c.header, "height", 104)
        compare(holder.page.implicitHeight, 104 + 150)
        verify(c.box.enabled)
        compare(c.text.text, "All")
        compare(c.text.opacity, 1)
        compare(c.caption.text, "Estimated ping (All)")
        compare(child(holder.page, "estimatedPingValue").text, "36")
        verify(child(holder.page, "estimatedPingBox").visible)

        // The user's choice goes to the controller, and the controller's answer back to the box.
        GamePageController.startRecording()
        c.box.activated(2)
        compare(GamePageController.calls, ["networkInterfaceListIndex=2"])
        compare(c.box.currentIndex, 2)
        compare(c.text.text, "wlan0")
        compare(c.caption.text, "Estimated ping (wlan0)")
        GamePageController.networkInterfaceListIndex = 0
        compare(c.box.currentIndex, 0)
        compare(c.text.text, "All")
    }

    function test_chooserOpensItsList() {
        MultiInternetController.setGamePageInterfaces(["eth0", "wlan0"])
        MultiInternetController.enableMultiInternet = true
        GamePageController.automaticFs = false
        const holder = createTemporaryObject(pageComponent, testCase)
        const c = chooser(holder.page)
        mouseClick(c.box)
        const popup = child(holder.page, "comboBoxNetworkInterfacePopup")
        tryCompare(popup, "opened", true)
        compare(popup.height, 144)
        compare(popup.width, 154)
        GamePageController.startRecording()
        // The third row, "wlan0".
        const list = popup.contentItem
        tryVerify(() => list.itemAtIndex(2) !== null, 1000, "third row made")
        const third = list.itemAtIndex(2)
        compare(third.connectionName, "wlan0")
        mouseClick(third)
        tryCompare(popup, "visible", false)
        compare(GamePageController.calls, ["networkInterfaceListIndex=2"])
    }

    function test_chooserWithOneInterface() {
        MultiInternetController.setGamePageInterfaces(["eth0"])
        MultiInternetController.enableMultiInternet = true
        GamePageController.automaticFs = false
        const holder = createTemporaryObject(pageComponent, testCase)
        const c = chooser(holder.page)
        verify(c.row.visible)
        verify(!c.box.enabled)
        compare(c.text.text, "eth0")
        compare(c.text.opacity, 0.4)
        compare(c.caption.text, "Estimated ping (eth0)")
        // A second connection arrives: the list opens up.
        MultiInternetController.gamePageNetworkInterfacesModel.append({"connectionName": "wlan0"})
        verify(c.box.enabled)
        compare(c.text.text, "All")
        compare(c.caption.text, "Estimated ping (All)")
    }

    function test_chooserHidden_data() {
        return [
            {tag: "multi-internet off", multi: false, automatic: false, interfaces: ["eth0", "wlan0"], caption: "Estimated ping"},
            {tag: "automatic final server", multi: true, automatic: true, interfaces: ["eth0", "wlan0"],
             caption: "Estimated ping (All)"},
            {tag: "only All", multi: true, automatic: false, interfaces: [], caption: "Estimated ping"},
        ]
    }
    function test_chooserHidden(data) {
        MultiInternetController.setGamePageInterfaces(data.interfaces)
        MultiInternetController.enableMultiInternet = data.multi
        GamePageController.automaticFs = data.automatic
        const holder = createTemporaryObject(pageComponent, testCase)
        const c = chooser(holder.page)
        verify(!c.row.visible)
        compare(c.header.height, 44)
        compare(c.caption.text, data.caption)
    }

    function test_chooserFollowsAddedAndRemovedInterfaces() {
        MultiInternetController.enableMultiInternet = true
        GamePageController.automaticFs = false
        const holder = createTemporaryObject(pageComponent, testCase)
        const c = chooser(holder.page)
        verify(!c.row.visible)
        MultiInternetController.gamePageNetworkInterfacesModel.append({"connectionName": "eth0"})
        verify(c.row.visible)
        compare(c.caption.text, "Estimated ping (eth0)")
        MultiInternetController.gamePageNetworkInterfacesModel.remove(1)
        verify(!c.row.visible)
        compare(c.caption.text, "Estimated ping")
        MultiInternetController.enableMultiInternet = false
        compare(c.caption.text, "Estimated ping")
    }

    function test_estimatedPingBox_data() {
        return [
            {tag: "manual with an estimate", automatic: false, ping: 36, shown: true},
            {tag: "no estimate", automatic: false, ping: 0, shown: false},
            {tag: "automatic", automatic: true, ping: 36, shown: false},
        ]
    }
    function test_estimatedPingBox(data) {
        GamePageController.automaticFs = data.automatic
        GamePageController.lastEstimatedPing = data.ping
        const holder = createTemporaryObject(pageComponent, testCase)
        const box = child(holder.page, "estimatedPingBox")
        compare(box.visible, data.shown)
        compare(child(holder.page, "estimatedPingValue").text, data.ping ? String(data.ping) : "-")
        compare(child(holder.page, "estimatedPingLabel").text, "Estimated ping")
        // In the page's top-right corner.
        compare(box.x, holder.page.width - 16 - 222)
        compare(box.y, 16)
    }
}
