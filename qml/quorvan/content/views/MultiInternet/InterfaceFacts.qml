import QtQuick
import QtQuick.Layouts
import quorvan

// The facts that open a connection's card on the page and in the priority pop-up: its name, its
// adapter and its provider. The card and the pop-up lay out the address lines under them
// differently, so each adds its own.
ColumnLayout {
    id: facts

    required property var entry
    // The provider line's label, in its host's words.
    required property string providerLabel
    property int nameWeight: 600

    spacing: Theme.spaceCompact
    Layout.fillWidth: true
    Layout.alignment: Qt.AlignTop

    ElidedText {
        objectName: "interfaceNameText"
        areaName: "interfaceNameTextMouseArea"
        text: facts.entry && facts.entry.name ? String(facts.entry.name) : ""
        color: Theme.textLight
        font.pixelSize: Theme.fontLarge
        font.weight: facts.nameWeight
        Layout.bottomMargin: 12
        Layout.fillWidth: true
    }
    ElidedText {
        objectName: "deviceText"
        areaName: "deviceTextMouseArea"
        text: facts.entry && facts.entry.device ? String(facts.entry.device) : ""
        color: Theme.textMuted
        font.pixelSize: Theme.fontBody
        font.weight: 600
        Layout.fillWidth: true
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spaceTight
        FieldLabel { text: facts.providerLabel }
        ElidedText {
            objectName: "providerText"
            areaName: "providerTextMouseArea"
            text: facts.entry && facts.entry.isp ? String(facts.entry.isp) : ""
            color: Theme.textLight
            font.pixelSize: Theme.fontBody
            Layout.fillWidth: true
        }
    }
}
