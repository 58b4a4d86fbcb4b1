import QtQuick
import Qt.labs.platform as Platform
import quorvan

// The tray icon and its menu. Where the desktop offers no tray the icon is not created and
// balloon notices are only kept (the last one), so nothing is lost from the log.
QtObject {
    id: tray

    property Window window: null
    property var lastMessage: null

    function showMessage(title, text) {
        lastMessage = {"title": title, "text": text}
        if (icon.available)
            icon.showMessage(title, text)
    }

    function restore() {
        window.show()
    }

    function quit() {
        if (AppController.proxyRunning)
            window.show()
        LoginController.onCloseRequested()
    }

    readonly property Platform.SystemTrayIcon icon: Platform.SystemTrayIcon {
        visible: available
        icon.source: "qrc:/qt/qml/quorvan/content/assets/images/icons/logo.svg"
        tooltip: "Quorvan"
        onActivated: function(reason) {
            if (reason === Platform.SystemTrayIcon.DoubleClick)
                tray.restore()
        }
        onMessageClicked: {
            tray.window.show()
            tray.window.raise()
            tray.window.requestActivate()
        }
        menu: Platform.Menu {
            id: contextMenu
            Platform.MenuItem {
                text: qsTr("Restore Window")
                onTriggered: tray.restore()
            }
            Platform.MenuItem {
                text: qsTr("Quit")
                onTriggered: tray.quit()
            }
        }
    }
}
