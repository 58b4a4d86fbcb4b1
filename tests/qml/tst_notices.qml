import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import QtTest
import quorvan

// The modals and notices against stand-ins: the modal frame's size rule, the region modal's
// page data, the notification pop-up's queue as event sequences, and the snack bar's and the
// auto-hiding toast's run in time.
TestCase {
    id: testCase
    name: "Notices"
    when: windowShown
    visible: true
    width: 900
    height: 700

    KitWindowStandIn {
        id: main
        fontAwesome: ""
        shell.pages: pagesLoader
        shell.tray: tray
        property bool blur: false
        property bool isSnackBarComponentVisible: true
        property bool isToastAutoHideVisible: true
        property int notificationsLength: 0
        property int visibility: Window.Windowed
        function proceedWithoutAutoLogin() {}
        function startTutorial() {}
    }
    QtObject {
        id: tray
        property var messages: []
        function showMessage(title, text) { messages = messages.concat([title + ": " + text]) }
    }
    QtObject {
        id: pagesLoader
        property var navigations: []
        function navigate(source, name, data) {
            navigations = navigations.concat([{"source": source, "name": name, "data": JSON.stringify(data)}])
        }
    }

    function init() {
        failOnWarning(/.*/)
        AppController.reset()
        ErrorInterface.reset()
        tray.messages = []
        pagesLoader.navigations = []
        main.overlay = false
        main.isTutorialRunning = false
        main.resizeAspectRatio = 1
        main.notificationsLength = 0
        main.visibility = Window.Windowed
        main.isSnackBarComponentVisible = true
    }

    Component {
        id: modalComponent
        ModalComponent {}
    }
    function test_modalSize_data() {
        return [
            {tag: "all empty", props: {}, width: 500, footer: false, column: "none"},
            {tag: "fixed width", props: {dialogWidth: 517, bodyText: "Body"}, width: 517, footer: false, column: "first"},
            {tag: "right button only", props: {buttonRightText: "OK", subBodyText: "Note"}, width: 500, footer: true,
             column: "second"},
            {tag: "wide captions", props: {buttonLeftText: "L".repeat(40), buttonRightText: "R".repeat(40),
                                           bodyText: "Body", subBodyText: "Note"}, width: -1, footer: true, column: "both"},
        ]
    }
    function test_modalSize(data) {
        const modal = createTemporaryObject(modalComponent, testCase, data.props)
        modal.open()
        tryCompare(modal, "opened", true)
        const left = findChild(modal.footer, "modalLeftButton")
        const right = findChild(modal.footer, "modalRightButton")
        const expectedWidth = data.width > 0 ? data.width : left.implicitWidth + right.implicitWidth + 50
        verify(data.width > 0 || expectedWidth > 500)
        compare(modal.implicitWidth, expectedWidth)
        compare(modal.footer.visible, data.footer)
        const body = findChild(modal.contentItem, "modalBody")
        const sub = findChild(modal.contentItem, "modalSubBody")
        const column = findChild(modal.contentItem, "modalBodyColumn")
        const heights = {"none": () => 0, "first": () => 6 + body.height + 33, "second": () => 4 + sub.height + 13,
                         "both": () => 6 + body.height + 16 + sub.height + 31}
        // A width that grew for the buttons lays the paragraphs out again on the next polish.
        tryVerify(() => column.height === heights[data.column](), 5000,
                  "column " + column.height + ", expected " + heights[data.column]())
        tryVerify(() => modal.implicitHeight === modal.header.height + column.height + 76, 5000,
                  "the footer counts even hidden")
        modal.close()
    }
    // The error reporter's "Could not open URL" names a long address: it breaks inside the
    // dialog instead of running past its edge.
    // A modal opened without the focus: Tab (or Shift+Tab) from the page brings the focus to its
    // chosen button, Tab and Shift+Tab then go between its buttons, and Escape closes it. A page
    // item held the focus before, as on a page; it counts the keys that reach it.
    Component {
        id: focusedField
        TextInput {
            property int keys: 0
            width: 100
            height: 20
            Keys.onPressed: event => { keys++; event.accepted = false }
        }
    }
    function test_modalReachedByTheKeyboard_data() {
        return [{tag: "Tab, right button chosen", key: Qt.Key_Tab, modifiers: Qt.NoModifier, left: false},
                {tag: "Shift+Tab, left button chosen", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, left: true}]
    }
    // A dialog opened over a page whose field a click gave the focus.
    property Item pageField: null
    function openOverAFocusedField(component, properties) {
        const field = createTemporaryObject(focusedField, testCase)
        mouseClick(field)
        verify(field.activeFocus, "a click gives the page's field the focus")
        pageField = field
        const dialog = createTemporaryObject(component, testCase, properties)
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    // Escape on a dialog the focus never reached: a dialog over the dimmed window closes where
    // it closes on Escape and the key never reaches the page beneath, whose field has its focus
    // back; the general dialog beside a usable page leaves Escape to the page.
    function test_escapeBeforeTheFocus_data() {
        const region = {appName: "Pocket Tactics", category: "Strategy", appId: 0, server: "Frankfurt"}
        return [{tag: "modal", component: modalComponent, props: {buttonRightText: "Yes"}, closes: true, pageKeys: 0},
                {tag: "modal without Escape", component: modalComponent,
                 props: {buttonRightText: "Yes", closePolicy: Popup.NoAutoClose}, closes: false, pageKeys: 0},
                {tag: "region-removed notice", component: regionComponent, props: region, closes: true, pageKeys: 0},
                {tag: "notice dialog", component: noticeComponent, props: {}, closes: true, pageKeys: 0},
                {tag: "general dialog", component: generalModalComponent, props: {}, closes: false, pageKeys: 1}]
    }
    function test_escapeBeforeTheFocus(data) {
        const dialog = openOverAFocusedField(data.component, data.props)
        keyClick(Qt.Key_Escape)
        // The page's count first: it is the key's own delivery, before any closing.
        compare(pageField.keys, data.pageKeys, "keys that reached the page's field")
        if (data.closes)
            tryCompare(dialog, "opened", false, 2000, "Escape closes the dialog")
        else
            verify(dialog.opened, "Escape leaves the dialog open")
        if (data.closes)
            tryVerify(() => pageField.activeFocus, 2000, "the page's field has its focus back")
        else if (dialog.opened)
            dialog.close()
    }

    // While the window is not active no shortcut of it works, so Tab did not reach the dialog and
    // the keys went to the page beneath. They never do: Tab brings the focus to the chosen
    // control, and Space then presses that one, not the page's.
    function test_keysKeptFromThePageOfAnInactiveWindow_data() {
        const region = {appName: "Pocket Tactics", category: "Strategy", appId: 7, server: "Frankfurt"}
        return [{tag: "modal", component: modalComponent, props: {buttonLeftText: "Cancel", buttonRightText: "Yes"},
                 part: "footer", chosen: "modalRightButton"},
                {tag: "region-removed notice", component: regionComponent, props: region, part: "footer",
                 chosen: "routeSelection"},
                {tag: "notice dialog", component: noticeComponent, props: {}, part: "footer", chosen: "noticeRight"}]
    }
    function test_keysKeptFromThePageOfAnInactiveWindow(data) {
        const dialog = openOverAFocusedField(data.component, data.props)
        for (const key of [Qt.Key_Space, Qt.Key_Return, Qt.Key_A])
            testHost.keyToInactiveWindow(dialog.contentItem, key, key === Qt.Key_A ? "a" : key === Qt.Key_Space ? " " : "\r")
        compare(pageField.keys, 0, "no key before Tab reaches the page")
        compare(pageField.text, "", "nothing typed into the page's field")
        verify(dialog.opened, "nor does any press the dialog's buttons")
        testHost.keyToInactiveWindow(dialog.contentItem, Qt.Key_Tab)
        const chosen = findChild(dialog[data.part], data.chosen)
        tryVerify(() => chosen.activeFocus, 2000, "Tab brings the focus to " + data.chosen)
        compare(pageField.keys, 0, "Tab did not reach the page")
        dialog.close()
    }

    function test_modalReachedByTheKeyboard(data) {
        const modal = openOverAFocusedField(modalComponent, {buttonLeftText: "Cancel", buttonRightText: "Yes",
                                                             isLeftButtonFocused: data.left})
        let rejected = 0
        modal.rejected.connect(() => rejected++)
        keyClick(data.key, data.modifiers)
        const left = findChild(modal.footer, "modalLeftButton")
        const right = findChild(modal.footer, "modalRightButton")
        verify((data.left ? left : right).activeFocus, "the key brings the focus to the chosen button")
        keyClick(Qt.Key_Tab)
        verify((data.left ? right : left).activeFocus, "Tab goes to the other button")
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        verify((data.left ? left : right).activeFocus, "Shift+Tab comes back")
        keyClick(Qt.Key_Escape)
        tryCompare(modal, "opened", false)
        compare(rejected, 1)
    }

    // The other dialogs follow the same rule, each with its own chosen control: the region-removed
    // notice's button, the general dialog's button, the notice dialog's chosen footer button.
    Component {
        id: noticeComponent
        NoticeDialog {
            id: notice
            implicitWidth: 400
            implicitHeight: 380
            title: "Title"
            text: "Statement"
            NoticeButton { objectName: "noticeLeft"; text: "Cancel"; focus: notice.isLeftButtonFocused }
            NoticeButton { objectName: "noticeRight"; text: "Go"; primary: true; focus: !notice.isLeftButtonFocused }
        }
    }
    function test_dialogReachedByTheKeyboard_data() {
        const region = {appName: "Pocket Tactics", category: "Strategy", appId: 0, server: "Frankfurt"}
        return [{tag: "region-removed notice, Tab", component: regionComponent, props: region, key: Qt.Key_Tab,
                 modifiers: Qt.NoModifier, part: "footer", chosen: "routeSelection"},
                {tag: "region-removed notice, Shift+Tab", component: regionComponent, props: region,
                 key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, part: "footer", chosen: "routeSelection"},
                {tag: "general dialog, Tab", component: generalModalComponent, props: {}, key: Qt.Key_Tab,
                 modifiers: Qt.NoModifier, part: "contentItem", chosen: "generalModalButton"},
                {tag: "notice dialog, Tab, right button chosen", component: noticeComponent, props: {},
                 key: Qt.Key_Tab, modifiers: Qt.NoModifier, part: "footer", chosen: "noticeRight", other: "noticeLeft"},
                {tag: "notice dialog, Shift+Tab, left button chosen", component: noticeComponent,
                 props: {isLeftButtonFocused: true}, key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, part: "footer",
                 chosen: "noticeLeft", other: "noticeRight"}]
    }
    function test_dialogReachedByTheKeyboard(data) {
        const dialog = openOverAFocusedField(data.component, data.props)
        let closes = 0
        dialog.closed.connect(() => closes++)
        keyClick(data.key, data.modifiers)
        const chosen = findChild(dialog[data.part], data.chosen)
        tryVerify(() => chosen.activeFocus, 2000, "the key brings the focus to " + data.chosen)
        if (data.other) {
            keyClick(Qt.Key_Tab)
            tryVerify(() => findChild(dialog[data.part], data.other).activeFocus, 2000, "Tab goes to the other button")
            keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
            tryVerify(() => chosen.activeFocus, 2000, "Shift+Tab comes back")
        }
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "opened", false)
        compare(closes, 1)
    }

    // The control that Tab gave the focus shows it: a light ring drawn around it, in the window
    // as shown; a click gives no ring.
    function test_focusMarkShown_data() {
        const region = {appName: "Pocket Tactics", category: "Strategy", appId: 0, server: "Frankfurt"}
        return [{tag: "modal", component: modalComponent, props: {buttonLeftText: "Cancel", buttonRightText: "Yes"},
                 part: "footer", chosen: "modalRightButton", other: "modalLeftButton"},
                {tag: "region-removed notice", component: regionComponent, props: region, part: "footer",
                 chosen: "routeSelection"},
                {tag: "general dialog", component: generalModalComponent, props: {}, part: "contentItem",
                 chosen: "generalModalButton"},
                {tag: "notice dialog", component: noticeComponent, props: {}, part: "footer", chosen: "noticeRight",
                 other: "noticeLeft"}]
    }
    function test_focusMarkShown(data) {
        const dialog = openOverAFocusedField(data.component, data.props)
        const ring = findChild(dialog.contentItem.parent, "dialogFocusRing")
        verify(ring !== null, "the dialog has a focus ring")
        verify(!ring.visible, "no ring before the focus reaches the dialog")
        keyClick(Qt.Key_Tab)
        const chosen = findChild(dialog[data.part], data.chosen)
        tryVerify(() => chosen.activeFocus, 2000, "Tab brings the focus to " + data.chosen)
        tryVerify(() => ring.visible, 2000, "the ring shows on " + data.chosen)
        const at = chosen.mapToItem(ring, 0, 0)
        verify(at.x > 0 && at.y > 0 && at.x + chosen.width < ring.width && at.y + chosen.height < ring.height,
               "the ring " + [ring.width, ring.height] + " stands around the control at " + [at.x, at.y])
        waitForRendering(dialog.contentItem)
        let shown = ""
        tryVerify(() => (shown = testHost.shownPixel(ring, 1, ring.height / 2)) === String(Theme.textLight), 3000,
                  "the ring's edge shows " + String(Theme.textLight) + ", not " + shown)
        if (data.other) {
            const other = findChild(dialog[data.part], data.other)
            keyClick(Qt.Key_Tab)
            tryVerify(() => other.activeFocus, 2000, "Tab goes on to " + data.other)
            tryVerify(() => ring.visible && ring.x < other.mapToItem(ring.parent, 0, 0).x
                            && ring.x + ring.width > other.mapToItem(ring.parent, 0, 0).x + other.width, 2000,
                      "the ring follows to " + data.other)
            waitForRendering(dialog.contentItem)
            tryVerify(() => (shown = testHost.shownPixel(ring, 1, ring.height / 2)) === String(Theme.textLight), 3000,
                      "the ring's edge shows on " + data.other)
            mouseClick(chosen)
            tryVerify(() => chosen.activeFocus && !ring.visible, 2000, "a click gives no ring")
        }
        dialog.close()
    }

    // Reached by the keyboard, the region-removed notice's button is pressed by it too.
    function test_regionButtonPressedByTheKeyboard_data() {
        return [{tag: "Return", key: Qt.Key_Return}, {tag: "Space", key: Qt.Key_Space}]
    }
    function test_regionButtonPressedByTheKeyboard(data) {
        const modal = openOverAFocusedField(regionComponent, {appName: "Pocket Tactics", category: "Strategy", appId: 7,
                                                              server: "Frankfurt"})
        keyClick(Qt.Key_Tab)
        keyClick(data.key)
        tryCompare(modal, "opened", false)
        compare(pagesLoader.navigations.length, 1)
        compare(pagesLoader.navigations[0].name, "GamePage")
        compare(JSON.parse(pagesLoader.navigations[0].data).appId, 7)
    }

    function test_modalBodyBreaksALongAddress() {
        const address = "https://127.0.0.1:49433/knowledgebase?utm_source=Software_V5&utm_medium=General"
                        + "&utm_campaign=stay_in_blog_post&utm_content=alwayson"
        const modal = createTemporaryObject(modalComponent, testCase, {headerText: "Failed", buttonRightText: "OK",
                                            bodyText: "Could not open URL " + address + " in your browser."})
        modal.open()
        tryCompare(modal, "opened", true)
        const body = findChild(modal.contentItem, "modalBody")
        tryVerify(() => body.lineCount > 2)
        verify(body.contentWidth <= body.width, body.contentWidth + " wide in " + body.width)
        verify(body.width <= modal.availableWidth)
        modal.close()
    }
    function test_modalBusyFooterAndLinks() {
        const modal = createTemporaryObject(modalComponent, testCase, {buttonLeftText: "No", buttonRightText: "Yes",
                                                                        bodyText: "See <a href=\"https://help\">help</a>"})
        modal.open()
        const indicator = modal.footerRectangle.asyncChangeHandler.loadIndicator
        indicator.visible = true
        verify(!findChild(modal.footer, "modalLeftButton").visible)
        verify(!findChild(modal.footer, "modalRightButton").visible)
        indicator.visible = false
        verify(findChild(modal.footer, "modalRightButton").visible)
        findChild(modal.contentItem, "modalBody").linkActivated("https://help")
        compare(AppController.openedUrls, ["https://help"])
        verify(modal.opened, "a link leaves the modal open")
    }

    FontLoader { id: arabicFace; source: "qrc:/qt/qml/quorvan/content/fonts/NotoSansArabic-Regular.ttf" }

    Component {
        id: regionComponent
        ModalRegionRemovedComponent {}
    }
    function test_regionModalOpensTheGamePage() {
        const modal = createTemporaryObject(regionComponent, testCase, {appName: "<b>Pocket</b> Tactics", category: "Strategy",
                                                                         appId: 0, server: "<i>São Paulo</i>"})
        modal.open()
        tryCompare(modal, "opened", true)
        verify(!findChild(modal.contentItem, "gameIconLoader").visible, "no icon without a game id")
        verify(!findChild(modal.contentItem, "flagLoader").visible, "no flag without a code")
        compare(findChild(modal.contentItem, "regionServer").textFormat, Text.PlainText)
        compare(findChild(modal.contentItem, "regionExplanation").text,
                "Choose another server to continue optmizing the <b>Pocket</b> Tactics")
        let closes = 0
        modal.buttonClose.connect(() => closes++)
        mouseClick(findChild(modal.header, "regionRemovedClose"))
        compare(closes, 1)
        verify(modal.opened, "the close glyph leaves closing to the host")
        mouseClick(findChild(modal.footer, "routeSelectionMouseArea"))
        compare(pagesLoader.navigations, [{"source": "../content/views/GamePage/GamePage.qml", "name": "GamePage",
            "data": "{\"appId\":0,\"gameIcon\":\"image://appicon/0\",\"gameName\":\"<b>Pocket</b> Tactics\",\"category\":\"Strategy\"}"}])
        tryCompare(modal, "opened", false)
    }

    // The removed server's flag shows whatever the renderer: where no shader runs (the software
    // renderer, which these tests use), as it is.
    // The button's label keeps to one line at 0.82 of the button. A label its smaller size still
    // cuts widens the button and the dialog, as far as the window has room; one longer still is
    // cut at its end, and the pointer over the button (whose mouse area lies over the label)
    // shows it whole.
    // In the mirrored window the label starts at the button's right end, its padding on that side.
    function test_regionButtonLabel_data() {
        return [{tag: "as shipped", text: "", wider: false, cut: false},
                {tag: "a longer language", text: "Wählen Sie eine Region oder einen Server für dieses Spiel",
                 wider: true, cut: false},
                {tag: "longer than the window", text: "Wählen Sie eine Region oder einen Server ".repeat(5),
                 wider: true, cut: true},
                {tag: "mirrored, Arabic", text: "اختر منطقة أو خادمًا", wider: false, cut: false, mirrored: true}]
    }
    function test_regionButtonLabel(data) {
        tryCompare(arabicFace, "status", FontLoader.Ready)
        const modal = createTemporaryObject(regionComponent, testCase, {appName: "Pocket Tactics", category: "Strategy",
                                                                         appId: 0, server: "Frankfurt", countryCode: ""})
        modal.footer.parent.LayoutMirroring.enabled = data.mirrored === true
        modal.footer.parent.LayoutMirroring.childrenInherit = true
        modal.open()
        tryCompare(modal, "opened", true)
        const label = findChild(modal.footer, "routesConfigLabelText")
        if (data.text !== "")
            label.text = data.text
        const button = findChild(modal.footer, "routeSelection")
        waitForItemPolished(label.parent)
        compare(label.lineCount, 1)
        fuzzyCompare(label.width, 0.82 * button.width, 0.5)
        // The label's ink as the window shows it: as far in from the button's edge on the side it
        // starts in either direction.
        waitForRendering(label)
        const image = grabImage(testCase)
        const origin = button.mapToItem(testCase, 0, 0)
        let first = -1
        let last = -1
        for (let y = Math.ceil(label.y); y < label.y + label.height; ++y) {
            for (let x = 0; x < button.width; ++x) {
                const p = image.pixel(Math.round(origin.x + x), Math.round(origin.y + y))
                if (p.r + p.g + p.b < 1.5)
                    continue
                first = first < 0 ? x : Math.min(first, x)
                last = Math.max(last, x)
            }
        }
        verify(first >= 0, "the label shows ink")
        const inset = data.mirrored ? button.width - 1 - last : first
        verify(inset >= 9, "the label's ink runs " + first + " to " + last + " in a button of width " + button.width
               + ": " + inset + " px from its " + (data.mirrored ? "right" : "left") + " edge")
        compare(button.width > 260, data.wider, "the button is " + button.width + " wide")
        verify(modal.width >= button.width + 52, "the dialog holds the button")
        verify(modal.width <= testCase.width, "the dialog stays in the window")
        compare(label.truncated, data.cut)
        const separator = label.parent.children[1]
        fuzzyCompare(data.mirrored ? label.x - (separator.x + separator.width) : separator.x - (label.x + label.width),
                     12, 1)
        const tip = findChild(modal.footer, "routesConfigLabelToolTip")
        mouseMove(label, label.width / 2, label.height / 2)
        tryCompare(tip, "visible", data.cut, 2000, "the whole label on hover, where it is cut")
        if (data.cut)
            compare(tip.title, label.text)
        mouseMove(testCase, 1, 1)
        modal.close()
    }

    // The button's separator stays drawn, dark on the button's ground, at rest and under the
    // pointer: read where the window shows it, as the software renderer left its last frame. A
    // longer label widens the button and puts the separator at a fractional x.
    function test_regionButtonSeparator_data() {
        return [{tag: "at rest", hover: false, label: ""}, {tag: "hovered", hover: true, label: ""},
                {tag: "hovered, a longer language", hover: true, label: "Wähle eine Region oder einen Server"}]
    }
    function test_regionButtonSeparator(data) {
        mouseMove(testCase, 1, 1)
        const modal = createTemporaryObject(regionComponent, testCase, {appName: "Pocket Tactics", category: "Strategy",
                                                                         appId: 0, server: "Frankfurt", countryCode: ""})
        modal.open()
        tryCompare(modal, "opened", true)
        const button = findChild(modal.footer, "routeSelection")
        const separator = findChild(modal.footer, "lineSeparator")
        const ground = data.hover ? Theme.border : Theme.input
        if (data.label !== "")
            findChild(modal.footer, "routesConfigLabelText").text = data.label
        waitForItemPolished(separator.parent)
        tryVerify(() => Qt.colorEqual(testHost.shownPixel(button, 3, button.height / 2), Theme.input), 3000,
                  "the button shown at rest")
        if (data.hover)
            mouseMove(button, 3, button.height / 2)
        // The frame that shows the button's ground in its state, then the separator on it.
        tryVerify(() => Qt.colorEqual(testHost.shownPixel(button, 3, button.height / 2), ground), 3000,
                  "the button's ground shown: " + testHost.shownPixel(button, 3, button.height / 2))
        const shown = testHost.shownPixel(separator, separator.width / 2, separator.height / 2)
        verify(Qt.colorEqual(shown, Theme.bar), "the separator shows " + shown + ", expected " + Theme.bar + " on "
               + ground)
        modal.close()
    }

    // A second line of the explanation (a name that wraps) stays above the button: the notice
    // grows to hold its column whole, nothing in it squeezed over another part.
    function test_regionExplanationStaysAboveTheButton() {
        const modal = createTemporaryObject(regionComponent, testCase, {appName: "Pocket Tactics ".repeat(12),
                                            category: "Strategy", appId: 0, server: "Frankfurt", countryCode: ""})
        modal.open()
        tryCompare(modal, "opened", true)
        const explanation = findChild(modal.contentItem, "regionExplanation")
        tryVerify(() => explanation.lineCount > 1)
        waitForItemPolished(explanation.parent)
        waitForRendering(modal.contentItem)
        // Where its drawn lines end: a layout short of room gives the label less height than
        // its text, which then runs on over the footer.
        const bottom = explanation.mapToItem(modal.footer, 0, explanation.contentHeight).y
        const button = findChild(modal.footer, "routeSelection")
        verify(bottom <= button.y, "the explanation ends at " + bottom + ", the button starts at " + button.y)
        const column = explanation.parent
        verify(column.height >= column.implicitHeight - 0.5,
               "the column has " + column.height + " of the " + column.implicitHeight + " it needs")
        modal.close()
    }

    // A country without a flag picture shows the default game icon, grey as a flag.
    function test_regionModalShowsTheFlag_data() {
        return [{tag: "a flag", code: "DE"}, {tag: "no flag for the code", code: "ZZ"}]
    }
    function test_regionModalShowsTheFlag(data) {
        if (data.code === "DE" && !testHost.resourceExists("qrc:/qt/qml/quorvan/content/assets/images/flags/DE.png"))
            skip("no country flags in this build (scripts/flags.sh)")
        const modal = createTemporaryObject(regionComponent, testCase, {appName: "Pocket Tactics", category: "Strategy",
                                                                         appId: 0, server: "Frankfurt",
                                                                         countryCode: data.code})
        modal.open()
        tryCompare(modal, "opened", true)
        const loader = findChild(modal.contentItem, "flagLoader")
        tryVerify(() => loader.item !== null)
        const flag = findChild(loader.item, "flagImage")
        tryCompare(flag, "status", Image.Ready)
        waitForRendering(loader.item)
        // The grab takes an item's place in its parent for its place in the window: the overlay
        // fills the window, so its grab is the window's, sampled where the flag stands.
        const image = grabImage(modal.parent)
        const origin = loader.item.mapToItem(null, 0, 0)
        // The German flag's red and gold bands, or the default icon, are far from the dialog's
        // near-black ground, and drawn grey whatever the renderer: brighter, but of no hue.
        let lit = 0
        let coloured = 0
        for (let y = 0; y < loader.item.height; ++y)
            for (let x = 0; x < loader.item.width; ++x) {
                const p = image.pixel(Math.floor(origin.x) + x, Math.floor(origin.y) + y)
                if (p.r > 0.4)
                    ++lit
                if (Math.max(p.r, p.g, p.b) - Math.min(p.r, p.g, p.b) > 0.05)
                    ++coloured
            }
        verify(lit > 20, lit + " lit pixels in the flag's place")
        compare(coloured, 0, "pixels in colour")
        modal.close()
    }

    Component {
        id: notificationsComponent
        NotificationsComponent {
            pictureSchemes: ["file"]
            timerLoad.interval: 50
        }
    }
    function picture(name) { return Qt.resolvedUrl("fixtures/" + name).toString() }
    function message(id, pictureName, extra) {
        const msg = {"id": id, "timestamp": 1, "type": "dialog", "content_type": "image_url",
                     "content": picture(pictureName || "landscape.png"),
                     "content_action": {"type": "open_url", "url": "https://127.0.0.1:9/c" + id},
                     "dismiss_action": {"type": "open_url", "url": "https://127.0.0.1:9/d" + id}}
        Object.assign(msg, extra || {})
        for (const key in msg) {
            if (msg[key] === undefined)
                delete msg[key]
        }
        return msg
    }
    function run(dialog, step) {
        const [kind, id] = step.split(":")
        const n = Number(id)
        switch (kind) {
        case "add": ErrorInterface.userMessageAdded(n, message(n)); break
        case "addSquare": ErrorInterface.userMessageAdded(n, message(n, "square.png")); break
        case "addPlain": ErrorInterface.userMessageAdded(n, message(n, "", {"content_action": undefined})); break
        case "addBroken":
            ignoreWarning(/missing\.png/)
            ErrorInterface.userMessageAdded(n, message(n, "missing.png"))
            break
        case "addOther": ErrorInterface.userMessageAdded(n, message(n, "", {"type": "banner"})); break
        case "addHttp": ErrorInterface.userMessageAdded(n, message(n, "", {"content": "http://127.0.0.1/a.png"})); break
        case "update": ErrorInterface.userMessageUpdated(n, message(n, "square.png")); break
        case "remove": ErrorInterface.userMessageRemoved(n); break
        case "picture": {
            const image = findChild(dialog.contentItem, "notificationImage")
            verify(image, "the picture shows")
            mouseClick(image)
            break
        }
        case "cross": mouseClick(findChild(dialog.header, "notificationClose")); break
        case "wait": tryCompare(dialog, "isLoading", false); tryVerify(() => !dialog.timerLoad.running); break
        }
    }
    // A message that comes while the host covers the window waits for the cover to go.
    function test_notificationsWaitWhileHeld() {
        const dialog = createTemporaryObject(notificationsComponent, testCase, {held: true})
        ErrorInterface.userMessageAdded(1, message(1))
        compare(dialog.notifications.length, 1)
        verify(!dialog.visible, "nothing shows over the loading screen")
        dialog.held = false
        tryCompare(dialog, "opened", true)
        compare(dialog.currentNotification.id, 1)
        mouseClick(findChild(dialog.header, "notificationClose"))
        tryCompare(dialog, "opened", false)
    }

    // Each row: steps, then what the services heard (shown and don't-show reports), the
    // actions run, the tray notices and the queue's length.
    function test_notifications_data() {
        const notice = n => "There is a new message for you: " + n + " new " + (n > 1 ? "messages" : "message")
        const d = id => "https://127.0.0.1:9/d" + id
        const c = id => "https://127.0.0.1:9/c" + id
        return [
            {tag: "add", steps: ["add:1"], calls: ["shown:1"], urls: [], tray: [notice(1)], length: 1, open: true},
            {tag: "add twice, cross", steps: ["add:1", "add:2", "cross"],
             calls: ["shown:1", "dontShow:1", "shown:2"], urls: [d(1)], tray: [notice(1), notice(2)], length: 1, open: true},
            {tag: "picture click", steps: ["add:1", "picture"], calls: ["shown:1", "dontShow:1"], urls: [c(1)],
             tray: [notice(1)], length: 0, open: false},
            {tag: "picture without action, then cross", steps: ["addPlain:1", "picture", "cross"],
             calls: ["shown:1", "dontShow:1"], urls: [], tray: [notice(1)], length: 0, open: false},
            {tag: "withdraw shown", steps: ["add:1", "add:2", "remove:1", "wait"],
             calls: ["shown:1", "dontShow:1", "shown:2"], urls: [], tray: [notice(1), notice(2)], length: 1, open: true},
            {tag: "withdraw waiting", steps: ["add:1", "add:2", "remove:2", "cross"], calls: ["shown:1", "dontShow:1"],
             urls: [d(1)], tray: [notice(1), notice(2)], length: 0, open: false},
            {tag: "update then withdraw", steps: ["add:1", "update:1", "remove:1", "wait"],
             calls: ["shown:1", "dontShow:1"], urls: [], tray: [notice(1)], length: 0, open: false},
            {tag: "update shows the new picture", steps: ["add:1", "update:1", "wait"],
             calls: ["shown:1", "shown:1"], urls: [], tray: [notice(1)], length: 1, open: true},
            {tag: "news for unknown ids", steps: ["add:1", "update:7", "remove:8"], calls: ["shown:1"], urls: [],
             tray: [notice(1)], length: 1, open: true},
            {tag: "load error: may come again", steps: ["addBroken:1", "add:2"], calls: ["shown:2"], urls: [],
             tray: [notice(1), notice(1)], length: 1, open: true},
            {tag: "not a dialog, not https", steps: ["addOther:1", "addHttp:2"], calls: [], urls: [], tray: [], length: 0,
             open: false},
        ]
    }
    function test_notifications(data) {
        const dialog = createTemporaryObject(notificationsComponent, testCase)
        for (const step of data.steps)
            run(dialog, step)
        compare(ErrorInterface.calls, data.calls)
        compare(AppController.openedUrls, data.urls)
        compare(tray.messages, data.tray)
        compare(main.notificationsLength, data.length)
        compare(dialog.opened, data.open)
        compare(main.overlay, data.open)
    }
    // A message whose picture fails shows its own title and text in its place, as written, and
    // closes as one seen; one without words closes at once, to come again.
    function test_aFailedPictureLeavesItsWordsReadable() {
        const dialog = createTemporaryObject(notificationsComponent, testCase)
        ignoreWarning(/missing\.png/)
        ErrorInterface.userMessageAdded(1, message(1, "missing.png", {"title": "Welcome to <b>Quorvan</b>",
                                                                      "text": "Pick a game and press Optimise."}))
        const title = findChild(dialog.contentItem, "notificationTitle")
        tryVerify(() => dialog.showsText && !dialog.isLoading, 5000, "the words stand in the failed picture's place")
        verify(dialog.opened, "the message stays up")
        verify(title.visible && findChild(dialog.contentItem, "notificationText").visible)
        compare(title.text, "Welcome to <b>Quorvan</b>")
        compare(title.textFormat, Text.PlainText)
        const words = findChild(dialog.contentItem, "notificationWords")
        const inFrame = words.mapToItem(dialog.contentItem, 0, 0)
        verify(inFrame.x >= 0 && inFrame.x + words.width <= dialog.width && inFrame.y >= 0, "the words lie in the frame")
        run(dialog, "cross")
        compare(ErrorInterface.calls, ["dontShow:1"])
        compare(AppController.openedUrls, ["https://127.0.0.1:9/d1"])
        compare(dialog.opened, false)
    }
    function test_notificationsMaximisedAndSized() {
        main.visibility = Window.Maximized
        const dialog = createTemporaryObject(notificationsComponent, testCase)
        run(dialog, "add:1")
        compare(tray.messages, [], "no tray notice over a maximised window")
        compare(dialog.width, 820)
        compare(dialog.height, 400)
        run(dialog, "cross")
        main.resizeAspectRatio = 0.75
        run(dialog, "addSquare:2")
        compare(dialog.width, 450)
        compare(dialog.height, 450)
        compare(dialog.userHasPerformedAction, false)
    }

    Component {
        id: snackBarComponentType
        SnackBarComponent { message: "Saved"; severity: "success"; iconSource: "\uf00c"; autohideTimeoutSec: 1 }
    }
    Component {
        id: autoHideComponent
        ToastMessageAutoHideComponent { message: "Routes applied"; severity: "info"; iconSource: "\uf06a"; autohideTimeoutSec: 1 }
    }
    // T = 1 s: the bar runs one second of time, not 0.69 of it.
    function test_snackBarRunsItsTime() {
        const started = Date.now()
        const bar = createTemporaryObject(snackBarComponentType, testCase)
        tryVerify(() => !main.isSnackBarComponentVisible, 5000, "the snack bar goes when its bar is full")
        const elapsed = Date.now() - started
        verify(elapsed >= 950, "gone after " + elapsed + " ms")
        compare(findChild(bar, "snackBarProgress").value, 9)
    }
    function test_autoHideToastRunsItsTime() {
        const started = Date.now()
        const toast = createTemporaryObject(autoHideComponent, testCase)
        tryVerify(() => toast.opacity < 1, 5000, "the fade starts")
        const fadeAt = Date.now() - started
        verify(fadeAt >= 950, "fade after " + fadeAt + " ms")
        tryVerify(() => !toast.visible, 5000, "the toast hides after its fade")
        const progress = findChild(toast, "toastProgress")
        compare(progress.value, progress.to, "the bar stays full")
    }
    function test_closeCrossesIgnoreClicksDuringTheTour_data() {
        return [
            {tag: "snack bar", component: snackBarComponentType, cross: "snackBarClose", props: {autohideTimeoutSec: 0}},
            // The host shows it whatever the tour: its visible follows the fade.
            {tag: "auto-hiding toast", component: autoHideComponent, cross: "toastClose",
             props: {visible: true, autohideTimeoutSec: 0}},
        ]
    }
    function test_closeCrossesIgnoreClicksDuringTheTour(data) {
        main.isTutorialRunning = true
        const notice = createTemporaryObject(data.component, testCase, data.props)
        let closes = 0
        notice.buttonClose.connect(() => closes++)
        const cross = findChild(notice, data.cross)
        mouseClick(cross)
        compare(closes, 0)
        verify(main.isSnackBarComponentVisible)
        main.isTutorialRunning = false
        mouseClick(cross)
        compare(closes, 1)
    }
    Component {
        id: generalModalComponent
        GeneralModalComponent {
            image: "loading-red-circle.png"
            mainText: "A long title that wraps onto further lines of the panel"
            secondaryText: ""
            secondaryColor: Theme.green.toString()
            buttonText: "Got it"
        }
    }
    function test_generalModalOnlyReports() {
        const modal = createTemporaryObject(generalModalComponent, testCase)
        let actions = 0
        let closes = 0
        modal.buttonAction.connect(() => actions++)
        modal.closeAction.connect(() => closes++)
        modal.open()
        tryCompare(modal, "opened", true)
        mouseClick(findChild(modal.contentItem, "generalModalButton"))
        mouseClick(findChild(modal.contentItem, "generalModalButton"))
        mouseClick(findChild(modal.contentItem, "generalModalClose"))
        compare(actions, 2)
        compare(closes, 1)
        verify(modal.opened, "its creator closes it")
        main.resizeAspectRatio = 0.75
        compare(modal.width, 278.25)
        compare(modal.height, 337.5)
    }

    Component {
        id: setRoutesComponent
        ModalComponentSetRoutesConfirmation {}
    }
    function test_setRoutesConfirmation() {
        const modal = createTemporaryObject(setRoutesComponent, testCase)
        const heard = []
        modal.leftButtonSetRouteClicked.connect(() => heard.push("left"))
        modal.rightButtonSetRoutesClicked.connect(() => heard.push("right"))
        main.isToastAutoHideVisible = true
        modal.open()
        tryCompare(main, "overlay", true)
        verify(!main.isToastAutoHideVisible)
        mouseClick(findChild(modal.footer, "modalLeftButton"))
        mouseClick(findChild(modal.footer, "modalRightButton"))
        compare(heard, ["left", "right"])
        verify(modal.opened, "its hosts close it")
        modal.close()
        tryCompare(main, "overlay", false)
    }

}
