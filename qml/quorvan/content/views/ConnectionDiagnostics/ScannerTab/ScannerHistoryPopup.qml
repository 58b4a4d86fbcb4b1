import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The stored scans at the page's right edge, newest first; a row asks the page to show it.
Popup {
    id: popup

    signal requestLoadHistory(int index)

    readonly property var entries: {
        const saved = ScannerController.getHistory()
        return Array.isArray(saved) ? saved.slice().reverse() : []
    }

    width: 609 * main.resizeAspectRatio
    height: main.height
    x: parent ? parent.width - width : 0
    y: parent ? parent.y - navbarLoader.height : 0

    background: Rectangle { color: Theme.bar; radius: 20 * main.resizeAspectRatio }

    ListView {
        anchors.fill: parent
        clip: true
        model: popup.entries
        delegate: Text {
            required property var modelData
            required property int index
            objectName: "scanRow" + index
            text: Scripts.formatTimestampWithLocale(Number(modelData.timestamp) || 0, AppController.applicationLanguage)
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: 14
            height: 36
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    popup.requestLoadHistory(index)
                    main.overlay = false
                    popup.close()
                }
            }
        }
    }
}
