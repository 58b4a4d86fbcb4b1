import QtQuick
import QtTest
import quorvan

// The kit's one-line text field: typed text white, the placeholder dim, both in the body's
// regular face and level with the middle of a field taller than its text.
TestCase {
    id: testCase
    name: "BodyTextField"
    when: windowShown
    visible: true
    width: 400
    height: 200

    Component {
        id: fieldComponent
        BodyTextField {
            width: 300
            height: 60
            placeholderText: "Search"
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_face() {
        const field = createTemporaryObject(fieldComponent, testCase)
        verify(Qt.colorEqual(field.placeholderTextColor, Theme.textDim))
        verify(Qt.colorEqual(field.color, Theme.white))
        compare(field.font.family, Theme.fontFamily)
        compare(field.font.styleName, "Regular")
        compare(field.font.pixelSize, Theme.fontBody)
    }

    function test_textLevelWithTheMiddle() {
        const field = createTemporaryObject(fieldComponent, testCase)
        field.forceActiveFocus()
        keyClick(Qt.Key_A)
        compare(field.text, "a")
        const caret = field.positionToRectangle(1)
        const middle = field.topPadding + caret.y + caret.height / 2
        verify(Math.abs(middle - field.height / 2) <= 1, "caret's middle at " + middle)
    }
}
