import QtQuick
import quorvan

// The dark rounded ground of a one-line text field (the search box, the shortcut field).
Rectangle {
    implicitWidth: 100
    implicitHeight: 24
    radius: Theme.radiusRow
    color: Theme.input
    border.color: Theme.input
}
