import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The outlined button of the settings cards' rows.
Button {
    id: button

    property string label: ""

    Layout.preferredHeight: 44
    Layout.preferredWidth: contentItem.implicitWidth + 28
    Layout.alignment: Qt.AlignVCenter

    background: Rectangle {
        radius: Theme.radiusSmall
        color: Theme.transparent
        border.color: Theme.track
        border.width: 1
    }
    contentItem: Text {
        objectName: "buttonText"
        text: button.label
        color: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        font.weight: 600
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
