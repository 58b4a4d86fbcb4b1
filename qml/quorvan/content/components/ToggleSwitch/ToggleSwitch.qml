import QtQuick
import QtQuick.Controls
import quorvan

// An on/off switch. `isChecked` is the state to show; the owner reacts to `change` (a toggle by
// the user) or to `checked` itself.
Switch {
    id: control

    property bool isChecked: true
    property string message: ""

    signal change(var action, var value)

    checked: isChecked
    text: message
    padding: 0
    spacing: message === "" ? 0 : 8
    onToggled: change(undefined, undefined)

    indicator: Rectangle {
        implicitWidth: 36
        implicitHeight: 20
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: 13
        color: !control.enabled ? Theme.textDim : control.checked ? Theme.green : Theme.highlight
        border.color: !control.enabled ? Theme.textDim : control.checked ? Theme.green : Theme.track

        Rectangle {
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            radius: 8
            color: !control.enabled ? Theme.textMuted : control.down ? Theme.knobPressed : Theme.white
            Behavior on x { NumberAnimation { duration: 50 } }
        }
    }
    contentItem: Text {
        visible: control.message !== ""
        leftPadding: control.indicator.width + control.spacing
        text: control.message
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: 14
        verticalAlignment: Text.AlignVCenter
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
