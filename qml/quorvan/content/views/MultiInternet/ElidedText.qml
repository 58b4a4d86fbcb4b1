import QtQuick
import quorvan

// One line of outside text (a connection's name, adapter, provider or address), shown as plain
// text and cut at the right; while it is cut, the pointer over it shows the hand and the whole
// text in a tool-tip.
Text {
    id: label

    property string areaName: ""
    readonly property alias hovered: area.containsMouse

    textFormat: Text.PlainText
    // Set, so that the mirrored window turns it: a Latin name or provider then stands by its box
    // or its label, not at the far end of the line.
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.NoWrap
    elide: Text.ElideRight
    maximumLineCount: 1

    MouseArea {
        id: area
        objectName: label.areaName
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        cursorShape: label.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    QuorvanToolTip {
        objectName: label.areaName + "ToolTip"
        visible: area.containsMouse && label.truncated
        title: label.text
    }
}
