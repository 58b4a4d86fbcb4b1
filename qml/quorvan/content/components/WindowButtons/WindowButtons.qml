import QtQuick
import quorvan

// Minimise and close of the frameless window. The glyphs keep one look whatever the pointer
// does: the window's corner is no place for a hover flash. Each click is counted after the
// window has acted on it.
Row {
    id: actionButtons
    spacing: 25

    Text {
        id: minimizeIcon
        objectName: "minimizeIcon"
        text: "\uf2d1"
        font.family: Theme.iconFont
        font.pixelSize: Math.max(20 * Theme.scale, 16)
        color: Theme.textLight
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                Shell.minimizeRequested()
                AppController.track("topbar_minimize_client")
            }
        }
    }
    Text {
        id: closeIcon
        objectName: "closeIcon"
        text: "\uf00d"
        font.family: Theme.iconFont
        font.pixelSize: Math.max(30 * Theme.scale, 24)
        color: Theme.textLight
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                Shell.closeRequested()
                AppController.track("topbar_close_client")
            }
        }
    }
}
