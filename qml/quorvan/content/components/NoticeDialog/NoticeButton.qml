import QtQuick
import QtQuick.Controls.Basic
import quorvan

// A notice's footer button. The one that dismisses is flat until hovered, its text dim until
// then; the one that leads on is filled, and outlined, its text dimmed, while the focus is on
// the other.
Button {
    id: button

    property bool primary: false
    property bool outlined: false
    // The ground is named after the button.
    property string backgroundName: objectName !== "" ? objectName + "Background" : ""
    readonly property color textColor: primary ? (outlined ? Theme.textMuted : Theme.textLight)
                                               : (hovered ? Theme.textLight : Theme.textMuted)

    leftPadding: 15
    rightPadding: 15
    topPadding: 10
    bottomPadding: 10
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontLarge
    font.bold: true
    palette.buttonText: textColor

    background: Rectangle {
        objectName: button.backgroundName
        radius: Theme.radiusSmall
        border.width: button.primary ? 1 : 0
        border.color: button.outlined ? Theme.border : Theme.transparent
        color: button.primary ? (button.hovered ? Theme.accent : Theme.primary)
                              : (button.hovered ? Theme.highlight : Theme.transparent)
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
