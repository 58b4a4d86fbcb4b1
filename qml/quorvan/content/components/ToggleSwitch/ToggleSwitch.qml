import QtQuick
import QtQuick.Controls
import quorvan

// An on/off switch with its label. With disableAutoToggle the switch shows only the state its
// owner confirms: a click is reported through `change` and the switch goes back to isChecked.
Switch {
    id: toggleSwitch

    property string message: ""
    property bool isChecked: true
    property bool disableAutoToggle: false

    signal change(string action, bool value)

    checked: isChecked
    text: message

    onToggled: {
        const value = checked
        if (disableAutoToggle)
            checked = Qt.binding(() => toggleSwitch.isChecked)
        change(value ? "on" : "off", value)
    }

    contentItem: Text {
        leftPadding: toggleSwitch.indicator.width + toggleSwitch.spacing
        text: toggleSwitch.text
        textFormat: Text.PlainText
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: 14
        verticalAlignment: Text.AlignVCenter
    }
}
