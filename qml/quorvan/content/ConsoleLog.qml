import QtQuick
import QtQuick.Window
import quorvan

// The developer's log window: the lines about pictures, banners and remote configuration.
Window {
    title: "Log Window"
    width: 800
    height: 400
    visible: true
    color: Theme.panel
}
