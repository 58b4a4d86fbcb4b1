import QtQuick
import QtTest
import quorvan

// The game page's tour, timer, overlay, community servers, navigation and route popup
// (GamePageTestCase.qml).
GamePageTestCase {
    id: testCase
    name: "GamePageTour"

    function test_tour() {
        const m = openPage({canApplyRoutes: false})
        m.window.isTutorialRunning = true
        AppController.proxyRunning = true
        // Opened during the tour, the page takes the tour's name and icon.
        m.pages.navigate("views/GamePage/GamePage", "GamePage", {"appId": 8})
        tryVerify(() => m.pages.item && m.pages.item.appId === 8)
        const page = m.pages.item
        compare(page.title, "Tutorial Game")
        compare(page.gameIcon, "qrc:/qt/qml/quorvan/content/assets/images/default-game-icon.png")
        verify(page.enableApplyButton)
        verify(child(page, "step8").visible, "the disable button shows during the tour")
        verify(!page.isConnected)
        m.window.updateOnBoardingDisableButton(true)
        verify(page.isConnected)
        verify(page.isRouteSelected)
        verify(child(page, "diagram").visible)
        GamePageController.appSessionTime = "00:05"
        compare(child(page, "textTimer").text, "12:00")
        GamePageController.calls = []
        child(page, "step7").clicked()
        child(page, "disableButtonMouseArea").clicked(null)
        child(page, "mouseAreaAdvConfig").clicked(null)
        compare(GamePageController.calls, [])
        compare(m.pages.currentPage, "GamePage")
        verify(!child(page, "popupAdvConfigs").opened)
    }

    function test_onBoardingSignalIgnoresMissingValues() {
        const m = openPage({})
        m.page.onUpdateOnBoardingDisableButton(true)
        m.page.onUpdateOnBoardingDisableButton(null)
        m.page.onUpdateOnBoardingDisableButton(undefined)
        verify(m.page.showDisconnectGame)
    }

    function test_timer_data() {
        return [
            {tag: "no session", session: "", visible: false},
            {tag: "minutes", session: "04:05", visible: true},
            {tag: "a day", session: "1 day+", visible: true},
        ]
    }
    function test_timer(data) {
        const m = openPage({appSessionTime: data.session})
        compare(child(m.page, "timerButton").visible, data.visible)
        compare(child(m.page, "textTimer").text, data.session)
    }

    // A mirrored window keeps the timer whole inside its button, its dot at the start.
    function test_timerMirrored() {
        const m = openPage({appSessionTime: "12:34"})
        m.window.LayoutMirroring.enabled = true
        const button = child(m.page, "timerButton")
        const text = child(m.page, "textTimer")
        const inButton = text.mapToItem(button, 0, 0)
        verify(inButton.x >= 0 && inButton.x + text.contentWidth <= button.width,
               "the timer at " + inButton.x + " in a button " + button.width + " wide")
        verify(inButton.x + text.contentWidth < button.width - 16, "the dot stands at the right")
    }

    function test_overlay_data() {
        return [
            {tag: "no support", supports: false, enabled: true, available: true, shown: false},
            {tag: "on, available", supports: true, enabled: true, available: true, shown: true, toggle: false,
             writes: ["overlayEnabled=false"], after: false},
            {tag: "on, unavailable", supports: true, enabled: true, available: false, shown: false, toggle: true,
             writes: [], after: false, dialog: true},
            {tag: "off, available", supports: true, enabled: false, available: true, shown: false, toggle: true,
             writes: ["overlayEnabled=true"], after: true},
            {tag: "off, unavailable", supports: true, enabled: false, available: false, shown: false, toggle: true,
             writes: [], after: false, dialog: true},
        ]
    }
    function test_overlay(data) {
        SysMonController.available = data.available
        const m = openPage({supportsOverlay: data.supports, overlayEnabled: data.enabled})
        const overlaySwitch = child(m.page, "overlaySwitch")
        compare(overlaySwitch.visible, data.supports)
        compare(child(m.page, "overlayLabel").visible, data.supports)
        compare(child(m.page, "betaBadge").visible, data.supports)
        if (!data.supports)
            return
        wait(0) // the switch's deferred step, if any, has run
        compare(overlaySwitch.checked, data.shown)
        overlaySwitch.toggle()
        overlaySwitch.toggled()
        compare(AppController.tracked, [{"event": "TL_overlay_click", "properties": {"enabled": data.toggle}}])
        compare(GamePageController.calls, data.writes)
        compare(overlaySwitch.checked, data.after)
        const loader = child(m.page, "modalOverlay")
        compare(loader.active, !!data.dialog)
        if (data.dialog) {
            tryVerify(() => loader.item && loader.item.opened)
            findChild(loader.item, "leftButton").clicked()
            tryCompare(loader, "active", false)
        }
        // The switch keeps following the controller after a toggle.
        SysMonController.available = true
        GamePageController.overlayEnabled = true
        compare(overlaySwitch.checked, true)
    }

    function test_communityServerPreselection_data() {
        return [
            {tag: "selects once", page: 5, controller: 0, prevent: false,
             first: ["communityServerId=5"], reset: true, second: []},
            {tag: "already selected", page: 5, controller: 5, prevent: false, first: [], reset: false, second: []},
            {tag: "opened without one", page: 0, controller: 0, prevent: false, first: [], reset: false, second: []},
            {tag: "after a reset", page: 5, controller: 0, prevent: true, first: [], reset: false, second: ["communityServerId=5"]},
        ]
    }
    function test_communityServerPreselection(data) {
        const m = openPage({communityServerId: data.controller}, {communityServerId: data.page})
        m.page.preventCsPreselection = data.prevent
        GamePageController.fsInfoLoaded()
        compare(GamePageController.calls, data.first)
        compare(m.window.resetRouteSettings, data.reset)
        verify(!m.page.preventCsPreselection)
        GamePageController.calls = []
        GamePageController.communityServerId = 0
        GamePageController.calls = []
        GamePageController.fsInfoLoaded()
        compare(GamePageController.calls, data.second)
    }

    function test_resetStopsThePreselection() {
        const m = openPage({}, {communityServerId: 5})
        const dialog = child(m.page, "modalConfirmation")
        dialog.rightButtonClicked()
        GamePageController.calls = []
        GamePageController.fsInfoLoaded()
        GamePageController.fsInfoLoaded()
        compare(GamePageController.calls, [])
        verify(!m.window.resetRouteSettings)
    }

    function test_reoptimize_data() {
        return [
            {tag: "success", appId: 7, success: true, toast: "Successfully optimized routes."},
            {tag: "failure", appId: 7, success: false, toast: ""},
            {tag: "no game", appId: -1, success: true, toast: ""},
        ]
    }
    function test_reoptimize(data) {
        const m = openPage({autoFsContinent: "EU"})
        GamePageController.appId = data.appId
        GamePageController.calls = []
        const dialog = child(m.page, "dialogOptimize")
        child(m.page, "step6").clicked()
        confirmOverDimmedWindow(m, dialog)
        compare(GamePageController.calls, ["optimizeRoutes"])
        compare(m.page.isOptimizeRoutesNetworkMap, data.appId >= 0)
        NetworkMapController.networkMapCompleted(data.success)
        verify(!m.page.isOptimizeRoutesNetworkMap)
        compare(snackBar(m) ? snackBar(m).message : "", data.toast)
        // A later run that nobody asked for says nothing.
        m.window.closeToasts()
        NetworkMapController.networkMapCompleted(true)
        compare(snackBar(m), null)
    }

    function test_backAsksWhileAChangeIsPending() {
        const m = openPage({})
        m.window.resetRouteSettings = true
        m.page.backButtonClicked()
        const dialog = child(m.page, "dialogConfirmation")
        tryCompare(dialog, "opened", true)
        dialog.leftButtonClicked()
        tryCompare(dialog, "opened", false)
        compare(m.pages.currentPage, "GamePage")
        verify(m.window.resetRouteSettings)
        m.page.backButtonClicked()
        tryCompare(dialog, "opened", true)
        dialog.rightButtonClicked()
        tryCompare(m.pages, "currentPage", "HomePage")
        verify(!m.window.resetRouteSettings)
    }

    function test_backGoesBackAtOnce() {
        const m = openPage({})
        m.page.backButtonClicked()
        tryCompare(m.pages, "currentPage", "HomePage")
    }

    function test_routeSelectionOpensTheRegionSelection() {
        const m = openPage({})
        m.window.resetRouteSettings = true
        child(m.page, "step3").clicked()
        tryCompare(m.pages, "currentPage", "RegionSelection")
        const entry = m.pages.pageStack[m.pages.pageStack.length - 1]
        compare(entry.data, {"appId": 7, "gameName": "Demo Arena", "category": "Game"})
        compare(m.pages.item.title, "Select a route for Demo Arena")
    }

    function test_redirectLogin() {
        const m = openPage({proxifyLauncherAvailable: true, proxifyLauncher: true})
        const toggle = child(m.page, "redirectLoginSwitch")
        verify(toggle.visible)
        verify(toggle.checked)
        toggle.toggle()
        compare(GamePageController.calls, ["proxifyLauncher=false"])
    }

    function test_serverUnavailableBadge_data() {
        return [{tag: "large", r: 1, label: true}, {tag: "compact", r: 0.75, label: false}]
    }
    function test_serverUnavailableBadge(data) {
        const m = openPage({serverUnavailable: true})
        setScale(m, data.r)
        verify(child(m.page, "buttonServerUnavailable").visible)
        compare(child(m.page, "textServerUnavailable").visible, data.label)
    }

    function test_outsideTextIsShownAsText() {
        const m = openPage({automaticFs: false, fsName: "<b>x</b>"}, {"gameName": "<i>Game</i>"})
        const label = child(m.page, "routesConfigLabelText")
        compare(label.text, "<b>x</b>")
        compare(label.textFormat, Text.PlainText)
        compare(child(m.page, "pageTitle").textFormat, Text.PlainText)
    }

    // The advanced settings pop-up, opened on a game whose four route counts are configurable.
    function openPopup(values) {
        const m = openPage(Object.assign({supportsTcp: true, supportsUdp: true, routesConfigurable: true,
                                          numTcpRoutesForTcp: 2, numUdpRoutesForTcp: 2,
                                          numTcpRoutesForUdp: 1, numUdpRoutesForUdp: 3}, values))
        const popup = child(m.page, "popupAdvConfigs")
        child(m.page, "mouseAreaAdvConfig").clicked(null)
        tryCompare(popup, "opened", true)
        return Object.assign(m, {popup: popup})
    }

    function test_routeCounts_data() {
        return [
            {tag: "TCP up lowers UDP first", box: "tcpRoutesForUdp", step: "up",
             writes: ["numUdpRoutesForUdp=2", "numTcpRoutesForUdp=2"], counts: [2, 2, 2, 2]},
            {tag: "UDP up to 4 drops TCP to 0", box: "udpRoutesForUdp", step: "up",
             writes: ["numTcpRoutesForUdp=0", "numUdpRoutesForUdp=4"], counts: [0, 4, 2, 2]},
            {tag: "within the limit", box: "udpRoutesForUdp", step: "down",
             writes: ["numUdpRoutesForUdp=2"], counts: [1, 2, 2, 2]},
            {tag: "TCP pair", box: "tcpRoutesForTcp", step: "up",
             writes: ["numUdpRoutesForTcp=1", "numTcpRoutesForTcp=3"], counts: [1, 3, 3, 1]},
            {tag: "at the maximum", box: "tcpRoutesForUdp", step: "up", values: {numTcpRoutesForUdp: 3, numUdpRoutesForUdp: 1},
             writes: [], counts: [3, 1, 2, 2]},
            {tag: "at the minimum", box: "tcpRoutesForTcp", step: "down", values: {numTcpRoutesForTcp: 1},
             writes: [], counts: [1, 3, 1, 2]},
        ]
    }
    function test_routeCounts(data) {
        const m = openPopup(data.values)
        const box = child(m.popup, data.box)
        if (data.step === "up")
            box.stepUp()
        else
            box.stepDown()
        compare(GamePageController.calls, data.writes)
        compare(["tcpRoutesForUdp", "udpRoutesForUdp", "tcpRoutesForTcp", "udpRoutesForTcp"]
                .map(name => child(m.popup, name).countRoutes), data.counts)
    }

    function test_singleRouteWarning() {
        const m = openPopup({numTcpRoutesForUdp: 0, numUdpRoutesForUdp: 2})
        const banner = child(m.popup, "rectangleWarningOneUDPRoute")
        const tcp = child(m.popup, "tcpRoutesForUdp")
        const border = () => child(tcp, "routesBox").border.color
        verify(!banner.visible)
        child(m.popup, "udpRoutesForUdp").stepDown()
        verify(banner.visible)
        verify(Qt.colorEqual(border(), Theme.warningAmber))
        verify(Qt.colorEqual(child(child(m.popup, "udpRoutesForUdp"), "routesBox").border.color, Theme.warningAmber))
        verify(!child(m.popup, "rectangleWarningOneTCPRoute").visible)
        tcp.stepUp()
        verify(!banner.visible)
        verify(Qt.colorEqual(border(), Theme.transparent))
    }

    function test_resetComboBoxValuesOrder() {
        const m = openPopup({})
        for (const name of ["tcpRoutesForUdp", "udpRoutesForUdp", "tcpRoutesForTcp", "udpRoutesForTcp"])
            child(m.popup, name).countRoutes = child(m.popup, name).countRoutes // ends the bindings
        GamePageController.recording = false
        GamePageController.numUdpRoutesForUdp = 4
        GamePageController.numTcpRoutesForUdp = 2
        GamePageController.numUdpRoutesForTcp = 0
        GamePageController.numTcpRoutesForTcp = 4
        GamePageController.startRecording()
        m.popup.resetComboBoxValues()
        // UDP first: 4 lowers the shown TCP 1 to 0 and writes it, so the controller's 2, taken
        // later in the order, has given way to 0.
        compare(GamePageController.calls, ["numTcpRoutesForUdp=0"])
        compare(["tcpRoutesForUdp", "udpRoutesForUdp", "tcpRoutesForTcp", "udpRoutesForTcp"]
                .map(name => child(m.popup, name).countRoutes), [0, 4, 4, 0])
    }

    function test_popupRows_data() {
        return [
            {tag: "nothing offered", values: {routesConfigurable: false}, ipv6: false, cdn: false, server: false, udp: false, tcp: false},
            {tag: "everything", values: {ipv6RoutesAvailable: true, downloadFromQuorvanCDNisAvailable: true, gameServers: ["EU (x)"]},
             ipv6: true, cdn: true, server: true, udp: true, tcp: true},
            {tag: "UDP only", values: {supportsTcp: false}, ipv6: false, cdn: false, server: false, udp: true, tcp: false},
        ]
    }
    function test_popupRows(data) {
        const m = openPopup(data.values)
        verify(child(m.popup.contentItem, "preference_preferLocalRoutes").visible)
        compare(child(m.popup.contentItem, "preference_preferIPv6Routes").visible, data.ipv6)
        compare(child(m.popup, "cdnRow").visible, data.cdn)
        compare(child(m.popup, "specificServerRow").visible, data.server)
        compare(child(m.popup, "comboboxSpecificServer").visible, data.server)
        compare(child(m.popup, "comboboxesUDP").visible, data.udp)
        compare(child(m.popup, "udpHeading").visible, data.udp)
        compare(child(m.popup, "comboboxesTCP").visible, data.tcp)
        compare(child(m.popup, "tcpHeading").visible, data.tcp)
    }

    function test_popupSwitchesWriteThrough() {
        const m = openPopup({ipv6RoutesAvailable: true, downloadFromQuorvanCDNisAvailable: true,
                             gameServers: ["EU (A)", "EU (B)"], selectedGameServerIndex: 0})
        child(child(m.popup.contentItem, "preference_preferLocalRoutes"), "sectionCheckBox").toggle()
        child(child(m.popup.contentItem, "preference_preferIPv6Routes"), "sectionCheckBox").toggle()
        child(m.popup, "toggleCheckBoxDNS").toggle()
        const combo = child(m.popup, "comboboxSpecificServer")
        verify(!combo.enabled)
        child(m.popup, "specificServerToggle").toggle()
        verify(combo.enabled)
        compare(GamePageController.calls, ["preferLocalRoutes=true", "preferIPv6Routes=true", "downloadFromQuorvanCDN=false",
                                           "useSpecificGameServer=true"])
        GamePageController.calls = []
        // A refilled list moving the index is not a choice; a pick is.
        GamePageController.recording = false
        GamePageController.gameServers = ["EU (B)"]
        GamePageController.startRecording()
        compare(GamePageController.calls, [])
        combo.activated(0)
        GamePageController.gameServers = ["EU (A)", "EU (B)"]
        combo.activated(1)
        compare(GamePageController.calls, ["selectedGameServerIndex=1"])
    }

    function test_popupPlacementAndReopenGuard() {
        const m = openPopup({})
        const button = child(m.page, "step5")
        compare(m.popup.x + m.popup.width, button.x + button.width)
        compare(m.popup.y, button.y + button.height + 5 * m.window.resizeAspectRatio)
        setScale(m, 1)
        compare(m.popup.y, button.y + button.height + 5)
        compare(m.popup.width, 360)
        const opener = child(m.page, "mouseAreaAdvConfig")
        m.popup.close()
        tryCompare(m.popup, "opened", false)
        verify(!opener.enabled, "the closing press does not open it again")
        tryCompare(opener, "enabled", true, 1000, "enabled again after 50 ms")
        opener.clicked(null)
        tryCompare(m.popup, "opened", true)
        m.popup.openClosePopUp()
        tryCompare(m.popup, "opened", false)
    }

    // With every row shown the pop-up is taller than the room under its button: it keeps inside
    // the window, so the last route counts stay within reach, still aligned on its button's outer
    // edge: the right one, the left one in the mirrored window.
    function test_popupStaysInsideTheWindow_data() {
        return [{tag: "large", r: 1}, {tag: "compact", r: 0.75},
                {tag: "mirrored", r: 1, language: "ar_SA"}, {tag: "mirrored, compact", r: 0.75, language: "ar_SA"}]
    }
    function test_popupStaysInsideTheWindow(data) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language || "en_US"
        try {
            popupStaysInsideTheWindow(data)
        } finally {
            Qt.uiLanguage = before
        }
    }
    function popupStaysInsideTheWindow(data) {
        const m = openPage({supportsTcp: true, supportsUdp: true, routesConfigurable: true,
                            numTcpRoutesForTcp: 1, numUdpRoutesForTcp: 0, numTcpRoutesForUdp: 0, numUdpRoutesForUdp: 1,
                            ipv6RoutesAvailable: true, downloadFromQuorvanCDNisAvailable: true, gameServers: ["EU (A)"]})
        // Shown: a hidden window lays out no repeated rows, and the pop-up would be short.
        m.window.show()
        setScale(m, data.r)
        // The page laid out at its scale first, as a user's click comes.
        waitForRendering(m.page)
        const popup = child(m.page, "popupAdvConfigs")
        child(m.page, "mouseAreaAdvConfig").clicked(null)
        tryCompare(popup, "opened", true)
        waitForRendering(popup.contentItem)
        const frame = popup.background
        const bottom = frame.mapToItem(null, 0, frame.height).y
        verify(bottom <= m.window.height - 10 + 0.5, "the pop-up ends at " + bottom + " in a window " + m.window.height + " high")
        const button = child(m.page, "step5")
        // Under its button, never pushed up over it and the page's header: what the room under
        // the button does not hold scrolls.
        const top = frame.mapToItem(null, 0, 0).y, buttonBottom = button.mapToItem(null, 0, button.height).y
        verify(top >= buttonBottom - 0.5, "the pop-up starts at " + top + ", over its button, which ends at " + buttonBottom)
        const rows = child(popup, "advConfigRows")
        rows.contentY = Math.max(0, rows.contentHeight - rows.height)
        waitForRendering(rows)
        const last = child(popup, "udpRoutesForTcp")
        verify(last.mapToItem(null, 0, last.height).y <= bottom, "the last count is inside the pop-up")
        if (rows.interactive) {
            // Scrolled to its end, the control Tab reaches next (a switch at the top) is brought
            // into view.
            keyClick(Qt.Key_Tab)
            const shown = () => {
                const focused = m.window.activeFocusItem
                if (!focused || !rows.contentItem.contains(focused.mapToItem(rows.contentItem, 1, 1)))
                    return false
                const top = focused.mapToItem(rows, 0, 0).y
                return top >= -0.5 && top + focused.height <= rows.height + 0.5
            }
            tryVerify(shown, 2000, "the control Tab reached is in view: "
                      + (m.window.activeFocusItem ? m.window.activeFocusItem.objectName : "none")
                      + " at " + (m.window.activeFocusItem ? m.window.activeFocusItem.mapToItem(rows, 0, 0).y : "-")
                      + " in rows " + rows.height + " high")
        }
        const left = frame.mapToItem(m.page, 0, 0).x
        verify(left >= 0 && left + frame.width <= m.page.width,
               "the pop-up spans " + left + " to " + (left + frame.width) + " on a page " + m.page.width + " wide")
        const edge = Theme.rightToLeft ? 0 : 1
        fuzzyCompare(frame.mapToItem(null, edge * frame.width, 0).x, button.mapToItem(null, edge * button.width, 0).x, 0.5,
                     (Theme.rightToLeft ? "left" : "right") + " edges of the pop-up and its button")
    }

    // Every text the page shows, as the system words it.
    function test_texts() {
        const m = openPage({supportsOverlay: true, proxifyLauncherAvailable: true, serverUnavailable: true,
                            appSessionTime: "01:02:03", appEnabled: true})
        setScale(m, 1)
        const shown = []
        const walk = node => {
            const kids = node.children || []
            for (let i = 0; i < kids.length; ++i) {
                if (kids[i].visible && typeof kids[i].text === "string" && kids[i].text !== "")
                    shown.push(kids[i].text)
                walk(kids[i])
            }
        }
        walk(m.page)
        for (const text of ["Server", "Overlay", "Beta", "01:02:03", "Reset settings", "Apply routes", "Redirect login",
                            "Re-optimize", "Advanced settings", "Server unavailable", "Choose a region or server",
                            "Server unavaliable", "Select another server to improve gameplay",
                            "Not what you hoped for? <a href=\"#\"> Help Center </a>"])
            // A rich text may carry its link style in front.
            verify(shown.some(t => t === text || t.endsWith("</style>" + text)), text + " in " + JSON.stringify(shown))
        const dialogs = {
            "modalConfirmation": ["Reset app settings", "This will reset the route settings for this application, clearing any applied routes and advanced configurations.",
                                  "Do you want to continue? ", "Cancel", "Yes, reset"],
            "dialogOptimize": ["Re-optimize all routes", "Do you really want to optimize all routes again? This action may take a few seconds.",
                               "", "Cancel", "Yes, re-optimize"],
            "dialogConfirmation": ["Unsaved Changes", "Settings were not saved. Do you really want to leave?", "",
                                   "Cancel", "Yes, I want to leave"],
        }
        for (const name in dialogs) {
            const dialog = child(m.page, name)
            compare([dialog.headerText, dialog.bodyText, dialog.subBodyText, dialog.buttonLeftText, dialog.buttonRightText],
                    dialogs[name], name)
        }
    }
}
