import QtQuick
import quorvan

// One line of outside text (a provider's name, a date with it), plain and cut at the right;
// while it is cut, the pointer over it shows the hand and the whole text in a tool-tip.
Text {
    id: label

    property string tipName: ""

    textFormat: Text.PlainText
    maximumLineCount: 1
    elide: Text.ElideRight

    HoverHandler {
        id: hover
        cursorShape: label.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    QuorvanToolTip {
        objectName: label.tipName
        title: label.text
        visible: label.truncated && hover.hovered
    }
}
