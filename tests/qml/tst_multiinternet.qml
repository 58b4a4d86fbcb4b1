import QtQuick
import QtQuick.Controls
import QtTest
import quorvan

// The multi-internet page against recording stand-ins of its controllers and of the main
// window: which area shows, the header's actions, the power button, the cards and their boxes,
// the ranking pop-up with its saving and confirmation, and the error dialog.
PageTestCase {
    id: testCase
    name: "MultiInternet"
    height: 1000

    WindowStandIn {
        id: main
        property int height: 1000
        property var toasts: []
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                           customIcon, onButtonClick) {
            MultiInternetController.record("toast:" + contentString)
            toasts = toasts.concat([Array.prototype.slice.call(arguments)])
        }
    }
    QtObject {
        id: navbarLoader
        property int height: 70
    }
    QtObject {
        id: pagesLoader
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations = navigations.concat([Array.prototype.slice.call(arguments)])
        }
    }

    Component {
        id: pageComponent
        MultiInternet { width: 1300; height: 900 }
    }

    function entry(n, extra) {
        const e = {"index": n, "name": "Connection " + n, "device": "Adapter " + n, "macAddress": "mac" + n,
                   "enabled": true, "ipv4": "192.0.2." + n, "ipv6": "2001:db8::" + n,
                   "publicIPv4": "198.51.100." + n, "publicIPv6": "2001:db8:1::" + n,
                   "isp": "Loopback Telecom", "metric": 10 + n, "priority": n}
        return Object.assign(e, extra || {})
    }
    function entries(count) {
        const list = []
        for (let n = 1; n <= count; ++n)
            list.push(entry(n))
        return list
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        MultiInternetController.reset()
        main.overlay = false
        main.toasts = []
        main.resizeAspectRatio = 1
        pagesLoader.navigations = []
    }

    function openPage(settings) {
        for (const key in settings || {}) {
            if (key in AppController)
                AppController[key] = settings[key]
            else
                MultiInternetController[key] = settings[key]
        }
        MultiInternetController.calls = []
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        waitForRendering(page)
        return page
    }

    // A page with multi-internet on whose opening discovery found these connections.
    function pageWith(list, settings) {
        const page = openPage(Object.assign({"enableMultiInternet": true}, settings || {}))
        MultiInternetController.announce(list)
        MultiInternetController.finish()
        MultiInternetController.calls = []
        AppController.tracked = []
        return page
    }

    function shown(item, name) {
        const found = findChild(item, name)
        return found !== null && found.visible
    }
    function cards(page) {
        const flow = item("interfacesFlow", page)
        waitForItemPolished(flow)
        const found = []
        for (let i = 0; i < flow.children.length; ++i)
            if (flow.children[i].objectName === "interfaceCard")
                found.push(flow.children[i])
        return found
    }

    // The three areas of the content column by the page's state.
    function test_areas_data() {
        return [
            {tag: "loading", available: true, loading: true, enabled: true, ndis: false, n: 2, areas: "initial"},
            {tag: "off", available: true, loading: false, enabled: false, ndis: false, n: 2, areas: "initial"},
            {tag: "on, empty", available: true, loading: false, enabled: true, ndis: false, n: 0, areas: "initial"},
            {tag: "on, listed", available: true, loading: false, enabled: true, ndis: false, n: 2, areas: "cards"},
            {tag: "ndis, empty", available: true, loading: false, enabled: true, ndis: true, n: 0, areas: "initial"},
            {tag: "ndis, listed", available: true, loading: false, enabled: true, ndis: true, n: 2, areas: "initial cards"},
            {tag: "blocked", available: false, loading: false, enabled: false, ndis: false, n: 0, areas: "blocked"},
            {tag: "blocked, loading", available: false, loading: true, enabled: true, ndis: false, n: 0, areas: ""},
            {tag: "blocked, listed", available: false, loading: false, enabled: true, ndis: false, n: 2, areas: ""},
        ]
    }
    function test_areas(data) {
        const page = openPage({"nfsdkAvailable": data.available, "divertDriver": data.ndis ? "winpkf" : "nfsdk",
                               "enableMultiInternet": data.enabled})
        MultiInternetController.announce(entries(data.n))
        page.isLoadingConnections = data.loading
        const areas = []
        if (item("initialStateContentLoader", page).active)
            areas.push("initial")
        if (item("multiInternetContentLoader", page).active)
            areas.push("cards")
        if (item("blockedPanel", page).visible)
            areas.push("blocked")
        compare(areas.join(" "), data.areas)
        // The header's actions show exactly when on and not identifying.
        compare(item("turnOffButton", page).visible, data.enabled && !data.loading)
        compare(item("buttonRefreshNetwork", page).visible, data.enabled && !data.loading)
        compare(item("buttonAdvSettings", page).visible, data.enabled && !data.loading)
        verify(item("helpIconText", page).visible)
        // The help icon stands 10 px after the title, the actions at the head's right end.
        const title = item("pageTitle", page)
        const help = item("helpIconText", page)
        tryCompare(help.mapToItem(title, 0, 0), "x", title.width + 10)
        const head = item("multiInternetHeader", page)
        compare(head.mapToItem(page, head.width, 0).x, page.width - 36)
    }

    function test_openingStates() {
        let page = openPage()
        compare(page.isLoadingConnections, false)
        compare(MultiInternetController.calls.indexOf("restartInterfacesDiscovery"), -1)
        compare(item("initialTitle", page).text, "Click to turn on Multi Internet")
        compare(item("initialSubtitle", page).text, "Use simultaneous connections. Ideal for users with more than one provider.")
        verify(!shown(page, "spinner"))

        page.visible = false
        page = openPage({"enableMultiInternet": true})
        compare(page.isLoadingConnections, true)
        compare(MultiInternetController.calls, ["restartInterfacesDiscovery"])
        compare(item("initialTitle", page).text, "Identifying connections")
        compare(item("initialSubtitle", page).text, "This will only take a few seconds... ")
        verify(shown(page, "spinner"))
        verify(!item("turnOnButtonMousearea", page).enabled)
        // The opening's discovery ends without a snack bar; the list arrives with it.
        MultiInternetController.announce(entries(2))
        MultiInternetController.finish()
        compare(page.isLoadingConnections, false)
        compare(main.toasts.length, 0)
        tryVerify(() => findChild(page, "interfacesFlow") !== null)
        compare(cards(page).length, 2)
    }

    function test_ndis() {
        const page = openPage({"divertDriver": "winpkf"})
        compare(item("initialTitle", page).text, "Multi internet is not supported in “Legacy - NDIS")
        verify(!item("initialSubtitle", page).visible)
        const notice = item("ndisInfoText", page)
        verify(notice.visible)
        compare(notice.text, "Switch to “Beta - WFP” in <a href=\"settings\">Packets redirection method</a> (General settings) to use Multi Internet.")
        const button = item("turnOnButtonMousearea", page)
        verify(!button.enabled)
        compare(item("powerGlyph", page).color, Theme.track)
        notice.linkActivated("elsewhere")
        compare(pagesLoader.navigations.length, 0)
        notice.linkActivated("settings")
        compare(pagesLoader.navigations.length, 1)
        const nav = pagesLoader.navigations[0]
        compare(nav[0], "views/GeneralSettings/GeneralSettings.qml")
        compare(nav[1], "GeneralSettings")
        compare(nav[2], {"scrollToPacketsRedirection": true})
        compare(nav[3], null)
    }

    function test_spinner() {
        const page = openPage({"enableMultiInternet": true})
        const spinner = item("spinner", page)
        const timer = item("spinTimer", page)
        const image = item("spinnerImage", page)
        verify(timer.running)
        compare(image.rotation, 0)
        for (let n = 1; n <= 11; ++n) {
            timer.triggered()
            compare(spinner.step, n % 9)
            compare(image.rotation, (n % 9) * 40, "after " + n)
        }
        verify(testHost.resourceExists(image.source))
    }

    function test_powerButton_data() {
        return [{tag: "accepted", refuse: false}, {tag: "refused", refuse: true}]
    }
    function test_powerButton(data) {
        const page = openPage({"refuseEnable": data.refuse})
        mouseClick(item("turnOnButtonMousearea", page))
        compare(AppController.tracked.length, 1)
        compare(AppController.tracked[0].event, "multi_internet_used")
        compare(AppController.tracked[0].properties, {"status": !data.refuse})
        if (data.refuse) {
            // Not left on a dead button: the dialog explains, and the button can be tried again.
            compare(page.isLoadingConnections, false)
            verify(item("turnOnButtonMousearea", page).enabled)
            const loader = item("modalMultiInternet", page)
            verify(loader.active)
            tryCompare(main, "overlay", true)
            keyClick(Qt.Key_Escape)
            tryCompare(loader, "active", false)
            compare(main.overlay, false)
        } else {
            compare(page.isLoadingConnections, true)
            verify(shown(page, "spinner"))
            compare(item("initialTitle", page).text, "Identifying connections")
        }
    }

    function test_turnOff() {
        const page = pageWith(entries(2))
        mouseClick(item("turnOffButton", page))
        compare(AppController.calls.filter(c => c.startsWith("track")), ["track:multi_internet_used"])
        compare(AppController.tracked[0].properties, {"status": false})
        compare(MultiInternetController.calls[0], "enableMultiInternet=false")
        compare(MultiInternetController.calls[MultiInternetController.calls.length - 1], "stopInterfacesDiscovery")
        compare(page.isLoadingConnections, false)
        verify(!item("turnOffButton", page).visible)
        verify(item("initialStateContentLoader", page).active)
    }

    function test_refresh() {
        const page = pageWith(entries(2))
        mouseClick(item("buttonRefreshNetwork", page))
        compare(page.isLoadingConnections, true)
        // The cards' going stops the old discovery before the new one starts.
        compare(MultiInternetController.calls, ["stopInterfacesDiscovery", "restartInterfacesDiscovery"])
        verify(!item("buttonRefreshNetwork", page).visible)
        MultiInternetController.announce(entries(3))
        MultiInternetController.finish()
        compare(main.toasts.length, 1)
        compare(main.toasts[0], ["Networks refreshed", "success", 5, 1, "",
                                 "All available networks for Multi Internet have been listed."])
        compare(page.shouldShowRefreshToast, false)
        // A discovery the page did not ask for ends without one.
        MultiInternetController.finish()
        compare(main.toasts.length, 1)
    }

    function test_advancedSettingsEnabling() {
        let page = pageWith(entries(1))
        const button = item("buttonAdvSettings", page)
        verify(button.visible)
        verify(!button.enabled)
        compare(item("advSettingsGlyph", page).color, Theme.track)
        verify(!item("buttonAdvSettingsMouseArea", page).enabled)
        page.visible = false
        page = pageWith(entries(2))
        verify(item("buttonAdvSettings", page).enabled)
        compare(item("advSettingsGlyph", page).color, Theme.textLight)
    }

    // The box rule: enabled when more than one is listed, unless it is the last ticked one.
    function test_boxes() {
        let page = pageWith([entry(1)])
        let box = item("checkboxComp", cards(page)[0])
        verify(!box.enabled)
        compare(item("checkBoxIndicator", box).color, Theme.input)
        verify(!shown(cards(page)[0], "priorityTag"))
        verify(shown(page, "attentionBox"))
        compare(cards(page)[0].width, item("interfacesFlow", page).width)

        page.visible = false
        page = pageWith([entry(1), entry(2, {"enabled": false})])
        let boxes = cards(page).map(c => item("checkboxComp", c))
        compare(boxes.map(b => b.checked), [true, false])
        compare(boxes.map(b => b.enabled), [false, true])
        compare(item("checkMark", boxes[0]).color, Theme.track)
        compare(item("checkBoxIndicator", boxes[1]).border.color, Theme.textMuted)

        page.visible = false
        page = pageWith(entries(2))
        boxes = cards(page).map(c => item("checkboxComp", c))
        compare(boxes.map(b => b.enabled), [true, true])
        compare(item("checkBoxIndicator", boxes[0]).color, Theme.green)
        mouseClick(boxes[0])
        compare(MultiInternetController.calls, ["enableNetworkInterface:mac1:false"])
        compare(AppController.tracked.length, 1)
        compare(AppController.tracked[0].event, "multi_internet_network")
        compare(AppController.tracked[0].properties, {"active_networks": 1})
        // The cards were made anew from the announced list: the other stays ticked and locked.
        boxes = cards(page).map(c => item("checkboxComp", c))
        compare(boxes.map(b => b.checked), [false, true])
        compare(boxes.map(b => b.enabled), [true, false])
        mouseClick(boxes[0])
        boxes = cards(page).map(c => item("checkboxComp", c))
        compare(boxes.map(b => b.enabled), [true, true])
        compare(AppController.tracked[1].properties, {"active_networks": 2})
    }

    function test_badges_data() {
        return [
            {tag: "1", priority: 1, label: "1st"}, {tag: "2", priority: 2, label: "2nd"},
            {tag: "3", priority: 3, label: "3rd"}, {tag: "4", priority: 4, label: "4th"},
            {tag: "11", priority: 11, label: "11th"}, {tag: "12", priority: 12, label: "12th"},
            {tag: "13", priority: 13, label: "13th"}, {tag: "21", priority: 21, label: "21st"},
            {tag: "22", priority: 22, label: "22nd"}, {tag: "0", priority: 0, label: ""},
            {tag: "missing", priority: undefined, label: ""},
        ]
    }
    function test_badges(data) {
        const page = pageWith([entry(1, {"priority": data.priority}), entry(2)])
        const card = cards(page)[0]
        verify(shown(card, "priorityTag"))
        compare(item("textPriority", card).text, data.label)
    }

    function test_addresses_data() {
        return [
            {tag: "all known", extra: {}, v4: "192.0.2.1", pub4: "198.51.100.1", pub6: "2001:db8:1::1", missing: [false, false, false]},
            {tag: "no IPv4", extra: {"ipv4": "", "publicIPv4": ""}, v4: "Supports only IPv6", pub4: "Supports only IPv6",
             pub6: "2001:db8:1::1", missing: [true, true, false]},
            {tag: "no IPv6", extra: {"ipv6": "", "publicIPv6": ""}, v4: "192.0.2.1", pub4: "198.51.100.1",
             pub6: "Supports only IPv4", missing: [false, false, true]},
            {tag: "lookup pending", extra: {"publicIPv4": "", "publicIPv6": null, "isp": ""}, v4: "192.0.2.1",
             pub4: "-", pub6: "-", missing: [false, true, true]},
        ]
    }
    function test_addresses(data) {
        const page = pageWith([entry(1, data.extra), entry(2)])
        const texts = ["interfaceIpv4Text", "publicIpText", "publicIpv6Text"].map(n => item(n, cards(page)[0]))
        compare(texts.map(t => t.text), [data.v4, data.pub4, data.pub6])
        compare(texts.map(t => t.font.italic), data.missing)
        compare(texts.map(t => String(t.color)), data.missing.map(m => String(m ? Theme.textDim : Theme.textLight)))
        compare(texts.map(t => t.font.weight), data.missing.map(m => m ? 300 : 400))
    }

    function test_outsideTextIsPlain() {
        const page = pageWith([entry(1, {"name": "<b>Home</b>", "isp": "<a href='x'>ISP</a>"}), entry(2)])
        const name = item("interfaceNameText", cards(page)[0])
        compare(name.textFormat, Text.PlainText)
        compare(name.text, "<b>Home</b>")
        compare(item("providerText", cards(page)[0]).textFormat, Text.PlainText)
    }

    function test_longNameTooltip() {
        const page = pageWith([entry(1, {"name": "A very long connection name ".repeat(12)}), entry(2)])
        const name = item("interfaceNameText", cards(page)[0])
        const fitting = item("interfaceNameText", cards(page)[1])
        verify(name.truncated)
        verify(!fitting.truncated)
        const area = item("interfaceNameTextMouseArea", name)
        compare(area.cursorShape, Qt.PointingHandCursor)
        compare(item("interfaceNameTextMouseArea", fitting).cursorShape, Qt.ArrowCursor)
        mouseMove(name, 10, 5)
        tryVerify(() => item("interfaceNameTextMouseAreaToolTip", name).visible)
        compare(item("interfaceNameTextMouseAreaToolTip", name).title, name.text)
    }

    function test_attentionText() {
        const page = pageWith(entries(2))
        compare(item("attentionHeader", page).text, "Attention:")
        compare(item("warningText", page).text,
                "\u2022 To ensure connection stability, you need at least two active internet services selected.<br>"
                + "\u2022 You can also select only the specific network interfaces that you want to use.<br>"
                + "\u2022 Using a single internet service will not provide improved stability.<br>"
                + "\u2022 All selected network interfaces will consume data.")
    }

    function test_blockedState() {
        const page = openPage({"nfsdkAvailable": false})
        const panel = item("blockedPanel", page)
        verify(panel.visible)
        compare(panel.height, 589)
        main.resizeAspectRatio = 0.75
        tryCompare(panel, "height", 410)
        main.resizeAspectRatio = 1
        compare(item("emptyTitle", panel).text, "This feature is blocked on your system")
        compare(item("emptySentence", panel).text, "Quorvan couldn't access the system resources needed to run it.")
        item("blockedState", panel).linkActivatedAction()
        verify(item("modalMultiInternet", page).active)
        tryCompare(main, "overlay", true)
    }

    function test_pageGoneStopsDiscovery() {
        const page = openPage({"enableMultiInternet": true})
        MultiInternetController.calls = []
        page.destroy()
        tryVerify(() => MultiInternetController.calls.indexOf("stopInterfacesDiscovery") >= 0)
        // A late end of the discovery reaches no page.
        MultiInternetController.finish()
        compare(main.toasts.length, 0)
    }

    function test_trackNeedsTwo() {
        const page = pageWith([entry(1)])
        page.trackEnabledInterfacesCount()
        compare(AppController.tracked.length, 0)
        MultiInternetController.announce([entry(1, {"enabled": false}), entry(2, {"enabled": false})])
        page.trackEnabledInterfacesCount()
        compare(AppController.tracked[0].properties, {"active_networks": 0})
    }

    // ---- The ranking pop-up ----

    function openPopup(page) {
        mouseClick(item("buttonAdvSettings", page))
        const loader = item("interfacesPopupItem", page)
        verify(loader.active)
        const popup = loader.item
        verify(popup)
        tryCompare(popup, "opened", true)
        compare(main.overlay, true)
        return popup
    }
    function popupCards(popup) {
        const list = item("listView", popup)
        const found = []
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i)
            verify(item, "row " + i)
            found.push(item)
        }
        return found
    }
    function faces(popup) { return popupCards(popup).map(c => item("comboFace", c).text) }
    function choose(popup, row, index) { item("combo", popupCards(popup)[row]).currentIndex = index }

    function test_popupRanks() {
        const page = pageWith(entries(3))
        const popup = openPopup(page)
        const save = item("saveButton", popup)
        compare(faces(popup), ["1st", "2nd", "3rd"])
        compare(popup.orderOptions.map(o => o.label), ["1st", "2nd", "3rd"])
        verify(!save.enabled)
        // "1st" for the third takes it from the first.
        choose(popup, 2, 0)
        compare(faces(popup), ["Select", "2nd", "1st"])
        compare(item("combo", popupCards(popup)[0]).currentIndex, -1)
        verify(!save.enabled)
        // The free rank for the first: a full new order, to be saved.
        choose(popup, 0, 2)
        compare(faces(popup), ["3rd", "2nd", "1st"])
        verify(save.enabled)
        // Its opening rank again for each: nothing changed.
        choose(popup, 0, 0)
        choose(popup, 2, 2)
        compare(faces(popup), ["1st", "2nd", "3rd"])
        verify(!save.enabled)
    }

    function test_popupSaveRule_data() {
        return [
            {tag: "unchanged", priorities: [1, 2], enabled: false},
            {tag: "swapped", priorities: [2, 1], enabled: true},
            {tag: "unranked", priorities: [0, 1], enabled: false},
            {tag: "shared", priorities: [2, 2], enabled: false},
        ]
    }
    function test_popupSaveRule(data) {
        const page = pageWith(entries(2))
        const popup = openPopup(page)
        for (let i = 0; i < 2; ++i)
            popup.interfacesData[i].priority = data.priorities[i]
        popup.validateSaveButton()
        compare(item("saveButton", popup).enabled, data.enabled)
    }

    function test_popupSaveKeepsFirst() {
        const page = pageWith(entries(3))
        const popup = openPopup(page)
        choose(popup, 1, 2)
        choose(popup, 2, 1)
        MultiInternetController.calls = []
        mouseClick(item("saveButton", popup))
        compare(MultiInternetController.calls.slice(0, 2), ["setNetworkInterfacesPriorities:mac1=1,mac2=3,mac3=2",
                                                            "toast:Network priority set!"])
        compare(main.toasts[0], ["Network priority set!", "success", 5, true, "",
                                 "Your connections have been prioritized as selected. Multi Internet is active."])
        const loader = item("interfacesPopupItem", page)
        tryCompare(loader, "active", false)
        compare(main.overlay, false)
        verify(!item("modalPrimaryConfirmationLoader", page).active)
        compare(MultiInternetController.calls.indexOf("stopInterfacesDiscovery") >= 0, true)
    }

    function test_popupSaveRenewal() {
        const page = pageWith(entries(3))
        const popup = openPopup(page)
        choose(popup, 0, 2)
        choose(popup, 2, 0)
        MultiInternetController.calls = []
        mouseClick(item("saveButton", popup))
        // The confirmation opens inside the save, before the pop-up's snack bar.
        compare(MultiInternetController.calls.slice(0, 2), ["setNetworkInterfacesPriorities:mac1=3,mac2=2,mac3=1",
                                                            "toast:Network priority set!"])
        const confirmationLoader = item("modalPrimaryConfirmationLoader", page)
        verify(confirmationLoader.active)
        const dialog = confirmationLoader.item
        tryCompare(dialog, "opened", true)
        tryCompare(item("interfacesPopupItem", page), "active", false)
        compare(main.overlay, true)
        compare(dialog.headerText, "Network priorities changed")
        compare(dialog.bodyText, "Your internet will briefly disconnect for the changes to take effect.\n"
                + "If you choose not to apply now, the settings will take effect the next time you restart your PC.")
        compare(dialog.subBodyText, "Do you want to continue?")
        compare(dialog.buttonLeftText, "I’ll do it later")
        compare(dialog.buttonRightText, "Yes, restart connections")
        // Neither Escape nor a press outside ends it.
        keyClick(Qt.Key_Escape)
        mouseClick(testCase, 5, 5)
        verify(dialog.opened)
        compare(main.overlay, true)
        MultiInternetController.calls = []
        mouseClick(item("modalRightButton", dialog))
        compare(MultiInternetController.calls, ["renewIpAddresses", "toast:Network priority set!"])
        tryCompare(confirmationLoader, "active", false)
        compare(main.overlay, false)
        compare(main.toasts.length, 2)
    }

    function test_confirmationLater() {
        const page = pageWith(entries(2))
        const popup = openPopup(page)
        choose(popup, 1, 0)
        choose(popup, 0, 1)
        mouseClick(item("saveButton", popup))
        const confirmationLoader = item("modalPrimaryConfirmationLoader", page)
        tryCompare(confirmationLoader.item, "opened", true)
        MultiInternetController.calls = []
        mouseClick(item("modalLeftButton", confirmationLoader.item))
        compare(MultiInternetController.calls, ["toast:Network priority set!"])
        tryCompare(confirmationLoader, "active", false)
        compare(main.overlay, false)
    }

    function test_popupSaveRefused() {
        const page = pageWith(entries(2), {"prioritiesResult": false})
        const popup = openPopup(page)
        choose(popup, 1, 0)
        choose(popup, 0, 1)
        mouseClick(item("saveButton", popup))
        compare(main.toasts.length, 1)
        compare(main.toasts[0], ["Failed to set network priority!", "error", 5, true, "",
                                 "Please check your configuration and try again."])
        verify(popup.opened)
        verify(item("saveButton", popup).enabled)
        compare(faces(popup), ["2nd", "1st"])
    }

    function test_popupCancelRestores() {
        const page = pageWith(entries(2))
        const popup = openPopup(page)
        choose(popup, 1, 0)
        choose(popup, 0, 1)
        // A list announced meanwhile does not replace the user's choices.
        MultiInternetController.announce(entries(2))
        compare(faces(popup), ["2nd", "1st"])
        verify(item("saveButton", popup).enabled)
        const data = popup.interfacesData
        MultiInternetController.calls = []
        mouseClick(item("cancelButton", popup))
        tryCompare(item("interfacesPopupItem", page), "active", false)
        compare(data.map(e => e.priority), [1, 2])
        compare(MultiInternetController.calls.filter(c => c.startsWith("set")), [])
        compare(main.overlay, false)
        compare(page.isLoadingConnections, false)
    }

    function test_popupAddresses() {
        const page = pageWith([entry(1, {"ipv4": "", "publicIPv4": ""}), entry(2, {"publicIPv4": "", "publicIPv6": ""})])
        const popup = openPopup(page)
        const rows = popupCards(popup)
        compare(item("interfaceIpv4Text", rows[0]).text, "Supports only IPv6")
        compare(item("publicIpText", rows[0]).text, "Supports only IPv6")
        compare(item("publicIpText", rows[1]).text, "-")
        compare(item("publicIpv6Text", rows[1]).text, "-")
        verify(item("publicIpv6Text", rows[1]).font.italic)
    }

    // In the mirrored window a Latin name, adapter, provider or address stands by its box or
    // label, the pop-up rests at the window's far edge from the side bar, and a card of the
    // pop-up holds its last address line with the Arabic face's taller lines.
    function test_mirrored() {
        const before = Qt.uiLanguage
        Qt.uiLanguage = "ar_SA"
        try {
            const page = pageWith(entries(2))
            page.LayoutMirroring.enabled = true
            page.LayoutMirroring.childrenInherit = true
            const cut = ["interfaceNameText", "deviceText", "providerText", "publicIpText"]
            const card = cards(page)[0]
            for (const name of cut)
                compare(item(name, card).effectiveHorizontalAlignment, Text.AlignRight, "card's " + name + " at the line's start")
            const popup = openPopup(page)
            compare(popup.x, 0, "the pop-up rests at the mirrored window's left edge")
            // The window mirrors the overlay that holds the pop-up's content; here its content.
            popup.contentItem.LayoutMirroring.enabled = true
            popup.contentItem.LayoutMirroring.childrenInherit = true
            const row = popupCards(popup)[0]
            for (const name of cut)
                compare(item(name, row).effectiveHorizontalAlignment, Text.AlignRight, "pop-up's " + name + " at the line's start")
            // Lines as tall as the Arabic window's (its face runs about 1.6 times the Latin
            // one's height; this host lacks that face's metrics): every text of the card larger.
            const tallLines = node => {
                for (let i = 0; i < node.children.length; ++i) {
                    const child = node.children[i]
                    if (typeof child.text === "string" && child.font !== undefined)
                        child.font.pixelSize = 24
                    tallLines(child)
                }
            }
            tallLines(row)
            waitForRendering(popup.contentItem)
            const frame = item("priorityCardFrame", row)
            const last = item("publicIpv6Text", row)
            const bottom = last.mapToItem(frame, 0, last.height).y
            verify(bottom <= frame.height - Theme.spaceFrame + 0.5,
                   "the last address line ends at " + bottom + " in a card " + frame.height + " high")
        } finally {
            Qt.uiLanguage = before
        }
    }

    // ---- The error dialog ----

    function openErrorDialog() {
        const page = openPage({"nfsdkAvailable": false})
        item("blockedState", page).linkActivatedAction()
        const loader = item("modalMultiInternet", page)
        tryCompare(loader.item, "opened", true)
        compare(main.overlay, true)
        return [page, loader]
    }

    function test_errorDialogCloses_data() {
        return [{tag: "escape", how: "escape"}, {tag: "cross", how: "cross"}]
    }
    function test_errorDialogCloses(data) {
        const [page, loader] = openErrorDialog()
        const dialog = loader.item
        // A press outside leaves it open.
        mouseClick(testCase, 5, 5)
        verify(dialog.opened)
        if (data.how === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(item("errorCloseArea", dialog))
        tryCompare(loader, "active", false)
        compare(main.overlay, false)
        // A new instance on the next link.
        item("blockedState", page).linkActivatedAction()
        tryCompare(loader.item, "opened", true)
        compare(main.overlay, true)
    }

    function test_errorDialogTexts() {
        const [page, loader] = openErrorDialog()
        const dialog = loader.item
        compare(dialog.width, 581)
        compare(item("errorTitle", dialog).text, "Why is this feature unavailable?")
        const items = []
        const content = item("errorContent", dialog)
        function collect(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName === "errorListItem")
                    items.push(c.text)
                collect(c)
            }
        }
        collect(content)
        compare(items, ["\u2022 Missing administrator privilege during installation",
                        "\u2022 Bad driver installation, needs reinstall",
                        "\u2022 Recent Windows update",
                        "\u2022 Driver not supported",
                        "\u2022 Run Quorvan as administrator and try again",
                        "\u2022 Restart your PC and try again",
                        "\u2022 Uninstall and do a clean Quorvan installation"])
        compare(item("supportLink", dialog.contentItem).text, "contact our support")
        mouseClick(item("linkArea", dialog.contentItem))
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0], ["../content/views/Help/Help.qml", "Help"])
        compare(main.overlay, false)
    }
}
