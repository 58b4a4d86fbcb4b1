import QtQuick
import QtQuick.Controls
import QtTest
import quorvan
import "filedialogs.js" as FileDialogs

// The traffic shaper page and its exceptions against the recording stand-ins.
PageTestCase {
    id: testCase
    name: "TrafficShaper"

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
        property bool isSnackBarComponentVisible: false
        property var toasts: []
        function showToast(contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage) {
            toasts = toasts.concat([{"text": contentString, "severity": severity, "seconds": autohideTimeoutSec,
                                     "snackBar": isSnackBar, "aux": auxMessage || ""}])
            isSnackBarComponentVisible = !!isSnackBar
        }
    }
    QtObject {
        id: pagesLoader
        property var navigations: []
        function navigate(pageSource, pageName, data, popLast) {
            navigations = navigations.concat([[pageSource, pageName, data, popLast]])
        }
        function goBack() {}
    }

    Component {
        id: pageComponent
        TrafficShaper { width: 1300; height: 860 }
    }
    Component {
        id: mirroredExceptionsComponent
        Item {
            property alias list: mirroredList
            width: 1100
            height: 600
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            Exceptions { id: mirroredList; width: 1100 }
        }
    }
    property string languageBefore: ""
    Component.onCompleted: languageBefore = Qt.uiLanguage
    function cleanup() { Qt.uiLanguage = languageBefore }
    Component {
        id: exceptionsComponent
        Exceptions { width: 1100 }
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        TrafficShaperController.reset()
        resizeAspectRatio = 1
        main.overlay = false
        main.overlayChanges = []
        main.toasts = []
        main.isSnackBarComponentVisible = false
        pagesLoader.navigations = []
    }

    function makePage() {
        const page = createTemporaryObject(pageComponent, testCase)
        verify(page !== null)
        // The page frame lays its column out at the next frame: clicks wait for it.
        waitForRendering(page)
        return page
    }

    function events(name) {
        return AppController.tracked.filter(entry => entry.event === name)
    }

    function test_cards_data() {
        return [
            {tag: "off", driver: "nfsdk", enabled: false, disabledCard: true, ndisCard: false, limits: false},
            {tag: "on", driver: "nfsdk", enabled: true, disabledCard: false, ndisCard: false, limits: true},
            {tag: "NDIS off", driver: "winpkf", enabled: false, disabledCard: false, ndisCard: true, limits: false},
            {tag: "NDIS on", driver: "winpkf", enabled: true, disabledCard: false, ndisCard: true, limits: false},
        ]
    }
    function test_cards(data) {
        AppController.divertDriver = data.driver
        TrafficShaperController.reset()
        TrafficShaperController.enabled = data.enabled
        TrafficShaperController.calls = []
        const page = makePage()
        const toggle = child(page, "trafficShaperToggle")
        compare(page.isNDISActive, data.driver === "winpkf")
        compare(toggle.checked, data.enabled && data.driver !== "winpkf")
        compare(toggle.enabled, data.driver !== "winpkf")
        compare(child(page, "emptyStateLoader").active, data.disabledCard || data.ndisCard)
        compare(child(page, "trafficShaperContentLoader").active, data.limits)
        if (data.disabledCard || data.ndisCard) {
            // The empty state's card: the page's height less the header row, the column's spacing
            // and 85.
            tryCompare(child(page, "emptyStateLoader"), "height", page.height - 44 - 20 - 85)
        }
        if (data.disabledCard) {
            const empty = child(page, "emptyStateDisabled")
            compare(child(empty, "emptyTitle").text, "Traffic shaper disabled")
            compare(child(empty, "emptySentence").text, "Limit your speed connections outside Quorvan.")
            compare(empty.iconSource, "\uf883")
        }
        if (data.ndisCard) {
            const empty = child(page, "emptyStateNDIS")
            compare(child(empty, "emptyTitle").text, "Traffic Shapper is not supported in NDIS mode")
            compare(empty.auxTextNotFound, "")
            empty.linkActivatedAction()
            compare(pagesLoader.navigations.length, 1)
            compare(pagesLoader.navigations[0], ["views/GeneralSettings/GeneralSettings.qml", "GeneralSettings", null, true])
        }
        if (data.limits) {
            verify(child(page, "limitsCard").visible)
            verify(child(page, "exceptions").visible)
        }
        compare(TrafficShaperController.calls, [], "opening writes nothing")
    }

    function test_switch_data() {
        return [
            {tag: "accepted", refuse: false, shown: true},
            {tag: "refused", refuse: true, shown: false},
        ]
    }
    function test_switch(data) {
        TrafficShaperController.refuseEnable = data.refuse
        const page = makePage()
        const toggle = child(page, "trafficShaperToggle")
        mouseClick(toggle)
        compare(AppController.tracked.length, 1)
        compare(AppController.tracked[0].event, "ts_enable_traffic_shaper_toggle")
        compare(AppController.tracked[0].properties.enabled, true)
        compare(TrafficShaperController.calls, ["enabled:true"], "event first, then the write")
        compare(toggle.checked, data.shown)
        compare(child(page, "trafficShaperContentLoader").active, data.shown)
        if (!data.shown)
            return
        // Off again by the switch.
        mouseClick(toggle)
        compare(AppController.tracked[1].properties.enabled, false)
        compare(TrafficShaperController.calls, ["enabled:true", "enabled:false"])
        verify(!toggle.checked)
        verify(child(page, "emptyStateDisabled").visible)
    }

    // The help icon and the switch follow the title; the page frame must not push them to the row's end.
    function test_header_beside_title_data() {
        return [{tag: "large", scale: 1}, {tag: "compact", scale: 0.75}]
    }
    function test_header_beside_title(data) {
        resizeAspectRatio = data.scale
        const page = makePage()
        const title = child(page, "pageTitle")
        const help = child(page, "helpToolTipButton")
        const toggle = child(page, "trafficShaperToggle")
        const helpX = help.mapToItem(title, 0, 0).x - title.width
        verify(helpX > 0 && helpX < 40, "the help icon stands " + helpX + " px after the title")
        const gap = toggle.mapToItem(help, 0, 0).x - help.width
        verify(gap >= 8 && gap <= 24, "the switch stands " + gap + " px after the help icon")
    }

    function test_enableLink() {
        const page = makePage()
        child(page, "emptyStateDisabled").linkActivatedAction()
        compare(AppController.tracked.length, 1)
        compare(AppController.tracked[0].event, "ts_enable_traffic_shaper_toggle")
        compare(AppController.tracked[0].properties.enabled, true)
        compare(TrafficShaperController.calls, ["enabled:true"])
        const toggle = child(page, "trafficShaperToggle")
        verify(toggle.checked)
        // The switch still follows the controller.
        TrafficShaperController.enabled = false
        verify(!toggle.checked)
    }

    function test_apply_data() {
        return [
            {tag: "both empty", down: "", up: "", downHeld: 0, upHeld: 0, event: false},
            {tag: "one set", down: "", up: "10", downHeld: 0, upHeld: 10, event: true},
            {tag: "leading blanks", down: " 25", up: "", downHeld: 25, upHeld: 0, event: true},
            {tag: "trailing letters", down: "25abc", up: "", downHeld: 25, upHeld: 0, event: true},
            {tag: "fraction", down: "25.9", up: "7.9", downHeld: 25, upHeld: 7, event: true,
             aux: "Limits are whole MB/s up to 4095: download 25, upload 7."},
            {tag: "letters", down: "abc", up: "", downHeld: 0, upHeld: 0, event: false},
            {tag: "a fraction under one, the other empty", down: "0.5", up: "", downHeld: 0, upHeld: 0, event: false,
             said: "No speed limit applied", aux: "Limits are whole MB/s up to 4095: download 0, upload 0."},
            {tag: "hexadecimal", down: "0x1A", up: "", downHeld: 26, upHeld: 0, event: true,
             aux: "Limits are whole MB/s up to 4095: download 26, upload 0."},
            {tag: "above the maximum", down: "5000", up: "", downHeld: 4095, upHeld: 0, event: true,
             aux: "Limits are whole MB/s up to 4095: download 4095, upload 0."},
        ]
    }
    function test_apply(data) {
        TrafficShaperController.enabled = true
        const page = makePage()
        const down = child(page, "textFieldSearchDownload")
        const up = child(page, "textFieldSearchUpload")
        down.text = data.down
        up.text = data.up
        mouseClick(child(page, "buttonApplyConfigs"))
        compare(TrafficShaperController.downloadSpeed, data.downHeld)
        compare(TrafficShaperController.uploadSpeed, data.upHeld)
        compare(down.text, data.downHeld > 0 ? String(data.downHeld) : "", "the field shows the limit held")
        compare(up.text, data.upHeld > 0 ? String(data.upHeld) : "")
        const applied = events("ts_connection_speed_limit_applied")
        compare(applied.length, data.event ? 1 : 0)
        compare(main.toasts.length, data.event || data.said ? 1 : 0)
        if (data.said)
            compare(main.toasts[0], {"text": data.said, "severity": "warning", "seconds": 4, "snackBar": true,
                                     "aux": data.aux})
        if (!data.event)
            return
        compare(applied[0].properties.download_speed, data.downHeld)
        compare(applied[0].properties.upload_speed, data.upHeld)
        compare(main.toasts[0], {"text": "Speed limit applied", "severity": "success", "seconds": 4, "snackBar": true,
                                 "aux": data.aux !== undefined ? data.aux : ""})
    }

    // Typed as a user types, key by key: a decimal point or comma is no longer dropped (which
    // made "1.5" a limit of 15), and a limit the shaper cannot hold says what holds instead.
    function test_typedLimits_data() {
        return [
            {tag: "whole", keys: "10", shown: "10", held: 10, aux: ""},
            {tag: "point", keys: "1.5", shown: "1.5", held: 1, aux: "Limits are whole MB/s up to 4095: download 1, upload 0."},
            {tag: "comma", keys: "2,5", shown: "2,5", held: 2, aux: "Limits are whole MB/s up to 4095: download 2, upload 0."},
            {tag: "above the most", keys: "9999", shown: "9999", held: 4095,
             aux: "Limits are whole MB/s up to 4095: download 4095, upload 0."},
            {tag: "letters and a fifth digit refused", keys: "a1.2345", shown: "1.23", held: 1,
             aux: "Limits are whole MB/s up to 4095: download 1, upload 0."},
            {tag: "a second separator refused", keys: "12.,5", shown: "12.5", held: 12,
             aux: "Limits are whole MB/s up to 4095: download 12, upload 0."},
        ]
    }
    function test_typedLimits(data) {
        TrafficShaperController.enabled = true
        const page = makePage()
        const down = child(page, "textFieldSearchDownload")
        mouseClick(down)
        verify(down.activeFocus)
        for (const key of data.keys)
            keyClick(key)
        compare(down.text, data.shown)
        verify(child(down, "limitCaption").visible)
        mouseClick(child(page, "buttonApplyConfigs"))
        compare(TrafficShaperController.downloadSpeed, data.held)
        compare(down.text, String(data.held))
        compare(main.toasts.length, 1)
        compare(main.toasts[0].text, "Speed limit applied")
        compare(main.toasts[0].aux, data.aux)
    }

    // A caption whose words reach over the typed number (Vietnamese in the narrow field) moves
    // the number down under it; a short one leaves it level with the field's middle.
    function test_captionKeepsClearOfTheNumber_data() {
        return [
            {tag: "English", caption: "Download limit (MB/s)"},
            {tag: "Vietnamese", caption: "Giới hạn tải xuống (MB/s)"},
            {tag: "long", caption: "A caption as long as the whole field is wide"},
        ]
    }
    function test_captionKeepsClearOfTheNumber(data) {
        TrafficShaperController.enabled = true
        TrafficShaperController.downloadSpeed = 4095
        const page = makePage()
        const down = child(page, "textFieldSearchDownload")
        down.caption = data.caption
        const caption = child(down, "limitCaption")
        verify(caption.visible)
        waitForRendering(down)
        const numberLeft = down.leftPadding
        const numberRight = down.leftPadding + down.contentWidth
        const numberTop = down.topPadding + (down.height - down.topPadding - down.bottomPadding - down.contentHeight) / 2
        // The caption keeps to the room right of the number, so that the number stays in the
        // field's middle, on one line with the other field's.
        const captionLeft = caption.x + caption.width - caption.contentWidth
        verify(numberRight <= captionLeft, "the caption " + caption.x + "," + caption.y + " " + caption.contentWidth
               + "x" + caption.height + " stays off the number " + numberLeft + ".." + numberRight)
        verify(captionLeft + caption.contentWidth <= down.width, "the caption stays inside the field")
        compare(down.topPadding, down.bottomPadding, "the number stays in the middle")
        const up = child(page, "textFieldSearchUpload")
        compare(down.topPadding, up.topPadding, "both numbers on one line")
        verify(caption.font.pixelSize >= 8, "the caption stays readable: " + caption.font.pixelSize)
    }

    function test_checkBox() {
        TrafficShaperController.enabled = true
        const page = makePage()
        const box = child(page, "checkBoxLimitConnection")
        verify(!box.checked)
        mouseClick(box)
        compare(TrafficShaperController.throttleOnSlow, true)
        compare(TrafficShaperController.calls, ["enabled:true", "throttleOnSlow:true"])
        TrafficShaperController.throttleOnSlow = false
        verify(!box.checked, "follows the controller")
    }

    function test_resetDialog_data() {
        return [
            {tag: "cancel", how: "cancel", reset: false},
            {tag: "escape", how: "escape", reset: false},
            {tag: "confirm", how: "confirm", reset: true},
        ]
    }
    function test_resetDialog(data) {
        TrafficShaperController.enabled = true
        TrafficShaperController.downloadSpeed = 12
        TrafficShaperController.uploadSpeed = 3
        TrafficShaperController.calls = []
        const page = makePage()
        mouseClick(child(page, "buttonResetConfigs"))
        const dialog = child(page, "dialog")
        tryCompare(dialog, "opened", true)
        verify(main.overlay)
        compare(dialog.headerText, "Reset Settings")
        compare(dialog.bodyText, "Are you sure you want to reset the settings?")
        answer(dialog, data.how)
        tryCompare(dialog, "opened", false)
        verify(!main.overlay)
        compare(main.overlayChanges, [true, false])
        compare(events("ts_reset_settings_clicked").length, data.reset ? 1 : 0)
        compare(TrafficShaperController.downloadSpeed, data.reset ? 0 : 12)
        compare(TrafficShaperController.uploadSpeed, data.reset ? 0 : 3)
        compare(TrafficShaperController.calls, data.reset ? ["downloadSpeed:undefined", "uploadSpeed:undefined"] : [])
        compare(child(page, "textFieldSearchDownload").text, data.reset ? "" : "12")
        verify(TrafficShaperController.enabled, "the switch stays")
    }

    // The page's texts, state by state, exactly as the product words them (typos included).
    function test_texts_data() {
        return [
            {tag: "off", driver: "", enabled: false, texts: ["Traffic Shaper", "Traffic shaper disabled",
                "Limit your speed connections outside Quorvan.",
                "This will not affect your route optimizations. <a href=\"#\"> Enable </a>"]},
            {tag: "NDIS", driver: "winpkf", enabled: false, texts: ["Traffic Shapper is not supported in NDIS mode",
                "Switch to WFP mode in <a href=\"#\"> General settings </a> to use Traffic Shaper."]},
            {tag: "on", driver: "", enabled: true, texts: ["Download limit (MB/s)", "Upload limit (MB/s)",
                "Limit only if my proxy is slow", "Reset", "Apply", "Add exception",
                "Choose apps to bypass speed limits", "Clear", "Add App.exe", "No exceptions added",
                "Add apps to bypass speed restricionts. Data will appear.",
                "Unrestricted downloads? <a href=\"#\"> Add App </a>"]},
        ]
    }
    function test_texts(data) {
        AppController.divertDriver = data.driver
        TrafficShaperController.enabled = data.enabled
        const page = makePage()
        checkTexts(page, data.texts)
        compare(findChild(page, "helpToolTip").title, "Limits speed for connections outside Quorvan")
        if (!data.enabled)
            return
        TrafficShaperController.exceptions = [{"name": "A.exe", "type": "Application", "path": "file:///A.exe", "dummy": ""}]
        tryVerify(() => findChild(page, "cell_0_0") !== null)
        checkTexts(page, ["Application", "Type", "Local"])
    }

    // Exceptions.

    function rows() {
        TrafficShaperController.exceptions = [
            {"name": "One.exe", "type": "Application", "path": "file:///C:/One.exe", "dummy": ""},
            {"name": "<b>Two</b>", "type": "Application", "path": "file:///C:/" + "x".repeat(300), "dummy": ""},
            {"name": "Three.exe", "dummy": ""},
        ]
        TrafficShaperController.calls = []
    }

    function test_getFileName_data() {
        return [
            {tag: "url", path: "file:///C:/Games/App.exe", name: "App.exe"},
            {tag: "no slash", path: "App.exe", name: "App.exe"},
            {tag: "ends with slash", path: "file:///C:/Games/", name: ""},
            {tag: "empty", path: "", name: ""},
        ]
    }
    function test_getFileName(data) {
        const list = createTemporaryObject(exceptionsComponent, testCase)
        compare(list.getFileName(data.path), data.name)
    }

    function test_emptyAndTable() {
        const list = createTemporaryObject(exceptionsComponent, testCase)
        const empty = child(list, "exceptionsEmptyState")
        verify(empty.visible)
        verify(!child(list, "tableBlock").visible)
        compare(child(empty, "emptyTitle").text, "No exceptions added")
        compare(child(empty, "emptySentence").text, "Add apps to bypass speed restricionts. Data will appear.")
        compare(empty.iconSource, "\uf12a")
        rows()
        verify(!empty.visible)
        verify(child(list, "tableBlock").visible)
        const table = child(list, "tableView")
        tryVerify(() => findChild(table, "cell_2_2") !== null, 2000, "last row made")
        compare(child(table, "cell_0_0").contentItem.text, "One.exe")
        compare(child(table, "cell_1_0").contentItem.text, "<b>Two</b>")
        compare(child(table, "cell_1_0").contentItem.textFormat, Text.PlainText)
        verify(child(table, "cell_1_2").contentItem.truncated, "a long path is elided")
        compare(child(table, "cell_2_1").contentItem.text, "", "a missing member is empty")
        compare(table.columnWidthProvider(3), 48)
        fuzzyCompare(table.columnWidthProvider(0), (child(list, "tableBlock").width - 48 - 5) / 3, 0.01)
    }

    // Mirrored, the columns run from the right, each header over its column.
    function test_mirroredTableRunsFromTheRight() {
        Qt.uiLanguage = "ar_SA"
        const list = createTemporaryObject(mirroredExceptionsComponent, testCase).list
        rows()
        const table = child(list, "tableView")
        const header = child(list, "control")
        tryVerify(() => findChild(table, "cell_0_2") !== null && header.itemAtCell(Qt.point(2, 0)) !== null)
        waitForRendering(list)
        let previous = Infinity
        for (let column = 0; column < 3; ++column) {
            const cell = child(table, "cell_0_" + column)
            const head = header.itemAtCell(Qt.point(column, 0))
            const cellLeft = cell.mapToItem(list, 0, 0).x, cellRight = cell.mapToItem(list, cell.width, 0).x
            const headLeft = head.mapToItem(list, 0, 0).x, headRight = head.mapToItem(list, head.width, 0).x
            fuzzyCompare(Math.max(cellLeft, cellRight), Math.max(headLeft, headRight), 1, "column " + column + "'s right edge")
            fuzzyCompare(Math.min(cellLeft, cellRight), Math.min(headLeft, headRight), 1, "column " + column + "'s left edge")
            verify(Math.min(cellLeft, cellRight) < previous, "column " + column + " stands left of the one before")
            previous = Math.min(cellLeft, cellRight)
        }
    }

    function test_addFromDialog_data() {
        return [{tag: "accept", accept: true}, {tag: "cancel", accept: false}]
    }
    function test_addFromDialog(data) {
        const list = createTemporaryObject(exceptionsComponent, testCase)
        const file = String(testHost.makeFile("programs/App.exe"))
        const dialog = findChild(list, "fileDialog")
        // The user's way to the folder of the program.
        dialog.currentFolder = file.substring(0, file.lastIndexOf("/"))
        mouseClick(child(list, "addExceptionButton"))
        tryCompare(dialog, "visible", true)
        if (data.accept) {
            // The file's row in the dialog's own list, then its button, as the user chooses it.
            FileDialogs.chooseAndOpen(testCase, testCase.Overlay.overlay, "App.exe")
        } else {
            dialog.reject()
        }
        tryCompare(dialog, "visible", false)
        if (!data.accept) {
            compare(AppController.tracked.length, 0)
            compare(TrafficShaperController.calls, [])
            return
        }
        compare(AppController.calls, ["track:ts_exe_file_added"])
        compare(AppController.tracked[0].properties, undefined)
        compare(TrafficShaperController.calls,
                ['addException:' + JSON.stringify({"name": "App.exe", "type": "Application", "path": file})])
        verify(!child(list, "exceptionsEmptyState").visible)
        // A Windows path as the dialog gives it there.
        list.addChosenFile("file:///C:/Games/App.exe")
        compare(AppController.calls, ["track:ts_exe_file_added", "track:ts_exe_file_added"])
        compare(TrafficShaperController.calls[1],
                'addException:{"name":"App.exe","type":"Application","path":"file:///C:/Games/App.exe"}')
    }

    function test_emptyLinkOpensDialog() {
        const list = createTemporaryObject(exceptionsComponent, testCase)
        child(list, "exceptionsEmptyState").linkActivatedAction()
        tryCompare(findChild(list, "fileDialog"), "visible", true)
        findChild(list, "fileDialog").reject()
        tryCompare(findChild(list, "fileDialog"), "visible", false)
    }

    function test_removeRow() {
        rows()
        const list = createTemporaryObject(exceptionsComponent, testCase)
        const table = child(list, "tableView")
        const cell = child(table, "removeCell_1")
        mouseClick(findChild(cell, "removeArea"))
        compare(TrafficShaperController.calls, ["removeException:1"])
        compare(TrafficShaperController.exceptions.length, 2)
        compare(AppController.tracked.length, 0)
    }

    function test_clearDialog_data() {
        return [
            {tag: "three, confirm", count: 3, how: "confirm"},
            {tag: "empty, confirm", count: 0, how: "confirm"},
            {tag: "cancel", count: 3, how: "cancel"},
            {tag: "escape", count: 3, how: "escape"},
        ]
    }
    function test_clearDialog(data) {
        if (data.count > 0)
            rows()
        const list = createTemporaryObject(exceptionsComponent, testCase)
        mouseClick(child(list, "buttonClearConfigs"))
        const dialog = child(list, "clearDialog")
        tryCompare(dialog, "opened", true)
        verify(main.overlay)
        compare(dialog.headerText, "Clear Exceptions")
        compare(dialog.bodyText, "Are you sure you want to clear all exceptions?")
        answer(dialog, data.how)
        tryCompare(dialog, "opened", false)
        compare(main.overlayChanges, [true, false])
        if (data.how === "confirm") {
            compare(TrafficShaperController.calls, Array(data.count).fill("removeException:0"))
            compare(TrafficShaperController.exceptions.length, 0)
            verify(child(list, "exceptionsEmptyState").visible)
        } else {
            compare(TrafficShaperController.calls, [])
            compare(TrafficShaperController.exceptions.length, 3)
        }
        compare(AppController.tracked.length, 0)
    }

    function test_subtitleTooltip() {
        const list = createTemporaryObject(exceptionsComponent, testCase, {"width": 520})
        const subtitle = child(list, "exceptionsSubtitle")
        tryVerify(() => subtitle.truncated, 2000, "a narrow card elides the subtitle")
        verify(child(list, "labelHoverHandler").enabled)
        list.width = 1100
        tryVerify(() => !subtitle.truncated)
        verify(!child(list, "labelHoverHandler").enabled)
    }
}
