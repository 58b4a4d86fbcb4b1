import QtQuick
import QtQuick.Controls.Basic

// A row of a drop-down's list: its entry and place from the list, and the hand under the
// pointer. Its face is its box's.
ItemDelegate {
    required property int index
    required property var modelData

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
