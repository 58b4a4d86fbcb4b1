import QtQuick
import QtQuick.Controls.Basic
import QtTest
import quorvan

// The game page's values, routes, apply, reset and disable (GamePageTestCase.qml).
GamePageTestCase {
    id: testCase
    name: "GamePage"

    // The Arabic window's face, whose lines stand taller than the Latin one's.
    FontLoader { id: arabicFace; source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Regular.ttf" }
    FontMetrics { id: inkMetrics }

    function test_routeText_data() {
        const regions = [{"id": 11, "name": "Paris", "continent": "EU"}]
        const community = [{"id": 5, "name": "Friends' server", "continent": "EU", "providerImage": "", "ping": 20}]
        return [
            {tag: "tour", main: {isTutorialRunning: true}, values: {fsName: "Frankfurt", automaticFs: false}, text: "Choose a region or server"},
            {tag: "manual server", values: {fsName: "Frankfurt", automaticFs: false}, text: "Frankfurt"},
            {tag: "region", values: {autoFsRegion: 11, regionSelectionAvailable: true, availableFsRegions: regions}, text: "Paris"},
            {tag: "region not offered", values: {autoFsRegion: 12, regionSelectionAvailable: true, availableFsRegions: regions}, text: ""},
            {tag: "continent", values: {autoFsContinent: "EU", autoFsRegion: 0}, text: "Europe"},
            {tag: "community server", values: {autoFsRegion: 0, automaticFs: false, communityServerId: 5, communityServers: community},
             text: "Friends' server"},
            {tag: "no diagram", values: {autoFsRegion: 0}, text: "Choose a region or server"},
            {tag: "world-wide", values: {autoFsRegion: 0, fsAvailable: true, hasRoute: true}, text: "All regions"},
            {tag: "manual without server", values: {autoFsRegion: 0, automaticFs: false, fsAvailable: true, hasRoute: true},
             text: "Choose a region or server"},
        ]
    }
    function test_routeText(data) {
        const m = openPage(data.values)
        for (const key in data.main || {})
            m.window[key] = data.main[key]
        compare(child(m.page, "routesConfigLabelText").text, data.text)
    }

    // A page whose content the window shows whole stands still with no scroll bar; one the
    // window cuts scrolls.
    function test_scrollsOnlyWhenTheContentIsCut_data() {
        // The large window's page area is about 740 high.
        return [{tag: "fits", height: 740, scrolls: false}, {tag: "cut", height: 420, scrolls: true}]
    }
    function test_scrollsOnlyWhenTheContentIsCut(data) {
        const m = openPage({canApplyRoutes: false, fsName: "Frankfurt", automaticFs: false, routes: [{}]})
        if (m.page.width === 0)
            m.page.width = 1360
        m.page.height = data.height
        const view = child(m.page, "pageFlickable")
        const column = child(m.page, "pageColumn")
        tryVerify(() => column.height > 0 && view.height > 0, 2000, "the page is laid out")
        tryCompare(m.page, "scrollEnabled", data.scrolls, 2000,
                   "content " + (view.contentHeight - m.page.contentAllowance) + " high in a view " + view.height + " high")
        compare(child(m.page, "pageScrollBar").policy, data.scrolls ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff)
    }

    function test_applyEnablingAndEmptyStates_data() {
        return [
            {tag: "continent with routes", values: {canApplyRoutes: true, autoFsContinent: "EU", routes: [{}]},
             apply: true, empty: false, diagram: true, panel: false},
            {tag: "continent without routes", values: {canApplyRoutes: true, autoFsContinent: "EU", routes: []},
             apply: false, empty: false, diagram: true, panel: false},
            {tag: "choice that cannot be applied", values: {canApplyRoutes: false, fsName: "Frankfurt", automaticFs: false, routes: [{}]},
             apply: false, empty: true, diagram: false, panel: true, noRoute: true},
            {tag: "world-wide with diagram", values: {canApplyRoutes: true, fsAvailable: true, hasRoute: true, routes: [{}]},
             apply: true, empty: false, diagram: true, panel: false},
            {tag: "world-wide without diagram", values: {canApplyRoutes: true, routes: [{}]},
             apply: false, empty: false, diagram: false, panel: true, noRoute: true},
            {tag: "community server wins over empty state", values: {canApplyRoutes: false, fsName: "Frankfurt", communityServerId: 3},
             apply: false, empty: true, diagram: true, panel: false},
            {tag: "connected, nothing to draw", values: {canApplyRoutes: false, fsName: "Frankfurt", automaticFs: false, appEnabled: true},
             apply: false, empty: true, diagram: false, panel: true, noRoute: false},
            {tag: "server unavailable wins", values: {serverUnavailable: true},
             apply: false, empty: false, diagram: false, panel: true, unavailable: true},
        ]
    }
    function test_applyEnablingAndEmptyStates(data) {
        const m = openPage(data.values)
        compare(m.page.enableApplyButton, data.apply, "apply")
        compare(child(m.page, "step7").enabled, data.apply)
        compare(m.page.showEmptyState, data.empty, "empty state")
        compare(child(m.page, "diagram").visible, data.diagram, "diagram")
        compare(child(m.page, "emptyRectangle").visible, data.panel, "panel")
        compare(child(m.page, "emptyStateServerUnavailable").visible, data.panel && !!data.unavailable)
        compare(child(m.page, "emptyStateNoRouteSelected").visible, data.panel && !!data.noRoute && !data.unavailable)
        compare(child(m.page, "step6").enabled, data.diagram, "re-optimize follows the diagram")
    }

    function test_badge_data() {
        return [
            {tag: "automatic", values: {autoFsContinent: "EU", canApplyRoutes: true}, visible: true, text: "Automatic"},
            {tag: "automatic with community server", values: {communityServerId: 4}, visible: true, text: "Community"},
            {tag: "community server, manual", values: {automaticFs: false, communityServerId: 4}, visible: true, text: "Community"},
            {tag: "manual", values: {automaticFs: false, fsName: "Frankfurt"}, visible: false},
            {tag: "no diagram", values: {}, visible: false},
            {tag: "tour", values: {autoFsContinent: "EU", canApplyRoutes: true}, tour: true, visible: false},
        ]
    }
    function test_badge(data) {
        const m = openPage(data.values)
        m.window.isTutorialRunning = !!data.tour
        const badge = child(m.page, "automaticRectangleLabel")
        compare(badge.visible, data.visible)
        if (data.visible)
            compare(child(m.page, "automaticLabel").text, data.text)
    }

    // The route label's limit in the compact window, by the width of the row's other controls.
    function test_routeLabelLimit_data() {
        return [
            {tag: "530, badge", r: 0.75, sum: 530, badge: true, max: Infinity},
            {tag: "531, badge", r: 0.75, sum: 531, badge: true, max: 77},
            {tag: "531, no badge", r: 0.75, sum: 531, badge: false, max: 150},
            {tag: "large window", r: 1, sum: 900, badge: true, max: Infinity},
        ]
    }
    function test_routeLabelLimit(data) {
        const m = openPage(data.badge ? {autoFsContinent: "EU", canApplyRoutes: true} : {automaticFs: false, fsName: "Frankfurt"})
        setScale(m, data.r)
        compare(child(m.page, "automaticRectangleLabel").visible, data.badge)
        const label = child(m.page, "routesConfigLabelText")
        label.secondLineElemSum = data.sum
        compare(label.maximumLabelWidth, data.max)
    }

    function test_applyWithProxyOffOnlyOpensTheDialog() {
        const m = openPage({canApplyRoutes: true, autoFsContinent: "EU", routes: [{}]})
        m.window.resetRouteSettings = true
        child(m.page, "step7").clicked()
        const loader = child(m.page, "modalProxyDisabled")
        verify(loader.active)
        tryVerify(() => loader.item && loader.item.opened)
        verify(m.window.overlay)
        compare(GamePageController.calls, [])
        verify(m.window.resetRouteSettings)
        compare(m.pages.currentPage, "GamePage")
        compare(AppController.tracked, [])
        loader.item.close()
        tryCompare(loader, "active", false)
        verify(!m.window.overlay)
    }

    function test_apply_data() {
        return [
            {tag: "continent", values: {autoFsContinent: "EU"}, event: "gamepage_autoroutes_applied", properties: {"continent": "EU"}},
            {tag: "world", values: {fsAvailable: true, hasRoute: true}, event: "gamepage_autoroutes_applied",
             properties: {"continent": "World"}},
            {tag: "manual", values: {automaticFs: false, fsName: "Frankfurt"}, finalServerId: 42,
             event: "gamepage_manualroutes_applied", properties: {"fs_id": 42, "fs_name": "Frankfurt"}},
        ]
    }
    function test_apply(data) {
        const values = Object.assign({canApplyRoutes: true, routes: [{}]}, data.values)
        const m = openPage(values)
        AppController.proxyRunning = true
        m.window.resetRouteSettings = true
        m.window.continentSetted = true
        m.window.finalServerId = data.finalServerId || 0
        child(m.page, "step7").clicked()
        compare(GamePageController.calls, ["applyRoutes"])
        verify(!m.window.resetRouteSettings)
        verify(!m.window.continentSetted)
        compare(m.pages.pageStack[m.pages.pageStack.length - 1].pageSource, "views/ConnectionPage/ConnectionPage.qml")
        compare(m.pages.currentPage, "ConnectionPage")
        compare(snackBar(m), {message: "Routes applied successfully!", severity: "success",
                              aux: "Start the game and enjoy a stable connection."})
        compare(AppController.tracked.length, 1)
        compare(AppController.tracked[0], {"event": data.event, "appId": 7, "properties": data.properties})
    }

    function test_applyRefusedKeepsThePage() {
        const m = openPage({canApplyRoutes: true, autoFsContinent: "EU", routes: [{}]})
        AppController.proxyRunning = true
        GamePageController.applyResult = false
        m.window.resetRouteSettings = true
        m.window.continentSetted = true
        child(m.page, "step7").clicked()
        compare(GamePageController.calls, ["applyRoutes"])
        verify(m.window.resetRouteSettings)
        verify(m.window.continentSetted)
        compare(m.pages.currentPage, "GamePage")
        compare(snackBar(m), {message: "Choose a region or server first.", severity: "error", aux: ""})
        compare(AppController.tracked, [])
    }

    function test_proxyDisabledDialogAppliesOnlyOnceTheProxyRuns_data() {
        return [
            {tag: "started and applied", start: true, apply: true, calls: ["applyRoutes"], toast: "Routes applied successfully!"},
            {tag: "start refused", start: false, apply: true, calls: [], toast: ""},
            {tag: "apply refused", start: true, apply: false, calls: ["applyRoutes"], toast: "Choose a region or server first."},
        ]
    }
    function test_proxyDisabledDialogAppliesOnlyOnceTheProxyRuns(data) {
        const m = openPage({canApplyRoutes: true, autoFsContinent: "EU", routes: [{}]})
        AppController.startProxyResult = data.start
        GamePageController.applyResult = data.apply
        child(m.page, "step7").clicked()
        const loader = child(m.page, "modalProxyDisabled")
        tryVerify(() => loader.item && loader.item.opened)
        findChild(loader.item, "rightButton").clicked()
        compare(AppController.calls, ["startProxy"])
        compare(GamePageController.calls, data.calls)
        compare(snackBar(m) ? snackBar(m).message : "", data.toast)
        tryCompare(loader, "active", false)
    }

    function test_reset_data() {
        return [
            {tag: "with a game", appId: 7, toast: true},
            {tag: "without a game", appId: -1, toast: false},
        ]
    }
    function test_reset(data) {
        const m = openPage({appEnabled: true, numUdpRoutesForUdp: 3, numTcpRoutesForUdp: 1, supportsUdp: true, routesConfigurable: true})
        GamePageController.appId = data.appId
        GamePageController.calls = []
        m.window.resetRouteSettings = true
        m.window.continentSetted = true
        // A box set by hand no longer follows the controller, which the reset brings back to 3.
        const udp = child(m.page, "udpRoutesForUdp")
        udp.countRoutes = 2
        GamePageController.numUdpRoutesForUdp = 3
        GamePageController.calls = []
        const dialog = child(m.page, "modalConfirmation")
        child(m.page, "buttonResetConfigs").clicked()
        confirmOverDimmedWindow(m, dialog)
        compare(GamePageController.calls, ["resetSettings:" + data.appId, "toggleApp:false"])
        verify(!m.window.resetRouteSettings)
        verify(!m.window.continentSetted)
        verify(m.page.preventCsPreselection)
        compare(udp.countRoutes, 3, "the route boxes follow the controller again")
        if (data.toast) {
            compare(snackBar(m), {message: "Settings reset sucessfully.", severity: "success", aux: ""})
            compare(AppController.tracked, [{"event": "gamepage_resetconfig_click", "appId": 7, "properties": undefined}])
            verify(!child(m.page, "step8").visible, "a game switched off by the reset has no disable button")
        } else {
            compare(snackBar(m), null)
            compare(AppController.tracked, [])
        }
    }

    function test_resetCancelChangesNothing() {
        const m = openPage({appEnabled: true})
        const dialog = child(m.page, "modalConfirmation")
        child(m.page, "buttonResetConfigs").clicked()
        tryCompare(dialog, "opened", true)
        dialog.leftButtonClicked()
        tryCompare(dialog, "opened", false)
        compare(GamePageController.calls, [])
    }

    function test_disable_data() {
        return [
            {tag: "no live connections", live: [], answer: "", calls: ["toggleApp:false"], toast: true},
            {tag: "live connections, yes", live: ["Demo Arena"], answer: "yes", calls: ["toggleApp:false"], toast: true},
            {tag: "live connections, no", live: ["Demo Arena"], answer: "no", calls: [], toast: false},
            {tag: "another game live", live: ["Demo Arena 2"], answer: "", calls: ["toggleApp:false"], toast: true},
        ]
    }
    function test_disable(data) {
        const m = openPage({appEnabled: true})
        connectionsModel.names = data.live
        const button = child(m.page, "step8")
        verify(button.visible)
        child(m.page, "disableButtonMouseArea").clicked(null)
        const warning = child(m.window, "modalDisconnectionWarningDialog")
        if (data.answer !== "") {
            tryVerify(() => warning.item && warning.item.opened)
            if (data.answer === "yes")
                warning.item.leftButtonClicked()
            else
                warning.item.rightButtonClicked()
            tryCompare(warning, "active", false)
        } else {
            verify(!warning.active)
        }
        compare(GamePageController.calls, data.calls)
        compare(button.visible, !data.toast)
        compare(snackBar(m), data.toast ? {message: "Routes disabled successfully.", severity: "success", aux: ""} : null)
    }

    function test_disableButtonFollowsTheGameAgain() {
        const m = openPage({appEnabled: true})
        child(m.page, "disableButtonMouseArea").clicked(null)
        verify(!child(m.page, "step8").visible)
        GamePageController.appEnabled = true
        verify(child(m.page, "step8").visible, "re-enabled on the same page")
        m.window.resetRouteSettings = true
        verify(!child(m.page, "step8").visible)
        verify(m.page.movingGradientAnimation)
    }

    // Each preference row of the advanced settings holds its title and description, also in the
    // Arabic face, whose tall line boxes would otherwise run a description into the next row's
    // title: the lines' boxes stay inside the row and each line's letters inside its box.
    function test_popupRowsHoldTheirLines_data() {
        return [{tag: "English", language: "en_US", r: 1}, {tag: "Arabic", language: "ar_SA", r: 1},
                {tag: "Arabic, compact", language: "ar_SA", r: 0.75}]
    }
    function test_popupRowsHoldTheirLines(data) {
        tryCompare(arabicFace, "status", FontLoader.Ready)
        const before = Qt.uiLanguage
        verify(languageSwitch.use(data.language))
        Qt.uiLanguage = data.language
        try {
            const m = openPage({supportsTcp: true, supportsUdp: true, routesConfigurable: true, ipv6RoutesAvailable: true})
            // Shown: a hidden window lays out no repeated rows.
            m.window.show()
            setScale(m, data.r)
            const popup = child(m.page, "popupAdvConfigs")
            child(m.page, "mouseAreaAdvConfig").clicked(null)
            tryCompare(popup, "opened", true)
            waitForRendering(popup.contentItem)
            const rows = ["preference_preferLocalRoutes", "preference_preferIPv6Routes"].map(name => child(popup.contentItem, name))
            const next = [rows[1], child(popup, "udpHeading")]
            for (let i = 0; i < rows.length; ++i) {
                const lines = child(rows[i], "sectionText")
                const end = rows[i].mapToItem(popup.contentItem, 0, lines.y + lines.height).y
                const start = next[i].mapToItem(popup.contentItem, 0, 0).y
                verify(end <= start + 0.5, rows[i].objectName + ": its lines end at " + end + ", the next item starts at " + start)
                for (let k = 0; k < lines.children.length; ++k) {
                    const line = lines.children[k]
                    inkMetrics.font = line.font
                    const ink = inkMetrics.tightBoundingRect(line.text).height
                    verify(ink <= line.height + 0.5, "\"" + line.text + "\": letters " + ink + " px high on a line " + line.height + " px high")
                }
            }
        } finally {
            Qt.uiLanguage = before
            languageSwitch.reset()
        }
    }
}
