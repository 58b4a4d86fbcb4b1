import QtQuick
import QtQuick.Controls.Basic
import quorvan

// A toast's or snack bar's action: its text in bold white on the message's own ground, in a
// white frame.
Button {
    id: button

    // The ground of the message it sits on.
    property color ground: Theme.toastDefault

    padding: 10
    font.family: Theme.fontFamily
    font.bold: true
    font.pointSize: 10
    palette.buttonText: Theme.white
    background: Rectangle {
        color: button.ground
        radius: Theme.radiusSmall
        border.width: 1
        border.color: Theme.white
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
