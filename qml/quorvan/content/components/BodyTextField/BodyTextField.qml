import QtQuick
import QtQuick.Controls.Basic
import quorvan

// A one-line text field in the body's face: white regular text, a dim placeholder, both level
// with the field's middle. The ground is its user's.
TextField {
    placeholderTextColor: Theme.textDim
    color: Theme.white
    font.family: Theme.fontFamily
    font.styleName: "Regular"
    font.pixelSize: Theme.fontBody
    verticalAlignment: TextInput.AlignVCenter
}
