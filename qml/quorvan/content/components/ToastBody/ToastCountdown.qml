import QtQuick
import QtQuick.Controls.Basic
import quorvan

// The bar along a message's bottom edge that fills while its time runs: nine steps a second
// over `seconds`, in `fill`. Its user moves the value.
ProgressBar {
    id: bar

    property int seconds: 0
    property color fill: Theme.textPrimary

    visible: seconds !== 0
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.left: parent ? parent.left : undefined
    height: 4
    width: parent ? parent.width : 0
    from: 0
    to: 9 * seconds
    value: 0
    contentItem: Rectangle {
        implicitHeight: bar.height
        width: bar.visualPosition * bar.width
        radius: Theme.radiusRow
        color: bar.fill
    }
    background: Rectangle {
        implicitWidth: bar.width
        implicitHeight: bar.height
        radius: Theme.radiusRow
        color: Theme.transparent
    }
}
