import QtQuick
import QtQuick.Controls
import QtTest
import quorvan

// The recent game's card in the connection bar against stand-ins: the switch and the close
// button with and without live connections and with either answer, the controller's answers,
// the cards rebuilt under the handlers, the texts and the clicks that open the game's page.
PageTestCase {
    id: testCase
    name: "ConnectionCard"
    width: 1600
    height: 400

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
        property var activeNames: []
        function isAppActive(name) { return activeNames.indexOf(name) >= 0 }
    }
    QtObject {
        id: pagesLoader
        property string currentPage: "HomePage"
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations = navigations.concat([{"source": pageSource, "name": pageName, "data": data}])
        }
    }
    DisconnectionWarningStandIn { id: modalDisconnectionWarningDialog }

    // Where a bar reads from right to left, as in the Arabic window.
    Item {
        id: mirroredHost
        width: testCase.width
        height: testCase.height
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }
    Component {
        id: barComponent
        ConnectionBar { width: 1500 }
    }
    SignalSpy { id: toggledSpy; signalName: "appToggled" }
    SignalSpy { id: configureSpy; signalName: "configureRoutesClicked" }

    function game(id, fields) {
        return Object.assign({"id": id, "name": "Game " + id, "category": "Game", "icon": "image://appicon/" + id,
                              "routeSelection": "auto", "enabled": true}, fields || {})
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        AppController.proxyRunning = true
        RecentAppsController.reset()
        main.activeNames = []
        pagesLoader.navigations = []
        modalDisconnectionWarningDialog.active = false
        modalDisconnectionWarningDialog.item.acceptCb = undefined
        toggledSpy.clear()
        configureSpy.clear()
    }

    function makeBar(apps) {
        RecentAppsController.recentApps = apps
        const bar = createTemporaryObject(barComponent, testCase)
        toggledSpy.target = bar
        configureSpy.target = bar
        waitForRendering(bar)
        return bar
    }
    // The shown card of game `id`, once laid out.
    function card(bar, id) {
        const flow = findChild(bar, "recentAppsFlow")
        let found = null
        tryVerify(() => {
            for (let i = 0; i < flow.children.length; ++i) {
                const c = flow.children[i]
                if (c.modelData && c.modelData.id === id && c.visible)
                    found = c
            }
            return found !== null
        }, 3000, "card of game " + id)
        return found
    }
    function hasCard(bar, id) {
        const flow = findChild(bar, "recentAppsFlow")
        for (let i = 0; i < flow.children.length; ++i) {
            const c = flow.children[i]
            if (c.modelData && c.modelData.id === id && c.visible)
                return true
        }
        return false
    }
    function clickSwitch(c) {
        const toggle = findChild(c, "toggleSwitchSetting")
        mouseClick(toggle, toggle.width / 2, toggle.height / 2)
    }
    function emitted() {
        const all = []
        for (let i = 0; i < toggledSpy.count; ++i)
            all.push([toggledSpy.signalArguments[i][0], toggledSpy.signalArguments[i][1]])
        return all
    }

    // The home page's header button: the text 6 in from its left, the chevron 6 in from its
    // right, a rounded ground of the inputs' colour only under the pointer, and the Connections page
    // on a click.
    function test_goToConnectionsButton() {
        RecentAppsController.recentApps = [game(7)]
        const bar = createTemporaryObject(barComponent, testCase, {isHomePage: true})
        waitForRendering(bar)
        const button = findChild(bar, "goToConnections")
        const ground = findChild(bar, "goToConnectionsBackground")
        const label = findChild(bar, "goToConnectionsText")
        const glyph = findChild(bar, "goToConnectionsGlyph")
        verify(button.visible)
        compare(button.height, 44)
        compare(ground.radius, 6)
        compare(ground.color, Qt.color("transparent"))
        fuzzyCompare(label.mapToItem(button, 0, 0).x, button.leftPadding + 6, 0.5)
        fuzzyCompare(button.width - glyph.mapToItem(button, glyph.width, 0).x, button.rightPadding + 6, 0.5)
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(ground, "color", Theme.input)
        mouseMove(bar, 1, bar.height - 1)
        tryCompare(ground, "color", Qt.color("transparent"))
        mouseClick(button)
        compare(pagesLoader.navigations.map(n => n.name), ["ConnectionPage"])
    }

    function test_switch_data() {
        return [
            {tag: "off, applied", enabled: true, live: false, result: true,
             calls: ["setAppEnabled:7:false"], toggled: [[7, false]], tracked: [false], page: false, after: false},
            {tag: "on, applied", enabled: false, live: false, result: true,
             calls: ["setAppEnabled:7:true"], toggled: [[7, true]], tracked: [true], page: false, after: true},
            {tag: "on, refused", enabled: false, live: false, result: false,
             calls: ["setAppEnabled:7:true"], toggled: [], tracked: [], page: true, after: false},
            {tag: "off, live, no", enabled: true, live: true, answer: false, result: true,
             calls: [], toggled: [], tracked: [], page: false, after: true},
            {tag: "off, live, yes", enabled: true, live: true, answer: true, result: true,
             calls: ["setAppEnabled:7:false"], toggled: [[7, false]], tracked: [false], page: false, after: false},
            {tag: "on with live connections asks nothing", enabled: false, live: true, result: true,
             calls: ["setAppEnabled:7:true"], toggled: [[7, true]], tracked: [true], page: false, after: true},
        ]
    }
    function test_switch(data) {
        RecentAppsController.setAppEnabledResults = {7: data.result}
        if (data.live)
            main.activeNames = ["Game 7"]
        const bar = makeBar([game(7, {"enabled": data.enabled}), game(8)])
        compare(RecentAppsController.calls, [], "nothing at creation")
        clickSwitch(card(bar, 7))
        if (data.answer !== undefined) {
            verify(modalDisconnectionWarningDialog.active, "the warning opens")
            compare(RecentAppsController.calls, [])
            compare(AppController.tracked, [])
            modalDisconnectionWarningDialog.answer(data.answer)
        } else {
            verify(!modalDisconnectionWarningDialog.active)
        }
        compare(RecentAppsController.calls, data.calls)
        compare(emitted(), data.toggled)
        compare(AppController.tracked.map(t => [t.event, t.appId, t.properties.enabled, t.properties.page]),
                data.tracked.map(enabled => ["app_enabled", 7, enabled, "home"]))
        compare(pagesLoader.navigations.length, data.page ? 1 : 0)
        if (data.page)
            compare(pagesLoader.navigations[0].data.appId, 7)
        tryCompare(findChild(card(bar, 7), "toggleSwitchSetting"), "checked", data.after)
        compare(findChild(card(bar, 8), "toggleSwitchSetting").checked, true, "the other card keeps its state")
    }

    function test_switchDisabledWithoutTheProxy() {
        AppController.proxyRunning = false
        const bar = makeBar([game(7)])
        const toggle = findChild(card(bar, 7), "toggleSwitchSetting")
        verify(!toggle.enabled)
        clickSwitch(card(bar, 7))
        compare(RecentAppsController.calls, [])
        verify(toggle.checked)
    }

    function test_close_data() {
        return [
            {tag: "on: at once", enabled: true, live: false, calls: ["setAppEnabled:7:false", "removeApp:7"], animated: false},
            {tag: "off: after its exit", enabled: false, live: false, calls: ["setAppEnabled:7:false", "removeApp:7"],
             animated: true},
            {tag: "refused: after its exit", enabled: true, result: false, live: false,
             calls: ["setAppEnabled:7:false", "removeApp:7"], animated: true},
            {tag: "live, no", enabled: true, live: true, answer: false, calls: [], animated: false},
            {tag: "live, yes", enabled: true, live: true, answer: true, calls: ["setAppEnabled:7:false", "removeApp:7"],
             animated: false},
        ]
    }
    function test_close(data) {
        if (data.result !== undefined)
            RecentAppsController.setAppEnabledResults = {7: data.result}
        if (data.live)
            main.activeNames = ["Game 7"]
        const bar = makeBar([game(7, {"enabled": data.enabled}), game(8)])
        const c = card(bar, 7)
        mouseClick(findChild(c, "closeMouseArea"))
        if (data.answer !== undefined) {
            verify(modalDisconnectionWarningDialog.active)
            compare(RecentAppsController.calls, [])
            modalDisconnectionWarningDialog.answer(data.answer)
        }
        if (data.animated) {
            compare(RecentAppsController.calls, data.calls.slice(0, 1), "removed only after the exit")
            verify(hasCard(bar, 7))
        }
        tryCompare(RecentAppsController, "calls", data.calls)
        const deleted = AppController.tracked.filter(t => t.event === "home_recentapp_deleteapp")
        compare(deleted.map(t => [t.appId, t.properties]), data.calls.length > 0 ? [[7, undefined]] : [])
        tryVerify(() => hasCard(bar, 7) === (data.calls.length === 0), 3000, "the card goes with its game")
        verify(hasCard(bar, 8))
    }

    function test_closeRebuiltDuringTheExitStillRemoves() {
        const bar = makeBar([game(7, {"enabled": false}), game(8)])
        mouseClick(findChild(card(bar, 7), "closeMouseArea"))
        compare(RecentAppsController.calls, ["setAppEnabled:7:false"])
        // Another change rebuilds the list while the card fades.
        RecentAppsController.recentApps = [game(8), game(7, {"enabled": false})]
        tryCompare(RecentAppsController, "calls", ["setAppEnabled:7:false", "removeApp:7"])
        tryVerify(() => !hasCard(bar, 7), 3000)
    }

    function test_routeTexts_data() {
        return [
            {tag: "auto", route: "auto", text: "Automatic"},
            {tag: "manual", route: "manual", text: "Manual"},
            {tag: "community", route: "community_server", text: "Community Server"},
            {tag: "none", route: "", text: ""},
            {tag: "unknown", route: "other", text: ""},
            {tag: "null", route: null, text: ""},
            {tag: "auto, mirrored", route: "auto", text: "Automatic", mirrored: true},
            {tag: "community, mirrored", route: "community_server", text: "Community Server", mirrored: true},
        ]
    }
    // The mirrored card gives its route text the room the other gives it, between its icon and
    // its switch, and shows it whole.
    function test_routeTexts(data) {
        const bar = makeBar([game(7, {"routeSelection": data.route}), game(8)])
        const route = findChild(card(bar, 7), "routeText")
        compare(route.text, data.text)
        if (!data.mirrored)
            return
        waitForItemPolished(route.parent)
        const width = route.width
        verify(width > 0 && !route.truncated, "\"" + route.text + "\" whole in a width of " + width)
        // Turned at once, as a change of language turns the window, and made so from the start.
        bar.LayoutMirroring.enabled = true
        bar.LayoutMirroring.childrenInherit = true
        waitForItemPolished(route.parent)
        fuzzyCompare(route.width, width, 0.5)
        const mirrored = createTemporaryObject(barComponent, mirroredHost)
        waitForRendering(mirrored)
        const c = card(mirrored, 7)
        const shown = findChild(c, "routeText")
        waitForItemPolished(shown.parent)
        const icon = findChild(c, "cardIcon").parent
        const toggle = findChild(c, "toggleSwitchSetting")
        const iconStart = icon.mapToItem(c, 0, 0).x
        const toggleStart = toggle.mapToItem(c, 0, 0).x
        verify(toggleStart < iconStart, "mirrored: the switch at " + toggleStart + " left of the icon at " + iconStart)
        fuzzyCompare(shown.width, width, 0.5)
        verify(!shown.truncated, "\"" + shown.text + "\" whole in the mirrored card")
        // The Latin name and the route text under it both start by the icon, on the right.
        for (const text of [findChild(c, "cardName"), shown])
            compare(text.effectiveHorizontalAlignment, Text.AlignRight, text.objectName + "'s alignment")
        const start = shown.mapToItem(c, 0, 0).x
        verify(start >= toggleStart + toggle.width / 2 && start + shown.width <= iconStart,
               "the text runs " + start + " to " + (start + shown.width) + " between the switch and the icon")
    }

    function test_missingFields() {
        const bar = makeBar([{"id": 7, "name": null, "icon": null, "category": null}])
        const c = card(bar, 7)
        compare(findChild(c, "cardName").text, "")
        compare(findChild(c, "cardIcon").iconSource, "")
        verify(!findChild(c, "toggleSwitchSetting").checked)
    }

    function test_discordBackground() {
        const bar = makeBar([game(106), game(7)])
        const discord = findChild(card(bar, 106), "discordBackground")
        verify(discord.active && discord.visible)
        tryVerify(() => discord.item && discord.item.status === Image.Ready, 3000, "the picture loads")
        verify(String(discord.item.source).endsWith("connectionsDiscordBackground.png"))
        mouseMove(findChild(card(bar, 106), "cardBody"), 30, 10)
        tryVerify(() => String(discord.item.source).endsWith("connectionsDiscordBackgroundHovered.png"))
        verify(!findChild(card(bar, 7), "discordBackground").active)
        verify(testHost.resourceExists("qrc:/qt/qml/quorvan/content/assets/images/connectionsDiscordBackgroundHovered.png"))
    }

    function test_longNameIsCutAsPlainText() {
        const name = "<b>A</b> very long game name that needs more than two lines at this width, surely"
        const bar = makeBar([game(7, {"name": name})])
        const title = findChild(card(bar, 7), "cardName")
        compare(title.text, name)
        compare(title.textFormat, Text.PlainText)
        tryVerify(() => title.truncated, 3000, "cut after the second line")
        compare(title.lineCount, 2)
    }

    function test_clicksOpenTheGamePage_data() {
        return [{tag: "left part", area: "cardBody"}, {tag: "icon", area: "appIconMouseArea"}]
    }
    function test_clicksOpenTheGamePage(data) {
        const bar = makeBar([game(7, {"category": "Voice"})])
        mouseClick(findChild(card(bar, 7), data.area), 5, 5)
        compare(configureSpy.count, 1)
        compare(configureSpy.signalArguments[0][0], 7)
        compare(pagesLoader.navigations.length, 1)
        const nav = pagesLoader.navigations[0]
        compare(nav.source, "../content/views/GamePage/GamePage.qml")
        compare(nav.name, "GamePage")
        compare(JSON.stringify(nav.data), JSON.stringify({"appId": 7, "gameName": "Game 7", "gameIcon": "image://appicon/7",
                                                          "category": "Voice"}))
    }
}
