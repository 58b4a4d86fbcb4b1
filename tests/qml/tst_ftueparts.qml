import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import quorvan

// The tour's pieces outside the window: the spotlight, the pull-out tab and the start modal,
// each in a host of its own against the stand-ins.
PageTestCase {
    id: testCase
    name: "TourParts"

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
        isTutorialStarted: OnBoardingController.isOnboardingInProgress
        property bool resetRouteSettings: false
        property bool continentSetted: false
        property bool blur: false
        property bool isToastAutoHideVisible: false
        property int tutorialStarts: 0
        function startTutorial() {
            tutorialStarts += 1
            if (!isTutorialStarted)
                OnBoardingController.step = 0
        }
    }

    // --- spotlight
    Item {
        id: spotHost
        width: 1000
        height: 700
        property int clicks: 0
        property int wheels: 0
        MouseArea {
            anchors.fill: parent
            onClicked: spotHost.clicks += 1
            onWheel: spotHost.wheels += 1
        }
        Item { id: hole; x: 100; y: 50; width: 200; height: 40 }
    }
    Component {
        id: effectComponent
        FTUEEffect { }
    }

    function geometry(item) { return [item.x, item.y, item.width, item.height] }

    function test_spotlightShades_data() {
        return [
            {tag: "inside", target: [100, 50, 200, 40],
             top: [0, 0, 1000, 50], bottom: [0, 90, 1000, 610], left: [0, 50, 100, 40], right: [300, 50, 700, 40]},
            {tag: "corner", target: [0, 0, 200, 40],
             top: [0, 0, 1000, 0], bottom: [0, 40, 1000, 660], left: [0, 0, 0, 40], right: [200, 0, 800, 40]},
            {tag: "zero size at the origin", target: [0, 0, 0, 0],
             top: [0, 0, 1000, 0], bottom: [0, 0, 1000, 700], left: [0, 0, 0, 0], right: [0, 0, 1000, 0]},
            // No target: nothing shaded at all.
            {tag: "none", target: null,
             top: [0, 0, 1000, 0], bottom: [0, 0, 1000, 0], left: [0, 0, 0, 0], right: [0, 0, 0, 0]},
        ]
    }
    function test_spotlightShades(data) {
        if (data.target) {
            hole.x = data.target[0]; hole.y = data.target[1]; hole.width = data.target[2]; hole.height = data.target[3]
        }
        const effect = createTemporaryObject(effectComponent, spotHost, {"targetItem": data.target ? hole : null})
        compare(effect.z, LayersManager.coverZ)
        compare(effect.radius, 20)
        compare(geometry(findChild(effect, "topBlur")), data.top)
        compare(geometry(findChild(effect, "bottomBlur")), data.bottom)
        compare(geometry(findChild(effect, "leftBlur")), data.left)
        compare(geometry(findChild(effect, "rightBlur")), data.right)
        for (const name of ["topBlur", "bottomBlur", "leftBlur", "rightBlur"]) {
            compare(findChild(effect, name).opacity, 0.85)
            verify(Qt.colorEqual(findChild(effect, name).color, Theme.panel))
        }
    }

    function test_spotlightSwallowsInput() {
        hole.x = 100; hole.y = 50; hole.width = 200; hole.height = 40
        const effect = createTemporaryObject(effectComponent, spotHost, {"targetItem": hole})
        spotHost.clicks = 0
        spotHost.wheels = 0
        mouseClick(spotHost, 150, 60)           // in the hole
        mouseClick(spotHost, 500, 500)          // on the veil
        mouseClick(spotHost, 150, 60, Qt.RightButton)
        mouseWheel(spotHost, 150, 60, 0, 120)
        compare(spotHost.clicks, 0)
        compare(spotHost.wheels, 0)
        effect.visible = false
        mouseClick(spotHost, 150, 60)
        compare(spotHost.clicks, 1, "hidden, clicks pass")
    }

    // --- pull-out tab
    Item {
        id: tooltipHost
        x: 1000
        y: 300
        width: 400
        height: 200
    }
    Component {
        id: tooltipComponent
        FTUETooltip { }
    }
    function tooltip() {
        const t = createTemporaryObject(tooltipComponent, tooltipHost)
        verify(t, "FTUETooltip loads")
        return t
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        OnBoardingController.reset()
        main.isTutorialRunning = false
        main.resetRouteSettings = false
        main.continentSetted = false
        main.blur = false
        main.overlay = false
        main.tutorialStarts = 0
        resizeAspectRatio = 1
        bannerCarousel.updates = 0
    }
    function cleanup() {
        ftueStartModal.active = false
        tooltipHost.LayoutMirroring.enabled = false
    }

    function test_tooltipStates_data() {
        return [
            {tag: "never started", completed: false, progress: false, green: true, view: "startView"},
            {tag: "left unfinished", completed: false, progress: true, green: false, view: "continueView"},
            {tag: "again after completion", completed: true, progress: true, green: false, view: "continueView"},
        ]
    }
    function test_tooltipStates(data) {
        OnBoardingController.isOnboardingCompleted = data.completed
        OnBoardingController.isOnboardingInProgress = data.progress
        const t = tooltip()
        compare(findChild(t, "blinkRect").visible, data.green)
        compare(findChild(t, "redDot").visible, !data.green)
        verify(findChild(t, data.view).visible)
        verify(!findChild(t, data.view === "startView" ? "continueView" : "startView").visible)
        compare(t.implicitWidth, 28)
        compare(t.implicitHeight, 84)
    }

    function test_tooltipOpensAndCloses() {
        const t = tooltip()
        const tab = findChild(t, "rectangleWarning")
        const chevron = findChild(t, "rectangleWarningIconButton")
        compare(chevron.rotation, 180)
        compare(chevron.font.pixelSize, 20)
        mouseClick(tab, 10, 40)
        verify(tab.isClicked)
        compare(chevron.rotation, 0)
        tryCompare(tab, "width", 324)
        mouseClick(tab, 10, 40)
        tryCompare(tab, "width", 28)
        // A click on the panel outside the links does nothing.
        mouseClick(tab, 10, 40)
        tryCompare(tab, "width", 324)
        mouseClick(findChild(t, "tooltipPanel"), 250, 70)
        verify(tab.isClicked)
        compare(main.tutorialStarts, 0)
    }

    // Mirrored, the tab opens its panel beside its button, into the tab: the invitation shows in it.
    function test_tooltipOpensMirrored() {
        tooltipHost.LayoutMirroring.enabled = true
        tooltipHost.LayoutMirroring.childrenInherit = true
        const t = tooltip()
        const tab = findChild(t, "rectangleWarning")
        const button = findChild(t, "rectangleWarningToolButton")
        mouseClick(tab, tab.width - 10, 40)
        tryCompare(tab, "width", 324)
        const link = findChild(t, "startLink")
        const inTab = link.mapToItem(tab, 0, 0)
        compare(button.mapToItem(tab, 0, 0).x, tab.width - button.width, "the button at the tab's right")
        verify(inTab.x >= 0 && inTab.x + link.width <= tab.width - button.width,
               "the link at " + inTab.x + ", beside the button")
    }

    function test_tooltipSmallWindowChevron() {
        resizeAspectRatio = 0.75
        const t = tooltip()
        compare(findChild(t, "rectangleWarningIconButton").font.pixelSize, 16)
    }

    function test_tooltipStartsTheTour() {
        OnBoardingController.step = 3
        const t = tooltip()
        const tab = findChild(t, "rectangleWarning")
        mouseClick(tab, 10, 40)
        tryCompare(tab, "width", 324)
        mouseClick(findChild(t, "startLink"))
        compare(main.tutorialStarts, 1)
        compare(OnBoardingController.step, 0, "a fresh tour")
        verify(!tab.isClicked)
        tryCompare(tab, "width", 28)
    }

    function test_tooltipProgress_data() {
        return [{tag: "0", step: 0, value: 1 / 8}, {tag: "3", step: 3, value: 1 / 2}, {tag: "7", step: 7, value: 1}]
    }
    function test_tooltipProgress(data) {
        OnBoardingController.isOnboardingCompleted = false
        OnBoardingController.isOnboardingInProgress = true
        OnBoardingController.step = data.step
        const t = tooltip()
        compare(findChild(t, "progressStep").value, data.value)
        // The link shows, and takes a click, once the tab is pulled out.
        mouseClick(findChild(t, "rectangleWarning"), 10, 40)
        tryCompare(findChild(t, "rectangleWarning"), "width", 324)
        mouseClick(findChild(t, "continueTutorialLabel"))
        compare(main.tutorialStarts, 1)
        compare(OnBoardingController.step, data.step, "a resumed tour keeps its step")
    }

    function test_tooltipAsksAboutUnsavedRoutes_data() {
        return [{tag: "cancel", leave: false}, {tag: "leave", leave: true}]
    }
    function test_tooltipAsksAboutUnsavedRoutes(data) {
        main.resetRouteSettings = true
        main.continentSetted = true
        const t = tooltip()
        mouseClick(findChild(t, "rectangleWarning"), 10, 40)
        tryCompare(findChild(t, "rectangleWarning"), "width", 324)
        mouseClick(findChild(t, "startLink"))
        const loader = findChild(t, "tooltipConfirmation")
        verify(loader.active)
        tryVerify(() => loader.item && loader.item.opened)
        compare(loader.item.headerText, "Unsaved Changes")
        compare(main.tutorialStarts, 0)
        if (data.leave)
            loader.item.rightButtonClicked()
        else
            loader.item.leftButtonClicked()
        tryVerify(() => !loader.active, 3000, "closed, the dialog unloads")
        compare(main.resetRouteSettings, !data.leave)
        compare(main.continentSetted, !data.leave)
        compare(main.tutorialStarts, data.leave ? 1 : 0)
    }

    // --- start modal
    Loader {
        id: ftueStartModal
        active: false
        sourceComponent: FTUEStartModal {}
    }
    QtObject {
        id: bannerCarousel
        property int updates: 0
        function updateModel() { updates += 1 }
    }
    function startModal() {
        ftueStartModal.active = true
        tryVerify(() => ftueStartModal.item && ftueStartModal.item.opened, 3000, "the modal opens itself")
        return ftueStartModal.item
    }

    function test_startModalLooks() {
        const modal = startModal()
        compare(modal.width, 615)
        compare(modal.closePolicy, Popup.NoAutoClose)
        const header = findChild(modal.contentItem, "header")
        tryCompare(header, "status", Image.Ready)
        compare(header.sourceSize, Qt.size(566, 221))
        compare(findChild(modal.contentItem, "headline").text, "Learn how to set up a game.")
        compare(findChild(modal.contentItem, "seeLaterText").text, "Skip tutorial")
        compare(findChild(modal.contentItem, "startText").text, "Start")
        compare(findChild(modal.contentItem, "warningMessage").text,
                "This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.")
        // The notice's glyph stands at its slot's start, 15 in from the box, not centred in the slot.
        const notice = findChild(modal.contentItem, "dynamicWarning1")
        const glyph = findChild(notice, "warningIcon")
        tryVerify(() => glyph.width > 0)
        compare(glyph.mapToItem(notice, 0, 0).x, 15)
        compare(glyph.horizontalAlignment, Text.AlignLeft)
        keyClick(Qt.Key_Escape)
        verify(modal.opened, "Escape leaves it open")
        mouseClick(findChild(modal.contentItem, "closeButton"))
        tryVerify(() => !ftueStartModal.active)
    }

    // The mirrored window turns the whole offer over: the close glyph at the left, Start at the
    // footer's left and Skip at its right, and the word and the arrow of Start keep their room.
    function test_startModalMirrored() {
        const before = Qt.uiLanguage
        Qt.uiLanguage = "ar_SA"
        const host = Overlay.overlay
        host.LayoutMirroring.enabled = true
        host.LayoutMirroring.childrenInherit = true
        try {
            const modal = startModal()
            const content = modal.contentItem
            const close = findChild(content, "closeButton")
            const skip = findChild(content, "seeLaterButton")
            const start = findChild(content, "startButton")
            waitForRendering(content)
            verify(close.mapToItem(content, 0, 0).x < content.width / 2, "the close glyph at the left")
            verify(start.mapToItem(content, start.width, 0).x < skip.mapToItem(content, 0, 0).x,
                   "Start before Skip, from the left")
            verify(skip.mapToItem(content, skip.width, 0).x > content.width - Theme.spaceNormal - 1, "Skip at the right")
            const word = findChild(content, "startText")
            const arrow = findChild(content, "nextArrow")
            const gap = word.mapToItem(content, 0, 0).x - arrow.mapToItem(content, arrow.width, 0).x
            verify(gap >= 8, "the arrow keeps " + gap + " px off the word")
            mouseClick(close)
            tryVerify(() => !ftueStartModal.active)
        } finally {
            host.LayoutMirroring.enabled = false
            Qt.uiLanguage = before
        }
    }

    function test_startModalSmallWindow() {
        resizeAspectRatio = 0.75
        const modal = startModal()
        compare(modal.width, 461.25)
        compare(findChild(modal.contentItem, "closeButton").font.pixelSize, 18)
        compare(findChild(modal.contentItem, "headline").font.pixelSize, 28)
        compare(findChild(modal.contentItem, "seeLaterText").font.pixelSize, 12)
        compare(findChild(modal.contentItem, "startText").font.pixelSize, 12)
        compare(findChild(modal.contentItem, "nextArrow").font.pixelSize, 14)
        compare(findChild(modal.contentItem, "header").Layout.preferredHeight, 161.25)
        mouseClick(findChild(modal.contentItem, "closeButton"))
        tryVerify(() => !ftueStartModal.active)
    }

    // Start, Skip and Close: what each exit leaves behind.
    function test_startModalExits_data() {
        return [
            {tag: "start", control: "startButton", completed: false, progress: false, step: 0, running: true,
             proxy: 0, banners: 0, starts: 1, resets: 0},
            {tag: "skip", control: "seeLaterButton", completed: true, progress: false, step: 4, running: false,
             proxy: 1, banners: 1, starts: 0, resets: 0},
            {tag: "skip, proxy running", control: "seeLaterButton", proxyRunning: true, completed: true, progress: false,
             step: 4, running: false, proxy: 0, banners: 1, starts: 0, resets: 0},
            {tag: "close", control: "closeButton", completed: undefined, progress: false, step: 0, running: true,
             proxy: 0, banners: 0, starts: 0, resets: 1},
        ]
    }
    function test_startModalExits(data) {
        OnBoardingController.isOnboardingCompleted = false
        OnBoardingController.step = 4
        AppController.proxyRunning = !!data.proxyRunning
        main.isTutorialRunning = true
        const resetsBefore = OnBoardingController.resets
        const modal = startModal()
        mouseClick(findChild(modal.contentItem, data.control))
        tryVerify(() => !ftueStartModal.active, 3000, "every exit unloads the modal")
        // The record's erasure is the service's (its own test checks what reset() leaves).
        if (data.completed !== undefined)
            compare(OnBoardingController.isOnboardingCompleted, data.completed)
        compare(OnBoardingController.isOnboardingInProgress, data.progress)
        compare(OnBoardingController.step, data.step)
        compare(main.isTutorialRunning, data.running)
        compare(AppController.calls.filter(c => c === "startProxy").length, data.proxy)
        compare(bannerCarousel.updates, data.banners)
        compare(main.tutorialStarts, data.starts)
        compare(OnBoardingController.resets - resetsBefore, data.resets)
    }
}
