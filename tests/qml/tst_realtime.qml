import QtQuick
import QtTest
import quorvan
import "descendants.js" as Descendants

// The network analyzer's real-time monitoring tab on the page that hosts it, against the
// recording stand-ins and the real chart over its recording controller: the switch and its
// link, the chart's series per server and metric, the cards' figures, the user's own server
// (form, restore, first reply, unreachable, removal), the cloud region and the log panel.
AnalyzerTestCase {
    id: testCase
    name: "RealTimeMonitoring"
    width: 1600
    height: 1000

    FontLoader { id: arabicFace; source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Regular.ttf" }

    WindowStandIn {
        id: main
        property int currentTabIndexDiagnosticsPage: 1
        readonly property real height: testCase.height
        property var toasts: []
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
            toasts = toasts.concat([[contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage,
                                     auxMessage]])
        }
    }
    QtObject {
        id: pagesLoader
        function navigate(pageSource, pageName, data, popLast) {}
    }

    Component {
        id: pageComponent
        Diagnostics { anchors.fill: parent }
    }

    function init() {
        failOnWarning(/.*/)
        resetAnalyzerStandIns()
        ProfileController.ipAddress = ""
        main.overlay = false
        main.toasts = []
        main.currentTabIndexDiagnosticsPage = 1
        main.resizeAspectRatio = 1
    }
    function open() {
        return show(pageComponent)
    }
    function chart() { return item("rttChart") }
    // The chart's series on show, as name/metric.
    function shown() {
        return chart().createdSeries.filter(s => s.visible).map(s => s.name + "/" + s.metric)
    }
    function all(name) {
        return [name + "/latency", name + "/latency", name + "/jitter", name + "/packetLoss"]
    }
    function events() {
        return AppController.tracked.map(t => t.properties === undefined ? [t.event] : [t.event, t.properties])
    }
    function server(host) {
        const found = DiagnosticsController.serverOf(host)
        verify(found, host + " is monitored")
        return found
    }
    // The user flips the switch (by the keyboard: two clicks in a row would be a double click).
    function flip() {
        const control = item("serverMonitoringSwitch")
        control.forceActiveFocus()
        keyClick(Qt.Key_Space)
    }
    function switchOn() {
        flip()
        tryCompare(DiagnosticsController, "enabled", true)
        tryVerify(() => item("serverCard0").width > 0, 3000, "the cards are laid out")
    }
    function switchOff() {
        flip()
        tryCompare(DiagnosticsController, "enabled", false)
    }
    function userCard() {
        const loader = item("userServerCardLoader")
        return loader.item
    }
    // The row's cards side by side, none over another, each as wide as the first; with the
    // user's card there, the add-server place takes nothing.
    function checkCardsRow(count) {
        // The holder the row lies in: its edges are the cards' edges.
        const row = item("serversCardLayout").parent
        const cards = [item("serverCard0"), item("serverCard1"), item("serverCard2")]
        if (count === 4)
            cards.push(userCard())
        tryVerify(() => cards.every(c => Math.abs(c.width - cards[0].width) < 1.5), 3000,
                  "the cards share the row: " + cards.map(c => c.width))
        for (let i = 0; i < cards.length; ++i) {
            const box = cards[i].mapToItem(row, 0, 0, cards[i].width, cards[i].height)
            verify(box.width > 200 && box.x >= 0 && box.x + box.width <= row.width + 0.5,
                   "card " + i + " lies in the row: " + box)
            if (i > 0) {
                const before = cards[i - 1].mapToItem(row, 0, 0, cards[i - 1].width, 0)
                verify(box.x >= before.x + before.width, "card " + i + " clear of card " + (i - 1))
                verify(Math.abs(box.x - (before.x + before.width) - 10) < 0.5,
                       "10 px between card " + (i - 1) + " and card " + i + ": " + (box.x - before.x - before.width))
            }
        }
        // What closes the row ends at its right edge, 10 px after the card before it: an empty
        // place in between takes no room.
        const last = cards[cards.length - 1].mapToItem(row, 0, 0, cards[cards.length - 1].width, 0)
        const slot = item("addServerSlot")
        if (count === 4) {
            compare(slot.width, 0)
            verify(Math.abs(last.x + last.width - row.width) < 0.5, "the user's card ends at the row's end: "
                   + (last.x + last.width) + " of " + row.width)
        } else if (slot.occupied) {
            const place = slot.mapToItem(row, 0, 0, slot.width, 0)
            verify(Math.abs(place.x - (last.x + last.width) - 10) < 0.5,
                   "10 px before the add-server place: " + (place.x - last.x - last.width))
            verify(Math.abs(place.x + place.width - row.width) < 1, "the add-server place ends at the row's end: "
                   + (place.x + place.width) + " of " + row.width)
        }
    }
    function addHost(text, protocolIndex) {
        if (!item("addServerDataRectangle").visible)
            mouseClick(item("addServerRectangleMouseArea"))
        verify(item("addServerDataRectangle").visible, "the form is open")
        if (protocolIndex !== undefined)
            item("serverProtocolCombobox").currentIndex = protocolIndex
        const field = item("serverIPTextField")
        field.text = text
        const button = item("addServerButton")
        tryVerify(() => button.width > 0 && button.height > 0, 3000, "the form is laid out")
        if (button.enabled)
            mouseClick(button)
        return button.enabled
    }

    function test_monitoring_off_at_start() {
        open()
        verify(item("disabledCard").visible)
        verify(!chart().visible)
        verify(!item("serversCardLayout").visible)
        verify(!item("viewLogsButton").enabled)
        verify(!item("metricsComboBox").enabled)
        compare(item("monitoringCard").height, 92)
        compare(item("disabledCard").height, 431)
        compare(shown(), all("Internet"), "the first server's series only")
        compare(DiagnosticsController.calls.slice(0, 3).sort(),
                ["addServer:127.0.0.1,ICMP,false", "addServer:127.0.2.1,ICMP,false", "addServer:gateway,ICMP,false"])
        compare(findChild(chart(), "rttChartController").fed.length, 12)
    }

    // The rows of the chart's option lists and of the protocol box start their labels 15 px (by
    // the scale) in from the row's edge, under the closed box's label.
    function test_option_rows_label_margin_data() {
        return [
            {"tag": "metrics", "box": "metricsComboBox", "scale": 1},
            {"tag": "time window, small window", "box": "timeframeComboBox", "scale": 0.75},
            {"tag": "protocol", "box": "serverProtocolCombobox", "scale": 1},
        ]
    }
    function test_option_rows_label_margin(data) {
        main.resizeAspectRatio = data.scale
        open()
        switchOn()
        if (data.box === "serverProtocolCombobox")
            mouseClick(item("addServerRectangleMouseArea"))
        const box = item(data.box)
        tryVerify(() => box.width > 0 && box.visible)
        mouseClick(box)
        tryVerify(() => box.popup.opened, 3000, "the list opens")
        const row = box.popup.contentItem.itemAtIndex(0)
        tryVerify(() => row !== null && row.width > 0, 3000, "the first row is there")
        const label = row.contentItem
        const textLeft = label.mapToItem(row, label.leftPadding, 0).x
        compare(textLeft, 15 * data.scale)
        box.popup.close()
    }

    function test_switch_metric_and_time_window() {
        open()
        switchOn()
        tryCompare(item("monitoringCard"), "height", 285)
        verify(chart().visible && item("serversCardLayout").visible && !item("disabledCard").visible)
        compare(shown(), all("Internet"))
        const metrics = item("metricsComboBox")
        metrics.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(metrics.currentValue, "jitter")
        compare(shown(), ["Internet/jitter"])
        metrics.activated(metrics.currentIndex)
        compare(shown(), ["Internet/jitter"], "a re-pick applies again")
        switchOff()
        compare(metrics.currentIndex, 0, "All metrics")
        compare(shown(), [])
        switchOn()
        compare(shown(), all("Internet"))
        compare(events(), [["na_real_time_server_monitor_toggle", {"enabled": true}],
                           ["na_real_time_select_metrics", {"metric": "jitter"}],
                           ["na_real_time_select_metrics", {"metric": "jitter"}],
                           ["na_real_time_server_monitor_toggle", {"enabled": false}],
                           ["na_real_time_server_monitor_toggle", {"enabled": true}]])

        const window = item("timeframeComboBox")
        const controller = findChild(chart(), "rttChartController")
        compare(controller.visibleDatapoints, 1)
        window.forceActiveFocus()
        keyClick(Qt.Key_Down)
        compare(controller.visibleDatapoints, 5)
        window.currentIndex = 3
        compare(controller.visibleDatapoints, 30)
    }

    function test_enable_link_runs_the_switch() {
        open()
        switchOn()
        switchOff()
        AppController.reset()
        item("emptyStateRealTime").linkActivatedAction()
        verify(DiagnosticsController.enabled)
        verify(item("serverMonitoringSwitch").checked)
        compare(shown(), all("Internet"))
        compare(events(), [["na_real_time_server_monitor_toggle", {"enabled": true}]])
        DiagnosticsController.enabled = false
        verify(!item("serverMonitoringSwitch").checked, "the switch still follows the controller")
    }

    function test_selector_buttons() {
        open()
        switchOn()
        mouseClick(item("serverButton1"))
        compare(item("serversButtonGroup").checkedIndex, 1)
        compare(shown(), all("Gateway"))
        verify(item("serverButton1").checked && !item("serverButton0").checked)
        mouseClick(item("serverButton1"))
        verify(item("serverButton1").checked, "the selected button stays selected")
        compare(events().slice(1), [["na_real_time_server_selection", {"server": "Gateway"}],
                                    ["na_real_time_server_selection", {"server": "Gateway"}]])
        const metrics = item("metricsComboBox")
        metrics.currentIndex = 3
        metrics.activated(3)
        compare(shown(), ["Gateway/packetLoss"])
        mouseClick(item("serverButton2"))
        compare(shown(), ["Amazon AWS/packetLoss"], "the metric stays")
    }

    function test_selector_width_and_name_tip() {
        open()
        switchOn()
        const button = item("serverButton0")
        compare(button.width, button.buttonWidth)
        const tip = item("selectorToolTip", button)
        mouseMove(button)
        tryVerify(() => !tip.visible, 1000, "a name that fits shows no tip")
        button.serverName = "a-host-name-far-too-long-for-its-button.example"
        tryCompare(button, "width", 250)
        verify(button.buttonWidth > 250)
        mouseMove(button, 5, 5)
        tryVerify(() => tip.visible, 3000, "the cut name shows whole in the tip")

        const metrics = item("metricsComboBox")
        const wide = metrics.comboBoxWidth
        metrics.currentIndex = 1
        verify(metrics.comboBoxWidth < wide, "the box follows its label")
    }

    function test_card_figures() {
        open()
        switchOn()
        const card = item("serverCard0")
        verify(item("serverCardContainer", card).visible, "figures at once")
        verify(!item("loadingLogoContainer", card).visible)
        compare(item("figureValue", item("figure_avgPing", card)).text, "-")
        compare(item("figureValue", item("figure_packetLossPerc", card)).text, "0.00 %")
        server("127.0.0.1").reply({"avgPing": 12, "minPing": 0, "maxPing": 20, "lastPing": 0, "packetLossPerc": 12.5,
                                   "minJitter": 1, "avgJitter": 2, "maxJitter": 3, "spikes": -1})
        const value = name => item("figureValue", item(name, card)).text
        compare([value("figure_avgPing"), value("figure_lowestPing"), value("figure_highestPing"),
                 value("figure_packetLossPerc"), value("figure_avgJitter"), value("figure_minJitter"),
                 value("figure_maxJitter"), value("figure_spikes")],
                ["12 ms", "0 ms", "20 ms", "12.50 %", "2 ms", "1 ms", "3 ms", "0"])
        compare(page.serverData[0].data.highestPing, 20)
        switchOff()
        switchOn()
        compare(value("figure_avgPing"), "12 ms", "shown again, the card shows the server's figures")
    }

    // Every card shows its header at its top and its last figure rows inside it, at both sizes.
    function test_card_figures_fit_data() {
        return [{tag: "large", scale: 1}, {tag: "compact", scale: 0.75}]
    }
    function test_card_figures_fit(data) {
        main.resizeAspectRatio = data.scale
        open()
        page.width = 1296 * data.scale
        switchOn()
        const levels = []
        for (const name of ["serverCard0", "serverCard1", "serverCard2"]) {
            const card = item(name)
            tryVerify(() => item("serverCardContainer", card).visible && card.height > 0, 3000, name)
            waitForRendering(page)
            const header = item("serverNameLabel", card)
            const top = header.mapToItem(card, 0, 0).y
            verify(top <= 40, name + " header at the top: " + top)
            // The rows stand level from card to card, the one with the region box as the others.
            const first = item("figure_avgPing", card)
            levels.push(first.mapToItem(card, 0, 0).y)
            verify(Math.abs(levels[levels.length - 1] - levels[0]) < 0.5,
                   name + "'s first row at " + levels[levels.length - 1] + ", the first card's at " + levels[0])
            for (const figure of ["figure_packetLossPerc", "figure_spikes"]) {
                const row = item(figure, card)
                const bottom = row.mapToItem(card, 0, row.height).y
                verify(bottom <= card.height, name + " " + figure + " ends at " + bottom + " of " + card.height)
            }
        }
    }

    function test_add_server_data() {
        return [
            {"tag": "gateway", "text": "gateway", "error": true},
            {"tag": "the region's address", "text": "127.0.2.1", "error": true},
            {"tag": "the internet host", "text": "127.0.0.1", "error": true},
            {"tag": "Gateway (exact)", "text": "Gateway", "host": "Gateway", "method": "ICMP"},
            {"tag": "blanks around", "text": " 127.0.0.2 ", "host": "127.0.0.2", "method": "ICMP"},
            {"tag": "UDP", "text": "127.0.0.2", "protocol": 1, "host": "127.0.0.2", "method": "UDP"},
            {"tag": "TCP, a port", "text": "127.0.0.2:8080", "protocol": 2, "host": "127.0.0.2:8080", "method": "TCP"},
            {"tag": "IPv6", "text": "::1", "host": "::1", "method": "ICMP"},
            {"tag": "a name", "text": "play.example-host.test", "host": "play.example-host.test", "method": "ICMP"},
            {"tag": "IPv6 with a port", "text": "[::1]:27015", "protocol": 1, "host": "[::1]:27015", "method": "UDP"},
            {"tag": "a number above 255", "text": "300.1.1.1", "malformed": true},
            {"tag": "three numbers", "text": "10.0.1", "malformed": true},
            {"tag": "an empty label", "text": "play..example.test", "malformed": true},
            {"tag": "a hyphen at a label's end", "text": "play-.test", "malformed": true},
            {"tag": "a slash", "text": "example.test/path", "malformed": true},
            {"tag": "a port past 65535", "text": "example.test:70000", "malformed": true},
            {"tag": "a blank inside", "text": "a b", "disabled": true},
            {"tag": "blanks only", "text": "   ", "disabled": true}
        ]
    }
    function test_add_server(data) {
        open()
        switchOn()
        AppController.reset()
        const added = addHost(data.text, data.protocol)
        if (data.disabled) {
            verify(!added, "Add Server stays disabled")
            compare(page.serverData.length, 3)
            return
        }
        if (data.error || data.malformed) {
            verify(item("addServerErrorContainer").visible)
            compare(item("errorText").text, data.malformed ? "Not a valid host name or IP address."
                                                           : "Host already under monitoring.")
            verify(!item("addServerDataRectangle").visible && !item("addServerRectangle").visible)
            compare(item("serverIPTextField").text, data.text, "the field keeps its text")
            compare(page.serverData.length, 3)
            compare(events(), [])
            return
        }
        compare(page.serverData.length, 4)
        const entry = page.serverData[3]
        compare([entry.serverName, entry.server, entry.pingMethod, entry.visible],
                [data.host, data.host, data.method, false])
        compare(item("serversButtonGroup").checkedIndex, 0, "back on the first server until the reply")
        compare(events(), [["na_real_time_add_server", {"protocol": data.method, "host": data.host}]])
        compare(item("serverIPTextField").text, "")
        compare(item("serverProtocolCombobox").currentIndex, data.protocol || 0, "the protocol stays")
        compare(DiagnosticsController.customServers(), JSON.stringify([{"host": data.host, "method": data.method}]))
        verify(!item("addServerDataRectangle").visible && !item("addServerRectangle").visible)
        tryVerify(() => userCard() !== null)
        compare(item("serverProtocol", userCard()).text, data.method)
    }

    function test_field_rules() {
        open()
        switchOn()
        mouseClick(item("addServerRectangleMouseArea"))
        const field = item("serverIPTextField")
        field.forceActiveFocus()
        for (const key of "ab_c,d")
            keyClick(key)
        compare(field.text, "abcd", "refused characters are never typed")
        verify(item("serverIPCaption").visible)
        field.text = ""
        verify(!item("serverIPCaption").visible)
        verify(!item("addServerButton").enabled)
        const pasted = "h".repeat(30) + "x".repeat(40)
        field.insert(0, pasted)
        compare(field.text, pasted.substring(0, 63), "70 pasted characters leave the first 63")
    }

    // A malformed host is told as such at once, and "Try again" brings the form back with what the
    // user typed, to mend it; the host is never handed to the monitor.
    function test_malformed_host_kept_for_mending() {
        open()
        switchOn()
        AppController.reset()
        addHost("300.1.1.1", 1)
        verify(item("addServerErrorContainer").visible)
        compare(item("errorText").text, "Not a valid host name or IP address.")
        compare(DiagnosticsController.customServers(), JSON.stringify([]))
        item("tryAgainText").linkActivated("#")
        verify(item("addServerDataRectangle").visible)
        compare(item("serverIPTextField").text, "300.1.1.1")
        compare(item("serverProtocolCombobox").currentIndex, 1)
        // Mended, it is taken; a later refusal as a known host speaks of that again.
        item("serverIPTextField").text = "30.1.1.1"
        mouseClick(item("addServerButton"))
        compare(page.serverData.length, 4)
        compare(events(), [["na_real_time_add_server", {"protocol": "UDP", "host": "30.1.1.1"}]])
    }

    // The error panel keeps its 40 r margin under "Try again", also where the message takes two
    // lines in a compact window.
    function test_error_panel_bottom_margin_data() {
        return [
            {"tag": "known host, large", "text": "gateway", "scale": 1},
            {"tag": "malformed, large", "text": "300.1.1.1", "scale": 1},
            {"tag": "known host, compact", "text": "gateway", "scale": 0.75},
            {"tag": "malformed, compact", "text": "300.1.1.1", "scale": 0.75}
        ]
    }
    function test_error_panel_bottom_margin(data) {
        main.resizeAspectRatio = data.scale
        open()
        switchOn()
        addHost(data.text)
        const panel = item("addServerErrorContainer")
        verify(panel.visible)
        const link = item("tryAgainText")
        tryVerify(() => link.height > 0 && panel.height > 0)
        const gap = panel.height - link.mapToItem(panel, 0, link.height).y
        verify(gap >= 40 * data.scale - 0.5, "under \"Try again\": " + gap + " of " + panel.height)
        const top = item("errorLogo", panel).mapToItem(panel, 0, 0).y
        verify(top >= 40 * data.scale - 0.5, "above the picture: " + top)
    }

    function test_try_again_keeps_the_protocol() {
        open()
        switchOn()
        addHost("gateway", 2)
        verify(item("addServerErrorContainer").visible)
        checkLinkColours(item("tryAgainText"))
        item("tryAgainText").linkActivated("#")
        verify(item("addServerDataRectangle").visible)
        verify(!item("addServerErrorContainer").visible && !item("addServerRectangle").visible)
        compare(item("serverIPTextField").text, "")
        compare(item("serverProtocolCombobox").currentIndex, 2)
    }

    function test_user_server_first_reply_data() {
        return [{"tag": "large window", "scale": 1}, {"tag": "compact window", "scale": 0.75}]
    }
    function test_user_server_first_reply(data) {
        main.resizeAspectRatio = data.scale
        open()
        switchOn()
        addHost("127.0.0.2", 2)
        tryVerify(() => userCard() !== null)
        const card = userCard()
        verify(item("loadingLogoContainer", card).visible)
        verify(!item("serverButton3").visible)
        const target = server("127.0.0.2")
        target.packetLossPerc = 10
        verify(item("loadingLogoContainer", card).visible, "no reply yet")
        compare(item("serversButtonGroup").checkedIndex, 0)
        compare(shown(), all("Internet"))
        target.reply({"maxPing": 0, "avgPing": 0})
        verify(!item("loadingLogoContainer", card).visible, "a reply within a millisecond counts")
        verify(item("serverCardContainer", card).visible)
        compare(item("serversButtonGroup").checkedIndex, 3)
        verify(page.serverData[3].visible)
        tryVerify(() => findChild(page, "serverButton3") && findChild(page, "serverButton3").visible)
        verify(item("serverButton3").checked)
        compare(shown(), all("127.0.0.2"))
        tryVerify(() => item("serverButton3").x > item("serverButton0").x, 3000, "the buttons are placed")
        checkCardsRow(4)
        mouseClick(item("serverButton0"))
        compare(item("serversButtonGroup").checkedIndex, 0)
        target.reply({"maxPing": 3})
        compare(item("serversButtonGroup").checkedIndex, 0, "later replies leave the selection alone")
    }

    function test_unreachable_user_server() {
        open()
        switchOn()
        addHost("127.0.0.9", 2)
        tryVerify(() => userCard() !== null)
        const target = server("127.0.0.9")
        compare(chart().createdSeries.length, 16)
        target.unreacheable()
        compare(main.toasts, [["Something went wrong!", "error", 7, true, "",
                               "Unable to add this server. Please try again or contact support."]])
        tryCompare(item("userServerCardLoader"), "active", false)
        tryCompare(chart().createdSeries, "length", 12)
        verify(chart().createdSeries.every(s => s.name !== "127.0.0.9"), "exactly its four series went")
        verify(item("addServerRectangle").visible)
        compare(page.serverData.length, 3)
        compare(DiagnosticsController.customServers(), "[]")
        target.unreacheable()
        target.reply({"maxPing": 5})
        compare(main.toasts.length, 1, "a gone card hears nothing")
    }

    function test_remove_custom_server() {
        open()
        switchOn()
        item("serversCardLayout").removeCustomServer()
        compare(page.serverData.length, 3, "nothing to remove")
        verify(DiagnosticsController.calls.every(c => !c.startsWith("removeServer")))
        addHost("127.0.0.2")
        tryVerify(() => userCard() !== null)
        server("127.0.0.2").reply({"maxPing": 2})
        mouseClick(item("deleteServerButtonMouseArea", userCard()))
        compare(page.serverData.length, 3)
        tryCompare(item("userServerCardLoader"), "active", false)
        verify(item("addServerRectangle").visible)
        compare(item("serversButtonGroup").checkedIndex, 0)
        checkCardsRow(3)
        compare(DiagnosticsController.calls[DiagnosticsController.calls.length - 1], "removeServer:127.0.0.2")
        tryCompare(chart().createdSeries, "length", 12)
        compare(shown(), all("Internet"))
    }

    function test_restore_data() {
        return [
            {"tag": "none", "stored": [], "entries": 3},
            {"tag": "one", "stored": [["127.0.0.5", "TCP"]], "entries": 4},
            {"tag": "two", "stored": [["127.0.0.5", "TCP"], ["127.0.0.6", "UDP"]], "entries": 4,
             "removed": ["127.0.0.6"]},
            {"tag": "a built-in host first", "stored": [["127.0.0.1", "ICMP"], ["127.0.0.6", "UDP"]], "entries": 4,
             "user": "127.0.0.6"}
        ]
    }
    function test_restore(data) {
        for (const s of data.stored)
            DiagnosticsController.restore(s[0], s[1])
        open()
        switchOn()
        compare(page.serverData.length, data.entries)
        verify(item("addServerRectangle").visible === (data.entries === 3))
        verify(!item("addServerDataRectangle").visible)
        compare(DiagnosticsController.calls.filter(c => c.startsWith("removeServer")),
                (data.removed || []).map(h => "removeServer:" + h))
        if (data.entries === 4) {
            const user = data.user || data.stored[0][0]
            compare(page.serverData[3].server, user)
            compare(page.serverData[3].visible, false, "hidden until it answers")
            verify(item("userServerCardLoader").active)
            verify(!item("serverButton3").visible)
        }
        checkCardsRow(data.entries)
    }

    function test_region() {
        open()
        compare(DiagnosticsController.awsEndpoint, "127.0.2.1", "nothing stored: the first region")
        const card = item("serverCard2")
        const box = item("amazonServersCombobox", card)
        compare(item("continentText", box).text, "NA")
        verify(DiagnosticsController.calls.indexOf("addServer:127.0.2.1,ICMP,false") >= 0)
        box.currentIndex = 3
        box.activated(3)
        compare(DiagnosticsController.awsEndpoint, "127.0.2.4")
        compare(item("awsCardLoader").amazonServersCurrentIndex, 3)
        compare(events(), [["na_real_time_aws_region", {"region": "Frankfurt / eu-central-1"}]])
        compare(item("continentText", box).text, "EU")
        box.activated(3)
        compare(events().length, 1, "the current row again is refused")
        DiagnosticsController.changeAnswer = false
        box.currentIndex = 5
        box.activated(5)
        compare(box.currentIndex, 3, "a refused pick goes back to the region monitored")
        compare(DiagnosticsController.awsEndpoint, "127.0.2.4")
        item("awsCardLoader").amazonServersCurrentIndex = 1
        compare(box.currentIndex, 1, "the box follows the loader again")
    }

    function test_stored_region() {
        DiagnosticsController.awsEndpoint = "127.0.2.6"
        open()
        compare(item("awsCardLoader").amazonServersCurrentIndex, 5)
        compare(DiagnosticsController.awsEndpoint, "127.0.2.6")
        page.destroy()
        page = null
        DiagnosticsController.reset()
        DiagnosticsController.awsEndpoint = "192.0.2.1"
        open()
        compare(DiagnosticsController.awsEndpoint, "127.0.2.1", "an address the list lost")
    }

    // The page with monitoring on and the second card's region list open, its ten rows listed.
    function openRegionList() {
        open()
        switchOn()
        const box = item("amazonServersCombobox", item("serverCard2"))
        tryVerify(() => box.width > 0 && box.visible)
        mouseClick(box)
        tryVerify(() => box.popup.opened, 3000, "the list opens")
        const list = box.popup.contentItem
        tryVerify(() => list.count === 10, 3000, "the regions are listed")
        return {box: box, list: list}
    }
    // The log pop-up opened by its button, and its list.
    function openLogs() {
        mouseClick(item("viewLogsButton"))
        const popup = item("logsPopup")
        tryVerify(() => popup.item && popup.item.opened)
        return item("statisticsListView", popup.item)
    }

    // Each row of the region list centres its flag and texts.
    function test_region_rows_centred() {
        const {box, list} = openRegionList()
        list.forceLayout()
        tryVerify(() => list.itemAtIndex(9) !== null, 3000, "the rows are there")
        for (let index = 0; index < list.count; ++index) {
            const row = list.itemAtIndex(index)
            // What is drawn: from the flag's left edge to the end of the longer text.
            const flag = item("regionFlag", row)
            const left = flag.mapToItem(row, 0, 0).x
            let right = 0
            let elided = false
            for (const name of ["regionName", "regionText"]) {
                const text = item(name, row)
                right = Math.max(right, text.mapToItem(row, Math.min(text.contentWidth, text.width), 0).x)
                elided = elided || text.truncated
            }
            // An elided row fills its width.
            if (elided)
                continue
            verify(Math.abs(left - (row.width - right)) <= 2,
                   "row " + index + " is centred: " + left + " left, " + (row.width - right) + " right")
        }
        box.popup.close()
    }

    // The open list hangs 5 px under its box, however low the box sits in the window: where
    // the room under it is short of the ten rows, the list takes that room and its rows scroll.
    function test_region_list_under_its_box() {
        const {box, list} = openRegionList()
        const boxBottom = box.mapToItem(null, 0, box.height).y
        const top = list.mapToItem(null, 0, 0).y
        const bottom = list.mapToItem(null, 0, list.height).y
        compare(top, boxBottom + 5, "the list's top")
        verify(bottom <= testCase.height, "the list ends in the window: " + bottom + " of " + testCase.height)
        verify(list.contentHeight > list.height, "this box sits too low for the ten rows")
        verify(list.interactive, "the rows that do not fit scroll")
        list.positionViewAtEnd()
        tryVerify(() => list.itemAtIndex(9) !== null && list.itemAtIndex(9).mapToItem(list, 0, 0).y < list.height,
                  3000, "the last region is reached")
        box.popup.close()
    }

    function test_region_list_width_data() {
        return [
            {"tag": "ru_RU", "language": "ru_RU", "widths": [290, 270]},
            {"tag": "pt_BR", "language": "pt_BR", "widths": [230, 215]},
            {"tag": "es_ES", "language": "es_ES", "widths": [230, 215]},
            {"tag": "en_US", "language": "en_US", "widths": [200, 181]},
            {"tag": "zh_TW", "language": "zh_TW", "widths": [200, 181]}
        ]
    }
    function test_region_list_width(data) {
        AppController.applicationLanguage = data.language
        open()
        const box = item("amazonServersCombobox", item("serverCard2"))
        compare(box.popupWidth(), data.widths[0])
        main.resizeAspectRatio = 1.25
        compare(box.popupWidth(), data.widths[1])
        main.resizeAspectRatio = 0.8
        compare(box.popupWidth(), data.widths[1])
    }

    function test_logs() {
        DiagnosticsController.log = [
            {"time": "t1", "server": "", "message": "Monitoring started"},
            {"time": "t2", "server": "127.0.2.1", "message": "Spike <b>detected</b>"},
            {"time": "t3", "server": "127.0.0.77", "message": "Packet loss"}
        ]
        open()
        switchOn()
        mouseClick(item("viewLogsButton"))
        compare(AppController.tracked[AppController.tracked.length - 1].event, "na_real_time_logs")
        verify(main.overlay)
        const popup = item("logsPopup")
        tryVerify(() => popup.item && popup.item.opened)
        const list = item("statisticsListView", popup.item)
        const rows = () => {
            const found = []
            const children = list.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].objectName === "logRow")
                    found.push(children[i])
            }
            return found.sort((a, b) => b.y - a.y)
        }
        // Oldest at the bottom: the lines in arrival order from the lowest row up.
        tryCompare(list, "count", 4, 3000, "the kept lines and the switch's own")
        const first = rows()
        compare(first.map(r => r.message), ["Monitoring started", "Spike <b>detected</b>", "Packet loss",
                                            "Monitoring started"])
        verify(!item("serverIndicator", first[0]).visible, "no chip on the controller's own line")
        compare(item("logTime", first[0]).opacity, 0.5, "the controller's own line at half strength")
        compare(item("logMessage", first[0]).opacity, 0.5)
        compare(item("logTime", first[1]).opacity, 1, "a known server's line at full strength")
        compare(item("serverNameText", first[1]).text, "Amazon AWS")
        compare(String(item("serverDot", first[1]).color), String(Theme.seriesAws))
        compare(item("logMessage", first[1]).textFormat, Text.PlainText)
        compare(item("serverNameText", first[2]).text, "Server removed")
        compare(item("logTime", first[2]).opacity, 0.5)
        compare(String(item("serverDot", first[2]).color), String(Theme.seriesCustom))

        DiagnosticsController.logMessage({"time": undefined, "server": "", "message": "x"})
        DiagnosticsController.logMessage({"time": "t9", "server": "gateway"})
        DiagnosticsController.logMessage({"time": "t5", "server": "gateway", "message": "Live"})
        tryCompare(list, "count", 5)
        tryVerify(() => {
            const placed = rows()
            return placed.length === 5 && placed[4].message === "Live" && placed[3].message === "Monitoring started"
        }, 3000, "the newest line on top")
        const live = rows()
        compare(item("serverNameText", live[live.length - 1]).text, "Gateway")
    }

    // The server's chip keeps its 8 px before the name on the side it starts, the right in a
    // mirrored window, and the line's texts stand level with it.
    function test_logChipStartPadding_data() {
        return [{tag: "left to right", language: "en_US", mirrored: false, scale: 1},
                {tag: "left to right, compact", language: "en_US", mirrored: false, scale: 0.75},
                {tag: "mirrored, Arabic", language: "ar_SA", mirrored: true, scale: 1},
                {tag: "mirrored, Arabic, compact", language: "ar_SA", mirrored: true, scale: 0.75}]
    }
    function test_logChipStartPadding(data) {
        tryCompare(arabicFace, "status", FontLoader.Ready)
        const language = Qt.uiLanguage
        Qt.uiLanguage = data.language
        main.resizeAspectRatio = data.scale
        try {
            DiagnosticsController.log = [{"time": "t2", "server": "127.0.2.1", "message": data.mirrored ? "بدأت المراقبة" : "Spike"}]
            open()
            switchOn()
            const list = openLogs()
            list.LayoutMirroring.enabled = data.mirrored
            list.LayoutMirroring.childrenInherit = true
            const named = () => Descendants.named(list.contentItem, "serverNameText").find(n => n.text === "Amazon AWS")
            tryVerify(() => named() !== undefined, 3000, "a line with the server's chip")
            const name = named()
            const chip = name.parent.parent
            const start = data.mirrored ? chip.width - (name.x + name.width - name.rightPadding) : name.x + name.leftPadding
            compare(start, 8, "the name's distance from the chip's start edge")
            // The line's texts at the row's top, and level with the chip where the face's line is
            // taller than the row (Arabic's), rather than hanging below it.
            const row = chip.parent
            for (const name of ["logTime", "logMessage"]) {
                const text = item(name, row)
                if (data.mirrored) {
                    verify(text.contentHeight > row.height, "the Arabic face's line is taller than the row")
                    verify(Math.abs(text.y + text.height / 2 - row.height / 2) < 1,
                           name + " " + text.height + " high at " + text.y + " in a row " + row.height + " high")
                } else {
                    compare(text.y, 0, name + " at the row's top")
                }
            }
        } finally {
            Qt.uiLanguage = language
        }
    }

    // A line longer than the compact panel ends inside its row, elided, rather than cut by the
    // panel's edge.
    function test_logLineEndsInsideItsRow() {
        main.resizeAspectRatio = 0.75
        DiagnosticsController.log = [{"time": "29/12/2026 03:47:10", "server": "127.0.2.1",
                                      "message": "Spike detected (5 ms) above the average of the last minute, the third in a row on this route"}]
        open()
        switchOn()
        const list = openLogs()
        const rows = () => Descendants.named(list.contentItem, "logRow").filter(r => r.message.startsWith("Spike"))
        tryVerify(() => rows().length > 0, 3000, "the line is listed")
        const row = rows()[0]
        const message = item("logMessage", row)
        tryVerify(() => message.width > 0, 3000, "the row is laid out")
        const end = message.mapToItem(row, message.width, 0).x
        verify(end <= row.width + 0.5, "the message ends at " + end + " in a row " + row.width + " wide")
        verify(message.truncated, "the long line is elided")
    }

    function test_logs_keep_the_newest_lines() {
        const lines = []
        for (let i = 0; i < 5000; ++i)
            lines.push({"time": "t", "server": "", "message": "line " + i})
        DiagnosticsController.log = lines
        open()
        switchOn()
        item("logsPopup").active = true
        const popup = item("logsPopup")
        tryVerify(() => popup.item && popup.item.opened)
        const area = item("logsArea", popup.item)
        compare(area.logData.count, 1000)
        compare(area.logData.get(999).message, "line 4001", "the switch's line came after line 4999")
        compare(area.logData.get(0).message, "Monitoring started")
        DiagnosticsController.logMessage({"time": "t", "server": "", "message": "newest"})
        compare(area.logData.count, 1000)
        compare(area.logData.get(0).message, "newest")
        compare(area.logData.get(999).message, "line 4002")
        tryCompare(item("statisticsListView", popup.item), "atYBeginning", true)
    }

    function test_controls() {
        open()
        switchOn()
        const button = item("serverButton0")
        button.serverName = ""
        compare(button.buttonWidth, 50, "only the dot: 8 + 42")
        const protocol = item("serverProtocolCombobox")
        const methods = []
        for (const index of [0, 1, 2, -1]) {
            protocol.currentIndex = index
            methods.push(protocol.getMethod())
        }
        compare(methods, ["ICMP", "UDP", "TCP", "ICMP"])
        const window = item("timeframeComboBox")
        const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"activated\" }", testCase)
        spy.target = window
        window.currentIndex = 2
        compare(spy.count, 0, "a write is no pick")
        window.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(spy.count, 1)
        compare(window.currentValue, 5)
    }

    // The address stands beside its caption in either direction: right after it, or mirrored
    // just left of it (figures alone would keep to their cell's far left).
    function test_addressBesideItsCaption_data() {
        return [{tag: "left to right", mirrored: false}, {tag: "mirrored", mirrored: true}]
    }
    function test_addressBesideItsCaption(data) {
        ProfileController.ipAddress = "203.0.113.7"
        const page = open()
        page.LayoutMirroring.enabled = data.mirrored
        page.LayoutMirroring.childrenInherit = true
        const caption = item("ipAddressText"), value = item("ipAddressValue")
        waitForRendering(value)
        const captionX = caption.mapToItem(page, 0, 0).x, valueX = value.mapToItem(page, 0, 0).x
        const inkLeft = value.effectiveHorizontalAlignment === Text.AlignRight ? valueX + value.width - value.contentWidth : valueX
        const gap = data.mirrored ? captionX - (inkLeft + value.contentWidth) : inkLeft - (captionX + caption.width)
        verify(gap >= 0 && gap < 20, "the address " + gap + " px from its caption")
    }

    function test_texts() {
        ProfileController.ipAddress = "203.0.113.7"
        open()
        compare(item("serverMonitoringText").text, "Server Monitoring")
        compare(item("ipAddressText").text, "IP address ")
        compare(item("ipAddressValue").text, "203.0.113.7")
        compare(item("unitsText").text, "ms | seconds")
        const empty = item("emptyStateRealTime")
        compare([empty.noResultText, empty.textNotFound, empty.auxTextNotFound],
                ["Monitoring disabled", "Measure your connection without Quorvan. Data will appear.",
                 "View servers ping tracking? <a href=\"#\"> Enable</a>"])
        compare(item("tryAgainText").text, "Try a different host or IP Address. <a href=\"#\">Try again</a>")
        compare(item("errorText").text, "Host already under monitoring.")
        compare(item("addServerButtonText").text, "Add Server")
        compare(item("viewLogsButtonText").text, "View logs")
        compare(page.amazonServersListModel.get(5).AWSServer, "São Paulo / sa-east-1")
        compare(item("serverIPTextField").placeholderText, "Insert Host or Server IP")
        verify(testHost.resourceExists("qrc:/qt/qml/quorvan/content/assets/images/icons/iconEmptyState.png"))
        for (const name of ["chart-jitter", "chart-latency", "chart-packetloss"])
            verify(testHost.resourceExists("qrc:/qt/qml/quorvan/content/assets/images/icons/" + name + ".svg"), name)
    }

    function test_page_gone_leaves_nothing_behind() {
        open()
        switchOn()
        addHost("127.0.0.2")
        tryVerify(() => userCard() !== null)
        const servers = DiagnosticsController.servers
        page.destroy()
        page = null
        tryVerify(() => !findChild(testCase, "serversCardLayout"), 3000, "the page is gone")
        for (const s of servers) {
            s.reply({"maxPing": 4})
            s.packetLossPerc = 50
            s.unreacheable()
        }
        compare(main.toasts, [])
    }
}
