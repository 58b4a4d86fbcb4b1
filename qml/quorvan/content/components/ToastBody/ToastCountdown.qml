import QtQuick
import QtQuick.Controls.Basic
import quorvan

// The bar along a message's bottom edge that fills while its time runs: nine steps a second
// over `seconds`, in `fill`. Its user moves the value.
ProgressBar {
    id: bar

    property int seconds: 0
    property color fill: Theme.textPrimary
    // The width of its host's border: the bar lies inside it, where it would cover its foot.
    property real inset: 0

    visible: seconds !== 0
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.bottomMargin: inset
    anchors.leftMargin: inset
    height: 4
    width: parent ? parent.width - 2 * inset : 0
    from: 0
    to: 9 * seconds
    value: 0
    // Fills from its start, the right in a mirrored window: the fill follows the time run,
    // where the control's mirrored visual position would run it backwards from the right.
    contentItem: Item {
        implicitHeight: bar.height
        Rectangle {
            objectName: "countdownFill"
            anchors.left: parent.left
            width: bar.position * parent.width
            height: parent.height
            radius: Theme.radiusRow
            color: bar.fill
        }
    }
    background: Rectangle {
        implicitWidth: bar.width
        implicitHeight: bar.height
        radius: Theme.radiusRow
        color: Theme.transparent
    }
}
