import QtQuick
import QtQuick.Layouts
import QtTest
import quorvan

// The page stack's navigation rules, against stand-in controllers.
WindowTestCase {
    id: testCase
    name: "PageStack"

    function init() {
        failOnWarning(/.*/)
        resetWindowStandIns()
    }

    function names(pages) { return pages.pageStack.map(e => e.pageName) }

    function test_startsOnTheSignInPage() {
        const m = makeWindow()
        compare(names(m.pages), ["Login"])
        compare(m.pages.currentPage, "Login")
    }

    function test_navigate_data() {
        return [
            {tag: "new page", stack: ["LoadingScreen"], call: ["views/HomePage/HomePage", "HomePage", null, false],
             after: ["Login", "LoadingScreen", "HomePage"], width: 810},
            {tag: "same page again", stack: ["HomePage"], call: ["views/HomePage/HomePage.qml", "HomePage", null, false],
             after: ["Login", "HomePage"], width: -1},
            {tag: "sidebar trims to two", stack: ["LoadingScreen", "HomePage", "Help", "Profile"],
             call: ["views/TrafficShaper/TrafficShaper", "TrafficShaper", null, true],
             after: ["Login", "LoadingScreen", "TrafficShaper"], width: 950},
            {tag: "other spellings of one file", stack: ["HomePage"],
             call: ["../content/views/Shared/RequestGamePage", "RequestGamePage", null, false],
             after: ["Login", "HomePage", "RequestGamePage"], width: 720},
            {tag: "diagnostics width", stack: ["HomePage"],
             call: ["content/views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics", null, true],
             after: ["Login", "HomePage", "Diagnostics"], width: 810},
        ]
    }
    function test_navigate(data) {
        const m = makeWindow()
        for (const name of data.stack)
            m.pages.navigate("views/HomePage/HomePage.qml", name)
        GamePageController.fsSelectionController.serversFilter = "unchanged"
        const widthBefore = m.window.minimumWidth
        m.pages.navigate(data.call[0], data.call[1], data.call[2], data.call[3])
        compare(names(m.pages), data.after)
        compare(m.pages.currentPage, data.after[data.after.length - 1])
        compare(m.window.minimumWidth, data.width === -1 ? widthBefore : data.width)
        compare(GamePageController.fsSelectionController.serversFilter, data.width === -1 ? "unchanged" : "")
    }

    // A page slides in from the right; the loading screen after the sign-in and the page that
    // replaces it are there at once, so that the window never shows empty between them.
    function test_pagesSlideInButTheLoadingScreen() {
        const m = makeWindow()
        m.pages.navigate("views/LoadingScreen/LoadingScreen.qml", "LoadingScreen", {"isLogin": true})
        compare(m.pages.x, 0, "the loading screen covers the window at once")
        m.pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        compare(m.pages.x, 0, "the home page takes over from the loading screen at once")
        m.pages.navigate("views/Help/Help.qml", "Help")
        verify(m.pages.x > 0, "another page slides in from the right")
        tryCompare(m.pages, "x", 0)
    }

    function test_gamePageReplacesTheGamePageBefore() {
        const m = makeWindow()
        m.pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        m.pages.navigate("views/GamePage/GamePage.qml", "GamePage", {"appId": 5})
        compare(GamePageController.appId, 5)
        m.pages.navigate("views/GamePage/GamePage.qml", "GamePage", {"appId": 5})
        compare(names(m.pages), ["Login", "HomePage", "GamePage"])
        m.pages.navigate("views/GamePage/GamePage.qml", "GamePage", {"appId": 6})
        compare(names(m.pages), ["Login", "HomePage", "GamePage"])
        compare(m.pages.pageStack[2].data.appId, 6)
        compare(GamePageController.appId, 6)
        compare(m.window.minimumWidth, 1000)
        m.pages.goBack()
        compare(m.pages.currentPage, "HomePage")
    }

    function test_unsavedRouteSettingsAskFirst() {
        const m = makeWindow()
        m.pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        m.pages.navigate("views/GamePage/GamePage.qml", "GamePage", {"appId": 3})
        m.window.resetRouteSettings = true
        m.pages.navigate("views/GamePage/RegionSelection.qml", "RegionSelection", {"appId": 3})
        compare(m.pages.currentPage, "RegionSelection", "its own region selection never asks")
        m.pages.navigate("views/Help/Help.qml", "Help")
        compare(m.pages.currentPage, "RegionSelection", "the page stays until the answer")
        const confirmation = findChild(m.window, "dialogConfirmation")
        verify(confirmation.active)
        compare(confirmation.nextPageName, "Help")
        tryVerify(() => confirmation.item && confirmation.item.opened)
        verify(m.window.overlay, "the window dims under the question")
        confirmation.item.rightButtonClicked()
        compare(m.pages.currentPage, "Help")
        verify(!m.window.resetRouteSettings)
        compare(GamePageController.appId, 3, "left a game page: the game stays until the next page")
        tryVerify(() => !confirmation.active)
    }

    function test_goBackToDiagnosticsTakesNoOldData() {
        const m = makeWindow()
        m.pages.navigate("views/ConnectionDiagnostics/Diagnostics.qml", "Diagnostics", {"objectName": "first"})
        m.pages.navigate("views/Help/Help.qml", "Help")
        m.pages.goBack()
        compare(m.pages.currentPage, "Diagnostics")
        tryCompare(m.pages, "status", Loader.Ready)
        compare(m.pages.item.objectName, "Diagnostics")
    }

    function test_logoutResetsTheHistory() {
        const m = makeWindow()
        m.window.isLogged = true
        m.pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        m.window.showToast("hello", "success")
        verify(m.window.isToastVisible)
        LoginController.loggedOut(false, false)
        compare(names(m.pages), ["Login"])
        compare(m.pages.pageStack[0].data.isLoading, false)
        verify(!m.window.isSidebarNavbarVisible)
        verify(!m.window.isUiVisible)
        verify(!m.window.isToastVisible)
    }

    function test_appStarted_data() {
        return [
            {tag: "saved credentials", dev: false, saved: true, starts: true, enabled: true, calls: ["hasSavedCredentials", "startAutoLogin"]},
            {tag: "nothing saved", dev: false, saved: false, starts: true, enabled: false, calls: ["hasSavedCredentials"]},
            {tag: "refused", dev: false, saved: true, starts: false, enabled: false, calls: ["hasSavedCredentials", "startAutoLogin"]},
            {tag: "developer mode", dev: true, saved: true, starts: true, enabled: false, calls: []},
        ]
    }
    function test_appStarted(data) {
        const m = makeWindow()
        LoginController.devMode = data.dev
        LoginController.savedCredentials = data.saved
        LoginController.autoLoginStarts = data.starts
        LoginController.appStarted()
        compare(m.window.autoLoginEnabled, data.enabled)
        compare(LoginController.calls.filter(c => c !== "mainScreenShown"), data.calls)
    }

    function test_showToastRoutes_data() {
        return [
            {tag: "success stays", args: ["Done", "success"], toast: true, auto: false, snack: false, bg: Theme.successBg, fg: Theme.successFg, icon: "\uf00c"},
            {tag: "unknown severity with time-out", args: ["Hm", "odd", 3], toast: false, auto: true, snack: false, bg: Theme.infoBg, fg: Theme.infoFg, icon: "\uf06a"},
            {tag: "snack bar", args: ["Snack", "error", 5, true], toast: false, auto: false, snack: true},
            {tag: "custom icon keeps colours", args: ["X", "warning", 0, false, "", "", "\uf111"], toast: true, auto: false, snack: false, bg: Theme.warningBg, fg: Theme.warningFg, icon: "\uf111"},
        ]
    }
    function test_showToastRoutes(data) {
        const m = makeWindow()
        m.window.showToast("first", "error")
        m.window.showToast.apply(m.window, data.args)
        compare(m.window.isToastVisible, data.toast)
        compare(m.window.isToastAutoHideVisible, data.auto)
        compare(m.window.isSnackBarComponentVisible, data.snack)
        const loader = findChild(m.window, data.auto ? "toastMessageAutoHide" : data.toast ? "toastMessage" : "snackBarComponent")
        verify(loader.active)
        compare(loader.message, data.args[0])
        // The notice shows what its loader was given.
        for (const key of ["message", "auxMessage", "buttonMessage", "iconSource", "severity", "autohideTimeoutSec"]) {
            if (loader[key] !== undefined)
                compare(loader.item[key], loader[key], key)
        }
        if (!data.snack) {
            compare(Qt.color(loader.color), data.bg)
            compare(Qt.color(loader.borderColor), data.fg)
            compare(loader.iconSource, data.icon)
        }
    }

    function test_autoHideToastEndsItself() {
        const m = makeWindow()
        m.window.showToast("bye", "info", 1)
        verify(m.window.isToastAutoHideVisible)
        tryVerify(() => !m.window.isToastAutoHideVisible, 5000, "the toast hides after its time-out")
    }

    function test_networkMapCover() {
        const m = makeWindow()
        const cover = findChild(m.window, "networkMapScreen")
        NetworkMapController.networkMapStarted()
        m.window.isLogged = true
        verify(!cover.visible)
        wait(0)
        NetworkMapController.networkMapCompleted(true)
        verify(!cover.visible, "never on the sign-in page")
        m.pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        NetworkMapController.networkMapStarted()
        tryVerify(() => cover.visible, 1000, "shown after 50 ms")
        NetworkMapController.networkMapCompleted(false)
        verify(!cover.visible, "hidden on completion, also when it failed")
    }

    // The cover is made, hidden, while a sign-in is waited for, and goes with a failed one; the
    // page stack does not move until the sign-in completes.
    function test_coverMadeHiddenWhileSigningIn() {
        const m = makeWindow()
        const cover = findChild(m.window, "networkMapScreen")
        verify(!cover.active)
        LoginController.loginStarted()
        verify(cover.active)
        tryCompare(cover, "status", Loader.Ready)
        verify(!cover.visible)
        verify(!cover.item.isLogin)
        compare(names(m.pages), ["Login"])
        verify(!m.window.isUiVisible)
        LoginController.loginFailed(LoginController.Other, "")
        verify(!cover.active, "a failed sign-in keeps no cover")

        LoginController.loginStarted()
        m.window.isLogged = true
        compare(cover.status, Loader.Ready, "a sign-in that completes at once finishes it at once")
        LoginController.loggedOut(false, false)
        m.window.isLogged = false
        verify(!cover.active, "logged out, the window keeps no cover")
    }

    function test_errorDialogOneAtATime() {
        const m = makeWindow()
        ErrorInterface.displayDialog("Title", "Body", "error", "", "", false)
        const loader = findChild(m.window, "modalDialogForErrorInterface")
        verify(loader.active)
        compare(loader.buttonRightText, "OK")
        compare(loader.buttonLeftText, "")
        verify(m.window.overlay)
        tryVerify(() => loader.item && loader.item.opened)
        loader.item.rightButtonClicked()
        tryVerify(() => !loader.active)
        compare(ErrorInterface.calls, ["rightButtonClicked", "dismissed"])
        verify(!m.window.overlay)
    }

    function test_removedRegionsShowInTurn() {
        const m = makeWindow()
        m.pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        ErrorInterface.displayFsRemoved(1, "A", "cat", "S1", "BR")
        ErrorInterface.displayFsRemoved(2, "B", "cat", "S2", "DE")
        compare(m.window.serversUnavailable.length, 2)
        NetworkMapController.networkMapCompleted(true)
        const dialog = findChild(m.window, "modalRegionRemovedDialog")
        tryVerify(() => dialog.active && dialog.item && dialog.item.opened)
        compare(dialog.appName, "A")
        dialog.item.buttonClose()
        tryCompare(dialog, "appName", "B")
        tryVerify(() => dialog.item && dialog.item.opened)
        dialog.item.buttonClose()
        tryVerify(() => !dialog.active)
        compare(GamePageController.calls, ["resetSettings:1", "resetSettings:2"])
        compare(GamePageController.appId, -1)
    }

    // The removed region's notice keeps the window dimmed when a pop-up that opened over it
    // (the services' messages) closes.
    function test_removedRegionNoticeKeepsTheCover() {
        const m = makeWindow()
        m.pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        ErrorInterface.displayFsRemoved(1, "A", "cat", "S1", "BR")
        NetworkMapController.networkMapCompleted(true)
        const dialog = findChild(m.window, "modalRegionRemovedDialog")
        tryVerify(() => dialog.active && dialog.item && dialog.item.opened)
        verify(m.window.overlay)
        Shell.overlayRequested(true)
        Shell.overlayRequested(false)
        verify(m.window.overlay, "the notice is still open: the cover stays")
        dialog.item.buttonClose()
        tryVerify(() => !dialog.active)
        verify(!m.window.overlay)
    }

    // The notice's button leads to the game's page with the controller on that game, reset, so
    // that the page offers its regions rather than an empty choice.
    function test_removedRegionButtonLeavesTheGameToChoose() {
        const m = makeWindow()
        m.pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        ErrorInterface.displayFsRemoved(4, "Pocket Tactics", "Game", "S1", "BR")
        NetworkMapController.networkMapCompleted(true)
        const dialog = findChild(m.window, "modalRegionRemovedDialog")
        tryVerify(() => dialog.active && dialog.item && dialog.item.opened)
        findChild(dialog.item, "routeSelectionMouseArea").clicked(null)
        tryVerify(() => !dialog.active)
        compare(m.pages.currentPage, "GamePage")
        compare(m.pages.item.appId, 4)
        compare(GamePageController.calls.filter(c => c.startsWith("resetSettings")), ["resetSettings:4"])
        compare(GamePageController.appId, 4, "the shown game's page reads its choices from the controller")
    }

    function test_regionRulesWaitForTheHomePage() {
        const m = makeWindow()
        m.pages.navigate("views/GamesLibrary/GamesLibrary.qml", "GamesLibrary")
        ErrorInterface.displayAsiaAutomaticFSDialog()
        const dialog = findChild(m.window, "modalDialogForAsiaAutomaticFSDialog")
        verify(!dialog.active)
        verify(m.window.pendingAsiaAutomaticFSDialog)
        m.pages.navigate("views/HomePage/HomePage.qml", "HomePage")
        verify(dialog.active)
        verify(!m.window.pendingAsiaAutomaticFSDialog)
        tryVerify(() => dialog.item && dialog.item.opened)
        dialog.item.leftButtonClicked()
        tryVerify(() => !dialog.active)
        compare(AppController.calls, ["migrateAppsFromAsiaToOceania"])
        verify(!m.window.blur)
    }

    function test_sidebarNavigates() {
        const m = makeWindow()
        m.window.isLogged = true
        m.pages.navigate("views/LoadingScreen/LoadingScreen.qml", "LoadingScreen", {"isLogin": false})
        const sidebar = findChild(m.window, "sidebar")
        sidebar.entryClicked(sidebar.entries[5])
        compare(m.pages.currentPage, "PerformanceBoost")
        compare(AppController.calls, ["track:sidebar_fps_boost_client"])
        const entry = findChild(sidebar, "sidebarEntry_PerformanceBoost")
        verify(entry, "the sidebar's entry")
        verify(entry.selected)
        // A new feature wears its badge; an old one none.
        const badge = findChild(entry, "newFeatureBadge")
        tryCompare(badge, "status", Loader.Ready)
        tryCompare(badge.item, "status", Image.Ready)
        verify(!findChild(findChild(sidebar, "sidebarEntry_HomePage"), "newFeatureBadge").active)
    }

    // While the tour shows, the side bar's shade covers the entries' "New" badges whole, also in
    // the compact bar, where they reach past its edge.
    function test_tourShadesTheBadgesWhole_data() {
        return [{tag: "large", r: 1}, {tag: "compact", r: 0.75}]
    }
    function test_tourShadesTheBadgesWhole(data) {
        const m = makeWindow()
        m.window.isLogged = true
        m.window.resizeAspectRatio = data.r
        m.window.width = 1440 * data.r
        m.window.height = 810 * data.r
        m.window.show()
        m.window.isTutorialStarted = true
        m.window.isTutorialRunning = true
        const sidebar = findChild(m.window, "sidebar")
        const shade = findChild(sidebar, "sidebarTourShade")
        tryVerify(() => shade.visible, 2000, "the shade shows")
        tryCompare(sidebar, "width", 76 * data.r)
        const badge = findChild(findChild(sidebar, "sidebarEntry_PerformanceBoost"), "newFeatureBadge")
        tryCompare(badge, "status", Loader.Ready)
        waitForItemPolished(sidebar)
        const box = badge.mapToItem(shade, 0, 0)
        verify(box.x >= 0 && box.x + badge.item.width <= shade.width,
               "the badge from " + box.x + " to " + (box.x + badge.item.width) + ", the shade 0 to " + shade.width)
        verify(box.y >= 0 && box.y + badge.item.height <= shade.height)
    }

    function test_communityServersEntryFollowsTheirCount() {
        const m = makeWindow()
        m.window.isLogged = true
        const sidebar = findChild(m.window, "sidebar")
        const entry = () => findChild(sidebar, "sidebarEntry_CommunityServers")
        verify(!entry().visible, "hidden without community servers")
        AppController.numCommunityServers = 3
        verify(entry().visible, "shown with three")
        compare(sidebar.entries.length, 10)
    }

    function test_profileEntryShowsTheDiscordPictureForDiscordAccounts() {
        const m = makeWindow()
        m.window.isLogged = true
        const entry = findChild(findChild(m.window, "sidebar"), "sidebarEntry_Profile")
        verify(entry, "the profile entry")
        const glyph = findChild(entry, "textIcon")
        const picture = findChild(entry, "discordIcon")
        verify(glyph.visible && !picture.active)
        ProfileController.isDiscordPrepaid = true
        verify(!glyph.visible, "the glyph gives way")
        tryCompare(picture, "status", Loader.Ready)
        verify(picture.visible)
        ProfileController.isDiscordPrepaid = false
        verify(glyph.visible && !picture.active)
    }

    // The selected entry: a 5-px red bar at the bar's edge, a faint red pad and a red glyph; the
    // others white on nothing. The logo's row is 70 high, whatever its picture.
    function test_sidebarEntryLook() {
        ignoreWarning("This plugin does not support propagateSizeHints()")
        const m = makeWindow()
        m.window.isLogged = true
        m.window.width = 1440
        m.window.height = 810
        m.window.show()
        const sidebar = findChild(m.window, "sidebar")
        sidebar.entryClicked(sidebar.entries[8])
        compare(m.pages.currentPage, "GeneralSettings")
        const selected = findChild(sidebar, "sidebarEntry_GeneralSettings")
        const other = findChild(sidebar, "sidebarEntry_HomePage")
        const s = m.window.resizeAspectRatio
        const parts = entry => ({marker: findChild(entry, "selectionMarker"), pad: findChild(entry, "selectionPad"),
                                 glyph: findChild(entry, "textIcon")})
        const on = parts(selected)
        compare(on.marker.color, Theme.accent)
        compare(on.pad.color, Theme.accent)
        compare(on.pad.opacity, 0.1)
        compare(on.glyph.color, Theme.accent)
        compare(selected.color, Theme.transparent, "no solid block")
        compare(on.marker.width, 5 * s)
        compare(on.marker.height, 0.6 * selected.height)
        compare(on.glyph.font.pixelSize, Math.max(16 * s, 13))
        // The marker stands in the gap between the bar's edge and the entry.
        const markerRight = on.marker.mapToItem(selected, on.marker.width, 0).x
        compare(markerRight, s < 1 ? -0.25 : -9)
        compare(selected.width, 50)
        compare(selected.height, 50 * s)
        compare(selected.mapToItem(sidebar, 0, 0).x, Math.ceil((sidebar.width - 50) / 2))

        const off = parts(other)
        compare(off.marker.color, Theme.transparent)
        compare(off.pad.color, Theme.transparent)
        compare(off.glyph.color, Theme.white)

        fuzzyCompare(findChild(sidebar, "logoRow").height, 70 * s, 1)
        // (The column lays its rows out on whole pixels.)
        fuzzyCompare(other.mapToItem(sidebar, 0, 0).y, 70 * s + 10 * s, 1)

        // Under the mouse: the dark pad and the label as the kit's tool tip, not while dimmed.
        const tip = findChild(other, "sidebarToolTip")
        waitForRendering(sidebar)
        mouseMove(sidebar, sidebar.width / 2, sidebar.height - 5)
        mouseMove(other, other.width / 2, other.height / 2)
        tryCompare(other, "color", Theme.sidebarHover)
        tryVerify(() => tip.visible)
        compare(tip.title, "Home")
        m.window.overlay = true
        tryVerify(() => !tip.visible)
        m.window.overlay = false
        mouseMove(sidebar, sidebar.width / 2, sidebar.height - 5)
        tryCompare(other, "color", Theme.transparent)
        verify(!findChild(findChild(sidebar, "sidebarLogo"), "sidebarToolTip").visible)
    }

    // Opened from outside, the bar widens over 200 ms and its entries move left (the first time
    // through their bindings); the walk then takes the first eight over, so closing moves them
    // back one by one from the top, while Settings and Help follow the bar at once.
    function test_sidebarOpensEntryByEntry() {
        const m = makeWindow()
        m.window.isLogged = true
        const sidebar = findChild(m.window, "sidebar")
        const s = m.window.resizeAspectRatio
        const entries = sidebar.entries.map(e => findChild(sidebar, "sidebarEntry_" + e.stackPage))
        compare(sidebar.Layout.preferredWidth, 76 * s)
        verify(entries.every(e => e.state === "middle"))
        sidebar.state = "open"
        tryVerify(() => entries.every(e => e.state === "left"))
        verify(sidebar.Layout.preferredWidth < 220 * s, "the bar widens over a while")
        tryCompare(sidebar.Layout, "preferredWidth", 220 * s)
        tryCompare(findChild(sidebar, "timerSidebar"), "index", 8)
        const order = []
        for (let i = 0; i < 8; ++i)
            entries[i].stateChanged.connect(() => order.push(i))
        sidebar.state = "close"
        compare(entries[8].state, "middle")
        compare(entries[9].state, "middle")
        compare(entries[0].state, "left", "the walk starts on the next tick")
        tryVerify(() => entries.every(e => e.state === "middle"))
        compare(order, [0, 1, 2, 3, 4, 5, 6, 7])
        tryCompare(sidebar.Layout, "preferredWidth", 76 * s)
        compare(entries[0].width, 50)
    }
}
