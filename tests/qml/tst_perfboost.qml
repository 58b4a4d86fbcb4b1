import QtQuick
import QtQuick.Controls
import QtTest
import quorvan
import "descendants.js" as Descendants

// The "PC boost" page against recording stand-ins of its controllers and of the main window:
// the profile selection and the profiles' writes, the switches, the RAM cleaner's figures,
// clean-up and allow list, the add-app drawer with both pickers, and the error modal.
PageTestCase {
    id: testCase
    name: "PerformanceBoost"
    width: 1600
    height: 1000

    WindowStandIn {
        id: main
        property int height: 1000
        property var toasts: []
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                           customIcon, onButtonClick) {
            toasts = toasts.concat([Array.prototype.slice.call(arguments)])
        }
    }
    QtObject {
        id: navbarLoader
        property int height: 60
    }

    Component {
        id: pageComponent
        PerformanceBoost { width: 1500; height: 950 }
    }

    readonly property var tweakKeys: ["disableWinPerfCounters", "maxGamesPriority", "minSystemPriority",
        "disableEnergyEffEthernet", "disableGameBar", "disableCoreParking", "disableNtfsLastAccess",
        "disableSuperFetch", "disableWindowsSearch", "enableUltimatePerfPlan"]

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        FpsBoostController.reset()
        RamOptimizer.reset()
        ProcessPicker.reset()
        main.resizeAspectRatio = 1
        main.overlay = false
        main.toasts = []
    }

    function allTweaks(value) {
        const values = {}
        for (const key of tweakKeys)
            values[key] = value
        return values
    }

    // A page with the tweaks' values (and the stand-ins' settings) set before it is made.
    function openPage(values, settings) {
        FpsBoostController.setValues(values || {})
        for (const key in settings || {})
            FpsBoostController[key] = settings[key]
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page)
        waitForRendering(page)
        return page
    }


    function tab(page) { return item("systemTweaksTab", page) }
    function selection(page) {
        const t = tab(page)
        return [t.isDefaultButtonSelected, t.isHighPerformanceButtonSelected, t.isCustomButtonSelected]
    }
    function card(page, key) { return item("card_" + key, page) }
    function cardSwitch(page, key) { return item("cardSwitch", card(page, key)) }
    function tweakCalls() { return FpsBoostController.calls.filter(c => c.startsWith("write:") || c.startsWith("reset:")) }

    function test_selection_data() {
        const mixed = allTweaks(false)
        mixed.disableCoreParking = true
        const onlyUnavailableOn = allTweaks(false)
        onlyUnavailableOn.disableGameBar = true
        const availableOn = allTweaks(true)
        availableOn.disableGameBar = false
        return [
            {tag: "all off", values: allTweaks(false), expected: [true, false, false]},
            {tag: "all on", values: allTweaks(true), expected: [false, true, false]},
            {tag: "mixed", values: mixed, expected: [false, false, true]},
            {tag: "only an unavailable tweak on", values: onlyUnavailableOn, settings: {gameBarAvailable: false},
             expected: [true, false, false]},
            {tag: "every available tweak on", values: availableOn, settings: {gameBarAvailable: false},
             expected: [false, true, false]},
        ]
    }
    function test_selection(data) {
        const page = openPage(data.values, data.settings)
        compare(selection(page), data.expected)
        verify(FpsBoostController.calls.indexOf("checkEnergyEfficientEthernet") !== -1)
        compare(item("defaultButton", page).isSelected, data.expected[0])
        compare(item("highPerformanceButton", page).isSelected, data.expected[1])
        compare(item("customButton", page).isSelected, data.expected[2])
    }

    // A label in a face of tall lines (the Arabic one) stands at its button's middle, not below it.
    function test_profileLabelsCentredInATallFace() {
        const page = openPage(allTweaks(false))
        for (const name of ["defaultButton", "highPerformanceButton", "customButton"]) {
            const button = item(name, page)
            const label = item("pfButtonText", button)
            label.font.family = "Noto Sans Arabic"
            label.text = "\u0627\u0641\u062a\u0631\u0627\u0636\u064a"
            verify(label.implicitHeight > button.availableHeight, "the face's lines are taller than the room")
            const middle = label.mapToItem(button, 0, label.height / 2).y
            verify(Math.abs(middle - button.height / 2) <= 1, name + ": the label's middle at " + middle)
        }
    }

    // Values the controller learns late re-decide the selection, until the user chooses.
    function test_lateValuesRedecideUntilAClick() {
        const page = openPage(allTweaks(false))
        compare(selection(page), [true, false, false])
        FpsBoostController.setValues(allTweaks(true))
        compare(selection(page), [false, true, false])
        FpsBoostController.energyEffEthernetSupported = false
        compare(selection(page), [false, true, false], "the rebuilt list decides again")
        FpsBoostController.setValues({disableCoreParking: false})
        compare(selection(page), [false, false, true])
        mouseClick(item("defaultButton", page))
        compare(selection(page), [true, false, false])
        FpsBoostController.setValues(allTweaks(true))
        compare(selection(page), [true, false, false], "after a click the choice stays")
    }

    function test_customButtonSelectsOnly() {
        const page = openPage(allTweaks(false))
        mouseClick(item("customButton", page))
        compare(selection(page), [false, false, true])
        compare(tweakCalls(), [])
        FpsBoostController.setValues(allTweaks(true))
        compare(selection(page), [false, false, true])
    }

    function test_profileDialog_data() {
        return [
            {tag: "high, EEE on", action: "highPerformanceButton", eee: true, state: false, dialog: true},
            {tag: "high, EEE off already", action: "highPerformanceButton", eee: true, state: true, dialog: false},
            {tag: "default, EEE off", action: "defaultButton", eee: true, state: true, dialog: true},
            {tag: "default, EEE on", action: "defaultButton", eee: true, state: false, dialog: false},
            {tag: "high, EEE unavailable", action: "highPerformanceButton", eee: false, state: false, dialog: false},
            {tag: "default, EEE unavailable", action: "defaultButton", eee: false, state: true, dialog: false},
        ]
    }
    function test_profileDialog(data) {
        const page = openPage({disableEnergyEffEthernet: data.state}, {energyEffEthernetSupported: data.eee})
        const dialog = item("dialogNetworkConfirmation", page)
        FpsBoostController.calls = []
        mouseClick(item(data.action, page))
        compare(dialog.visible, data.dialog)
        if (!data.dialog) {
            verify(tweakCalls().length > 0 || data.action === "defaultButton", "applied at once")
            return
        }
        compare(main.overlay, true)
        compare(tweakCalls(), [], "nothing written before the answer")
        // "Cancel" writes and selects nothing.
        const before = selection(page)
        mouseClick(item("modalLeftButton", dialog.footer))
        tryCompare(dialog, "visible", false)
        compare(main.overlay, false)
        compare(tweakCalls(), [])
        compare(selection(page), before)
        // "Yes, restart" applies the profile.
        mouseClick(item(data.action, page))
        tryCompare(dialog, "opened", true)
        mouseClick(item("modalRightButton", dialog.footer))
        tryCompare(dialog, "visible", false)
        verify(tweakCalls().length > 0)
    }

    function test_profilesWriteInTableOrder() {
        const values = allTweaks(false)
        values.disableGameBar = true
        const page = openPage(values, {gameBarAvailable: false, disableEnergyEffEthernet: true})
        FpsBoostController.setValues({disableEnergyEffEthernet: true, maxGamesPriority: true})
        FpsBoostController.calls = []
        mouseClick(item("highPerformanceButton", page))
        compare(tweakCalls(), ["write:disableWinPerfCounters=true", "write:minSystemPriority=true",
            "write:disableCoreParking=true", "write:disableNtfsLastAccess=true", "write:disableSuperFetch=true",
            "write:disableWindowsSearch=true", "write:enableUltimatePerfPlan=true"],
            "the unavailable Game Bar and the tweaks already on are left alone")
        compare(selection(page), [false, true, false])
        compare(tab(page).modalRestartComputer, true)
        // "Default" with EEE now off asks first; the answer resets every available tweak on.
        FpsBoostController.calls = []
        mouseClick(item("defaultButton", page))
        const dialog = item("dialogNetworkConfirmation", page)
        tryCompare(dialog, "opened", true)
        mouseClick(item("modalRightButton", dialog.footer))
        compare(tweakCalls(), ["reset:disableWinPerfCounters", "reset:maxGamesPriority", "reset:minSystemPriority",
            "reset:disableEnergyEffEthernet", "reset:disableCoreParking", "reset:disableNtfsLastAccess",
            "reset:disableSuperFetch", "reset:disableWindowsSearch", "reset:enableUltimatePerfPlan"])
        compare(FpsBoostController.disableGameBar, true, "an unavailable tweak is not reset")
        compare(selection(page), [true, false, false])
        compare(tab(page).modalRestartComputer, true)
        // A profile that changes nothing needing a restart clears the flag.
        mouseClick(item("defaultButton", page))
        compare(tab(page).modalRestartComputer, false)
    }

    // The restart notice comes once per change of the flag to true, with all eight arguments.
    function test_restartNotice() {
        const page = openPage(allTweaks(false))
        mouseClick(item("highPerformanceButton", page))
        tryCompare(item("dialogNetworkConfirmation", page), "opened", true)
        mouseClick(item("modalRightButton", item("dialogNetworkConfirmation", page).footer))
        compare(main.toasts.length, 1)
        const toast = main.toasts[0]
        compare(toast.length, 8)
        compare(toast.slice(0, 7), ["Restart your computer to apply the changes.", "info", 0, false, "Restart",
                                    "After restarting, you will be able to enable the in-game overlay.", "\uf06a"])
        FpsBoostController.calls = []
        toast[7]()
        compare(FpsBoostController.calls, ["restartComputer"])
        // A further restart-needing switch click while the flag stands shows nothing new.
        mouseClick(cardSwitch(page, "disableNtfsLastAccess"))
        compare(main.toasts.length, 1)
    }

    function test_switchClick_data() {
        return [
            {tag: "on asked", key: "disableCoreParking", value: false, event: "fpsboost_coreparking_toggle", restart: true},
            {tag: "off asked", key: "maxGamesPriority", value: true, event: "fpsboost_gameprioritization_toggle", restart: false},
        ]
    }
    function test_switchClick(data) {
        const values = {}
        values[data.key] = data.value
        const page = openPage(values)
        const toggle = cardSwitch(page, data.key)
        compare(toggle.checked, data.value)
        mouseClick(toggle)
        compare(FpsBoostController.writes.length, 1)
        compare(FpsBoostController.writes[0].name, data.key)
        compare(FpsBoostController.writes[0].value, !data.value)
        compare(FpsBoostController.writes[0].item, toggle)
        compare(AppController.tracked.length, 1)
        compare(AppController.tracked[0].event, data.event)
        compare(AppController.tracked[0].properties, {"enabled": !data.value})
        compare(selection(page), [false, false, true])
        compare(tab(page).modalRestartComputer, data.restart)
        compare(main.toasts.length, data.restart ? 1 : 0)
    }

    // The EEE switch asks first: its event and "Custom" follow "Yes, reset" only.
    function test_eeeSwitchConfirmation() {
        const page = openPage(allTweaks(false))
        const toggle = cardSwitch(page, "disableEnergyEffEthernet")
        mouseClick(toggle)
        const confirmation = toggle.confirmation
        tryCompare(confirmation, "opened", true)
        mouseClick(item("modalLeftButton", confirmation.footer))
        tryCompare(confirmation, "visible", false)
        compare(AppController.tracked, [])
        compare(FpsBoostController.writes, [])
        compare(selection(page), [true, false, false])
        mouseClick(toggle)
        tryCompare(confirmation, "opened", true)
        mouseClick(item("modalRightButton", confirmation.footer))
        compare(FpsBoostController.writes.length, 1)
        compare(AppController.tracked[0].event, "fpsboost_energyefficientethernet_toggle")
        compare(selection(page), [false, false, true])
    }

    function test_unavailableCard() {
        const page = openPage({disableGameBar: true}, {gameBarAvailable: false})
        const toggle = cardSwitch(page, "disableGameBar")
        verify(!toggle.enabled)
        compare(toggle.checked, false, "shown off whatever the controller says")
        mouseClick(toggle)
        compare(FpsBoostController.writes, [])
        compare(AppController.tracked, [])
        const info = item("settingInfo", card(page, "disableGameBar"))
        verify(info.visible)
        compare(info.color, Theme.errorFg)
        compare(item("settingInfoToolTip", info).title, "Feature unavailable")
    }

    function test_infoIcons() {
        const page = openPage(allTweaks(false))
        for (const key of tweakKeys) {
            const info = item("settingInfo", card(page, key))
            const restart = ["disableWinPerfCounters", "disableCoreParking", "disableNtfsLastAccess"].indexOf(key) !== -1
            compare(info.visible, restart, key)
            if (restart) {
                compare(info.color, Theme.available)
                compare(item("settingInfoToolTip", info).title, "You will need to restart your computer")
            }
        }
    }

    function test_columns_data() {
        return [{tag: "large", ratio: 1, columns: 3}, {tag: "small", ratio: 0.75, columns: 2}]
    }
    function test_columns(data) {
        main.resizeAspectRatio = data.ratio
        const page = openPage(allTweaks(false))
        compare(item("cards", page).columns, data.columns)
        const first = card(page, "disableWinPerfCounters")
        const next = card(page, "maxGamesPriority")
        compare(next.y === first.y, data.columns > 1)
        compare(card(page, tweakKeys[data.columns]).y > first.y, true, "the next row")
        compare(item("tabLabel", page).font.pixelSize, data.ratio < 1 ? 14 : 16)
    }

    function test_notRecommendedDialog() {
        const page = openPage(allTweaks(false))
        const dialog = item("dialog", card(page, "disableWinPerfCounters"))
        mouseClick(item("warningText", card(page, "disableWinPerfCounters")))
        tryCompare(dialog, "opened", true)
        compare(main.overlay, true)
        compare(dialog.width, 667)
        compare(dialog.height, dialog.dialogSubBodyText.lineCount > 2 ? 150 : 130)
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "visible", false)
        compare(main.overlay, false)
    }

    function test_tabsSwitchOnPress() {
        const page = openPage(allTweaks(false))
        const bar = item("bar", page)
        compare(bar.currentIndex, 0)
        compare(item("stack", page).currentIndex, 0)
        mousePress(item("tabButton1", page))
        compare(bar.currentIndex, 1, "on press, before release")
        mouseRelease(item("tabButton1", page))
        compare(item("stack", page).currentIndex, 1)
        const ram = item("ramCleanerTab", page)
        tryVerify(() => ram.implicitHeight > 0 && item("stack", page).height === ram.implicitHeight, 2000,
                  "the stack is as high as the tab on show")
    }

    // RAM cleaner

    // The RAM cleaner's tab on show, laid out.
    function showRamTab(page) {
        mouseClick(item("tabButton1", page))
        const ram = item("ramCleanerTab", page)
        tryVerify(() => ram.visible && ram.width > 0, 2000, "the tab is laid out")
        waitForRendering(page)
    }

    function test_figures_data() {
        return [
            {tag: "half used", used: 8141, total: 16290, usedText: "8.0 GB", freeText: "8.0 GB", totalText: "16 GB total"},
            {tag: "half way rounds up", used: 0, total: 8704, usedText: "0.0 GB", freeText: "8.5 GB", totalText: "9 GB total"},
            {tag: "nothing read yet", used: 0, total: 0, usedText: "0.0 GB", freeText: "0.0 GB", totalText: "0 GB total"},
            // The window's language writes the decimals.
            {tag: "German: a decimal comma", language: "de_DE", used: 8141, total: 16290, usedText: "8,0 GB",
             freeText: "8,0 GB", totalText: "16 GB total"},
            {tag: "Russian: a decimal comma", language: "ru_RU", used: 0, total: 8704, usedText: "0,0 GB",
             freeText: "8,5 GB", totalText: "9 GB total"},
        ]
    }
    function test_figures(data) {
        if (data.language)
            Qt.uiLanguage = data.language
        RamOptimizer.ramUsed = data.used
        RamOptimizer.ramTotal = data.total
        const page = openPage(allTweaks(false))
        const cardItem = item("ramStatusCard", page)
        compare(item("usedFigure", cardItem).text, data.usedText)
        compare(item("freeFigure", cardItem).text, data.freeText)
        compare(item("totalFigure", cardItem).text, data.totalText)
        const bar = item("progressBar", cardItem)
        if (data.total === 0)
            compare(bar.width, 0)
        else
            tryVerify(() => Math.abs(bar.width - bar.parent.width * data.used / data.total) < 0.5, 2000, "the bar glides to its share")
    }

    function test_cleanedMessage_data() {
        return [
            {tag: "256 MiB", success: true, mb: 256, toast: ["Memory cleaned successfully", "success", 5, true, "", "0.3 GB of RAM is now free."]},
            {tag: "nothing freed", success: true, mb: 0, toast: ["Memory cleaned successfully", "success", 5, true, "", "0.0 GB of RAM is now free."]},
            {tag: "German: a decimal comma", language: "de_DE", success: true, mb: 256, toast: ["Memory cleaned successfully", "success", 5, true, "", "0,3 GB of RAM is now free."]},
            {tag: "not cleaned", success: false, mb: 0, toast: ["Memory could not be cleaned", "warning", 5, true, "", "No process memory could be freed."]},
        ]
    }
    function test_cleanedMessage(data) {
        if (data.language)
            Qt.uiLanguage = data.language
        const page = openPage(allTweaks(false))
        const ram = item("ramCleanerTab", page)
        const cardItem = item("ramStatusCard", page)
        showRamTab(page)
        mouseClick(item("cleanButton", cardItem))
        compare(AppController.tracked.map(t => t.event), ["ram_cleaner_used"])
        compare(RamOptimizer.calls.filter(c => c === "optimizeRam"), ["optimizeRam"])
        verify(ram.isCleaning)
        compare(main.overlay, true)
        tryCompare(item("ramCleanerPopup", page), "opened", true)
        verify(item("cancelButton", cardItem).visible)
        verify(!item("cleanButton", cardItem).enabled)
        RamOptimizer.ramOptimizationDone(data.success, data.mb)
        compare(main.toasts.length, 2, "both cards report, the same way")
        compare(main.toasts[0], data.toast)
        compare(main.toasts[1], data.toast)
        verify(!ram.isCleaning)
        compare(main.overlay, false)
        tryCompare(item("ramCleanerPopup", page), "visible", false)
    }

    function test_cancelAndRefusedStart() {
        const page = openPage(allTweaks(false))
        const ram = item("ramCleanerTab", page)
        const cardItem = item("ramStatusCard", page)
        showRamTab(page)
        mouseClick(item("cleanButton", cardItem))
        tryCompare(item("ramCleanerPopup", page), "opened", true)
        // The popup's card is the one above the cover.
        const popupCard = item("ramCleanerPopup", page).background
        mouseClick(item("cancelButton", popupCard))
        compare(RamOptimizer.count("abortOptimization"), 1)
        verify(!ram.isCleaning)
        compare(main.overlay, false)
        compare(main.toasts, [])
        // A start the cleaner refuses leaves the card at rest at once.
        RamOptimizer.optimizeResult = false
        tryCompare(item("ramCleanerPopup", page), "visible", false)
        mouseClick(item("cleanButton", cardItem))
        compare(RamOptimizer.count("optimizeRam"), 2)
        verify(!ram.isCleaning)
        compare(main.overlay, false)
        verify(item("cleanButton", cardItem).enabled)
    }

    function test_allowListHeights_data() {
        return [{tag: "empty", count: 0, height: 328}, {tag: "one", count: 1, height: 213}, {tag: "two", count: 2, height: 261}]
    }
    function test_allowListHeights(data) {
        const list = []
        for (let i = 0; i < data.count; ++i)
            list.push(RamOptimizer.entry("/opt/app" + i + "/app.exe", "App " + i))
        RamOptimizer.exceptions = list
        const page = openPage(allTweaks(false))
        showRamTab(page)
        compare(item("allowListCard", page).height, data.height)
        compare(item("allowListEmptyState", page).visible, data.count === 0)
        compare(item("tableHeader", page).visible, data.count > 0)
        compare(item("ramCleanerTab", page).implicitHeight, 188 + 24 + data.height)
        // The title stays at the card's top, 24 in, empty or not.
        const title = item("allowListTitle", page)
        const card = item("allowListCard", page)
        const top = title.mapToItem(card, 0, 0).y
        verify(Math.abs(top - (24 + (44 - title.height) / 2)) < 1,
               "the title at " + top + " in its card, its row 24 from the card's top")
    }

    function test_firstRefreshAfterASecond() {
        const page = openPage(allTweaks(false))
        compare(RamOptimizer.count("updateStats"), 0, "the figures come one interval after the start")
        tryVerify(() => RamOptimizer.count("updateStats") >= 1, 3000)
    }

    function test_removal_data() {
        return [{tag: "removed", fails: false}, {tag: "not removed", fails: true}]
    }
    function test_removal(data) {
        RamOptimizer.exceptions = [RamOptimizer.entry("/opt/a/a.exe", "<b>Alpha</b>"), RamOptimizer.entry("/opt/b/b.exe", "Beta")]
        RamOptimizer.removeFails = data.fails
        const page = openPage(allTweaks(false))
        showRamTab(page)
        const rows = findChild(page, "allowListRows")
        verify(rows)
        compare(rows.count, 2)
        compare(item("rowName", rows.itemAt(0)).text, "<b>Alpha</b>")
        compare(item("rowName", rows.itemAt(0)).textFormat, Text.PlainText)
        mouseClick(item("deleteButton", rows.itemAt(0)))
        compare(RamOptimizer.calls.filter(c => c.startsWith("removeExceptions")), ['removeExceptions:["/opt/a/a.exe"]'])
        if (data.fails) {
            compare(main.toasts, [])
            compare(rows.count, 2)
        } else {
            compare(main.toasts, [["Allow list updated!", "success", 5, true, "", "<b>Alpha</b> was removed."]])
            compare(rows.count, 1)
            compare(item("rowPath", rows.itemAt(0)).text, "/opt/b/b.exe")
        }
    }

    // The badge stands 8 past the help icon in its tint, however the need comes: with the card
    // on show, or while the other tab shows (the card hidden in its stack) before the user opens it.
    function test_needsCleaningBadgeBesideItsIcon_data() {
        return [{tag: "need while the card shows", whileHidden: false},
                {tag: "need while the tweaks tab shows", whileHidden: true}]
    }
    function test_needsCleaningBadgeBesideItsIcon(data) {
        const page = openPage(allTweaks(false))
        if (!data.whileHidden)
            showRamTab(page)
        RamOptimizer.ramOptimizationNeeded = true
        if (data.whileHidden) {
            waitForRendering(page)
            showRamTab(page)
        }
        const card = item("ramStatusCard", page)
        const badge = item("needsCleaningBadge", card)
        const icon = item("helpIcon", card)
        const iconEnd = icon.mapToItem(card, icon.width, 0).x
        tryVerify(() => Math.abs(badge.mapToItem(card, 0, 0).x - (iconEnd + 16)) < 0.5, 2000,
                  "the badge at " + badge.mapToItem(card, 0, 0).x + ", 16 past the icon's end at " + iconEnd)
        const row = item("statusRow", card)
        compare(badge.width, row.implicitWidth + 16, "the badge's tint spans its words")
        compare(badge.height, 24)
        verify(row.mapToItem(card, 0, 0).x >= badge.mapToItem(card, 0, 0).x,
               "the words inside their badge")
    }

    // A mirrored window: the RAM bar fills from the right, its colours turned with it, and the
    // allow list's Latin names and folders stand on the right, by their icon and heading.
    function test_mirroredRamTab() {
        RamOptimizer.ramUsed = 4000
        RamOptimizer.ramTotal = 16000
        RamOptimizer.exceptions = [RamOptimizer.entry("/opt/a/a.exe", "Alpha")]
        const page = openPage(allTweaks(false))
        page.LayoutMirroring.enabled = true
        page.LayoutMirroring.childrenInherit = true
        showRamTab(page)
        const bar = item("progressBar", item("ramStatusCard", page))
        tryVerify(() => Math.abs(bar.width - bar.parent.width / 4) < 0.5, 2000, "the bar glides to its share")
        verify(Math.abs(bar.x + bar.width - bar.parent.width) < 0.5,
               "the bar ends at " + (bar.x + bar.width) + ", the track's right end at " + bar.parent.width)
        compare(String(bar.gradient.stops[0].color), String(Theme.memoryBarStart))
        compare(bar.gradient.stops[0].position, 1, "the bar's first colour at its start, on the right")
        const rows = findChild(page, "allowListRows")
        compare(item("rowName", rows.itemAt(0)).effectiveHorizontalAlignment, Text.AlignRight)
        compare(item("rowPath", rows.itemAt(0)).effectiveHorizontalAlignment, Text.AlignRight)
    }

    function test_blockedCleaner() {
        RamOptimizer.available = false
        const page = openPage(allTweaks(false))
        compare(AppController.tracked.map(t => t.event), ["ram_cleaner_error_displayed"], "sent with the page, on either tab")
        showRamTab(page)
        verify(item("blockedCard", page).visible)
        verify(!item("mainColumn", page).visible)
        compare(item("ramCleanerTab", page).implicitHeight, 492)
        const loader = item("modalRamCleaner", page)
        verify(!loader.active)
        item("blockedNotice", page).linkActivatedAction()
        compare(AppController.tracked.map(t => t.event), ["ram_cleaner_error_displayed", "ram_cleaner_error_info_click"])
        verify(loader.active)
        tryVerify(() => loader.item && loader.item.opened, 2000, "the modal opens itself")
        compare(main.overlay, true)
        compare(loader.item.width, 581)
        // A press outside leaves it open; Escape closes it, the cross as well.
        mouseClick(page, 10, 10)
        verify(loader.item.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !loader.active, 2000, "Escape closes it and the page unloads it")
        compare(main.overlay, false)
        item("blockedNotice", page).linkActivatedAction()
        tryVerify(() => loader.item && loader.item.opened, 2000)
        mouseClick(item("errorCloseGlyph", loader.item.contentItem))
        tryVerify(() => !loader.active, 2000, "the cross closes it")
        compare(RamOptimizer.count("updateStats"), 0)
    }

    // Add-app drawer

    function openDrawer(page) {
        showRamTab(page)
        const loader = item("addAppDrawer", page)
        mouseClick(item("addAppButton", page))
        tryVerify(() => loader.item && loader.item.opened, 2000, "the drawer opens")
        return loader.item
    }

    function test_drawerMonitor() {
        RamOptimizer.exceptions = [RamOptimizer.entry("/opt/a/a.exe"), RamOptimizer.entry("/opt/b/b.exe")]
        const page = openPage(allTweaks(false))
        const drawer = openDrawer(page)
        compare(ProcessPicker.calls, ['startMonitor:["/opt/a/a.exe","/opt/b/b.exe"]'])
        compare(main.overlay, true)
        mouseClick(item("drawerCancelButton", drawer.contentItem))
        tryVerify(() => !item("addAppDrawer", page).active, 2000, "closing unloads the drawer")
        compare(ProcessPicker.calls, ['startMonitor:["/opt/a/a.exe","/opt/b/b.exe"]', "stopMonitor"])
        compare(main.overlay, false)
        compare(AppController.tracked, [])
        compare(RamOptimizer.calls.filter(c => c.startsWith("addExceptions")), [])
    }

    function addRows(rows) {
        for (const row of rows)
            testHost.addProcessRow(ProcessPicker.model, row[0], row[1], row[2], row[3] || "")
    }

    function test_pickerToggles_data() {
        return [{tag: "box", part: "checkbox"}, {tag: "icon", part: "processIcon"}, {tag: "name", part: "processNameText"},
                {tag: "file name", part: "processFileText"}]
    }
    function test_pickerToggles(data) {
        const page = openPage(allTweaks(false))
        const drawer = openDrawer(page)
        addRows([[11, "/opt/a/alpha", "alpha", "Alpha Tool"], [12, "/opt/b/beta", "beta"]])
        const list = item("processListView", drawer.contentItem)
        tryCompare(list, "count", 2)
        tryVerify(() => list.itemAtIndex(0) && list.itemAtIndex(1), 2000, "the rows are made")
        const row = list.itemAtIndex(0)
        compare(item("processNameText", row).text, "Alpha Tool")
        compare(item("processFileText", row).text, "(alpha)")
        compare(item("processNameText", list.itemAtIndex(1)).text, "")
        const add = item("addToAllowListButton", drawer.contentItem)
        verify(!add.enabled)
        mouseClick(item(data.part, row))
        compare(ProcessPicker.numSelected, 1)
        verify(item("checkbox", row).checked)
        verify(add.enabled)
        mouseClick(item(data.part, row))
        compare(ProcessPicker.numSelected, 0)
        verify(!item("checkbox", row).checked)
    }

    // The list's scroll-bar handle lights up under the pointer, and only there.
    function test_pickerScrollHandleHover() {
        const page = openPage(allTweaks(false))
        const drawer = openDrawer(page)
        const rows = []
        for (let i = 0; i < 30; ++i)
            rows.push([100 + i, "/opt/p/p" + i, "p" + i, "Program " + i])
        addRows(rows)
        const list = item("processListView", drawer.contentItem)
        tryCompare(list, "count", 30)
        const handle = item("scrollHandle", drawer.contentItem)
        tryVerify(() => handle.width > 0 && handle.height > 0, 2000, "the handle is laid out")
        compare(handle.color, Theme.input)
        mouseMove(handle, handle.width / 2, handle.height / 2)
        tryCompare(handle, "color", Theme.textMuted, 2000, "the handle under the pointer")
        mouseMove(list, list.width / 2, list.height / 2)
        tryCompare(handle, "color", Theme.input, 2000, "the pointer left the handle")
    }

    // The room between the box and the icon (the spacings and the spacer) toggles nothing.
    function test_pickerGapsDoNotToggle() {
        const page = openPage(allTweaks(false))
        const drawer = openDrawer(page)
        addRows([[11, "/opt/a/alpha", "alpha", "Alpha Tool"]])
        const list = item("processListView", drawer.contentItem)
        tryVerify(() => list.itemAtIndex(0), 2000, "the row is made")
        const row = list.itemAtIndex(0)
        const box = item("checkbox", row)
        const icon = item("processIcon", row)
        for (let x = box.x + box.width + 1; x < icon.x; x += 4)
            mouseClick(row, x, row.height / 2)
        compare(ProcessPicker.numSelected, 0)
        // A press outside closes the drawer like its Cancel, and the monitor stops with it.
        mouseClick(page, 20, page.height / 2)
        tryVerify(() => !item("addAppDrawer", page).active, 2000, "a press outside closes the drawer")
        compare(main.overlay, false)
        compare(ProcessPicker.calls[ProcessPicker.calls.length - 1], "stopMonitor")
    }

    function test_addFromProcesses_data() {
        return [
            {tag: "one new", rows: [0], known: [], toast: "1 App added in allow list."},
            {tag: "two new", rows: [0, 1], known: [], toast: "2 Apps added in allow list."},
            {tag: "one of two known", rows: [0, 1], known: ["/opt/a/alpha"], toast: "1 App added in allow list."},
            {tag: "all known", rows: [0], known: ["/opt/a/alpha"], toast: ""},
        ]
    }
    function test_addFromProcesses(data) {
        RamOptimizer.exceptions = data.known.map(p => RamOptimizer.entry(p))
        const page = openPage(allTweaks(false))
        const drawer = openDrawer(page)
        // The monitor would hide known paths; a process found meanwhile may still be among them.
        addRows([[11, "/opt/a/alpha", "alpha"], [12, "/opt/b/beta", "beta"]])
        const list = item("processListView", drawer.contentItem)
        tryVerify(() => list.itemAtIndex(0) && list.itemAtIndex(1), 2000, "the rows are made")
        for (const index of data.rows)
            mouseClick(item("checkbox", list.itemAtIndex(index)))
        mouseClick(item("addToAllowListButton", drawer.contentItem))
        compare(AppController.tracked, [{"event": "ram_cleaner_allow_list", "properties": {"selection": "running_process"}}])
        const sent = data.rows.map(i => ["/opt/a/alpha", "/opt/b/beta"][i])
        compare(RamOptimizer.calls.filter(c => c.startsWith("addExceptions")), ["addExceptions:" + JSON.stringify(sent)])
        if (data.toast === "")
            compare(main.toasts, [])
        else
            compare(main.toasts, [["Allow list updated!", "success", 5, true, "", data.toast]])
        tryVerify(() => !item("addAppDrawer", page).active, 2000, "the add closes the drawer")
        // Reopening starts afresh, on the running processes.
        const again = openDrawer(page)
        verify(again.isRunningProcessTab)
        compare(again.selectedFilePaths, [])
    }

    function test_addButtonFollowsTheSourceOnShow() {
        const page = openPage(allTweaks(false))
        const drawer = openDrawer(page)
        addRows([[11, "/opt/a/alpha", "alpha"]])
        const list = item("processListView", drawer.contentItem)
        tryVerify(() => list.itemAtIndex(0), 2000, "the row is made")
        const add = item("addToAllowListButton", drawer.contentItem)
        mouseClick(item("checkbox", list.itemAtIndex(0)))
        verify(add.enabled)
        mouseClick(item("browseFileSourceButton", drawer.contentItem))
        verify(!drawer.isRunningProcessTab)
        verify(!add.enabled, "no file chosen")
        drawer.addFileUrl("file:///opt/c/c.exe")
        verify(add.enabled)
        mouseClick(item("runningProcessButton", drawer.contentItem))
        verify(add.enabled)
        compare(ProcessPicker.numSelected, 1, "the ticks stay")
        // On the file source only the files go.
        mouseClick(item("browseFileSourceButton", drawer.contentItem))
        mouseClick(add)
        compare(AppController.tracked, [{"event": "ram_cleaner_allow_list", "properties": {"selection": "browser_file"}}])
        compare(RamOptimizer.calls.filter(c => c.startsWith("addExceptions")), ['addExceptions:["/opt/c/c.exe"]'])
    }

    function test_filePicker() {
        const page = openPage(allTweaks(false))
        const drawer = openDrawer(page)
        mouseClick(item("browseFileSourceButton", drawer.contentItem))
        const dialog = item("fileDialog", drawer)
        // A dialog that is cancelled adds nothing.
        dialog.open()
        dialog.reject()
        compare(drawer.selectedFilePaths, [])
        const folder = testHost.filesFolder()
        for (const name of ["My Tools/a#b.exe", "m/middle.exe", "My Tools/a#b.exe", "z/last.exe"]) {
            dialog.open()
            // The dialog's own accept() takes its choice from its file list, which loads later:
            // the file the user accepted is set and the acceptance reported as the dialog does.
            dialog.selectedFile = testHost.makeFile(name)
            dialog.accepted()
            dialog.close()
        }
        compare(drawer.selectedFilePaths, [folder + "/My Tools/a#b.exe", folder + "/m/middle.exe", folder + "/z/last.exe"])
        // A web address names no file of this computer.
        drawer.addFileUrl("https://example.invalid/x.exe")
        compare(drawer.selectedFilePaths.length, 3)
        const section = item("selectedFilesSection", drawer.contentItem)
        verify(section.visible)
        tryCompare(section, "height", 3 * 80 + 2 * 8)
        const rows = Descendants.named(drawer.contentItem, "fileRow")
        compare(rows.length, 3)
        compare(item("fileNameText", rows[0]).text, "a#b.exe")
        // "#" and "%" in a path stay escaped in the icon's address, so the provider gets the whole path.
        const icon = item("fileIcon", rows[0]).source.toString()
        verify(icon.startsWith("image://icon/") && icon.indexOf("#") === -1, icon)
        compare(decodeURIComponent(icon.substring(13)), folder + "/My Tools/a#b.exe")
        // Removing the middle row keeps the others in order.
        mouseClick(item("removeFileButton", rows[1]))
        compare(drawer.selectedFilePaths, [folder + "/My Tools/a#b.exe", folder + "/z/last.exe"])
    }

    // Every text the view shows, as its items hold it.
    function texts(item) {
        const found = []
        const walk = function(node) {
            if (!node)
                return
            if (typeof node.text === "string" && node.text !== "")
                found.push(node.text)
            if (node.contentItem && node.contentItem !== node)
                walk(node.contentItem)
            if (node.background)
                walk(node.background)
            const kids = node.children || []
            for (let i = 0; i < kids.length; ++i)
                walk(kids[i])
        }
        walk(item)
        return found
    }
    function expectTexts(item, expected) {
        const shown = texts(item)
        for (const text of expected)
            verify(shown.indexOf(text) !== -1, "shown: " + text)
    }

    // The texts against the system's own strings.
    function test_visibleTexts() {
        RamOptimizer.exceptions = [RamOptimizer.entry("/opt/a/a.exe", "Alpha")]
        RamOptimizer.ramOptimizationNeeded = true
        const page = openPage(allTweaks(false))
        expectTexts(page, ["PC boost", "System tweaks", "RAM cleaner", "System performance enhancements", "Default",
            "High performance", "Custom", "Turn off Windows performance counters",
            "Disable Windows monitoring to free up CPU resources and improve game performance.",
            "Maximum performance for games", "Minimum priority for background processes", "Turn off Network power-saving",
            "Turn off Game Bar background recordings", "Keep all cores active", "Turn off NTFS Last Access Time stamp",
            "Turn off SuperFetch", "Turn off Windows file indexing", "Ultimate performance mode",
            "Enable Ultimate performance power plan.", "Not recommended if...",
            "Needs cleaning", "Cancel", "Clean", "Used", "Free", "Allow list", "Don't clean these apps", "Add App",
            "Application", "Local", "Alpha", "/opt/a/a.exe"])
        compare(item("dialogNetworkConfirmation", page).headerText, "Network restart")
        compare(item("dialogNetworkConfirmation", page).buttonRightText, "Yes, restart")
        const drawer = openDrawer(page)
        expectTexts(drawer.contentItem, ["Add app", "Keep your essential apps untouched", "Running process", "Browse file",
            "Choose from active processes", "Select an .exe file or drag & drop it here", "Cancel", "Add to allow list"])
        compare(item("fileDialog", drawer).title, "Select an .exe file")
    }

    function test_errorModalTexts() {
        RamOptimizer.available = false
        const page = openPage(allTweaks(false))
        showRamTab(page)
        expectTexts(page, ["This feature is blocked on your system", "Quorvan couldn't access the system resources needed to run it."])
        item("blockedNotice", page).linkActivatedAction()
        const loader = item("modalRamCleaner", page)
        tryVerify(() => loader.item && loader.item.opened, 2000)
        expectTexts(loader.item.contentItem, ["Why is this feature unavailable?",
            "Something on your system is preventing Quorvan from running it.", "Possible causes:",
            "• Missing administrator privilegies", "• Recent Windows update",
            "• Antivirus, firewall, or other security software blocking access", "What you can try:",
            "• Run Quorvan as administrator", "• Restart your PC", "• Check your antivirus and firewall settings"])
        keyClick(Qt.Key_Escape)
        tryVerify(() => !loader.active, 2000)
    }

}

