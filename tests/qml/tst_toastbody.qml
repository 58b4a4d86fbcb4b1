import QtQuick
import QtTest
import quorvan

// The toasts' shared parts: the row (its glyph, texts, action and rule only when given, the
// cross's click unless barred), the countdown bar, the action button on the toast's ground and
// the bold line's hand and hover colour over a link.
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

    function init() {
        failOnWarning(/.*/)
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

    function test_countdown() {
        const holder = createTemporaryObject(countdownComponent, testCase)
        const bar = holder.bar
        verify(bar.visible)
        compare(bar.to, 45, "nine steps a second")
        compare(bar.y + bar.height, holder.height, "along the bottom edge")
        bar.value = 15
        compare(bar.contentItem.width, 100)
        verify(Qt.colorEqual(bar.contentItem.color, Theme.green))
        bar.seconds = 0
        verify(!bar.visible, "no bar without a countdown")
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
