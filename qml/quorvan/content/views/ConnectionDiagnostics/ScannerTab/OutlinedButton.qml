import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The label is named: the button takes its width from it.
// qmllint disable deferred-property-id

// A button of the analyzer tabs' headers: its label in a thin frame that fills in under the
// pointer, as wide as the label needs.
Button {
    id: button

    property string label: ""
    property string labelName: ""
    property string labelFamily: Theme.fontFamily
    property string hoverName: ""
    property real pressedOpacity: 0.6

    contentItem: null
    Layout.preferredWidth: labelText.contentWidth + 28
    Layout.preferredHeight: 44
    Layout.rightMargin: Theme.spaceWide
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    background: Rectangle {
        color: Theme.transparent
        border.color: Theme.track
        radius: Theme.radiusSmall
        opacity: button.enabled && button.pressed ? button.pressedOpacity : 1

        Rectangle {
            objectName: button.hoverName
            anchors.fill: parent
            color: Theme.highlight
            border.color: Theme.track
            radius: Theme.radiusCard
            z: parent.z - 1
            opacity: button.enabled && button.hovered ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 200 } }
        }
        Text {
            id: labelText
            objectName: button.labelName
            anchors.centerIn: parent
            text: button.label
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: button.labelFamily
            font.weight: 700
            font.pixelSize: Theme.fontLarge
            color: button.enabled ? Theme.textLight : Theme.track
        }
    }
}
