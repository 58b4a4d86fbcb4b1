import QtQuick
import QtQuick.Layouts
import QtTest
import quorvan

// The guided tour in the real main window, against stand-in controllers: its sequences of
// screens, the stored record, the step dialog's texts, controls, progress and placement, the
// retry of a missing target and the frame.
WindowTestCase {
    id: testCase
    name: "Tour"

    mainComponent: Component {
        Main { visible: true; width: 1440; height: 810 }
    }

    readonly property var titles: ["Manage your optimized connections", "Choose the game or app to optimize",
        "Select a region or server", "Select a route", "What are advanced settings?",
        "Update Quorvan routes if needed", "Ready to optimize", "If you want to stop optimization"]
    readonly property var pages: ["ConnectionPage", "GamesLibrary", "GamePage", "RegionSelection", "GamePage",
        "GamePage", "GamePage", "GamePage"]
    readonly property var automatic: ({"selectAutomatic": true, "selectManual": false, "showDisconnectGame": false})
    readonly property var manual: ({"selectAutomatic": false, "selectManual": true, "showDisconnectGame": true})

    function init() {
        // The offscreen platform's word on a shown window's size hints is no fault of the window.
        failOnWarning(/^(?!This plugin does not support propagateSizeHints)/)
        resetWindowStandIns()
        OnBoardingController.isOnboardingCompleted = false
    }

    // A signed-in window on the home page, with the tour started from it.
    function start(step, inProgress) {
        const window = createTemporaryObject(mainComponent, testCase)
        verify(window, "Main.qml loads")
        const pages = findChild(window, "pagesLoader")
        pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        OnBoardingController.step = step
        OnBoardingController.isOnboardingInProgress = inProgress
        AppController.calls = []
        window.startTutorial()
        const tour = pages.ftueInstance
        verify(tour, "the tour exists")
        return {window: window, pages: pages, tour: tour, dialog: findChild(tour, "messageDialog")}
    }
    function names(pages) { return pages.pageStack.map(e => e.pageName) }
    function target(m, index) {
        tryVerify(() => m.tour.currentObject !== null && m.tour.currentObject.objectName === "step" + (index + 1),
                  3000, "step" + (index + 1) + " found")
    }
    function shown(m, name) {
        const item = findChild(m.dialog.contentItem, name)
        verify(item, name)
        return item.visible
    }

    function test_freshTour() {
        const m = start(5, false)
        compare(OnBoardingController.step, 0, "a fresh tour starts at the first step")
        compare(m.pages.currentPage, "ConnectionPage")
        compare(m.pages.pageStack[m.pages.pageStack.length - 1].data, automatic)
        verify(m.window.isTutorialRunning)
        verify(OnBoardingController.isOnboardingInProgress)
        compare(AppController.calls.filter(c => c === "startProxy").length, 1)
        tryVerify(() => m.dialog.opened)
        compare(findChild(m.dialog.contentItem, "ftueTitle").text, titles[0])
        target(m, 0)
        verify(findChild(m.tour, "ftueEffect").visible)

        // The first step: no Back, spacing 5, an eighth of the bar in red, Skip and Continue later.
        verify(!shown(m, "previousContainer"))
        verify(shown(m, "nextContainer"))
        verify(!shown(m, "concludeContainer"))
        verify(shown(m, "ftueLinks"))
        compare(findChild(m.dialog.contentItem, "ftueButtonRow").spacing, 5)
        compare(findChild(m.dialog.contentItem, "progressStep").value, 0.125)
        verify(Qt.colorEqual(findChild(m.dialog.contentItem, "progressFill").color, Theme.buttonRed))

        // Escape leaves the dialog open.
        keyClick(Qt.Key_Escape)
        verify(m.dialog.opened)
    }

    // The region page in its tour presentation: the tour's game by its name, the automatic way
    // offered with its list of the world and the continents, not another way's empty rows.
    function regionStepShown(m) {
        const page = m.pages.item
        compare(page.title, "Select a route for Tutorial Game")
        verify(page.isTabEnabled("automatic"), "the automatic way is offered")
        verify(!findChild(page, "warningOnlyManualLabel").visible, "no \"does not have automatic choice\" notice")
        verify(findChild(page, "serversDropdownAuto").visible)
        verify(!findChild(page, "serversDropdownCommunity").visible)
        compare(findChild(page, "serversDropdownAuto").continentFiltered.map(r => r.regionCode),
                ["WD", "AF", "AS", "NA", "SA", "EU", "OC"])
        tryVerify(() => {
            const label = findChild(findChild(page, "serversDropdownAuto"), "labelContinent")
            return label !== null && label.text !== ""
        }, 3000, "the rows carry their names")
    }

    function test_nextFourTimesThenBack() {
        const m = start(0, false)
        target(m, 0)
        for (let i = 1; i <= 4; ++i) {
            m.tour.incrementIndex()
            compare(OnBoardingController.step, i)
            compare(m.pages.currentPage, pages[i])
            compare(findChild(m.dialog.contentItem, "ftueTitle").text, titles[i])
            target(m, i)
            if (pages[i] === "RegionSelection")
                regionStepShown(m)
        }
        compare(names(m.pages), ["Login", "HomePage", "ConnectionPage", "GamesLibrary", "GamePage", "RegionSelection",
                                 "GamePage"])
        // The screen of step 5 opened with the record of step 4; the search put the page in its
        // connected presentation all the same.
        compare(m.pages.pageStack[6].data, automatic)
        compare(m.tour.props, manual)
        verify(m.pages.item.showDisconnectGame)
        verify(shown(m, "previousContainer"))
        compare(findChild(m.dialog.contentItem, "ftueButtonRow").spacing, 15)

        // Step 5 stands left of its element: its right edge 10 px left of the frame.
        const mark = findChild(m.tour, "markRectangle")
        tryVerify(() => mark.width > 0 && m.dialog.x === mark.x - 336 && m.dialog.y === mark.y, 3000,
                  "left of the frame, top edges level")

        m.tour.decrementIndex()
        compare(OnBoardingController.step, 3)
        compare(m.pages.currentPage, "RegionSelection")
        // The screen opens with the record of the step before, the fifth's; then the record follows.
        compare(m.pages.pageStack[m.pages.pageStack.length - 1].data, manual)
        compare(m.tour.props, automatic)
        target(m, 3)
        // "right": 10 px right of the frame, top edges level.
        tryVerify(() => m.dialog.x === mark.x + mark.width + 10 && m.dialog.y === mark.y, 3000, "right of the frame")
    }

    function test_lastStep() {
        const m = start(7, true)
        compare(m.tour.currentIndex, 7)
        target(m, 7)
        verify(shown(m, "previousContainer"))
        verify(!shown(m, "nextContainer"))
        verify(shown(m, "concludeContainer"))
        verify(!shown(m, "ftueLinks"))
        compare(findChild(m.dialog.contentItem, "progressStep").value, 1)
        verify(Qt.colorEqual(findChild(m.dialog.contentItem, "progressFill").color, Theme.green))
        mouseClick(findChild(m.dialog.contentItem, "concludeContainer"))
        verify(OnBoardingController.isOnboardingCompleted)
        verify(!OnBoardingController.isOnboardingInProgress)
        compare(OnBoardingController.step, 7, "finishing keeps the stored step")
        tryVerify(() => m.pages.ftueInstance === null, 3000, "the tour ends itself")
    }

    function test_resumedAtItsStep() {
        const m = start(4, true)
        compare(m.tour.currentIndex, 4)
        compare(OnBoardingController.step, 4)
        compare(m.pages.currentPage, "GamePage")
        compare(m.pages.pageStack[m.pages.pageStack.length - 1].data, manual)
        target(m, 4)
    }

    // Continued later at the region step: the page opens already in its tour presentation.
    function test_resumedAtTheRegionStep() {
        const m = start(3, true)
        compare(m.pages.currentPage, "RegionSelection")
        target(m, 3)
        regionStepShown(m)
    }

    function test_storedStepIsClamped_data() {
        return [{tag: "9", stored: 9, index: 7}, {tag: "-2", stored: -2, index: 0}]
    }
    function test_storedStepIsClamped(data) {
        const m = start(data.stored, true)
        compare(m.tour.currentIndex, data.index)
        compare(OnBoardingController.step, data.index, "written back")
        compare(m.pages.currentPage, pages[data.index])
    }

    function test_skipAtTheThirdStep() {
        const m = start(0, false)
        m.tour.incrementIndex()
        m.tour.incrementIndex()
        compare(OnBoardingController.step, 2)
        AppController.calls = []
        mouseClick(findChild(m.dialog.contentItem, "labelSkip"))
        verify(OnBoardingController.isOnboardingCompleted)
        verify(!OnBoardingController.isOnboardingInProgress)
        compare(OnBoardingController.step, 2)
        verify(!m.window.isTutorialRunning)
        compare(m.pages.currentPage, "ConnectionPage")
        compare(AppController.calls.filter(c => c === "startProxy").length, 1)
        tryVerify(() => m.pages.ftueInstance === null, 3000, "the tour ends itself")

        // The next start begins at the first step.
        m.window.startTutorial()
        compare(m.pages.ftueInstance.currentIndex, 0)
    }

    function test_continueLater() {
        const m = start(0, false)
        m.tour.incrementIndex()
        m.tour.incrementIndex()
        m.tour.incrementIndex()
        m.tour.incrementIndex()
        mouseClick(findChild(m.dialog.contentItem, "labelFinishLater"))
        verify(!m.window.isTutorialRunning)
        verify(OnBoardingController.isOnboardingInProgress)
        verify(!OnBoardingController.isOnboardingCompleted)
        compare(OnBoardingController.step, 4)
        compare(m.pages.currentPage, "ConnectionPage")
        tryVerify(() => m.pages.ftueInstance === null, 3000, "the tour ends itself")
        const tooltip = findChild(m.window, "tooltip")
        tryVerify(() => tooltip.active && tooltip.item, 3000, "the tab comes back")
        verify(findChild(tooltip.item, "continueView").visible)
    }

    // Two misses within the delay make one retry; a target that never shows leaves the frame.
    function test_oneRetryForTwoMisses() {
        const m = start(0, false)
        target(m, 0)
        const mark = findChild(m.tour, "markRectangle")
        tryVerify(() => mark.width > 0)
        const geometry = [mark.x, mark.y, mark.width, mark.height]
        const timer = findChild(m.tour, "retryTimer")
        const spy = createTemporaryObject(signalSpyComponent, testCase, {"target": timer, "signalName": "triggered"})
        const empty = createTemporaryObject(emptyComponent, m.pages.item)
        verify(m.tour.findChildrenWithRetry(empty, "nowhere") === null)
        verify(m.tour.findChildrenWithRetry(empty, "nowhere") === null)
        spy.wait(2000)
        compare(spy.count, 1)
        verify(!timer.running)
        compare([mark.x, mark.y, mark.width, mark.height], geometry)
    }

    function test_markerAtTheCorner() {
        const m = start(0, false)
        target(m, 0)
        const corner = createTemporaryObject(boxComponent, m.pages.item, {"x": 0, "y": 0})
        m.tour.currentObject = corner
        const mark = findChild(m.tour, "markRectangle")
        tryVerify(() => mark.width === 30 && mark.height === 20)
        compare([mark.x, mark.y], [0, 0])
        const inside = createTemporaryObject(boxComponent, m.pages.item, {"x": 100, "y": 50})
        m.tour.currentObject = inside
        tryVerify(() => mark.x === 95 && mark.y === 45)
    }

    function test_closingDestroysTheTour() {
        const m = start(0, false)
        m.dialog.close()
        tryVerify(() => m.pages.ftueInstance === null, 3000, "closed, the tour is gone")
    }

    function test_chineseStepSevenFlag_data() {
        return [
            {tag: "zh_CN small step 7", language: "zh_CN", scale: 0.75, step: 6, flag: true},
            {tag: "zh_CN large", language: "zh_CN", scale: 1, step: 6, flag: false},
            {tag: "zh_TW small", language: "zh_TW", scale: 0.75, step: 6, flag: false},
            {tag: "zh_CN small step 6", language: "zh_CN", scale: 0.75, step: 5, flag: false},
        ]
    }
    function test_chineseStepSevenFlag(data) {
        AppController.applicationLanguage = data.language
        const m = start(data.step, true)
        m.window.resizeAspectRatio = data.scale
        tryCompare(m.window, "resizeAspectRatio", data.scale) // the window eases into a new scale
        compare(m.tour.isChineseLanguageAtStepSevenWithLowResolution, data.flag)
        compare(findChild(m.dialog.contentItem, "ftueDescription").Layout.preferredWidth, data.flag ? 240 : 290)
        compare(findChild(m.dialog.contentItem, "ftueButtonRow").spacing, data.flag ? 5 : 15)
    }

    // In the mirrored window every step's dialog stands inside the window, beside its element
    // on the element's open side (the screens are turned over, and the sides with them).
    function test_mirroredStepsStayInTheWindow() {
        const before = Qt.uiLanguage
        Qt.uiLanguage = "ar_SA"
        try {
            walkMirrored()
        } finally {
            Qt.uiLanguage = before
        }
    }
    function walkMirrored() {
        const m = start(0, false)
        verify(m.window.LayoutMirroring.enabled, "the window is mirrored")
        const mark = findChild(m.tour, "markRectangle")
        const sides = ["bottom", "left", "bottom", "left", "right", "bottom", "right", "right"]
        for (let i = 0; i < 8; ++i) {
            if (i > 0)
                m.tour.incrementIndex()
            target(m, i)
            compare(m.dialog.side, sides[i])
            // The progress grows from the right: the steps done so far, at the bar's right end.
            const fill = findChild(m.dialog.contentItem, "progressFill")
            fuzzyCompare(fill.width, (i + 1) / 8 * fill.parent.width, 0.5)
            fuzzyCompare(fill.x + fill.width, fill.parent.width, 0.5)
            tryVerify(() => {
                const p = m.dialog.background.mapToItem(null, 0, 0)
                return mark.width > 0 && p.x >= 0 && p.x + m.dialog.width <= m.window.width
                    && p.y >= 0 && p.y + m.dialog.height <= m.window.height
            }, 3000, "step " + (i + 1) + "'s dialog inside the window")
            if (sides[i] === "left")
                tryVerify(() => m.dialog.x === mark.x - m.dialog.width - 10, 3000, "left of the frame")
            else if (sides[i] === "right")
                tryVerify(() => m.dialog.x === mark.x + mark.width + 10, 3000, "right of the frame")
            else
                tryVerify(() => m.dialog.x + m.dialog.width === mark.x + mark.width, 3000, "under the frame, right edges level")
        }
    }

    // Every text of the steps, as the user reads them.
    function test_stepTexts() {
        const steps = createTemporaryObject(stepsComponent, testCase)
        const list = steps.ftueStepsElements
        compare(list.length, 8)
        compare(list.map(s => s.text), titles)
        compare(list.map(s => s.position), ["bottom", "right", "bottom", "right", "left", "bottom", "left", "left"])
        compare(list.map(s => s.object), ["step1", "step2", "step3", "step4", "step5", "step6", "step7", "step8"])
        compare(list.map(s => s.pageName), pages)
        verify(list[6].auxText.indexOf("click \"Apply Routes\" to optimize") !== -1, "straight quotes")
        verify(list[7].auxText.indexOf("provider\u2019s default") !== -1, "typographic apostrophe")
        verify(list[3].auxText.indexOf("we'll") !== -1)
    }

    Component { id: stepsComponent; FTUESteps {} }
    Component { id: emptyComponent; Item { width: 10; height: 10 } }
    Component { id: boxComponent; Item { width: 20; height: 10 } }
    Component { id: signalSpyComponent; SignalSpy {} }
}
