import QtQuick
import QtQuick.Controls
import QtTest
import quorvan

// The top bar: the optimisation switch shows only what the proxy confirms, and a click while a
// start or stop is still pending does nothing; the game search finds games, says so when none
// matches, and opens a game's page or the request page.
WindowTestCase {
    id: testCase
    name: "Navbar"

    function init() {
        // Any warning fails, except the offscreen platform's word on a window shown (once per run).
        failOnWarning(/^(?!This plugin does not support propagateSizeHints)/)
        resetWindowStandIns()
    }

    // The Arabic face the window loads: the switch's Arabic words take its widths.
    FontLoader { id: arabicFace; source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Regular.ttf" }

    function makeBar() {
        const window = createTemporaryObject(mainComponent, testCase)
        verify(window)
        window.isLogged = true
        window.isNetworkmapFinished = true
        const loader = findChild(window, "navbarLoader")
        tryCompare(loader, "status", Loader.Ready)
        const toggle = findChild(loader.item, "proxySwitch")
        verify(toggle, "the optimisation switch")
        return {window: window, bar: loader.item, toggle: toggle, pages: findChild(window, "pagesLoader"),
                field: findChild(loader.item, "searchField"), popup: findChild(loader.item, "searchPopup")}
    }

    function proxyCalls() { return AppController.calls.filter(c => c === "startProxy" || c === "stopProxy") }

    function test_clicksWaitForThePendingStartOrStop() {
        const m = makeBar()
        verify(!m.toggle.checked)
        compare(m.toggle.message, "Quorvan OFF")

        m.toggle.toggle()
        m.toggle.toggled()
        verify(!m.toggle.checked, "the switch waits for the proxy")
        m.toggle.toggle()
        m.toggle.toggled()
        compare(proxyCalls(), ["startProxy"], "a second click while starting does nothing")

        AppController.proxyRunning = true
        verify(m.toggle.checked)
        compare(m.toggle.message, "Quorvan ON")
        m.toggle.toggle()
        m.toggle.toggled()
        m.toggle.toggle()
        m.toggle.toggled()
        compare(proxyCalls(), ["startProxy", "stopProxy"])
        verify(m.toggle.checked, "on until the proxy has stopped")
        AppController.proxyRunning = false
        verify(!m.toggle.checked)
    }

    function test_aStartThatFailsAtOnceTakesTheNextClick() {
        AppController.startFails = true
        const m = makeBar()
        m.toggle.toggle()
        m.toggle.toggled()
        m.toggle.toggle()
        m.toggle.toggled()
        compare(proxyCalls(), ["startProxy", "startProxy"])
        verify(!m.toggle.checked)
    }

    function test_searchText_data() {
        const sixty = "Pocket".repeat(10)
        return [
            {tag: "60 characters are cut to 50", typed: sixty, kept: sixty.substring(0, 50), open: true, notFound: true},
            {tag: "exactly 50 stay", typed: sixty.substring(0, 50), kept: sixty.substring(0, 50), open: true, notFound: true},
            {tag: "blanks only", typed: "   ", kept: "   ", open: false, notFound: true},
            {tag: "a match", typed: "pocket", kept: "pocket", open: true, notFound: false},
            {tag: "no match", typed: "zzzz", kept: "zzzz", open: true, notFound: true},
            {tag: "markup is text", typed: "<b>zz</b>", kept: "<b>zz</b>", open: true, notFound: true},
        ]
    }
    function test_searchText(data) {
        const m = makeBar()
        m.field.forceActiveFocus()
        compare(AppController.tracked.map(t => t.event), ["topbar_search_client"])
        m.field.text = data.typed
        compare(m.field.text, data.kept)
        compare(m.bar.searchedText, data.kept)
        compare(m.popup.visible, data.open)
        compare(m.bar.gameIsNotFound, data.notFound)
        compare(findChild(m.bar, "searchClear").visible, data.open)
        if (data.open && data.notFound) {
            verify(findChild(m.bar, "searchNotFound").visible)
            compare(findChild(m.bar, "emptyTitle").text, "No results")
            compare(findChild(m.bar, "emptySentence").text, "We could not find \"" + data.kept + "\".")
            compare(findChild(m.bar, "emptySentence").textFormat, Text.PlainText)
        }
    }

    function test_resultOpensTheGamePage() {
        const m = makeBar()
        m.window.show() // the result rows are made only in a window on screen
        m.field.forceActiveFocus()
        m.field.text = "pocket"
        const list = findChild(m.bar, "searchResults")
        compare(list.count, 2)
        tryVerify(() => list.itemAtIndex(0) !== null)
        list.itemAtIndex(0).children[0].clicked(null) // the first row: Pocket Tactics
        verify(!m.popup.visible)
        compare(m.pages.currentPage, "GamePage")
        const last = m.pages.pageStack[m.pages.pageStack.length - 1]
        compare(last.data.appId, 4)
        compare(last.data.category, "Game")
        compare(m.field.text, "pocket", "the text stays while the field keeps the focus")

        // Losing the focus clears the search.
        m.field.focus = false
        compare(m.field.text, "")
        verify(!m.popup.visible)
    }

    // A result's name starts by its icon, 8 px off it, in the mirrored window too (a Latin name
    // there, left to itself, would stand at the row's far side).
    function test_resultNameStandsByItsIcon_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_resultNameStandsByItsIcon(data) {
        const before = Qt.uiLanguage
        try {
            verify(languageSwitch.use(data.language))
            Qt.uiLanguage = data.language
            const m = makeBar()
            m.window.show()
            m.field.forceActiveFocus()
            m.field.text = "pocket"
            const list = findChild(m.bar, "searchResults")
            tryVerify(() => list.itemAtIndex(0) !== null)
            const row = list.itemAtIndex(0)
            const icon = findChild(row, "searchResultIcon")
            const name = findChild(row, "searchResultName")
            tryVerify(() => name.contentWidth > 0 && name.contentWidth < name.width)
            const iconX = icon.mapToItem(row, 0, 0).x
            const nameX = name.mapToItem(row, 0, 0).x
            // Where the drawn letters begin and end inside the name's box.
            const drawnStart = name.effectiveHorizontalAlignment === Text.AlignRight ? name.width - name.contentWidth : 0
            const gap = data.language === "ar_SA" ? iconX - (nameX + drawnStart + name.contentWidth)
                                                  : nameX + drawnStart - (iconX + icon.width)
            compare(gap, 8, "the name " + gap + " px off its icon")
            m.window.destroy()
        } finally {
            Qt.uiLanguage = before
            languageSwitch.reset()
        }
    }

    // The pop-up spans the search column, which takes the bar's free width, not just the field's.
    function test_popupFillsTheSearchColumn() {
        const m = makeBar()
        m.window.width = 1440
        m.window.height = 810
        m.window.show()
        m.field.forceActiveFocus()
        m.field.text = "pocket"
        tryVerify(() => m.popup.visible)
        tryVerify(() => m.popup.width > 2 * m.field.width, 2000, "pop-up " + m.popup.width + " wide, field " + m.field.width)
        const left = m.field.mapToItem(m.bar, 0, 0).x
        verify(left + m.popup.width <= m.bar.width)
    }

    // The switch keeps the room of its longer word: its turning moves nothing beside it.
    function test_searchStaysWhenTheSwitchTurns() {
        const m = makeBar()
        m.window.width = 1440
        m.window.height = 810
        m.window.show()
        const rows = [m.toggle.parent, m.toggle.parent.parent]
        const settled = () => rows.every(row => !isPolishScheduled(row)) && m.field.width > 0
        tryVerify(settled)
        const left = m.field.mapToItem(m.bar, 0, 0).x
        const width = m.toggle.width
        AppController.proxyRunning = true
        compare(m.toggle.message, "Quorvan ON")
        tryVerify(settled)
        compare(m.toggle.width, width)
        compare(m.field.mapToItem(m.bar, 0, 0).x, left)
    }

    // Mirrored, the bar is the left-to-right one turned over: the switch stands as far from the
    // bar's right as it stands from its left in English, and the search column as far from the
    // window buttons' side, its box at the column's start.
    function test_mirroredBarTurnsOver_data() {
        return [{tag: "large", ratio: 1}, {tag: "compact", ratio: 0.75}]
    }
    function test_mirroredBarTurnsOver(data) {
        tryCompare(arabicFace, "status", FontLoader.Ready)
        const sides = {}
        const before = Qt.uiLanguage
        try {
            for (const language of ["en_US", "ar_SA"]) {
                verify(languageSwitch.use(language))
                Qt.uiLanguage = language
                const m = makeBar()
                m.window.resizeAspectRatio = data.ratio
                m.window.width = 1440 * data.ratio
                m.window.height = 810 * data.ratio
                m.window.show()
                const rows = [m.toggle.parent, m.toggle.parent.parent]
                // The window's scale eases to its new value, and the search box to its width.
                tryCompare(m.window, "resizeAspectRatio", data.ratio)
                tryCompare(m.field, "width", 300 * data.ratio)
                tryVerify(() => rows.every(row => !isPolishScheduled(row)))
                const mirrored = language === "ar_SA"
                compare(m.window.LayoutMirroring.enabled, mirrored)
                const from = (item) => {
                    const x = item.mapToItem(m.bar, 0, 0).x
                    return mirrored ? {start: m.bar.width - x - item.width, end: x}
                                    : {start: x, end: m.bar.width - x - item.width}
                }
                // The search box at its column's start, the column's end off the window buttons.
                const column = from(m.field.parent), field = from(m.field)
                sides[language] = {toggle: from(m.toggle), column: column, field: field.start - column.start,
                                   box: field.start}
                m.window.destroy()
            }
        } finally {
            Qt.uiLanguage = before
            languageSwitch.reset()
        }
        const en = sides["en_US"], ar = sides["ar_SA"]

        compare(ar.toggle.start, en.toggle.start, "the switch from the bar's start")
        compare(ar.column.end, en.column.end, "the search column from the window buttons' side")
        compare(ar.field, en.field, "the search box at its column's start")
        // The Arabic switch's words are longer than the English ones: the box still stands as
        // far from the switch's end of the bar.
        compare(ar.box, en.box, "the search box from the bar's start, Arabic against English")
    }

    // A language list in the compact window, with the seven and the system's German: it opens
    // below its box or above it, as far as the window lets it, and never over the top bar or the
    // box itself; cut to its room, it scrolls. The general settings' box stands where the list
    // fits on neither side, the introduction's where it fits below.
    function test_languageListKeepsOffTheBar_data() {
        return [{tag: "general settings", introduction: false}, {tag: "introduction", introduction: true}]
    }
    function test_languageListKeepsOffTheBar(data) {
        AppController.applicationLanguage = "de_DE"
        if (data.introduction)
            AppController.generalOnboardingState = Main.OnboardingState.NotShown
        const m = makeBar()
        m.window.resizeAspectRatio = 0.75
        m.window.width = 1080
        m.window.height = 608
        m.window.show()
        tryCompare(m.window, "resizeAspectRatio", 0.75)
        let box
        if (data.introduction) {
            const intro = findChild(m.window, "modalGeneralOnboarding")
            tryCompare(intro, "status", Loader.Ready)
            box = findChild(intro.item, "languageComboBox")
        } else {
            m.pages.navigate("views/GeneralSettings/GeneralSettings", "GeneralSettings")
            tryCompare(m.pages, "currentPage", "GeneralSettings")
            tryVerify(() => findChild(m.pages.item, "languageComboBox") !== null)
            box = findChild(m.pages.item, "languageComboBox")
        }
        verify(box, "the language box")
        waitForRendering(box)
        compare(box.count, 8, "the seven and German")
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const list = box.popup.contentItem
        tryCompare(list, "count", 8)
        const boxTop = box.mapToItem(null, 0, 0).y, boxBottom = boxTop + box.height
        const listTop = box.popup.background.mapToItem(null, 0, 0).y, listBottom = listTop + box.popup.height
        const barBottom = data.introduction ? 0 : m.bar.mapToItem(null, 0, m.bar.height).y
        const where = "the list " + listTop + " to " + listBottom + ", the box " + boxTop + " to " + boxBottom
                    + ", the bar's bottom " + barBottom + ", the window " + m.window.height
        verify(listTop >= barBottom, "below the top bar: " + where)
        verify(listBottom <= m.window.height, "inside the window: " + where)
        verify(listTop >= boxBottom - 1 || listBottom <= boxTop + 1, "the box stays in view: " + where)
        if (data.introduction)
            verify(listTop >= boxBottom - 1 && box.popup.height === list.contentHeight, "whole, below the box: " + where)
        else
            verify(box.popup.height >= list.contentHeight || list.interactive && list.ScrollIndicator.vertical.active,
                   "cut, it scrolls and shows so: " + where)
        tryVerify(() => list.itemAtIndex(box.currentIndex) !== null)
        const chosen = list.itemAtIndex(box.currentIndex)
        verify(chosen && chosen.y >= list.contentY - 1 && chosen.y + chosen.height <= list.contentY + list.height + 1,
               "German, the language in use, in view: " + where)
        box.popup.close()
    }

    // Leaving unapplied route settings through a result asks the bar's own confirmation first.
    function test_resultAsksBeforeLeavingRouteSettings_data() {
        return [{tag: "cancel", confirm: false}, {tag: "leave", confirm: true}]
    }
    function test_resultAsksBeforeLeavingRouteSettings(data) {
        const m = makeBar()
        m.window.show()
        m.window.resetRouteSettings = true
        m.window.continentSetted = true
        m.field.forceActiveFocus()
        m.field.text = "pocket"
        const list = findChild(m.bar, "searchResults")
        tryVerify(() => list.itemAtIndex(0) !== null)
        const before = m.pages.currentPage
        list.itemAtIndex(0).children[0].clicked(null)
        verify(!m.popup.visible)
        const dialog = findChild(m.bar, "navbarConfirmation")
        tryVerify(() => dialog.opened)
        verify(m.window.overlay, "the window dims under the dialog")
        compare(m.pages.currentPage, before)
        if (data.confirm)
            dialog.rightButtonClicked()
        else
            dialog.leftButtonClicked()
        tryVerify(() => !dialog.opened)
        compare(m.window.resetRouteSettings, !data.confirm)
        compare(m.window.continentSetted, !data.confirm)
        compare(m.pages.currentPage, data.confirm ? "GamePage" : before)
        if (data.confirm)
            compare(m.pages.pageStack[m.pages.pageStack.length - 1].data.appId, 4)
    }

    // Both ways of leaving unapplied route settings ask in the same words.
    function test_unsavedChangesTexts_data() {
        return [{tag: "window's navigation", host: "window"}, {tag: "search result", host: "bar"}]
    }
    function test_unsavedChangesTexts(data) {
        const m = makeBar()
        m.window.show()
        let dialog = null
        if (data.host === "window") {
            m.pages.navigate("views/GamePage/GamePage.qml", "GamePage", {"appId": 3})
            m.window.resetRouteSettings = true
            m.pages.navigate("views/Help/Help.qml", "Help")
            const loader = findChild(m.window, "dialogConfirmation")
            tryVerify(() => loader.item && loader.item.opened)
            dialog = loader.item
        } else {
            m.window.resetRouteSettings = true
            m.field.forceActiveFocus()
            m.field.text = "pocket"
            const list = findChild(m.bar, "searchResults")
            tryVerify(() => list.itemAtIndex(0) !== null)
            list.itemAtIndex(0).children[0].clicked(null)
            dialog = findChild(m.bar, "navbarConfirmation")
            tryVerify(() => dialog.opened)
        }
        compare(dialog.headerText, "Unsaved Changes")
        compare(dialog.bodyText, "Settings were not saved. Do you really want to leave?")
        compare(dialog.buttonLeftText, "Cancel")
        compare(dialog.buttonRightText, "Yes, I want to leave")
        verify(m.window.overlay, "the window is dimmed under it")
        dialog.leftButtonClicked()
        tryVerify(() => !m.window.overlay)
        verify(m.window.resetRouteSettings, "cancel keeps the settings")
    }

    function test_requestLinkOpensTheRequestPage() {
        const m = makeBar()
        m.field.forceActiveFocus()
        m.field.text = "zzzz"
        findChild(m.bar, "emptySecondLine").linkActivated("#")
        verify(!m.popup.visible)
        compare(m.pages.currentPage, "RequestGamePage")
    }

    function test_tourShadesTheBarAndSwallowsClicks() {
        const m = makeBar()
        m.window.show()
        const shade = findChild(m.bar, "navbarTourShade")
        verify(!shade.visible)
        m.window.isTutorialStarted = true
        m.window.isTutorialRunning = true
        verify(shade.visible)
        waitForRendering(m.bar)
        mouseClick(m.toggle)
        compare(proxyCalls(), [], "the switch under the shade gets no click")
        m.window.isTutorialRunning = false
        waitForRendering(m.bar)
        mouseClick(m.toggle)
        compare(proxyCalls(), ["startProxy"])
    }
    // The window buttons: two fixed glyphs, 25 apart, that keep a floor on the compact window.
    function test_windowButtonsGeometry_data() {
        return [{tag: "large", scale: 1, minimize: 20, close: 30},
                {tag: "compact", scale: 0.75, minimize: 16, close: 24}]
    }
    function test_windowButtonsGeometry(data) {
        const m = makeBar()
        m.window.resizeAspectRatio = data.scale
        m.window.show()
        const minimize = findChild(m.bar, "minimizeIcon"), close = findChild(m.bar, "closeIcon")
        // Both sizes follow the scale's animation: wait for its end on each.
        tryCompare(minimize.font, "pixelSize", data.minimize)
        tryCompare(close.font, "pixelSize", data.close)
        compare(minimize.text, "\uf2d1")
        compare(close.text, "\uf00d")
        // The row places its glyphs at its next polish after their size changed: wait for it.
        const gap = () => close.x - (minimize.x + minimize.width)
        tryVerify(() => gap() === 25, 5000, "the glyphs stand " + gap() + " apart")
        // Right-aligned 15 from the bar's edge, whatever the pointer does over them.
        const row = minimize.parent
        tryVerify(() => row.mapToItem(m.bar, row.width, 0).x === m.bar.width - 15, 5000,
                  "the row ends at " + row.mapToItem(m.bar, row.width, 0).x + " in a bar " + m.bar.width + " wide")
        mouseMove(close)
        for (const glyph of [minimize, close])
            compare(String(glyph.color), String(Theme.textLight), "no hover look")
    }

    // A click acts on the window first, then counts itself once.
    function test_windowButtonsActThenCount_data() {
        return [{tag: "minimise", button: "minimizeIcon", request: "minimizeRequested", event: "topbar_minimize_client"},
                {tag: "close", button: "closeIcon", request: "closeRequested", event: "topbar_close_client"}]
    }
    function test_windowButtonsActThenCount(data) {
        const m = makeBar()
        m.window.show()
        waitForRendering(m.bar)
        let countedBefore = -1
        const seen = () => { countedBefore = AppController.tracked.length }
        Shell[data.request].connect(seen)
        try {
            mouseClick(findChild(m.bar, data.button))
        } finally {
            Shell[data.request].disconnect(seen)
        }
        compare(countedBefore, 0, "the window was asked before the event was sent")
        compare(AppController.tracked.map(t => t.event), [data.event])
    }
}
