import QtQuick
import QtQuick.Controls.Basic
import quorvan

// An entry of the real-time tab's drop-downs: its text on the list's colour, lit while the
// box highlights it.
ItemDelegate {
    id: entry
    required property int index
    required property ComboBox box

    width: box.width
    height: 40 * main.resizeAspectRatio
    // The text's own margin is the row's: the style's padding would add 12 px to it and set the
    // rows' labels to the right of the closed box's.
    leftPadding: 0
    contentItem: Text {
        leftPadding: 15 * main.resizeAspectRatio
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: entry.text
        font.family: Theme.fontFamily
        font.weight: 400
        color: Theme.textPrimary
    }
    background: Rectangle {
        color: entry.index === entry.box.highlightedIndex ? Theme.border : Theme.input
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
