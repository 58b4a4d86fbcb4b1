import QtQuick
import QtTest
import quorvan

// The toasts' shared parts: the row (its glyph, texts, action and rule only when given, the
// cross's click unless barred), the countdown bar, the action button on the toast's ground and
// the bold line's hand and hover colour over a link; and where the auto-hiding toast, built on
// the persistent one, differs from it.
TestCase {
    id: testCase
    name: "ToastBody"
    when: windowShown
    visible: true
    width: 800
    height: 200

    Component {
        id: bodyComponent
        ToastBody {
            width: 700
            height: 84
            message: "Routes applied"
            auxMessage: "Start the game."
        }
    }
    Component {
        id: labelComponent
        ToastLinkLabel {
            width: 400
            color: Theme.white
            font.pixelSize: 16
        }
    }
    Component {
        id: countdownComponent
        Item {
            width: 300
            height: 60
            property alias bar: bar
            ToastCountdown { id: bar; seconds: 5; fill: Theme.green }
        }
    }

    Component {
        id: toastComponent
        ToastMessageComponent {}
    }
    Component {
        id: autoHideComponent
        ToastMessageAutoHideComponent {}
    }

    function init() {
        failOnWarning(/.*/)
        Theme.scale = 1
        AppController.reset()
    }
    function cleanup() {
        Theme.scale = 1
    }

    // At scale 0.75 the auto-hiding toast's lower bounds show: 15, 15 and 18 px, 9 pt; the
    // persistent toast's cross has none (16.5 px, drawn at 17).
    function test_eachToastsSizes_data() {
        return [
            {tag: "persistent", component: toastComponent, scale: 1,
             icon: 16, line: 16, weight: Font.Bold, cross: 22, point: 10, rule: true, width: 740},
            {tag: "persistent, small", component: toastComponent, scale: 0.75,
             icon: 14, line: 14, weight: Font.Bold, cross: 17, point: 10, rule: true, width: 755},
            {tag: "auto-hiding", component: autoHideComponent, scale: 1,
             icon: 18, line: 18, weight: 500, cross: 22, point: 10, rule: false, width: 730},
            {tag: "auto-hiding, small", component: autoHideComponent, scale: 0.75,
             icon: 15, line: 15, weight: 500, cross: 18, point: 9, rule: false, width: 547.5},
        ]
    }
    function test_eachToastsSizes(data) {
        Theme.scale = data.scale
        const toast = createTemporaryObject(data.component, testCase,
                                            {message: "Routes applied", iconSource: "\uf058", buttonMessage: "Undo"})
        compare(toast.width, data.width)
        compare(toast.height, 84 * data.scale)
        compare(findChild(toast, "toastIcon").font.pixelSize, data.icon)
        compare(findChild(toast, "toastText").font.pixelSize, data.line)
        compare(findChild(toast, "toastText").font.weight, data.weight)
        compare(findChild(toast, "toastClose").font.pixelSize, data.cross)
        compare(findChild(toast, "toastAction").font.pointSize, data.point)
        compare(findChild(toast, "toastRule").visible, data.rule)
    }

    // The auto-hiding toast opens the link's own address; its cross also hides it and stops its bar.
    function test_autoHideToastsLinkAndCross() {
        const toast = createTemporaryObject(autoHideComponent, testCase,
                                            {message: "<a href=\"https://example.com\">Renew</a> your plan",
                                             autohideTimeoutSec: 30})
        const line = findChild(toast, "toastText")
        mouseClick(line, 10, line.height / 2)
        compare(AppController.calls, ["openUrl:https://example.com"])
        let closes = 0
        toast.buttonClose.connect(() => ++closes)
        tryVerify(() => findChild(toast, "toastProgress").value > 0, 5000, "the bar runs")
        mouseClick(findChild(toast, "toastClose"))
        compare(closes, 1)
        verify(!toast.visible)
        compare(findChild(toast, "toastProgress").value, 0)
    }

    function test_partsOnlyWhenGiven_data() {
        return [
            {tag: "texts alone", icon: "", button: "", rule: true, shown: {toastIcon: false, toastAction: false, rule: false}},
            {tag: "glyph and action", icon: "\uf058", button: "Undo", rule: false, shown: {toastIcon: true, toastAction: true, rule: false}},
            {tag: "action with its rule", icon: "", button: "Undo", rule: true, shown: {toastIcon: false, toastAction: true, rule: true}},
        ]
    }
    function test_partsOnlyWhenGiven(data) {
        const body = createTemporaryObject(bodyComponent, testCase,
                                           {iconSource: data.icon, buttonMessage: data.button, ruleAfterButton: data.rule})
        compare(findChild(body, "toastIcon").visible, data.shown.toastIcon)
        compare(findChild(body, "toastAction").visible, data.shown.toastAction)
        compare(findChild(body, "toastRule").visible, data.shown.rule)
        compare(findChild(body, "toastText").text, "Routes applied")
        compare(findChild(body, "toastAuxText").text, "Start the game.")
    }

    function test_clicks_data() {
        return [{tag: "close allowed", enabled: true, closes: 1}, {tag: "close barred", enabled: false, closes: 0}]
    }
    function test_clicks(data) {
        const body = createTemporaryObject(bodyComponent, testCase, {buttonMessage: "Undo", closeEnabled: data.enabled})
        let closes = 0, actions = 0
        body.closeClicked.connect(() => ++closes)
        body.actionClicked.connect(() => ++actions)
        mouseClick(findChild(body, "toastClose"))
        compare(closes, data.closes)
        mouseClick(findChild(body, "toastAction"))
        compare(actions, 1)
    }

    function test_actionOnTheToastsGround() {
        const body = createTemporaryObject(bodyComponent, testCase, {buttonMessage: "Undo", ground: Theme.input})
        const action = findChild(body, "toastAction")
        verify(Qt.colorEqual(action.background.color, Theme.input))
        verify(Qt.colorEqual(action.background.border.color, Theme.white))
    }

    function test_countdown_data() {
        return [{tag: "left to right", mirrored: false}, {tag: "mirrored", mirrored: true}]
    }
    function test_countdown(data) {
        const holder = createTemporaryObject(countdownComponent, testCase)
        holder.LayoutMirroring.enabled = data.mirrored
        holder.LayoutMirroring.childrenInherit = true
        const bar = holder.bar
        verify(bar.visible)
        compare(bar.to, 45, "nine steps a second")
        compare(bar.y + bar.height, holder.height, "along the bottom edge")
        bar.value = 15
        // A third of the time run: a third of the bar, from its start edge.
        const fill = findChild(bar, "countdownFill")
        const start = fill.mapToItem(bar, 0, 0).x
        compare(fill.width, 100)
        compare(data.mirrored ? bar.width - (start + fill.width) : start, 0, "the fill at the bar's start edge")
        verify(Qt.colorEqual(fill.color, Theme.green))
        bar.seconds = 0
        verify(!bar.visible, "no bar without a countdown")
    }

    // One word of 20,000 letters, in either line, breaks inside the toast: left of its cross,
    // above its foot, the cross itself in place.
    function test_aWordLongerThanTheToastStaysInside_data() {
        const word = "W".repeat(20000)
        return [
            {tag: "persistent, main line", component: toastComponent, message: word, aux: "Start the game."},
            {tag: "persistent, second line", component: toastComponent, message: "Maintenance", aux: word},
            {tag: "auto-hiding, main line", component: autoHideComponent, message: word, aux: ""},
            {tag: "auto-hiding, both lines", component: autoHideComponent, message: word, aux: word},
        ]
    }
    function test_aWordLongerThanTheToastStaysInside(data) {
        const toast = createTemporaryObject(data.component, testCase,
                                            {message: data.message, auxMessage: data.aux, iconSource: "\uf06a"})
        const cross = findChild(toast, "toastClose")
        waitForRendering(toast)
        const crossAt = cross.mapToItem(toast, 0, 0)
        verify(crossAt.x + cross.width <= toast.width, "the cross ends at " + (crossAt.x + cross.width) + " of " + toast.width)
        for (const name of ["toastText", "toastAuxText"]) {
            const line = findChild(toast, name)
            if (!line.visible)
                continue
            const at = line.mapToItem(toast, 0, 0)
            const right = at.x + line.contentWidth
            verify(right <= crossAt.x, name + " runs to " + right + ", under the cross at " + crossAt.x)
            const bottom = at.y + line.contentHeight
            verify(bottom <= toast.height, name + " runs to " + bottom + " below the toast's foot at " + toast.height)
        }
    }

    // The passing toast's bar lies inside its border, never over its foot.
    function test_theCountdownLiesInsideTheBorder() {
        const toast = createTemporaryObject(autoHideComponent, testCase,
                                            {message: "Routes applied", autohideTimeoutSec: 30, borderColor: Theme.green.toString()})
        const bar = findChild(toast, "toastProgress")
        verify(bar.visible)
        const border = toast.border.width
        verify(border > 0)
        compare(bar.y + bar.height, toast.height - border, "the bar's foot on the border's inner edge")
        compare(bar.x, border)
        compare(bar.x + bar.width, toast.width - border)
    }

    // A link of the persistent toast's bold line leads to the renewal page, signed in: the path
    // names no promotion code at all, not an empty one.
    function test_persistentToastsLinkLeadsToTheRenewalPage() {
        const toast = createTemporaryObject(toastComponent, testCase)
        compare(toast.renewPath, "/auth/sso?path=pricing%3Futm_source%3DSoftware%26utm_medium%3Drenew"
                + "%26utm_campaign%3Drenew%26pricing_loaded%3D1")
    }

    function test_linkLine() {
        const plain = createTemporaryObject(labelComponent, testCase, {text: "Routes applied"})
        verify(!findChild(plain, "toastLinkArea").visible, "no hand over a line without a link")

        const label = createTemporaryObject(labelComponent, testCase,
                                            {text: "<a href=\"https://example.com\">Renew</a> your plan"})
        const area = findChild(label, "toastLinkArea")
        verify(area.visible)
        compare(area.cursorShape, Qt.ArrowCursor)
        verify(Qt.colorEqual(label.linkColor, Theme.white))
        mouseMove(label, 10, label.height / 2)
        tryCompare(label, "hoveredLink", "https://example.com")
        compare(area.cursorShape, Qt.PointingHandCursor)
        verify(Qt.colorEqual(label.linkColor, Theme.linkHover))
        mouseMove(label, label.width - 5, label.height / 2)
        tryCompare(label, "hoveredLink", "")
        compare(area.cursorShape, Qt.ArrowCursor)
    }
}
