import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The games to ping, at the page's right edge.
Popup {
    id: popup

    width: 609 * main.resizeAspectRatio
    height: main.height
    x: parent ? parent.width - width : 0
    y: parent ? parent.y - navbarLoader.height : 0

    background: Rectangle { color: Theme.bar; radius: 20 * main.resizeAspectRatio }

    ColumnLayout {
        anchors.fill: parent
        Text {
            objectName: "closeLibrary"
            text: "\ue59b"
            color: Theme.textLight
            font.family: main.fontAwesome
            font.pixelSize: 16
            Layout.alignment: Qt.AlignRight
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    libraryPopup.active = false
                    main.overlay = false
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
