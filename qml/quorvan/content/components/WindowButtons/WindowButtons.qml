import QtQuick
import quorvan

// Minimise and close of the frameless window.
Row {
    spacing: Theme.spaceWide

    Text {
        objectName: "minimizeButton"
        text: "\uf068"
        font.family: Theme.iconFont
        font.pixelSize: Theme.fontLarge
        color: minimizeArea.containsMouse ? Theme.textLight : Theme.textMuted
        MouseArea {
            id: minimizeArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                AppController.track("topbar_minimize_client")
                Shell.minimizeRequested()
            }
        }
    }
    Text {
        objectName: "closeButton"
        text: "\uf00d"
        font.family: Theme.iconFont
        font.pixelSize: Theme.fontLarge
        color: closeArea.containsMouse ? Theme.accent : Theme.textMuted
        MouseArea {
            id: closeArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                AppController.track("topbar_close_client")
                Shell.closeRequested()
            }
        }
    }
}
