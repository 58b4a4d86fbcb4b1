import QtQuick
import QtQuick.Controls.Basic
import QtTest
import quorvan

// The notice dialog: its texts where the notices put them, the animation only with a source,
// the host's buttons kept to the footer's right in their order, Escape closing it, and the
// notice buttons' look: flat or filled, hovered, and outlined while the focus is elsewhere.
TestCase {
    id: testCase
    name: "NoticeDialog"
    when: windowShown
    visible: true
    width: 800
    height: 600

    Component {
        id: noticeComponent
        NoticeDialog {
            implicitWidth: 400
            implicitHeight: 380
            title: "Title"
            text: "Statement"
            info: "Explanation"
            Button { objectName: "first"; text: "Cancel"; implicitWidth: 80; implicitHeight: 44 }
            Button { objectName: "second"; text: "Go"; implicitWidth: 60; implicitHeight: 44 }
        }
    }

    Component {
        id: buttonComponent
        // Hover effects are off on the offscreen platform. The ground takes its name from the button.
        NoticeButton { objectName: "go"; text: "Go"; hoverEnabled: true }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function openNotice(properties) {
        const notice = createTemporaryObject(noticeComponent, testCase, properties || {})
        notice.open()
        tryCompare(notice, "opened", true)
        return notice
    }

    function test_texts() {
        const notice = openNotice({infoPixelSize: 14})
        compare(findChild(notice.header, "dialogHeaderText").text, "Title")
        compare(findChild(notice.contentItem, "dialogBodyText").text, "Statement")
        const info = findChild(notice.contentItem, "dialogInfoText")
        compare(info.text, "Explanation")
        compare(info.font.pixelSize, 14)
        verify(info.visible)
        notice.infoVisible = false
        verify(!info.visible)
    }

    function test_animationOnlyWithASource_data() {
        return [{tag: "none", source: "", shown: false},
                {tag: "an animation", source: "qrc:/qt/qml/quorvan/content/assets/images/modalProxyDisabled/proxyoff.gif", shown: true}]
    }
    function test_animationOnlyWithASource(data) {
        const notice = openNotice({animationSource: data.source, animationHeight: 139})
        const animation = findChild(notice.contentItem, "animation")
        compare(animation.visible, data.shown)
        if (data.shown) {
            compare(animation.height, 139)
            compare(animation.width, notice.width - 48)
        }
    }

    function test_buttonsAtTheRight_data() {
        return [{tag: "20 from the end", margin: 20}, {tag: "24 from the end", margin: 24}]
    }
    function test_buttonsAtTheRight(data) {
        const notice = openNotice({footerMargin: data.margin})
        const first = findChild(notice.footer, "first")
        const second = findChild(notice.footer, "second")
        const end = second.mapToItem(notice.footer, second.width, 0).x
        compare(end, notice.footer.width - data.margin)
        compare(first.mapToItem(notice.footer, first.width, 0).x, second.mapToItem(notice.footer, 0, 0).x - 10)
        compare(second.mapToItem(notice.footer, 0, second.height / 2).y, notice.footer.height / 2)
    }

    function test_escapeCloses() {
        const notice = openNotice()
        findChild(notice.footer, "second").forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryCompare(notice, "visible", false)
    }

    function test_buttonLook_data() {
        return [
            {tag: "flat", primary: false, outlined: false, hovered: false,
             ground: Theme.transparent, border: 0, text: Theme.textMuted},
            {tag: "flat, hovered", primary: false, outlined: false, hovered: true,
             ground: Theme.highlight, border: 0, text: Theme.textLight},
            {tag: "filled", primary: true, outlined: false, hovered: false,
             ground: Theme.primary, border: 1, outline: Theme.transparent, text: Theme.textLight},
            {tag: "filled, hovered", primary: true, outlined: false, hovered: true,
             ground: Theme.accent, border: 1, outline: Theme.transparent, text: Theme.textLight},
            {tag: "filled, focus elsewhere", primary: true, outlined: true, hovered: false,
             ground: Theme.primary, border: 1, outline: Theme.border, text: Theme.textMuted},
        ]
    }
    function test_buttonLook(data) {
        const button = createTemporaryObject(buttonComponent, testCase, {primary: data.primary, outlined: data.outlined})
        mouseMove(button, data.hovered ? button.width / 2 : button.width + 40, button.height / 2)
        tryCompare(button, "hovered", data.hovered)
        const ground = findChild(button, "goBackground")
        verify(Qt.colorEqual(ground.color, data.ground), "ground " + ground.color)
        compare(ground.border.width, data.border)
        if (data.outline !== undefined)
            verify(Qt.colorEqual(ground.border.color, data.outline), "outline " + ground.border.color)
        verify(Qt.colorEqual(button.palette.buttonText, data.text), "text " + button.palette.buttonText)
    }
}
