import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import QtTest
import quorvan
import "descendants.js" as Descendants

// The control kit against stand-ins: pagination, status tag, check box, chip, the combo boxes'
// choice by identifier, the tooltip's size, the card's rows and the empty state's links.
TestCase {
    id: testCase
    name: "KitControls"
    when: windowShown
    visible: true
    width: 400
    height: 300

    KitWindowStandIn {
        id: main
        fontAwesome: ""
        shell.pages: pagesLoader
        property bool isSnackBarComponentVisible: false
        property var toasts: []
        function showToast(text, severity, timeout, isSnackBar) {
            toasts = toasts.concat([{"text": text, "severity": severity, "timeout": timeout, "snackBar": isSnackBar}])
        }
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        main.isTutorialRunning = false
        main.resizeAspectRatio = 1
        main.toasts = []
        main.isSnackBarComponentVisible = false
    }
    function cleanup() {
        Shell.sideBarWidth = 0
    }

    Component {
        id: pagerWindow
        Window {
            property alias pager: pager
            width: 1000
            height: 100
            visible: true
            PaginationComponent {
                id: pager
                anchors.fill: parent
                totalPages: 20
                maxDisplayedPages: 5
                currentPage: 1
            }
        }
    }

    function shownPages(pager) {
        const repeater = findChild(pager, "pageButtons")
        const pages = []
        for (let i = 0; i < repeater.count; ++i)
            pages.push(Number(repeater.itemAt(i).text))
        return pages
    }
    function range(from, to) {
        const out = []
        for (let i = from; i <= to; ++i)
            out.push(i)
        return out
    }

    // 20 pages, a window of 5: forward turns a whole window, back slides one page.
    // `window` is how many pages lie before the numbers shown when the step is taken.
    Component {
        id: coverWindow
        Window {
            property alias cover: cover
            width: 1000
            height: 600
            visible: true
            BlurComponent {
                id: cover
                statusText: "Updating to 5.17"
                statusProgress: "958 KB / 12 MB"
            }
        }
    }

    // The busy cover: the turning ring (60 x 60) or, once completed, an 80 px green disc with a
    // black check (22 x scale), then the white bold status 20 further down and the dim progress line,
    // centred in the window, and nothing overlapping.
    function test_blurCover_data() {
        return [{tag: "running", completed: false, r: 1}, {tag: "completed", completed: true, r: 1},
                {tag: "completed, compact", completed: true, r: 0.75}]
    }
    function test_blurCover(data) {
        main.resizeAspectRatio = data.r
        const w = createTemporaryObject(coverWindow, testCase)
        w.cover.isCompleted = data.completed
        tryCompare(w.cover, "opened", true)
        const disc = findChild(w.cover.contentItem, "recCompleted")
        const ring = findChild(w.cover.contentItem, "loadIndicator")
        const status = findChild(w.cover.contentItem, "blurStatus")
        const progress = findChild(w.cover.contentItem, "blurProgress")
        waitForItemPolished(status.parent)
        compare(disc.visible, data.completed)
        compare(ring.visible, !data.completed)
        const mark = data.completed ? disc : ring
        compare([mark.width === 80 || !data.completed, mark.height], [true, data.completed ? 80 : 60])
        if (data.completed) {
            compare(disc.color, Theme.green)
            compare(disc.children[0].text, "\uf00c")
            compare(disc.children[0].color, Theme.black)
            fuzzyCompare(disc.children[0].font.pixelSize, 22 * data.r, 0.5)
        } else {
            const logo = findChild(ring, "loadingLogo")
            compare(logo.width, 60)
            // The column is as wide as its widest line; the ring and the status line, which have
            // no alignment of their own, stand at its left edge, the progress line in its middle.
            verify(status.parent.width > 60, "the status line is wider than the ring: " + status.parent.width)
            compare([logo.mapToItem(status.parent, 0, 0).x, status.x], [0, 0])
        }
        fuzzyCompare(status.y - (mark.y + mark.height), 20 + status.parent.spacing, 0.5)
        verify(progress.y >= status.y + status.height, "the progress line under the status")
        compare([status.color, status.font.bold, status.font.pixelSize], [Theme.white, true, 18])
        compare([progress.color, progress.font.pixelSize], [Theme.textDim, 16])
        const column = status.parent
        const centre = column.mapToItem(null, column.width / 2, column.height / 2)
        fuzzyCompare(centre.x, w.width / 2, 1)
        fuzzyCompare(centre.y, w.height / 2, 1)
    }

    function test_pagination_data() {
        return [
            {tag: "start", from: 1, window: 0, steps: [], page: 1, shown: [1, 5], leading: false, trailing: true},
            {tag: "Next from page 5", from: 5, window: 0, steps: ["nextButton"], page: 6, shown: [6, 10], leading: true,
             trailing: true},
            {tag: "Next from page 15", from: 15, window: 10, steps: ["nextButton"], page: 16, shown: [16, 20], leading: true,
             trailing: false},
            {tag: "Previous from page 16", from: 16, window: 15, steps: ["previousButton"], page: 15, shown: [15, 19],
             leading: true, trailing: true},
            {tag: "trailing ...", from: 3, window: 0, steps: ["trailingEllipsis"], page: 20, shown: [16, 20], leading: true,
             trailing: false},
            {tag: "leading ...", from: 17, window: 15, steps: ["leadingEllipsis"], page: 1, shown: [1, 5], leading: false,
             trailing: true},
            {tag: "a page number: the window stays", from: 12, window: 10, steps: ["page:14"], page: 14, shown: [11, 15],
             leading: true, trailing: true},
        ]
    }
    function test_pagination(data) {
        const window = createTemporaryObject(pagerWindow, testCase)
        const pager = window.pager
        pager.currentPage = data.from
        pager.startIndex = data.window
        for (const step of data.steps) {
            tryVerify(() => !isPolishScheduled(findChild(pager, "pageStrip")), 1000, "the strip is laid out")
            let button = findChild(pager, step)
            if (step.startsWith("page:")) {
                const repeater = findChild(pager, "pageButtons")
                button = repeater.itemAt(Number(step.split(":")[1]) - pager.startIndex - 1)
            }
            verify(button.visible, step + " shows")
            mouseClick(button)
        }
        compare(pager.currentPage, data.page)
        compare(shownPages(pager), range(data.shown[0], data.shown[1]))
        compare(findChild(pager, "leadingEllipsis").visible, data.leading)
        compare(findChild(pager, "trailingEllipsis").visible, data.trailing)
    }

    function test_paginationEdges_data() {
        return [
            {tag: "all defaults", total: 0, max: 0, page: 0, shown: 0, prev: false, next: false, prevDim: false, nextDim: true},
            {tag: "one page", total: 1, max: 5, page: 1, shown: 1, prev: false, next: false, prevDim: true, nextDim: true},
            {tag: "fewer pages than the window", total: 3, max: 5, page: 2, shown: 3, prev: true, next: true, prevDim: false, nextDim: false},
            {tag: "negative counts", total: -4, max: -2, page: 1, shown: 0, prev: false, next: false, prevDim: true, nextDim: false},
        ]
    }
    function test_paginationEdges(data) {
        const window = createTemporaryObject(pagerWindow, testCase)
        const pager = window.pager
        pager.totalPages = data.total
        pager.maxDisplayedPages = data.max
        pager.currentPage = data.page
        pager.updateStartIndex()
        compare(shownPages(pager).length, data.shown)
        compare(findChild(pager, "previousButton").enabled, data.prev)
        compare(findChild(pager, "nextButton").enabled, data.next)
        compare(Qt.colorEqual(findChild(pager, "previousLabel").color, Theme.track), data.prevDim)
        compare(Qt.colorEqual(findChild(pager, "nextLabel").color, Theme.track), data.nextDim)
        verify(!findChild(pager, "leadingEllipsis").visible)
        if (data.total <= data.max && data.total > 0) {
            mouseClick(findChild(pager, "nextButton"))
            compare(pager.startIndex, 0, "the window starts at page 1")
        }
    }

    Component {
        id: tagComponent
        StatusTag {}
    }
    function test_statusTag_data() {
        return [
            {tag: "optimized", status: "optimized", text: "Optimized", color: Theme.green},
            {tag: "available", status: "available", text: "Available", color: Theme.available},
            {tag: "capital O", status: "Optimized", text: "Unavailable", color: Theme.textMuted},
            {tag: "online", status: "online", text: "Unavailable", color: Theme.textMuted},
            {tag: "empty", status: "", text: "Unavailable", color: Theme.textMuted},
        ]
    }
    function test_statusTag(data) {
        const tag = createTemporaryObject(tagComponent, testCase, {status: data.status})
        const text = findChild(tag, "statusText")
        compare(text.text, data.text)
        verify(Qt.colorEqual(text.color, data.color))
        verify(Qt.colorEqual(tag.color, Theme.tint(data.color)), "a tint of the text")
        compare(tag.width, text.contentWidth + 24)
        compare(tag.height, 22)
    }

    Component {
        id: checkBoxComponent
        CheckBoxComponent {
            property var events: []
            onChange: events = events.concat(["change:" + checked])
            onClickedImpl: function(value) { events = events.concat(["clicked:" + value + ":" + checked]) }
        }
    }
    function test_checkBox_data() {
        return [
            {tag: "auto, unchecked", auto: true, checked: false, clicks: 1, events: ["change:true", "clicked:true:true"], end: true},
            {tag: "auto, twice", auto: true, checked: false, clicks: 2,
             events: ["change:true", "clicked:true:true", "change:false", "clicked:false:false"], end: false},
            {tag: "caller decides", auto: false, checked: false, clicks: 2, events: ["clicked:true:false", "clicked:true:false"], end: false},
            {tag: "caller decides, checked", auto: false, checked: true, clicks: 1, events: ["clicked:false:true"], end: true},
        ]
    }
    function test_checkBox(data) {
        const box = createTemporaryObject(checkBoxComponent, testCase, {autoToggle: data.auto, checked: data.checked})
        box.events = []
        for (let i = 0; i < data.clicks; ++i)
            mouseClick(box)
        compare(box.events, data.events)
        compare(box.checked, data.end)
        const indicator = findChild(box, "checkBoxIndicator")
        verify(Qt.colorEqual(indicator.color, data.end ? Theme.greenLight : Theme.transparent))
        verify(Qt.colorEqual(indicator.border.color, data.end ? Theme.black : Theme.textDim))
        compare(box.indicatorText.visible, data.end)
        compare(box.indicatorText.text, "\uf00c")
    }
    function test_checkBoxOutsideAndDisabled() {
        const box = createTemporaryObject(checkBoxComponent, testCase, {text: "A long label"})
        compare(box.implicitWidth, 16, "the label does not count")
        box.events = []
        box.checked = true
        compare(box.events, ["change:true"], "no clickedImpl without a click")
        box.enabled = false
        mouseClick(box)
        compare(box.events, ["change:true"])
    }

    Component {
        id: chipComponent
        ChipComponent {
            property var clicks: []
            onClicked: function(text) { clicks = clicks.concat([text + ":" + isSelected]) }
        }
    }
    function test_chip_data() {
        return [
            {tag: "view owns the selection", multi: false, selected: true, clicks: 1, end: true, heard: ["Europe:true"]},
            {tag: "multi-select flips first", multi: true, selected: false, clicks: 1, end: true, heard: ["Europe:true"]},
            {tag: "multi-select twice", multi: true, selected: false, clicks: 2, end: false, heard: ["Europe:true", "Europe:false"]},
        ]
    }
    function test_chip(data) {
        const chip = createTemporaryObject(chipComponent, testCase, {text: "Europe", multiSelect: data.multi, isSelected: data.selected})
        for (let i = 0; i < data.clicks; ++i)
            mouseClick(chip)
        compare(chip.clicks, data.heard)
        compare(chip.isSelected, data.end)
        // Selected wins over hover.
        mouseMove(chip)
        verify(Qt.colorEqual(chip.border.color, chip.isSelected ? Theme.green : Theme.highlight))
        verify(Qt.colorEqual(findChild(chip, "chipText").color, Theme.white))
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        verify(Qt.colorEqual(chip.color, chip.isSelected ? Theme.input : Theme.transparent))
    }
    function test_chipSizes() {
        const plain = createTemporaryObject(chipComponent, testCase)
        compare(plain.text, "Default")
        compare(plain.width, findChild(plain, "chipText").contentWidth + 32)
        const empty = createTemporaryObject(chipComponent, testCase, {text: ""})
        compare(empty.width, 32)
        compare(empty.height, 36)
        mouseClick(empty)
        compare(empty.clicks, [":false"])
    }

    // A view of the general settings: selectedId bound to its source, written back on a pick. Both
    // boxes stand in the same view.
    QtObject {
        id: source
        property string accuracy: "medium"
        readonly property var accuracies: [{"id": "low", "label": "Low"}, {"id": "medium", "label": "Medium"},
                                           {"id": "high", "label": "High"}, {"id": "high", "label": "High again"}]
        function picked(box) {
            box.heard = box.heard.concat([box.selectedId])
            accuracy = box.selectedId
        }
    }
    Component {
        id: comboComponent
        ComboBoxComponent {
            property var heard: []
            textRole: "label"
            valueRole: "id"
            model: source.accuracies
            selectedId: source.accuracy
            onActivated: source.picked(this)
        }
    }
    Component {
        id: filterComponent
        ComboBoxFilterServers {
            property var heard: []
            textRole: "label"
            valueRole: "id"
            model: source.accuracies
            selectedId: source.accuracy
            onActivated: source.picked(this)
        }
    }
    function test_comboSelectedId_data() {
        return [
            {tag: "generic: bound value", box: comboComponent, set: "", pick: -1, index: 1, id: "medium"},
            {tag: "generic: source changes", box: comboComponent, set: "high", pick: -1, index: 2, id: "high"},
            {tag: "generic: unknown value", box: comboComponent, set: "none", pick: -1, index: -1, id: "none"},
            {tag: "generic: pick", box: comboComponent, set: "", pick: 0, index: 0, id: "low"},
            {tag: "generic: pick a twin", box: comboComponent, set: "", pick: 3, index: 2, id: "high"},
            {tag: "filter: bound value", box: filterComponent, set: "", pick: -1, index: 1, id: "medium"},
            {tag: "filter: unknown value", box: filterComponent, set: "none", pick: -1, index: -1, id: "none"},
            {tag: "filter: pick", box: filterComponent, set: "", pick: 2, index: 2, id: "high"},
        ]
    }
    function test_comboSelectedId(data) {
        source.accuracy = "medium"
        const box = createTemporaryObject(data.box, testCase)
        if (data.set !== "")
            source.accuracy = data.set
        if (data.pick >= 0) {
            box.currentIndex = data.pick
            box.activated(data.pick)
            compare(box.heard, [data.id], "the view's handler sees the new identifier")
        }
        compare(box.currentIndex, data.index)
        compare(box.selectedId, data.id)
        wait(0) // the pick's hold ends on the next turn of the event loop
        // The view's binding survives the pick: a change of its source (defaults restored) shows.
        source.accuracy = "low"
        compare(box.selectedId, "low")
        compare(box.currentIndex, 0)
    }
    function test_comboWithoutValueRole() {
        const box = createTemporaryObject(comboComponent, testCase, {valueRole: "", selectedId: "high"})
        box.currentIndex = 1
        box.selectedId = "low"
        compare(box.currentIndex, 1)
        box.currentIndex = 2
        box.activated(2)
        compare(box.selectedId, "low")
    }
    function test_comboLeftMargin() {
        const box = createTemporaryObject(comboComponent, testCase, {textRole: "", valueRole: "", selectedId: "",
                                                                     model: ["x".repeat(19), "y".repeat(20)]})
        const text = findChild(box, "comboValueText")
        box.currentIndex = 0
        compare(text.anchors.leftMargin, 15)
        box.currentIndex = 1
        compare(text.anchors.leftMargin, 8)
        main.resizeAspectRatio = 0.75
        compare(box.height, 31.5)
        compare(text.font.pixelSize, 12)
    }

    // A long entry is cut at the box's end, in the box and in the open list alike.
    function test_comboLongEntriesElide() {
        const entry = "An entry far longer than the box can ever hold in one line"
        const box = createTemporaryObject(comboComponent, testCase, {textRole: "", valueRole: "", selectedId: "",
                                                                     width: 160, model: [entry, "Short"]})
        box.currentIndex = 0
        const text = findChild(box, "comboValueText")
        verify(text.truncated)
        const chevron = box.indicator
        verify(text.mapToItem(box, text.width, 0).x <= chevron.x, "the value's ellipsis ends before the chevron")
        box.popup.open()
        tryVerify(() => box.popup.opened)
        const list = box.popup.contentItem
        tryVerify(() => list.itemAtIndex(0) !== null)
        const row = list.itemAtIndex(0).contentItem
        verify(row.truncated, "the row's text is cut")
        verify(row.mapToItem(box, row.width, 0).x <= box.width, "within the box")
        tryVerify(() => list.itemAtIndex(1) !== null)
        verify(!list.itemAtIndex(1).contentItem.truncated)
        box.popup.close()
    }

    // The large cross (close controls, a password rule not met) is the cross alone, its arms
    // reaching the corners; the error mark is a cross cut out of a disc. Sampled in the ink's box:
    // its middle, and the middle of its right edge.
    FontLoader { id: iconFace; source: "qrc:/qt/qml/quorvan/content/fonts/Quorvan-Icons.ttf" }
    Component {
        id: glyphComponent
        Rectangle {
            property alias text: glyph.text
            width: glyph.width
            height: glyph.height
            color: Theme.black
            Text {
                id: glyph
                font.family: iconFace.name
                font.pixelSize: 64
                color: Theme.white
            }
        }
    }
    function test_crossGlyphs_data() {
        return [{tag: "large cross", glyph: "\ue59b", middle: true, rightEdge: false},
                {tag: "cross in a disc", glyph: "\ue12e", middle: false, rightEdge: true}]
    }
    function test_crossGlyphs(data) {
        tryCompare(iconFace, "status", FontLoader.Ready)
        if (iconFace.name !== Theme.iconFont)
            skip("the icon font is a stand-in (scripts/fonts.sh)")
        const glyph = createTemporaryObject(glyphComponent, testCase, {text: data.glyph})
        waitForRendering(glyph)
        const image = grabImage(glyph)
        const inked = (x, y) => image.pixel(x, y).r > 0.5
        let left = image.width, right = -1, top = image.height, bottom = -1
        for (let y = 0; y < image.height; ++y)
            for (let x = 0; x < image.width; ++x)
                if (inked(x, y)) {
                    left = Math.min(left, x); right = Math.max(right, x)
                    top = Math.min(top, y); bottom = Math.max(bottom, y)
                }
        verify(right - left > 30 && bottom - top > 30, "the glyph is drawn")
        const middleX = Math.round((left + right) / 2), middleY = Math.round((top + bottom) / 2)
        compare(inked(middleX, middleY), data.middle, "the middle")
        compare(inked(right - 2, middleY), data.rightEdge, "the middle of the right edge")
    }

    Component {
        id: toolTipComponent
        Item {
            property alias tip: tip
            QuorvanToolTip {
                id: tip
                title: ""
            }
        }
    }
    function test_toolTipSize_data() {
        return [
            {tag: "empty", title: "", description: "", isNew: false, minWidth: 24, maxWidth: 24},
            {tag: "description alone", title: "", description: "Routes go through the best bridge.", isNew: false,
             minWidth: 344, maxWidth: 344},
            {tag: "spaces count", title: "", description: "   ", isNew: false, minWidth: 344, maxWidth: 344},
            {tag: "badge without title still widens", title: "", description: "", isNew: true, minWidth: 72, maxWidth: 72},
        ]
    }
    function test_toolTipSize(data) {
        const holder = createTemporaryObject(toolTipComponent, testCase)
        const tip = holder.tip
        tip.title = data.title
        tip.description = data.description
        tip.isNewFeature = data.isNew
        verify(tip.width >= data.minWidth && tip.width <= data.maxWidth, "width " + tip.width)
    }
    function test_toolTipShowsOutsideTextPlain() {
        const holder = createTemporaryObject(toolTipComponent, testCase)
        holder.tip.title = "<b>Server</b>"
        holder.tip.description = "<a href='https://x'>x</a>"
        compare(findChild(holder.tip.contentItem, "toolTipTitle").textFormat, Text.PlainText)
        compare(findChild(holder.tip.contentItem, "toolTipDescription").textFormat, Text.PlainText)
    }

    // The program's own title with "<br>" shows on two lines, the tip as wide as the longer one;
    // an outside name with the same mark shows it as written.
    function test_toolTipOwnTitleOnTwoLines() {
        const holder = createTemporaryObject(toolTipComponent, testCase)
        const tip = holder.tip
        const title = findChild(tip.contentItem, "toolTipTitle")
        tip.title = "Clear memory.<br>Useful after long use."
        tip.visible = true
        tryCompare(tip, "opened", true)
        const plainWidth = tip.width
        compare(title.textFormat, Text.PlainText)
        tryVerify(() => title.lineCount === 1, 1000, "an outside name keeps its mark on one line, not "
                  + title.lineCount + " (" + title.width + " px for " + title.implicitWidth + ")")
        tip.titleFormat = Text.StyledText
        tryCompare(title, "lineCount", 2)
        verify(title.text.indexOf("<br>") !== -1 && title.contentWidth < title.width + 1)
        verify(tip.width < plainWidth * 0.75, "two lines, yet " + tip.width + " px of the one line's " + plainWidth)
        verify(tip.width >= title.contentWidth + 24, "the longer line fits: " + title.contentWidth + " in " + tip.width)
        tip.visible = false
    }

    // A title longer than its window is wide wraps inside the tip, which stays in the window and,
    // for an item of the page, clear of the side bar; an entry of the side bar opens over the page.
    function test_toolTipStaysInsideTheWindow_data() {
        return [
            {tag: "at the window's end", sideBar: 0, ownerX: testCase.width - 20, from: 0},
            {tag: "beside the side bar", sideBar: 100, ownerX: 110, from: 100},
            {tag: "in the side bar", sideBar: 100, ownerX: 20, from: 0},
        ]
    }
    function test_toolTipStaysInsideTheWindow(data) {
        Shell.sideBarWidth = data.sideBar
        const holder = createTemporaryObject(toolTipComponent, testCase, {x: data.ownerX, y: 150})
        const tip = holder.tip
        tip.title = "Latency (also known as ping) is the time it takes data to travel from your device to the server"
                + " and back. Lower latency means faster response times."
        tip.visible = true
        tryCompare(tip, "opened", true)
        const windowWidth = testCase.Window.width
        verify(windowWidth > 0)
        const title = findChild(tip.contentItem, "toolTipTitle")
        tryVerify(() => title.lineCount > 1, 1000, "the title wraps")
        const at = tip.background.mapToItem(null, 0, 0)
        verify(at.x >= data.from && at.x + tip.background.width <= windowWidth,
               "the tip spans " + at.x + " to " + (at.x + tip.background.width) + " of a " + windowWidth
               + " px window, from " + data.from)
        const titleAt = title.mapToItem(tip.background, 0, 0)
        verify(titleAt.x + title.contentWidth <= tip.background.width, "the title's lines stay in the tip")
        tryVerify(() => tip.background.height >= title.mapToItem(tip.background, 0, 0).y + title.contentHeight, 1000,
                  "the tip of " + tip.background.height + " px holds every line, to "
                  + (title.mapToItem(tip.background, 0, 0).y + title.contentHeight))
        tip.visible = false
    }

    Component {
        id: cardComponent
        CardComponent {
            width: 300
            height: 200
            headerText: "Ping"
            dotColor: Theme.green.toString()
            colorRectangle: Theme.black.toString()
        }
    }
    function test_cardRows() {
        const card = createTemporaryObject(cardComponent, testCase)
        card.cardData = [{"key": "<b>Loss</b>", "value": "0 %"}, {"key": 0, "value": "<i>12 ms</i>"}, {"value": "missing key"}]
        const list = findChild(card, "cardList")
        tryCompare(list, "count", 3)
        const keys = Descendants.named(list, "cardKey")
        const values = Descendants.named(list, "cardValue")
        compare(keys.length, 3)
        compare(keys.map(k => k.text), ["<b>Loss</b>", "", ""])
        compare(values.map(v => v.text), ["0 %", "<i>12 ms</i>", "missing key"])
        for (const text of keys.concat(values))
            compare(text.textFormat, Text.PlainText, "outside text stays plain")
        compare(values[0].horizontalAlignment, Text.AlignRight)
        card.isLogCard = true
        verify(!keys[0].visible)
        compare(values[0].horizontalAlignment, Text.AlignLeft)
        compare(values[0].wrapMode, Text.WordWrap)
    }


    Component {
        id: emptyStateComponent
        EmptyStateComponent {
            property int links: 0
            width: 300
            iconSource: "\uf002"
            noResultText: "No results"
            textNotFound: "Nothing found"
            auxTextNotFound: "<a href=\"#\">Request a game</a>"
            onLinkActivatedAction: links++
        }
    }
    function test_emptyState() {
        const empty = createTemporaryObject(emptyStateComponent, testCase)
        findChild(empty, "emptySecondLine").linkActivated("#")
        compare(empty.links, 1)
        main.resizeAspectRatio = 0.75
        compare(findChild(empty, "emptyTitle").font.pixelSize, 14)
        compare(findChild(empty, "emptySentence").font.pixelSize, 12)
        compare(findChild(empty, "emptySecondLine").font.pixelSize, 11)
    }
    Component {
        id: ddiComponent
        ComboBoxDDI {}
    }
    function test_dialCodes() {
        const box = createTemporaryObject(ddiComponent, testCase, {width: 200})
        compare(box.count, 243)
        compare(new Set(box.model.map(e => e.dialCode)).size, 226)
        compare(box.currentText, "+1")
        compare(box.model[0].countryCode, "CA")
        const order = box.model.map(e => e.dialCode)
        compare(order.indexOf("+1876") < order.indexOf("+20"), true, "ordered as text")
        compare(order.indexOf("+269") < order.indexOf("+27"), true)
        let activations = 0
        box.activated.connect(() => activations++)
        main.resizeAspectRatio = 0.75
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        compare(box.popup.width, 102, "whatever the box's width")
        compare(box.popup.height, 240)
        const list = box.popup.contentItem
        const us = box.model.findIndex(e => e.countryCode === "US")
        list.positionViewAtIndex(us, ListView.Beginning)
        const row = list.itemAtIndex(us)
        verify(row)
        compare(row.height, 36)
        mouseClick(row)
        compare(box.currentIndex, us)
        compare(box.currentText, "+1", "the same code as Canada's: only the flag tells")
        compare(activations, 0)
        tryCompare(box.popup, "visible", false)
    }

    // Every country of the list has its own flag, the ones no other screen names included.
    function test_dialCodesHaveFlags() {
        if (!testHost.resourceExists("qrc:/qt/qml/quorvan/content/assets/images/flags/DE.png"))
            skip("no country flags in this build (scripts/flags.sh)")
        const box = createTemporaryObject(ddiComponent, testCase, {width: 200})
        const missing = box.model.map(e => e.countryCode).filter(code => !testHost.resourceExists(box.flagOf(code)))
        compare(missing, [])
    }

    Component {
        id: optimizeComponent
        OptimizeButtonComponent {
            width: 600
            height: 80
            onOptimizeClicked: testCase.optimizeClicked()
        }
    }
    property var optimizeEvents: []
    function optimizeClicked() { optimizeEvents = optimizeEvents.concat(["optimizeClicked"]) }
    QtObject {
        id: pagesLoader
        function navigate(source, name) { testCase.optimizeEvents = testCase.optimizeEvents.concat(["navigate:" + name]) }
    }
    function test_optimizeButton_data() {
        return [
            {tag: "home page", home: true, scale: 0.75, picture: "home.png"},
            {tag: "connections", home: false, scale: 1, picture: "connections.png"},
            {tag: "connections, compact", home: false, scale: 0.75, picture: "connections_min.png"},
        ]
    }
    function test_optimizeButton(data) {
        main.resizeAspectRatio = data.scale
        const button = createTemporaryObject(optimizeComponent, testCase, {isHomePage: data.home})
        verify(String(button.backgroundImage).endsWith("/communityServers/" + data.picture))
        optimizeEvents = []
        main.isTutorialRunning = true
        button.clicked()
        compare(optimizeEvents, [], "nothing during the tour")
        main.isTutorialRunning = false
        button.clicked()
        compare(optimizeEvents, ["optimizeClicked", "navigate:GamesLibrary"])
        compare(findChild(button, "buttonBackground").width, 596, "a 2-pixel ring of the glow")
        button.movingGradientAnimation = false
        compare(findChild(button, "buttonBackground").width, 600)
    }

}
