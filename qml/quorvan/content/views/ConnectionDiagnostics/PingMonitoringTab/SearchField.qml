import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The search field of the ping monitor's lists: white text after a magnifier glyph, kept to
// fifty characters. Its user gives the hint, the width and the background, and hears each
// search through `searched`.
TextField {
    id: field

    signal searched(string text)

    font.family: Theme.fontFamily
    font.styleName: "Regular"
    font.pixelSize: Theme.fontBody
    color: Theme.white
    placeholderTextColor: Theme.textDim
    verticalAlignment: TextInput.AlignVCenter
    // The glyph's room at the field's start, which a mirrored window puts at its right.
    leftPadding: Theme.rightToLeft ? undefined : searchIconText.width * 1.5
    rightPadding: Theme.rightToLeft ? searchIconText.width * 1.5 : undefined
    Layout.preferredHeight: 44
    Behavior on implicitWidth { NumberAnimation { duration: 130; easing.type: Easing.InOutQuad } }
    onTextChanged: {
        if (text.length > 50) {
            text = text.substring(0, 50)
            return
        }
        searched(text)
    }

    SearchGlyph {
        id: searchIconText
    }
}
