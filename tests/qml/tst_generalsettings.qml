import QtQuick
import QtQuick.Controls
import QtTest
import quorvan

// The general settings page against the recording stand-ins: the option lines, the shortcut
// recorder, both cards' choices and switches, the restore and network-reset confirmations.
PageTestCase {
    id: testCase
    name: "GeneralSettings"

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
        property bool isSnackBarComponentVisible: false
        property var toasts: []
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
            toasts = toasts.concat([[contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage]])
        }
    }
    QtObject {
        id: blurComponent
        property bool active: false
    }
    QtObject {
        id: pagesLoader
        function goBack() {}
    }

    Component {
        id: pageComponent
        GeneralSettings { width: 1300; height: 860 }
    }
    Component {
        id: lineComponent
        Quorvan_ConfigLine {
            width: 1000
            height: 96
            modelData: ({"mixpanelEvent": "toggle_keyboard_response"})
            title: "Hot Keys"
            key: "quickKeys"
            isToggle: true
            checkPermission: true
        }
    }
    Component {
        id: recorderComponent
        Quorvan_ConfigLine {
            width: 1000
            height: 96
            modelData: ({"mixpanelEvent": "toggle_shortcut_stop_connections"})
            key: "hotkeyToStop"
            isToggle: true
            checkPermission: true
            isLastItem: true
        }
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        GeneralSettingsController.reset()
        SysMonController.reset()
        resizeAspectRatio = 1
        main.resizeAspectRatio = Qt.binding(() => testCase.resizeAspectRatio)
        main.overlay = false
        main.overlayChanges = []
        main.toasts = []
        blurComponent.active = false
    }

    function makePage(properties) {
        const page = createTemporaryObject(pageComponent, testCase, properties || {})
        verify(page !== null)
        return page
    }

    // Scrolls the page until the item is in the window, where a click can reach it.
    function reveal(page, item) {
        const flick = page.flickable
        tryVerify(() => {
            const y = item.mapToItem(flick.contentItem, 0, 0).y
            flick.contentY = Math.max(0, Math.min(y - 100, flick.contentHeight - flick.height))
            const shown = item.mapToItem(flick, 0, 0).y
            return shown >= 0 && shown + item.height <= flick.height
        }, 3000, "scrolled into view")
    }

    function events(name) {
        return AppController.tracked.filter(entry => entry.event === name)
    }

    // Option line.

    function test_lineEvents() {
        GeneralSettingsController.quickKeys = true
        const line = createTemporaryObject(lineComponent, testCase)
        const toggle = child(line, "toggleSwitch")
        verify(toggle.checked)
        // A change before the first turn of the event loop is not the user's.
        GeneralSettingsController.quickKeys = false
        compare(AppController.tracked.length, 0)
        tryVerify(() => toggle.__initialized)
        mouseClick(toggle)
        compare(GeneralSettingsController.writes.length, 1)
        compare(GeneralSettingsController.writes[0].name, "quickKeys")
        compare(GeneralSettingsController.writes[0].value, true)
        compare(AppController.tracked.length, 0, "nothing before the controller confirms")
        verify(!toggle.checked)
        GeneralSettingsController.apply("quickKeys", true)
        compare(AppController.tracked.length, 1)
        compare(AppController.tracked[0].event, "toggle_keyboard_response")
        compare(AppController.tracked[0].properties, {"state": "enabled"})
        GeneralSettingsController.apply("quickKeys", false)
        compare(AppController.tracked[1].properties, {"state": "disabled"})
    }

    function test_lineWithoutPermission() {
        GeneralSettingsController.quickKeys = true
        const line = createTemporaryObject(lineComponent, testCase, {"checkPermission": false})
        const toggle = child(line, "toggleSwitch")
        verify(!toggle.enabled)
        compare(toggle.isChecked, false)
        compare(toggle.checked, false, "drawn off although the setting is on")
        verify(!child(line, "hotKeyLoader").active)
        verify(child(line, "configSeparator").visible)
    }

    function test_labels_data() {
        return [
            {tag: "Ctrl+Shift+Q", value: 0x6000051, label: "SHIFT+CTRL+Q"},
            {tag: "all modifiers", value: 0x1E000041, label: "SHIFT+CTRL+ALT+WIN+A"},
            {tag: "F1", value: 0x1000030, label: "F1"},
            {tag: "F12", value: 0x100003B, label: "F12"},
            {tag: "F35", value: 0x1000052, label: "F35"},
            {tag: "keypad bit", value: 0x24000035, label: "CTRL+5"},
            {tag: "blank", value: 0x8000020, label: "ALT+ "},
            {tag: "no key", value: 0x6000000, label: ""},
        ]
    }
    function test_labels(data) {
        compare(ShortcutRules.label(data.value), data.label)
        GeneralSettingsController.hotkeyToStopAllConnections = data.value
        const line = createTemporaryObject(recorderComponent, testCase)
        const field = child(line, "hotKeyField")
        compare(field.text, data.label)
        verify(!child(line, "configSeparator").visible, "the last row has no separator")
    }

    function test_recorder_data() {
        return [
            {tag: "Shift alone", key: Qt.Key_Shift, modifiers: Qt.ShiftModifier, stored: 0x1000030},
            {tag: "Escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier, stored: 0x1000030},
            {tag: "Q alone", key: Qt.Key_Q, modifiers: Qt.NoModifier, stored: 0x1000030},
            {tag: "Shift+Q", key: Qt.Key_Q, modifiers: Qt.ShiftModifier, stored: 0x1000030},
            {tag: "Ctrl+Shift+Q", key: Qt.Key_Q, modifiers: Qt.ControlModifier | Qt.ShiftModifier, stored: 0x6000051},
            {tag: "Alt+1", key: Qt.Key_1, modifiers: Qt.AltModifier, stored: 0x8000031},
            {tag: "F12", key: Qt.Key_F12, modifiers: Qt.NoModifier, stored: 0x100003B},
            {tag: "arrow with Ctrl", key: Qt.Key_Left, modifiers: Qt.ControlModifier, stored: 0x1000030},
        ]
    }
    function test_recorder(data) {
        GeneralSettingsController.hotkeyToStopAllConnections = 0x1000030
        GeneralSettingsController.assigned = []
        const line = createTemporaryObject(recorderComponent, testCase)
        const field = child(line, "hotKeyField")
        field.forceActiveFocus()
        keyRelease(data.key, data.modifiers)
        compare(GeneralSettingsController.hotkeyToStopAllConnections, data.stored)
        compare(GeneralSettingsController.assigned.length, data.stored !== 0x1000030 ? 1 : 0, "refused keys write nothing")
        compare(field.text, ShortcutRules.label(data.stored), "the field shows the shortcut in force")
    }

    // Page.

    function test_scrollToRedirection_data() {
        return [{tag: "top", scroll: false}, {tag: "redirection", scroll: true}]
    }
    function test_scrollToRedirection(data) {
        const page = makePage({"scrollToPacketsRedirection": data.scroll})
        const flick = page.flickable
        if (!data.scroll) {
            verify(!child(page, "scrollTimer").running)
            compare(flick.contentY, 0)
            return
        }
        tryVerify(() => flick.contentY > 0 && Math.abs(flick.contentY - (flick.contentHeight - flick.height)) < 1, 3000,
                  "glides to the end")
    }

    // The route switches are a list model that the restore walks by count and get, one row
    // per switch, each a switch that needs no restart.
    function test_routeSwitchModel() {
        const page = makePage()
        const model = child(page, "routeSettingsRepeater").model
        compare(model.count, 5)
        const keys = []
        for (let i = 0; i < model.count; ++i) {
            const row = model.get(i)
            keys.push(row.key)
            compare([row.isToggle, row.checkPermission, row.restartComputer], [true, true, false], row.key)
            verify(row.text !== "" && row.auxText !== "", row.key + " has its texts")
        }
        compare(keys, ["realTimeOptimization", "smartOptimization", "enableHighPriorityQoS", "allowDualRoutes",
                       "enableHighUdpPorts"])
        compare(model.get(1).text, "Smart optimization")
        compare(child(page, "configLine_smartOptimization").title, "Smart optimization")
    }

    function test_restore_data() {
        return [
            {tag: "usage", button: "buttonResetConfigs", usage: true,
             keys: ["startAutomatically", "activateWhenStart", "minimizeQuorvan", "displayNotification", "quickKeys",
                    "hotkeyToStop"]},
            {tag: "route", button: "buttonResetNetworkConfigs", usage: false,
             keys: ["realTimeOptimization", "smartOptimization", "enableHighPriorityQoS", "allowDualRoutes",
                    "enableHighUdpPorts"]},
        ]
    }
    function test_restore(data) {
        GeneralSettingsController.accuracyInRoute = "low"
        GeneralSettingsController.upperProtocolForRoutes = "tcp"
        GeneralSettingsController.lowerProtocolForRoutes = "ipv4"
        GeneralSettingsController.packetRedirectionMethod = "nfsdk"
        GeneralSettingsController.assigned = []
        const page = makePage()
        mouseClick(child(page, data.button))
        const dialog = child(page, "dialogSettings")
        tryCompare(dialog, "opened", true)
        verify(main.overlay)
        const word = data.usage ? "usage" : "route"
        compare(dialog.headerText, "Restore " + word + " settings")
        compare(dialog.bodyText, "Are you sure you want to restore the " + word + " settings?")
        dialog.rightButtonClicked()
        tryVerify(() => !findChild(page, "dialogSettings"), 2000, "the modal unloads")
        verify(!main.overlay)
        if (data.usage) {
            compare(GeneralSettingsController.assigned, [])
            compare(GeneralSettingsController.accuracyInRoute, "low")
        } else {
            compare(GeneralSettingsController.assigned.slice(0, 3),
                    ["accuracyInRoute:undefined", "upperProtocolForRoutes:undefined", "lowerProtocolForRoutes:undefined"])
            compare(GeneralSettingsController.accuracyInRoute, "high")
            compare(child(page, "accuracyComboBox").currentText, "High")
            compare(child(page, "protocolComboBox").currentText, "Automatic")
        }
        compare(GeneralSettingsController.packetRedirectionMethod, "nfsdk", "redirection is not restored")
        const writes = GeneralSettingsController.writes
        compare(writes.map(w => w.name), data.keys)
        verify(writes.every(w => w.value === undefined))
        compare(main.toasts, [["Settings restored!", "success", 5, true, "",
                               data.usage ? "Usage settings have been restored to default."
                                          : "Route settings have been restored to default."]])
    }

    function test_restoreCancel_data() {
        return [{tag: "cancel", how: "cancel"}, {tag: "escape", how: "escape"}]
    }
    function test_restoreCancel(data) {
        const page = makePage()
        mouseClick(child(page, "buttonResetConfigs"))
        const dialog = child(page, "dialogSettings")
        tryCompare(dialog, "opened", true)
        // Escape closes the modal also before Tab has brought the focus to it.
        if (data.how === "escape")
            keyClick(Qt.Key_Escape)
        else
            answer(dialog, data.how)
        tryVerify(() => !findChild(page, "dialogSettings"))
        compare(GeneralSettingsController.writes, [])
        compare(main.toasts, [])
        compare(main.overlayChanges, [true, false])
    }

    function test_resetNetwork_data() {
        return [
            {tag: "yes", confirm: true, blur: false},
            {tag: "cancel", confirm: false, blur: false},
            {tag: "status overlay open", confirm: true, blur: true},
        ]
    }
    function test_resetNetwork(data) {
        blurComponent.active = data.blur
        const page = makePage()
        const button = child(page, "rowResetNetworkButton")
        reveal(page, button)
        mouseClick(button)
        const dialog = child(page, "resetNetworkDialog")
        tryCompare(dialog, "opened", true)
        compare(main.overlay, !data.blur)
        compare(dialog.headerText, "Reset network settings")
        compare(dialog.bodyText, "Your internet connection will be temporarily restarted to apply these changes. ")
        compare(dialog.subBodyText, "Do you want to continue?")
        keyClick(Qt.Key_Escape)
        verify(dialog.opened, "Escape does not close it")
        if (data.confirm)
            dialog.rightButtonClicked()
        else
            dialog.leftButtonClicked()
        tryVerify(() => !findChild(page, "resetNetworkDialog"))
        compare(main.overlayChanges, data.blur ? [] : [true, false])
        compare(events("reset_network_click").length, data.confirm ? 1 : 0)
        compare(GeneralSettingsController.calls, data.confirm ? ["resetNetwork"] : [])
        compare(main.toasts, [], "the main window's status dialog reports the reset")
    }

    function pick(box, index) {
        box.currentIndex = index
        box.activated(index)
    }

    function test_routeChoices() {
        const page = makePage()
        const protocol = child(page, "protocolComboBox")
        const packets = child(page, "packetsComboBox")
        compare(child(page, "accuracyComboBox").currentText, "High")
        compare(protocol.currentText, "Automatic")
        compare(packets.currentText, "Automatic (Recommended)")
        pick(protocol, 2)
        compare(GeneralSettingsController.upperProtocolForRoutes, "tcp")
        compare(events("routes_check").map(e => e.properties), [{"method": "tcp"}])
        pick(child(page, "ipVersionComboBox"), 1)
        compare(GeneralSettingsController.lowerProtocolForRoutes, "ipv4")
        pick(child(page, "accuracyComboBox"), 1)
        compare(GeneralSettingsController.accuracyInRoute, "medium")
        compare(AppController.tracked.length, 1, "only protocol and redirection picks are tracked")
        pick(packets, 2)
        compare(GeneralSettingsController.packetRedirectionMethod, "nfsdk")
        compare(events("settings_routes_pktsredir").map(e => e.properties), [{"method": "nfsdk"}])
        // The controller re-announces a value: the box follows it after a pick.
        GeneralSettingsController.apply("packetRedirectionMethod", "winpkf")
        tryCompare(packets, "currentText", "Legacy - NDIS")
    }

    // A refused driver: the stored choice stays and the box shows the driver in use.
    function test_refusedMethod() {
        GeneralSettingsController.refusedMethods = ["winpkf"]
        GeneralSettingsController.driverInUse = "nfsdk"
        const page = makePage()
        const packets = child(page, "packetsComboBox")
        pick(packets, 1)
        compare(events("settings_routes_pktsredir").map(e => e.properties), [{"method": "winpkf"}])
        tryCompare(GeneralSettingsController, "packetRedirectionMethod", "auto")
        tryCompare(packets, "currentText", "Beta - WFP")
    }

    function test_redirectionWidth_data() {
        return [
            {tag: "en_US, 1", language: "en_US", ratio: 1, width: 292},
            {tag: "ru_RU, 1", language: "ru_RU", ratio: 1, width: 292},
            {tag: "ru_RU, 0.75", language: "ru_RU", ratio: 0.75, width: 292 * 0.77},
            {tag: "en_US, 0.75", language: "en_US", ratio: 0.75, width: 219},
        ]
    }
    function test_redirectionWidth(data) {
        AppController.applicationLanguage = data.language
        resizeAspectRatio = data.ratio
        const page = makePage()
        fuzzyCompare(child(page, "packetsComboBox").width, data.width, 0.01)
        fuzzyCompare(child(page, "protocolComboBox").width, 292 * data.ratio, 0.01)
    }

    function test_routeSwitchesSendNoEvent() {
        GeneralSettingsController.autoApply = true
        const page = makePage()
        const line = child(page, "configLine_smartOptimization")
        const toggle = child(line, "toggleSwitch")
        tryVerify(() => toggle.__initialized)
        reveal(page, toggle)
        mouseClick(toggle)
        compare(GeneralSettingsController.smartOptimization, false)
        verify(!toggle.checked)
        compare(AppController.tracked.length, 0)
    }

    function test_hardwareMonitoring() {
        const page = makePage()
        const toggle = child(page, "sysMonToggleSwitch")
        reveal(page, toggle)
        verify(toggle.checked)
        mouseClick(toggle)
        compare(SysMonController.enabled, false)
        compare(events("toggle_hardware_monitoring").map(e => e.properties), [{"state": "disabled"}])
        mouseClick(toggle)
        compare(SysMonController.enabled, true)
        compare(events("toggle_hardware_monitoring")[1].properties, {"state": "enabled"})
    }

    function test_texts() {
        const page = makePage()
        checkTexts(page, ["General Settings", "Usage settings", "Restore default", "Interface Language", "Window Size",
            "Start automatically with Windows", "Quorvan will start automatically with Windows",
            "Activate when starting Quorvan", "Quorvan will be activated automatically when started",
            "Minimize Quorvan to tray on close",
            "When I click close, Quorvan will be running in the background in the tray",
            "Display a notification when an application is connected via Quorvan",
            "When an application, which has an active route in Quorvan, is started, a notification will be displayed via Windows",
            "Hot Keys", "Decreases response time between keyboard keys through operating system settings.",
            "Shortcut to stop all connections",
            "When pressing the hotkeys, active game connections that are in the foreground will be instantly interrupted",
            "Hardware data monitoring",
            "Tracks your system's CPU, GPU and RAM performance in real-time. If disabled, you won't be able to use the overlay feature.",
            "Route settings", "Accuracy in route optimization", "High", "Protocols for routes analysis", "Automatic",
            "Network protocol", "IP version", "Real-time optimization",
            "Calculates in real time which are the best routes for your connection. Ensures that the best route is being used",
            "Smart optimization", "Analyze only the routes that can be efficient for your connection",
            "Enable high priority QoS",
            "By activating QoS, applications that are using Quorvan will have better performance due to traffic control",
            "Allow dual routes",
            "Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information",
            "Enable high UDP ports", "Use high UDP ports, useful in NAT/Firewall environments",
            "Packets redirection method", "Automatic (Recommended)", "Windows network settings",
            "This option resets Network Shell and IPConfig settings back to default.", "Reset network settings"])
        GeneralSettingsController.hotkeyToStopAllConnections = 0x6000000
        checkTexts(page, ["Select a key"])
        const entries = box => box.model.map(entry => entry.label)
        compare(entries(child(page, "accuracyComboBox")), ["Low", "Medium", "High"])
        compare(entries(child(page, "protocolComboBox")), ["Automatic", "ICMP", "TCP", "UDP", "UDP/TCP"])
        compare(entries(child(page, "ipVersionComboBox")), ["Automatic", "IPv4", "IPv4/IPv6"])
        compare(entries(child(page, "packetsComboBox")), ["Automatic (Recommended)", "Legacy - NDIS", "Beta - WFP"])
    }

    function test_usageRows() {
        const page = makePage()
        const expected = ["startAutomatically", "activateWhenStart", "minimizeQuorvan", "displayNotification",
                          "quickKeys", "hotkeyToStop"]
        for (const key of expected)
            verify(child(page, "configLine_" + key).visible, key)
        verify(child(child(page, "configLine_hotkeyToStop"), "hotKeyLoader").active)
        verify(!child(child(page, "configLine_quickKeys"), "hotKeyLoader").active)
        verify(!child(child(page, "configLine_hotkeyToStop"), "configSeparator").visible)
        verify(child(child(page, "configLine_enableHighUdpPorts"), "configSeparator").visible)
    }
}
