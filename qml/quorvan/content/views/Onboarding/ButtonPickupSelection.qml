import QtQuick
import QtQuick.Templates as T
import quorvan

// One answer of the onboarding's survey: a toggle button, any number of them selected at once.
// Under the pointer it shows translucent red, selected or not.
T.Button {
    id: control

    required property string buttonText

    checkable: true
    hoverEnabled: true
    implicitWidth: contentItem.implicitWidth
    implicitHeight: contentItem.implicitHeight

    background: Rectangle {
        objectName: "pickupBackground"
        radius: Theme.radiusCard * resizeAspectRatio
        border.width: 1
        color: control.hovered ? Theme.tint(Theme.accent) : Theme.bar
        border.color: control.hovered || control.checked ? Theme.accent : Theme.highlight
    }

    contentItem: Text {
        objectName: "pickupLabel"
        text: control.buttonText
        color: control.hovered || control.checked ? Theme.accent : Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge * resizeAspectRatio
        font.weight: 700
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        leftPadding: 15
        rightPadding: 15
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
