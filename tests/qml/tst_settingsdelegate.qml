import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import quorvan

// The settings-group card in a list view of its own: structure, notices, the method and the
// hot key, and the confirmation's resets on the recording stand-ins.
PageTestCase {
    id: testCase
    name: "DefaultSettingsDelegate"

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
        property bool isSnackBarComponentVisible: false
        function showToast() {}
    }
    TextField { id: textFieldSearchDownload; text: "100" }
    TextField { id: textFieldSearchUpload; text: "50" }

    // Options of the card's host: the groups and the card's own properties.
    property var groups: []
    property var cardProps: ({})
    property var rowsByToken: ({})
    property var toggled: []

    ListView {
        id: view
        property var controller: GeneralSettingsController
        y: 100
        width: 1200
        height: 800
        model: hostModel
        delegate: DefaultSettingsDelegate {
            controller: testCase.cardProps.controller === undefined ? GeneralSettingsController
                                                                     : testCase.cardProps.controller
            currentPage: testCase.cardProps.currentPage || ""
            isCheckBoxVisible: !!testCase.cardProps.isCheckBoxVisible
            isMultiInternetToggleEnabled: !!testCase.cardProps.isMultiInternetToggleEnabled
            isLoadingConnections: !!testCase.cardProps.isLoadingConnections
            onMultiInternetInterfaceToggled: (key, value) => testCase.toggled = testCase.toggled.concat([[key, value]])
        }
    }
    ListModel {
        id: hostModel
        property var general: testCase.rowsByToken.general
        property var routes: testCase.rowsByToken.routes
        property var clearExceptions: testCase.rowsByToken.clearExceptions
        property var shaper: testCase.rowsByToken.shaper
        property var profile: testCase.rowsByToken.profile
    }

    function row(key, extra) {
        const r = {"key": key, "text": "Title " + key, "auxText": "Explains " + key, "isToggle": true,
                   "checkPermission": true, "restartComputer": false}
        for (const name in extra || {})
            r[name] = extra[name]
        return r
    }

    function show(groups, rows, props) {
        rowsByToken = rows
        cardProps = props || {}
        hostModel.clear()
        tryVerify(() => view.itemAtIndex(0) === null, 3000, "no card left")
        for (const g of groups)
            hostModel.append(g)
        const expected = cardProps.isLoadingConnections ? 0 : (rows[groups[0].buttonToken] || []).length
        tryVerify(() => view.count === groups.length && view.itemAtIndex(0) !== null
                        && findChild(view.itemAtIndex(0), "repeaterModel").count === expected
                        && findChild(view.itemAtIndex(0), "cardTitle").text === groups[0].name, 3000, "the card shows")
        return view.itemAtIndex(0)
    }
    function group(name, page, token, extra) {
        const g = {"name": name, "page": page, "height": 600, "width": 1000, "buttonTitle": "Restore", "buttonToken": token}
        for (const k in extra || {})
            g[k] = extra[k]
        return g
    }
    function all(item, name) {
        let out = []
        if (!item)
            return out
        if (item.objectName === name)
            out.push(item)
        for (let i = 0; i < item.children.length; ++i)
            out = out.concat(all(item.children[i], name))
        return out
    }

    function init() {
        failOnWarning(/.*/)
        GeneralSettingsController.reset()
        TrafficShaperController.reset()
        AppController.reset()
        main.overlay = false
        main.overlayChanges = []
        toggled = []
        resizeAspectRatio = 1
        textFieldSearchDownload.text = "100"
        textFieldSearchUpload.text = "50"
    }
    function cleanup() {
        hostModel.clear()
        tryVerify(() => view.count === 0 && view.itemAtIndex(0) === null, 3000, "no card left")
    }

    function test_structure_data() {
        return [
            {tag: "first general", index: 0, page: "generalSettings", language: true, resetRow: false},
            {tag: "second general", index: 1, page: "generalSettings", language: false, resetRow: true},
            {tag: "first shaper", index: 0, page: "trafficShaper", language: false, resetRow: false},
        ]
    }
    function test_structure(data) {
        const groups = [group("general settings", data.page, "general"), group("routes", data.page, "routes")]
        show(groups, {"general": [row("minimizeQuorvan"), row("smartOptimization"), row("quickKeys")],
                      "routes": [row("allowDualRoutes")]})
        const card = view.itemAtIndex(data.index)
        verify(card)
        compare(card.color, Theme.bar)
        compare(card.radius, 5)
        compare(card.implicitHeight, 600)
        compare(card.width, view.width)
        compare(findChild(card, "languageRow").visible, data.language)
        compare(findChild(card, "windowSizeRow").visible, data.language)
        compare(findChild(card, "languageSeparator").visible, data.language)
        compare(findChild(card, "windowSizeSeparator").visible, data.language)
        compare(findChild(card, "rowResetNetworkButton").visible, data.resetRow)
        if (data.index === 0) {
            compare(findChild(card, "cardTitle").text, "general settings")
            compare(findChild(card, "cardTitle").font.capitalization, Font.Capitalize)
            const separators = all(card, "rowSeparator").map(s => s.visible)
            compare(separators, [true, true, false], "under the first two rows only")
            const combo = findChild(card, "languageComboBox")
            compare([combo.width, combo.height], [130, 48])
        }
    }

    function test_loadingHidesTheRows() {
        const card = show([group("g", "generalSettings", "general")], {"general": [row("a"), row("b")]},
                          {"isLoadingConnections": true})
        compare(all(card, "columnRepeaterChildren").length, 0)
        cardProps = {"isLoadingConnections": false}
        tryCompare(findChild(card, "repeaterModel"), "count", 2)
    }

    function test_profileHasNoSeparators() {
        const card = show([group("p", "profile", "profile")], {"profile": [row("a"), row("b"), row("c")]})
        compare(all(card, "rowSeparator").map(s => s.visible), [false, false, false])
    }

    function test_noButtonTitleNoAction() {
        const card = show([group("g", "generalSettings", "general", {"buttonTitle": ""})], {"general": [row("a")]})
        verify(!findChild(card, "actionButton").visible)
    }

    function test_notices_data() {
        return [
            {tag: "unavailable", permission: false, restart: false, icon: true, red: true,
             text: "Functionality unavailable", enabled: false},
            {tag: "restart", permission: true, restart: true, icon: true, red: false,
             text: "You will have to restart your computer", enabled: true},
            {tag: "neither", permission: true, restart: false, icon: false, enabled: true},
        ]
    }
    function test_notices(data) {
        GeneralSettingsController.minimizeQuorvan = true
        const card = show([group("g", "generalSettings", "general")],
                          {"general": [row("minimizeQuorvan", {"checkPermission": data.permission,
                                                               "restartComputer": data.restart})]})
        const icon = findChild(card, "exclamationMarkButton")
        compare(icon.visible, data.icon)
        const toggle = findChild(card, "toggleSwitchSetting")
        compare(toggle.enabled, data.enabled)
        compare(toggle.isChecked, data.permission, "shown off without permission")
        compare(toggle.checked, data.permission, "drawn off without permission, though the setting is on")
        if (data.icon) {
            compare(icon.text, "\uf06a")
            verify(Qt.colorEqual(icon.color, data.red ? Theme.accent : Theme.textDim))
            compare(findChild(card, "exclamationText").text, data.text)
        }
    }

    // Rows without the optional fields, or with an unknown key, still draw without a script error.
    function test_sparseRows() {
        const card = show([group("g", "generalSettings", "general")],
                          {"general": [{"key": "noSuchSetting", "text": "Bare"}, {"text": "No key"}]})
        const aux = all(card, "auxText")
        compare(aux.length, 2)
        compare(aux[0].text, "")
        compare(aux[0].Layout.bottomMargin, 0)
        verify(!findChild(card, "checkBoxComponent").checked)
    }

    function test_auxMarginAndMultiInternet() {
        const card = show([group("g", "multiInternet", "general")],
                          {"general": [row("eth0", {"enable": false, "isToggle": false}), row("wlan0", {"enable": true})]},
                          {"currentPage": "MultiInternet", "isCheckBoxVisible": true, "isMultiInternetToggleEnabled": false})
        const aux = all(card, "auxText")
        compare(aux[0].Layout.bottomMargin, 25)
        compare(aux[0].Layout.leftMargin, 54)
        compare(aux[0].opacity, 0.4)
        compare(all(card, "rowTitle")[0].opacity, 0.4)
        const boxes = all(card, "checkBoxComponent")
        verify(!boxes[0].enabled)
        verify(!boxes[0].checked)
        verify(boxes[1].checked)
        cardProps = {"currentPage": "MultiInternet", "isCheckBoxVisible": true, "isMultiInternetToggleEnabled": true}
        const box = all(view.itemAtIndex(0), "checkBoxComponent")[0]
        tryVerify(() => box.enabled)
        compare(all(view.itemAtIndex(0), "rowTitle")[0].opacity, 1)
        mouseClick(box)
        verify(box.checked)
        compare(toggled, [["eth0", true]])
    }

    function test_switchSendsItsEvent() {
        GeneralSettingsController.smartOptimization = true
        const card = show([group("g", "generalSettings", "general")],
                          {"general": [row("smartOptimization", {"mixpanelEvent": "toggle_smart"})]})
        const toggle = findChild(card, "toggleSwitchSetting")
        mouseClick(toggle)
        tryVerify(() => GeneralSettingsController.writes.length === 1)
        compare(GeneralSettingsController.writes[0].name, "smartOptimization")
        compare(GeneralSettingsController.writes[0].value, false)
        compare(AppController.tracked, [{"event": "toggle_smart", "properties": {"enabled": false}}])
    }

    function test_methodComboBox() {
        GeneralSettingsController.packetRedirectionMethod = ""
        GeneralSettingsController.assigned = []
        const card = show([group("g", "generalSettings", "general")],
                          {"general": [row("packetRedirectionMethod", {"isToggle": false})]})
        const combo = findChild(card, "packetsComboBox")
        verify(combo.visible)
        compare(combo.currentText, "Automatic (Recommended)")
        compare(combo.selectedId, "auto")
        combo.currentIndex = 2
        combo.activated(2)
        tryCompare(GeneralSettingsController, "packetRedirectionMethod", "nfsdk")
        compare(AppController.tracked, [{"event": "settings_routes_pktsredir", "properties": {"method": "nfsdk"}}])
        verify(!findChild(card, "reloadProxy").active)
    }

    function test_hotKeyTexts_data() {
        return [
            {tag: "SHIFT+CTRL+Q", value: 0x06000051, text: "SHIFT+CTRL+Q"},
            {tag: "ALT+F5", value: 0x08000000 | 0x01000034, text: "ALT+F5"},
            {tag: "F12", value: 0x0100003b, text: "F12"},
            {tag: "F35", value: 0x01000052, text: "F35"},
            {tag: "WIN+space", value: 0x10000000 | 0x20, text: "WIN+ "},
            {tag: "keypad 7", value: 0x20000000 | 0x37, text: "7"},
        ]
    }
    function test_hotKeyTexts(data) {
        GeneralSettingsController.hotkeyToStopAllConnections = data.value
        const card = show([group("g", "generalSettings", "general")],
                          {"general": [row("hotkeyToStop")]})
        compare(findChild(card, "hotkeyTextField").text, data.text)
    }

    function test_hotKeyCapture_data() {
        return [
            {tag: "ctrl+K", key: Qt.Key_K, modifiers: Qt.ControlModifier, stored: 0x04000000 | Qt.Key_K, text: "CTRL+K"},
            {tag: "F7 alone", key: Qt.Key_F7, modifiers: Qt.NoModifier, stored: Qt.Key_F7, text: "F7"},
            {tag: "bare letter", key: Qt.Key_K, modifiers: Qt.NoModifier, stored: -1},
            {tag: "shift+letter", key: Qt.Key_K, modifiers: Qt.ShiftModifier, stored: -1},
            {tag: "escape", key: Qt.Key_Escape, modifiers: Qt.ControlModifier, stored: -1},
            {tag: "arrow", key: Qt.Key_Left, modifiers: Qt.AltModifier, stored: -1},
            {tag: "shift alone", key: Qt.Key_Shift, modifiers: Qt.ShiftModifier, stored: -1},
        ]
    }
    function test_hotKeyCapture(data) {
        const card = show([group("g", "generalSettings", "general")], {"general": [row("hotkeyToStop")]})
        const field = findChild(card, "hotkeyTextField")
        field.forceActiveFocus()
        GeneralSettingsController.assigned = []
        keyRelease(data.key, data.modifiers)
        if (data.stored < 0) {
            compare(GeneralSettingsController.assigned, [])
        } else {
            compare(GeneralSettingsController.hotkeyToStopAllConnections, data.stored)
            compare(field.text, data.text)
        }
    }

    function test_hotKeyWithoutController() {
        view.controller = null
        const card = show([group("g", "generalSettings", "general")], {"general": [row("hotkeyToStop")]})
        const field = findChild(card, "hotkeyTextField")
        compare(field.text, "")
        compare(field.placeholderText, "Select a key")
        view.controller = GeneralSettingsController
    }

    function openDialog(card) {
        const button = findChild(card, "actionButton")
        mouseClick(button)
        const dialog = findChild(card, "settingsDialog")
        tryVerify(() => dialog.opened)
        compare(main.overlay, true)
        return dialog
    }

    function test_dialogTexts_data() {
        return [
            {tag: "reset", token: "general", header: "Reset Settings", body: "Are you sure you want to reset the settings?"},
            {tag: "clear", token: "clearExceptions", header: "Clear Exceptions",
             body: " Are you sure you want to clear those exceptions? "},
        ]
    }
    function test_dialogTexts(data) {
        const card = show([group("g", "trafficShaper", data.token)], {"general": [], "clearExceptions": []})
        const dialog = openDialog(card)
        compare(dialog.headerText, data.header)
        compare(dialog.bodyText, data.body)
        compare([dialog.buttonLeftText, dialog.buttonRightText], ["Cancel", "Confirm"])
        dialog.leftButtonClicked()
        tryVerify(() => !dialog.opened)
        compare(main.overlayChanges, [true, false])
    }

    function test_confirmClearsTheExceptions() {
        for (const name of ["a", "b", "c"])
            TrafficShaperController.addException({"name": name, "type": "app", "path": "/x/" + name})
        TrafficShaperController.calls = []
        const card = show([group("Exceptions", "trafficShaper", "clearExceptions")], {"clearExceptions": []},
                          {"controller": TrafficShaperController})
        const dialog = openDialog(card)
        dialog.rightButtonClicked()
        compare(TrafficShaperController.calls.filter(c => String(c).startsWith("removeException")).length, 3)
        compare(TrafficShaperController.exceptions.length, 0)
        tryVerify(() => !dialog.opened)
    }

    function test_confirmResetsTheShaperSpeeds() {
        TrafficShaperController.downloadSpeed = 300
        TrafficShaperController.uploadSpeed = 200
        const card = show([group("Limits", "trafficShaper", "shaper")], {"shaper": []},
                          {"controller": TrafficShaperController})
        const dialog = openDialog(card)
        dialog.rightButtonClicked()
        compare(TrafficShaperController.downloadSpeed, 0)
        compare(TrafficShaperController.uploadSpeed, 0)
        compare([textFieldSearchDownload.text, textFieldSearchUpload.text], ["", ""])
        tryVerify(() => !dialog.opened)
    }

    function test_confirmResetsTheGeneralRows() {
        GeneralSettingsController.accuracyInRoute = "low"
        GeneralSettingsController.upperProtocolForRoutes = "tcp"
        GeneralSettingsController.lowerProtocolForRoutes = "udp"
        GeneralSettingsController.assigned = []
        const keys = ["minimizeQuorvan", "activateWhenStart", "smartOptimization", "quickKeys"]
        const card = show([group("g", "generalSettings", "general")], {"general": keys.map(k => row(k))})
        const dialog = openDialog(card)
        dialog.rightButtonClicked()
        compare(GeneralSettingsController.writes.map(w => w.name), keys)
        verify(GeneralSettingsController.writes.every(w => w.value === undefined && w.item === dialog.footerRectangle))
        compare(dialog.footerRectangle.asyncChangeHandler.propertyVar, "quickKeys")
        compare(GeneralSettingsController.assigned,
                ["accuracyInRoute:undefined", "upperProtocolForRoutes:undefined", "lowerProtocolForRoutes:undefined"])
        compare([GeneralSettingsController.accuracyInRoute, GeneralSettingsController.upperProtocolForRoutes,
                 GeneralSettingsController.lowerProtocolForRoutes], ["high", "auto", "auto"])
        tryVerify(() => !dialog.opened)
    }
}
