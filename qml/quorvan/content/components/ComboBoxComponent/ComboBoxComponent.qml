import QtQuick
import QtQuick.Controls
import quorvan

// A combo box of the interface's look: `checkedColor` fills the box and its list entries.
ComboBox {
    id: box

    property color checkedColor: Theme.transparent

    implicitHeight: 42 * main.resizeAspectRatio
    font.family: Theme.fontFamily
    font.pixelSize: 14

    background: Rectangle {
        radius: 4
        color: box.pressed ? Theme.pressed(box.checkedColor) : box.checkedColor
        border.color: Theme.track
    }
    contentItem: Text {
        leftPadding: 12
        text: box.displayText
        textFormat: Text.PlainText
        color: box.enabled ? Theme.textLight : Theme.textDim
        font: box.font
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    delegate: ItemDelegate {
        required property var modelData
        required property int index
        width: box.width
        highlighted: box.highlightedIndex === index
        background: Rectangle { color: highlighted ? Theme.border : box.checkedColor }
        contentItem: Text {
            text: modelData
            textFormat: Text.PlainText
            color: Theme.textLight
            font: box.font
            elide: Text.ElideRight
        }
    }
}
