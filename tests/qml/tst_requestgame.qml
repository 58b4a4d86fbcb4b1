import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtTest
import Qt.labs.platform as Platform
import quorvan
import "filedialogs.js" as FileDialogs
import "searchfields.js" as SearchFields

// The request-a-game page and its traffic table against the controller's stand-in, which holds
// the real recording model: when the request button may be pressed, the table's ticks through
// the model, the search, the proposed file name and the save.
PageTestCase {
    id: testCase
    name: "RequestGame"
    height: 1000

    WindowStandIn {
        id: main
        resizeAspectRatio: testCase.resizeAspectRatio
    }
    QtObject {
        id: pagesLoader
        property int backs: 0
        function navigate(pageSource, pageName, data, popLast) {}
        function goBack() { backs += 1 }
    }

    Component {
        id: pageComponent
        RequestGamePage { anchors.fill: parent }
    }
    Component {
        id: sizedPageComponent
        RequestGamePage {}
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        GameRequestController.reset()
        pagesLoader.backs = 0
        resizeAspectRatio = 1
    }

    function open() {
        return show(pageComponent)
    }
    // The shown cell; the table keeps cells it took off the view for reuse.
    function shownCell(row, column) {
        return item("tasksTableView").itemAtCell(Qt.point(column, row))
    }
    function cell(row, column) {
        tryVerify(() => shownCell(row, column) !== null, 3000, "cell " + row + "," + column + " is shown")
        return shownCell(row, column)
    }
    function cellText(row, column) {
        return item("textLabel", cell(row, column)).text
    }
    function tick(row) {
        mouseClick(item("taskCheckBox", cell(row, 0)))
    }
    function record() {
        mouseClick(item("monitoringActivity"))
    }
    function button() {
        return item("buttonRequest")
    }

    function test_visible_texts() {
        open()
        compare(page.title, "Request a new game or program")
        compare(button().contentItem.text, "Request Game")
        compare(item("monitoringText").text, "Monitor network activities to create a new game/program request")
        compare(item("textFieldOfficialName").placeholderText, "Official application name")
        compare(item("toggleText").text, "Unofficial server")
        compare(item("textFieldUnofficialServerName").placeholderText, "Unofficial Server Name")
        compare(item("textFieldSearchGame").placeholderText, "Search")
        // Nothing recorded yet: the header stands alone, its four titles in the table's quarters.
        compare(item("tasksTableView").rows, 0)
        verify(pixelsNear(item("tasksHeader"), Theme.textDim) > 100, "the titles and their line are drawn")
        const titles = []
        for (let column = 0; column < 4; ++column) {
            const headerCell = item("tasksHeaderCell_" + column)
            verify(headerCell.visible && headerCell.height > 0, "header cell " + column + " is shown")
            fuzzyCompare(headerCell.width, (item("taskTable").width - 32) / 4, 0.5)
            titles.push(item("headerTitle", headerCell).text)
        }
        compare(titles, ["Process", "Detected", "Packets Sent", "Packets Received"])
        const dialog = item("fileDialog")
        compare(dialog.title, "Save request")
        compare(dialog.acceptLabel, "Save")
        compare(dialog.nameFilters, ["ZIP Files (*.zip)"])
        compare(dialog.fileMode, FileDialog.SaveFile)
    }

    function test_button_enabling() {
        open()
        verify(!button().enabled, "disabled at first")
        compare(item("buttonRectangleRequest").color, Theme.highlight)
        compare(GameRequestController.calls, [], "the empty search is written without a change")

        record()
        compare(GameRequestController.enabled, true)
        GameRequestController.packet(40, "racer.exe", 5000)
        GameRequestController.packet(40, "racer.exe", 5001)
        GameRequestController.packet(41, "chat.exe", 5002)
        tick(0)
        verify(!button().enabled, "no name yet")
        item("textFieldOfficialName").text = " "
        verify(button().enabled, "blanks count as a name")
        compare(item("buttonRectangleRequest").color, Theme.primary)
        compare(button().contentItem.opacity, 1)

        const server = item("textFieldUnofficialServerName")
        verify(!server.enabled)
        mouseClick(item("officialServerToggle"))
        verify(server.enabled)
        verify(!button().enabled, "an unofficial server needs its name")
        server.text = "Friday Night"
        verify(button().enabled)
        mouseClick(item("officialServerToggle"))
        compare(server.text, "", "switching off discards the server name")
        verify(!server.enabled)
        verify(button().enabled)

        // A row the search hides keeps its tick.
        item("textFieldSearchGame").text = "chat"
        compare(GameRequestController.filter, "chat")
        compare(item("taskTable").numCheckedItems, 1)
        verify(button().enabled)
        item("textFieldSearchGame").text = ""

        record()
        compare(GameRequestController.enabled, false)
        verify(!button().enabled)
        compare(item("taskTable").numCheckedItems, 0)
        tryCompare(item("tasksTableView"), "rows", 0, 3000, "recording off empties the table")
        record()
        verify(!button().enabled, "a new tick is needed")
        GameRequestController.packet(40, "racer.exe", 5000)
        tick(0)
        verify(button().enabled)
    }

    // The page opened in `data.language` (mirrored for a right-to-left one) at `data.ratio`,
    // `body` run on it, the language put back whatever happens.
    function inWindowOf(data, body) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        resizeAspectRatio = data.ratio
        try {
            open()
            page.LayoutMirroring.enabled = Theme.rightToLeft
            page.LayoutMirroring.childrenInherit = true
            body()
        } finally {
            Qt.uiLanguage = before
        }
    }

    // The search field's magnifier keeps its room before the hint on the field's start side,
    // its right in the mirrored window, and stands 10 px (scaled) in from that edge.
    function test_search_glyph_room_data() {
        return [{tag: "left to right", language: "en_US", ratio: 1},
                {tag: "mirrored", language: "ar_SA", ratio: 1},
                {tag: "mirrored compact", language: "ar_SA", ratio: 0.75}]
    }
    function test_search_glyph_room(data) {
        inWindowOf(data, () => {
            const field = item("textFieldSearchGame")
            const glyph = item("searchIconButton")
            waitForRendering(field)
            const room = SearchFields.glyphRoom(field, Theme.rightToLeft)
            verify(room >= glyph.contentWidth / 3, "the magnifier keeps " + room + " px off the hint")
            const ink = SearchFields.glyphInk(field)
            fuzzyCompare(Theme.rightToLeft ? field.width - ink[1] : ink[0], 10 * data.ratio, 1,
                         "the magnifier " + ink + " stands 10 px (scaled) in from the field's edge")
            // A typed process name, Latin also in the mirrored window, begins beside the magnifier.
            field.text = "Demo"
            const start = field.positionToRectangle(0).x
            const end = field.positionToRectangle(field.text.length).x
            // In the text's own frame, which the paddings bound.
            const beside = Theme.rightToLeft ? field.width - field.leftPadding - field.rightPadding - end : start
            verify(Math.abs(beside) <= 2, "the text " + [start, end] + " begins " + beside + " px from the magnifier's room")
        })
    }

    // The name row is 48 high whatever height the page has spare; the compact window's page
    // (576 high here, as in the window), short of room, gives it no less than its scaled 36,
    // and the recording row above it its scaled 24.
    function test_name_row_height_data() {
        return [{tag: "large, spare room", ratio: 1, height: 1000, low: 48, high: 48},
                {tag: "large", ratio: 1, height: 700, low: 48, high: 48},
                {tag: "compact, spare room", ratio: 0.75, height: 800, low: 48, high: 48},
                {tag: "compact", ratio: 0.75, height: 576, low: 36, high: 48}]
    }
    function test_name_row_height(data) {
        resizeAspectRatio = data.ratio
        show(sizedPageComponent, {width: 1080 * data.ratio, height: data.height})
        const row = item("textFieldOfficialName").parent
        const recording = item("monitoringActivity").parent
        tryVerify(() => row.height >= data.low && row.height <= data.high && recording.height === 32 * data.ratio, 2000,
                  "the name row is " + row.height + " high (expected " + data.low + " to " + data.high
                  + "), the recording row " + recording.height + " (expected " + 32 * data.ratio + ")")
        compare(item("textFieldOfficialName").height, row.height, "the field fills its row")
        const table = item("taskTable")
        verify(table.height >= 344 * data.ratio, "the table keeps its least height")
        verify(table.y + table.height <= item("requestGamePage").height + 0.5,
               "the table ends at " + (table.y + table.height) + ", inside the page's " + item("requestGamePage").height)
    }

    // Each title stands over its column, the first ("Process") at the start: the right in the
    // mirrored window, as the table's first column is.
    function test_header_over_its_columns_data() {
        return [{tag: "left to right", language: "en_US"}, {tag: "mirrored", language: "ar_SA"}]
    }
    function test_header_over_its_columns(data) {
        const before = Qt.uiLanguage
        Qt.uiLanguage = data.language
        try {
            open()
            page.LayoutMirroring.enabled = Theme.rightToLeft
            page.LayoutMirroring.childrenInherit = true
            record()
            GameRequestController.packet(40, "racer.exe", 5000)
            const table = item("taskTable")
            const middle = function(of) {
                const a = of.mapToItem(table, 0, 0).x, b = of.mapToItem(table, of.width, 0).x
                return (a + b) / 2
            }
            const middles = []
            for (let column = 0; column < 4; ++column) {
                const title = middle(item("tasksHeaderCell_" + column))
                const shown = middle(cell(0, column))
                fuzzyCompare(title, shown, 1, "title " + column + " at " + title + ", its column at " + shown)
                middles.push(title)
            }
            verify(Theme.rightToLeft ? middles[0] > middles[3] : middles[0] < middles[3],
                   "the first title at " + middles[0] + ", the last at " + middles[3])
        } finally {
            Qt.uiLanguage = before
        }
    }

    // A row's box stands at its cell's start, inside the cell, and the process name after it
    // 76 in from that side, under the title "Process": the right side in the mirrored window.
    function test_box_and_name_at_the_start_data() {
        return [{tag: "left to right", language: "en_US", ratio: 1},
                {tag: "mirrored", language: "ar_SA", ratio: 1},
                {tag: "mirrored compact", language: "ar_SA", ratio: 0.75}]
    }
    function test_box_and_name_at_the_start(data) {
        inWindowOf(data, () => {
            record()
            GameRequestController.packet(40, "racer.exe", 5000)
            const table = item("taskTable")
            const rtl = Theme.rightToLeft
            // [left, right] across the table of a stretch of an item, whatever turns it over.
            const across = function(of, from, to) {
                const a = of.mapToItem(table, from, 0).x, b = of.mapToItem(table, to, 0).x
                return [Math.min(a, b), Math.max(a, b)]
            }
            const ink = function(text) {
                const right = text.effectiveHorizontalAlignment === Text.AlignRight
                const from = right ? text.width - text.rightPadding - text.contentWidth : text.leftPadding
                return across(text, from, from + text.contentWidth)
            }
            const first = cell(0, 0)
            const span = across(first, 0, first.width)
            const fromStart = range => rtl ? span[1] - range[1] : range[0] - span[0]
            const box = across(item("taskCheckBox", first), 0, item("taskCheckBox", first).width)
            verify(box[0] >= span[0] - 0.5 && box[1] <= span[1] + 0.5,
                   "the box at " + box + " lies inside its cell " + span)
            fuzzyCompare(fromStart(box), 12 * data.ratio, 0.5,
                         "the box stands " + fromStart(box) + " px from the cell's start")
            const name = ink(item("textLabel", first))
            fuzzyCompare(fromStart(name), 76, 1, "the name " + name + " begins " + fromStart(name)
                         + " px from the cell's start " + span)
            const title = ink(item("headerTitle", item("tasksHeaderCell_0")))
            fuzzyCompare(rtl ? title[1] : title[0], rtl ? name[1] : name[0], 1,
                         "the title " + title + " begins where the name " + name + " does")
        })
    }

    function test_table_rows_ticks_and_search() {
        open()
        const table = item("tasksTableView")
        compare(table.rows, 0, "an empty list shows the header alone")
        record()
        GameRequestController.packet(40, "racer.exe", 5000)
        GameRequestController.packet(40, "racer.exe", 5000, false)
        GameRequestController.packet(40, "racer.exe", 5001)
        GameRequestController.packet(41, "Racer2.exe", 5002)
        tryCompare(table, "rows", 3)
        compare(cellText(0, 0), "racer.exe")
        compare(cellText(1, 0), "racer.exe", "one row per connection")
        compare(cellText(0, 2), "1")
        compare(cellText(0, 3), "1")
        verify(/^\d{4}-\d\d-\d\d  \d\d:\d\d:\d\d\.\d{3}$/.test(cellText(0, 1)), cellText(0, 1))
        verify(!item("taskCheckBox", cell(0, 1)).visible, "the box is in the first column only")

        const box = item("taskCheckBox", cell(1, 0))
        tick(1)
        compare(GameRequestController.sourceModel.numCheckedItems, 1)
        compare(item("taskTable").numCheckedItems, 1)
        verify(box.checked, "the box follows the model")
        verify(!item("taskCheckBox", cell(0, 0)).checked)
        tick(1)
        compare(item("taskTable").numCheckedItems, 0)
        verify(!box.checked)
        tick(1)

        // Case-sensitive, anywhere in the process name; the other columns are not searched.
        item("textFieldSearchGame").text = "acer"
        tryCompare(table, "rows", 3)
        item("textFieldSearchGame").text = "racer"
        tryCompare(table, "rows", 2)
        item("textFieldSearchGame").text = "Racer"
        tryCompare(table, "rows", 1)
        tryVerify(() => shownCell(0, 0) && findChild(shownCell(0, 0), "textLabel").text === "Racer2.exe", 3000,
                  "the one row left is Racer2.exe")
        compare(item("taskTable").numCheckedItems, 1, "the hidden tick still counts")
        item("textFieldSearchGame").text = "5000"
        tryCompare(table, "rows", 0)
        item("textFieldSearchGame").text = ""
        tryCompare(table, "rows", 3)
        verify(item("taskCheckBox", cell(1, 0)).checked)
    }

    function test_columns_share_width() {
        open()
        record()
        GameRequestController.packet(40, "racer.exe", 5000)
        const table = item("tasksTableView")
        tryVerify(() => table.columns === 4)
        const quarter = item("taskTable").width - 32
        fuzzyCompare(cell(0, 0).width, quarter / 4, 0.5)
        fuzzyCompare(cell(0, 3).width, quarter / 4, 0.5)
        page.width = 1000
        tryVerify(() => Math.abs(cell(0, 3).width - (item("taskTable").width - 32) / 4) < 0.5, 3000,
                  "the columns follow a resize")
    }

    function test_file_name_data() {
        return [
            {"tag": "24-hour", "locale": "C", "name": "quorvan_request__2025_03_07__15_04_09_042"},
            {"tag": "12-hour", "locale": "en_US", "name": "quorvan_request__2025_03_07__3_04_09 _042"},
            {"tag": "German", "locale": "de_DE", "name": "quorvan_request__2025_03_07__15_04_09_042"},
        ]
    }
    function test_file_name(data) {
        open()
        const dialog = item("fileDialog")
        const date = new Date(2025, 2, 7, 15, 4, 9, 42)
        compare(dialog.fileSaveNameAt(date, dialog.localeTimeText(date, Qt.locale(data.locale))), data.name)
        // Only the first marker goes, a blank before it stays.
        compare(dialog.fileSaveNameAt(date, "AM 9:04:09 PM"), "quorvan_request__2025_03_07__ 9_04_09 PM_042")
        verify(/(^|\/)quorvan_request__\d{4}_\d\d_\d\d__[^\/]+_\d{3}$/.test(String(dialog.selectedFile)),
               String(dialog.selectedFile))
    }

    function test_save_data() {
        return [
            {"tag": "saved", "result": true, "events": 1},
            {"tag": "failed", "result": false, "events": 0},
        ]
    }
    function test_save(data) {
        open()
        record()
        GameRequestController.packet(40, "racer.exe", 5000)
        tick(0)
        item("textFieldOfficialName").text = "Racer"
        mouseClick(item("officialServerToggle"))
        item("textFieldUnofficialServerName").text = "Night"
        verify(button().enabled)
        GameRequestController.saveResult = data.result

        const dialog = item("fileDialog")
        mouseClick(button())
        tryCompare(dialog, "visible", true)
        dialog.reject()
        tryCompare(dialog, "visible", false)
        compare(GameRequestController.calls.filter(c => c.startsWith("saveZip")), [], "a cancel saves nothing")

        mouseClick(button())
        tryCompare(dialog, "visible", true)
        // Typed into the dialog and saved with its button: the path reaches the controller as a
        // local path, also where the dialog hands it back without a scheme.
        const folder = testHost.filesFolder() + "/a b c"
        FileDialogs.typeAndSave(testCase, testCase.Overlay.overlay, folder + "/req 1.zip", "Save")
        tryCompare(dialog, "visible", false)
        compare(dialog.path, folder + "/req 1.zip")
        compare(GameRequestController.calls.filter(c => c.startsWith("saveZip")),
                ["saveZip:" + JSON.stringify([folder + "/req 1.zip", "Racer", "Night"])])
        compare(AppController.tracked.length, data.events, "the event only after a save")
        if (data.events)
            compare(AppController.tracked[0], {"event": "game_request_completed",
                                               "properties": {"app_name": "Racer", "is_unofficial_game_server": true}})
        verify(button().enabled, "nothing changes after a save")
        compare(item("textFieldOfficialName").text, "Racer")
    }

    // The report lands in the folder the dialog shows, the Desktop or else the home, under the
    // name it shows with the archive's ".zip": the proposed name kept as the dialog opened, or a
    // bare name typed over it.
    function test_save_where_shown_data() {
        return [{tag: "proposed name accepted", typed: ""}, {tag: "bare name typed", typed: "my request"}]
    }
    function test_save_where_shown(data) {
        open()
        record()
        GameRequestController.packet(40, "racer.exe", 5000)
        tick(0)
        item("textFieldOfficialName").text = "Racer"
        const dialog = item("fileDialog")
        mouseClick(button())
        tryCompare(dialog, "visible", true)
        const overlay = testCase.Overlay.overlay
        let folder = ""
        tryVerify(() => (folder = FileDialogs.shownFolder(overlay)) !== "", 5000, "the dialog shows a folder")
        const paths = Platform.StandardPaths
        const desktop = String(paths.locate(paths.DesktopLocation, "", paths.LocateDirectory))
        const opensOn = desktop !== "" ? desktop : String(paths.standardLocations(paths.HomeLocation)[0])
        compare(folder.replace(/\/+$/, ""), opensOn.replace(/\/+$/, ""), "the dialog opens on the Desktop, else the home")
        let name = data.typed
        if (name === "") {
            name = FileDialogs.acceptProposed(testCase, overlay, "Save")
            verify(/^quorvan_request__\d{4}_\d\d_\d\d__.+_\d{3}$/.test(name), "the proposed name shows: " + name)
        } else {
            FileDialogs.typeAndSave(testCase, overlay, name, "Save")
        }
        tryCompare(dialog, "visible", false)
        const expected = testHost.localFilePath(folder) + "/" + name + ".zip"
        compare(dialog.path, expected, "saved in the shown folder under the shown name")
        compare(GameRequestController.calls.filter(c => c.startsWith("saveZip")),
                ["saveZip:" + JSON.stringify([expected, "Racer", ""])])
    }

    function test_not_a_local_file_saves_nothing() {
        open()
        const dialog = item("fileDialog")
        dialog.selectedFile = "https://127.0.0.1:9/x.zip"
        dialog.accepted()
        compare(dialog.path, "")
        compare(GameRequestController.calls.filter(c => c.startsWith("saveZip")), [])
        compare(AppController.tracked.length, 0)
    }

    function test_reopen_shows_recording_and_clears_search() {
        GameRequestController.enabled = true
        GameRequestController.packet(40, "racer.exe", 5000)
        GameRequestController.filter = "nothing"
        open()
        verify(item("monitoringActivity").checked, "the switch shows the recording that goes on")
        compare(GameRequestController.filter, "")
        compare(item("textFieldSearchGame").text, "")
        tryCompare(item("tasksTableView"), "rows", 1)
        verify(!button().enabled)
    }

    function test_back_arrow_goes_back() {
        open()
        page.backButtonClicked()
        compare(pagesLoader.backs, 1)
    }
}
