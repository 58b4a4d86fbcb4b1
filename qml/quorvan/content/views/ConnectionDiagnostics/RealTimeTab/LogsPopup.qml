import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// What the monitored servers said, at the page's right edge.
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
            objectName: "closeLogs"
            text: "\ue59b"
            color: Theme.textLight
            font.family: main.fontAwesome
            font.pixelSize: 16
            Layout.alignment: Qt.AlignRight
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: popup.close()
            }
        }
        Item { Layout.fillHeight: true }
    }
}
