import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The games library at the page's right edge, sliding in and out; the grid inside picks the game
// and closes the library itself. Made inside its host page (the diagnostics page or the
// continent selection page), whose names the grid reaches.
SidePanel {
    id: popup

    width: 609
    height: main.height
    y: parent ? parent.y - navbarLoader.height : 0
    onClosed: main.overlay = false

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.spaceTight
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 13

        GamesRepeaterComponent {
            id: gamesRepeaterComponentInstance
            objectName: "gamesRepeaterComponentInstance"
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
