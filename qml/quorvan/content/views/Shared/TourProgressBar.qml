import QtQuick
import QtQuick.Controls.Basic
import quorvan

// How far the tour has come: a thin fill on a rounded track, the track as tall as its user asks.
ProgressBar {
    id: bar

    property real trackHeight: 5
    property color fill: Theme.accent

    from: 0
    to: 1
    background: Rectangle {
        implicitHeight: bar.trackHeight
        color: Theme.border
        radius: 3
    }
    contentItem: Item {
        implicitWidth: 200
        implicitHeight: 4
        // The fill grows from the starting edge, the right one in a mirrored window (where
        // visualPosition counts from the other end).
        Rectangle {
            objectName: "progressFill"
            anchors.left: parent.left
            width: bar.position * parent.width
            height: parent.height
            radius: 2
            color: bar.fill
        }
    }
}
