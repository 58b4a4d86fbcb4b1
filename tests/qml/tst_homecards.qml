import QtQuick
import QtQuick.Layouts
import QtTest
import quorvan

// The home page's information cards against stand-ins: the hardware gauge's colours, the memory
// figures, and the last session card's states, survey and empty state.
PageTestCase {
    id: testCase
    name: "HomeCards"
    width: 1200
    height: 700

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
        property var popOverRequests: []
        function openPopOverCSAT(connectionId, appName, appIcon, expanded) {
            popOverRequests = popOverRequests.concat([[connectionId, appName, appIcon, expanded]])
        }
    }
    PageStackStandIn { id: pagesLoader }
    QtObject {
        id: popOverCSAT
        property bool answered: false
        property var answeredConnectionId
        property int chosenRating: 0
    }
    Item {
        id: flickableHardwareInfo
        width: 1000
        height: 400
    }

    Component {
        id: hardwareComponent
        HardwareInfoCard { width: 340; height: 400 }
    }
    Component {
        id: ramComponent
        RAMInfoCard { width: 340; height: 400 }
    }
    Component {
        id: sessionComponent
        LastSessionData { width: 700; height: 300 }
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        resizeAspectRatio = 1
        main.popOverRequests = []
        popOverCSAT.answered = false
        popOverCSAT.answeredConnectionId = undefined
        popOverCSAT.chosenRating = 0
    }


    function test_arcColour_data() {
        return [
            {tag: "CPU 40", type: "CPU", usage: 40, colour: Theme.green},
            {tag: "CPU 41", type: "CPU", usage: 41, colour: Theme.orange},
            {tag: "GPU 70", type: "GPU", usage: 70, colour: Theme.orange},
            {tag: "GPU 71", type: "GPU", usage: 71, colour: Theme.accent},
            {tag: "RAM 30", type: "RAM", usage: 30, colour: Theme.green},
            {tag: "RAM 31", type: "RAM", usage: 31, colour: Theme.orange},
            {tag: "RAM 50", type: "RAM", usage: 50, colour: Theme.orange},
            {tag: "RAM 51", type: "RAM", usage: 51, colour: Theme.accent},
            {tag: "other type", type: "cpu", usage: 90, colour: Theme.transparent},
            {tag: "empty type", type: "", usage: 10, colour: Theme.transparent},
        ]
    }
    function test_arcColour(data) {
        const card = createTemporaryObject(hardwareComponent, testCase, {hardwareType: data.type})
        verify(Qt.colorEqual(card.getColorBasedOnUsageAndType(data.usage, data.type), data.colour))
        // A change of usage repaints the arc in the colour of the new figure.
        card.hardwareUsage = data.usage
        const canvas = item("canvas", card)
        tryVerify(() => canvas.arcColor !== "" && Qt.colorEqual(canvas.arcColor, data.colour), 5000,
                  "the arc is painted in " + data.colour)
        compare(item("percentage", card).text, data.usage + "%")
    }

    // A new figure is painted as it arrives: painted in the frame's polish, the canvas would ask
    // the window for a second frame with nothing new in it.
    function test_arcPaintedWithTheFigure() {
        const card = createTemporaryObject(hardwareComponent, testCase, {hardwareType: "CPU"})
        const canvas = child(card, "canvas")
        tryVerify(() => canvas.arcColor !== "", 5000, "the first paint")
        card.hardwareUsage = 90
        verify(Qt.colorEqual(canvas.arcColor, Theme.accent))
        card.hardwareUsage = 20
        verify(Qt.colorEqual(canvas.arcColor, Theme.green))
    }

    function test_hardwareTexts() {
        const card = createTemporaryObject(hardwareComponent, testCase, {hardwareType: "GPU"})
        // Before the first sample: zeros, the type standing in for the name.
        compare(item("frequencyText", card).text, " MHz")
        compare(item("percentage", card).text, "0%")
        compare(item("hardwareName", card).text, "GPU")
        card.hardwareFrequency = String(3600)
        card.hardwareName = "<b>Vendor</b> GPU"
        compare(item("frequencyText", card).text, "3600 MHz")
        compare(item("hardwareName", card).text, "<b>Vendor</b> GPU")
        compare(item("hardwareName", card).textFormat, Text.PlainText)
        card.hideFrequency = true
        verify(!item("frequencyText", card).visible)
        compare(item("rectangleRootCircularComponent", card).width, 318)
    }

    function test_ramFigures_data() {
        return [
            {tag: "nothing yet", total: 0, usage: 0, used: "0.0 GB", inUse: "0%", available: "0.0 GB", free: "100%",
             all: "0 GB"},
            {tag: "16 GB at 45 %", total: 16384, usage: 45, used: "7.2 GB", inUse: "45%", available: "8.8 GB",
             free: "55%", all: "16 GB"},
            {tag: "a half rounds up", total: 7680, usage: 50, used: "4.0 GB", inUse: "50%", available: "4.0 GB",
             free: "50%", all: "8 GB"},
            {tag: "each figure rounded alone", total: 25600, usage: 29, used: "7.3 GB", inUse: "29%",
             available: "17.8 GB", free: "71%", all: "25 GB"},
            {tag: "all in use", total: 8192, usage: 100, used: "8.0 GB", inUse: "100%", available: "0.0 GB",
             free: "0%", all: "8 GB"},
            // The window's language writes the decimals.
            {tag: "German: a decimal comma", language: "de_DE", total: 16384, usage: 45, used: "7,2 GB", inUse: "45%",
             available: "8,8 GB", free: "55%", all: "16 GB"},
            {tag: "Russian: a decimal comma", language: "ru_RU", total: 8192, usage: 100, used: "8,0 GB",
             inUse: "100%", available: "0,0 GB", free: "0%", all: "8 GB"},
            {tag: "Arabic: Latin digits keep the point", language: "ar_SA", total: 16384, usage: 45, used: "7.2 GB",
             inUse: "45%", available: "8.8 GB", free: "55%", all: "16 GB"},
        ]
    }
    function test_ramFigures(data) {
        if (data.language)
            Qt.uiLanguage = data.language
        const card = createTemporaryObject(ramComponent, testCase)
        card.hardwareTotal = data.total
        card.hardwareUsage = data.usage
        compare(item("usedGBText", card).text, data.used)
        compare(item("inUseDisplay", card).text, data.inUse)
        compare(item("availableGBText", card).text, data.available)
        compare(item("availableDisplay", card).text, data.free)
        compare(item("totalDisplay", card).text, data.all)
        compare(item("blankspace", card).text, "")
        const bar = item("progressBar", card)
        const fill = item("progressFill", card)
        verify(Math.abs(fill.width - bar.width * data.usage / 100) < 0.5, "the fill covers the share in use")
    }

    // In Arabic the memory figures' longer unit keeps inside the card, in the compact window's
    // narrower card too: each large figure drawn within its column.
    function test_ramFiguresFitInArabic_data() {
        return [{tag: "large", view: 1250}, {tag: "compact", view: 950}]
    }
    function test_ramFiguresFitInArabic(data) {
        verify(languageSwitch.use("ar_SA"))
        const width = flickableHardwareInfo.width
        try {
            flickableHardwareInfo.width = data.view
            const card = createTemporaryObject(ramComponent, testCase, {width: data.view * 0.34, hardwareTotal: 24576,
                                                                        hardwareUsage: 9})
            const drawn = item("rectangleRootCircularComponent", card)
            waitForRendering(drawn)
            for (const name of ["inUseDisplay", "availableDisplay", "totalDisplay"]) {
                const figure = item(name, card)
                const left = figure.mapToItem(drawn, 0, 0).x
                const inkLeft = left + (figure.width - figure.contentWidth) / 2
                verify(inkLeft >= 0 && inkLeft + figure.contentWidth <= drawn.width,
                       figure.text + " drawn from " + inkLeft + " to " + (inkLeft + figure.contentWidth) + " in a card "
                       + drawn.width + " wide")
            }
        } finally {
            flickableHardwareInfo.width = width
            languageSwitch.reset()
        }
    }

    function test_ramUsedAloneRefreshesAndNameIsPlain() {
        const card = createTemporaryObject(ramComponent, testCase, {hardwareTotal: 16384, hardwareUsage: 45})
        card.hardwareUsed = 7000
        compare(item("usedGBText", card).text, "7.2 GB")
        compare(item("ramName", card).text, "")
        card.hardwareName = "<i>Maker</i> 123"
        compare(item("ramName", card).textFormat, Text.PlainText)
        compare(item("rectangleRootCircularComponent", card).width, 315)
    }

    function setSession(values) {
        const s = AppController.lastSessionData
        for (const key in values)
            s[key] = values[key]
    }

    // The four captions wrap in their columns in the compact window's card, in German and Spanish
    // as in English: each shows whole, inside its column, over its own figure.
    function test_sessionCaptionsWrapWhole_data() {
        return [{tag: "German", language: "de_DE"}, {tag: "Spanish", language: "es_ES"},
                {tag: "English", language: "en_US"}]
    }
    function test_sessionCaptionsWrapWhole(data) {
        verify(languageSwitch.use(data.language))
        try {
            resizeAspectRatio = 0.75
            setSession({available: true, appName: "Pocket Tactics", minPing: 12, avgPing: 20, avgJitter: 3,
                        pktLossPerc: 0})
            // The card's width in the compact window, beside the banners.
            const card = createTemporaryObject(sessionComponent, testCase, {width: 458, height: 187.5})
            waitForRendering(card)
            const names = ["lastSessionLowerPing", "lastSessionAveragePing", "lastSessionAverageJitter",
                           "lastSessionPacketLoss"]
            const figures = ["sessionMinPing", "sessionAvgPing", "sessionAvgJitter", "sessionPacketLoss"]
            for (let i = 0; i < names.length; ++i) {
                const caption = item(names[i], card)
                verify(!caption.truncated, caption.text + " is cut")
                verify(caption.contentWidth <= caption.width + 0.5,
                       caption.text + " runs " + caption.contentWidth + " wide in its column of " + caption.width)
                const figure = item(figures[i], card)
                compare(figure.mapToItem(card, 0, 0).x, caption.mapToItem(card, 0, 0).x, caption.text + "'s figure under it")
                verify(figure.mapToItem(card, 0, 0).y >= caption.mapToItem(card, 0, caption.height).y,
                       figure.text + " stands below " + caption.text)
            }
        } finally {
            languageSwitch.reset()
        }
    }

    function test_sessionStates_data() {
        return [
            {tag: "error mode", error: true, available: true, isGame: true, conn: "c1", answered: false, ans: undefined,
             button: false, faces: false, empty: false, panel: true},
            {tag: "no session", error: false, available: false, isGame: true, conn: "c1", answered: false,
             ans: undefined, button: false, faces: false, empty: true, panel: false},
            {tag: "game not rated", error: false, available: true, isGame: true, conn: "c1", answered: false,
             ans: undefined, button: true, faces: false, empty: false, panel: false},
            {tag: "game without connection", error: false, available: true, isGame: true, conn: "", answered: false,
             ans: undefined, button: false, faces: false, empty: false, panel: false},
            {tag: "not a game, rated", error: false, available: true, isGame: false, conn: "c1", answered: true,
             ans: "c1", button: false, faces: false, empty: false, panel: false},
            {tag: "this session rated", error: false, available: true, isGame: true, conn: "c1", answered: true,
             ans: "c1", button: false, faces: true, empty: false, panel: false},
            {tag: "an earlier session rated", error: false, available: true, isGame: true, conn: "c2",
             answered: true, ans: "c1", button: true, faces: false, empty: false, panel: false},
        ]
    }
    function test_sessionStates(data) {
        setSession({available: data.available, isGame: data.isGame, connectionId: data.conn, appName: "Demo Arena",
                    appIcon: "image://appicon/7"})
        popOverCSAT.answered = data.answered
        popOverCSAT.answeredConnectionId = data.ans
        const card = createTemporaryObject(sessionComponent, testCase, {isErrorMode: data.error})
        compare(item("openPopOverCSATButton", card).visible, data.button, "button")
        compare(item("popOverCSATVisualAnswer", card).visible, data.faces, "faces")
        compare(item("exceptionsRectangle", card).visible, data.empty, "empty state")
        compare(item("sessionError", card).visible, data.panel, "error panel")
        compare(item("fixedRectangle", card).visible, !data.error, "frame")
        compare(item("sessionRows", card).visible, !data.error && data.available, "figures")
    }

    function test_sessionFiguresFollowTheObject() {
        const card = createTemporaryObject(sessionComponent, testCase)
        verify(item("exceptionsRectangle", card).visible)
        // A session ends while the page is open.
        setSession({available: true, appName: "Pocket Tactics", duration: "01:02:03", minPing: 1250, avgPing: 0,
                    avgJitter: 7, pktLossPerc: 3})
        verify(!item("exceptionsRectangle", card).visible)
        compare(item("sessionAppName", card).text, "Pocket Tactics")
        compare(item("sessionDuration", card).text, "01:02:03")
        compare(item("sessionMinPing", card).text, "1250 ms")
        compare(item("sessionAvgPing", card).text, "0 ms")
        compare(item("sessionAvgJitter", card).text, "7 ms")
        compare(item("sessionPacketLoss", card).text, "3 %")
        setSession({minPing: 12})
        compare(item("sessionMinPing", card).text, "12 ms")
        compare(item("sessionAppName", card).textFormat, Text.PlainText)
    }

    function test_rateButtonOpensTheSurveyExpanded() {
        setSession({available: true, isGame: true, connectionId: "conn-9", appName: "Demo Arena",
                    appIcon: "image://appicon/7"})
        const card = createTemporaryObject(sessionComponent, testCase)
        const area = item("openPopOverCSATButtonMouseArea", card)
        mouseMove(area, area.width / 2, area.height / 2)
        tryVerify(() => Qt.colorEqual(item("openPopOverCSATButton", card).color, Theme.highlight), 2000, "hover fill")
        mouseClick(area)
        compare(main.popOverRequests, [["conn-9", "Demo Arena", "image://appicon/7", true]])
        mouseMove(card, 1, 1)
        tryVerify(() => Qt.colorEqual(item("openPopOverCSATButton", card).color, "transparent"), 2000, "rest fill")
    }

    function test_facesShowTheChosenRating() {
        setSession({available: true, isGame: true, connectionId: "c1"})
        popOverCSAT.answered = true
        popOverCSAT.answeredConnectionId = "c1"
        popOverCSAT.chosenRating = 2
        const card = createTemporaryObject(sessionComponent, testCase)
        const base = "qrc:/qt/qml/quorvan/content/assets/images/icons/"
        compare(String(item("face_bad", card).source), base + "bad_gray.png")
        compare(String(item("face_regular", card).source), base + "regular_selected.png")
        compare(String(item("face_great", card).source), base + "great_gray.png")
        tryCompare(item("face_regular", card), "status", Image.Ready)
        popOverCSAT.chosenRating = 0
        compare(String(item("face_regular", card).source), base + "regular_gray.png")
    }

    function test_emptyStateLinkOpensTheLibrary() {
        const card = createTemporaryObject(sessionComponent, testCase)
        const empty = item("sessionEmptyState", card)
        compare(empty.noResultText, "No connections yet")
        compare(empty.iconSource, "\uf8dd")
        empty.linkActivatedAction()
        compare(AppController.calls,
                ["navigate:../content/views/GamesLibrary/GamesLibrary.qml:GamesLibrary:undefined:undefined"])
    }

    function test_scale() {
        resizeAspectRatio = 0.75
        const card = createTemporaryObject(sessionComponent, testCase)
        compare(item("fixedRectangle", card).Layout.preferredHeight, 187.5)
        compare(item("sessionError", card).Layout.preferredHeight, 187.5)
    }

    // The compact frame is shorter than its rows: the header row is shrunk once and the game's
    // name is as tall as it, rather than shrinking it again on every pass of the layout.
    function test_compactCardSettles_data() {
        return [{tag: "no session", available: false, isGame: true}, {tag: "not a game", available: true, isGame: false},
                {tag: "game to rate", available: true, isGame: true}]
    }
    function test_compactCardSettles(data) {
        resizeAspectRatio = 0.75
        setSession({available: data.available, isGame: data.isGame, connectionId: "c1",
                    appName: "A game whose name is long enough to need both of its lines", appIcon: "image://appicon/7"})
        const card = createTemporaryObject(sessionComponent, testCase, {width: 420, height: 250})
        waitForItemPolished(item("sessionRows", card))
        const name = item("sessionAppName", card)
        compare(name.height, name.parent.height)
        verify(name.parent.height > 0 && name.parent.height <= 44, "the header row keeps a height of its own")
    }
}
