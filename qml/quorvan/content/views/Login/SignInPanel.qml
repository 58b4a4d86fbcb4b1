import QtQuick
import QtQuick.Layouts
import quorvan

// The card of one of the sign-in screen's right-hand panels, at the row's right; each panel gives
// its own size.
Rectangle {
    readonly property real r: main.resizeAspectRatio

    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
    Layout.rightMargin: 100
    color: Theme.panel
    radius: Theme.radiusRow
}
