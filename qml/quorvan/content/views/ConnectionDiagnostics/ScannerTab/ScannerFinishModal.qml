import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// Shown the first time results are viewed: how to export them.
Popup {
    id: popup

    width: 600 * main.resizeAspectRatio
    height: 600 * main.resizeAspectRatio
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.CloseOnEscape

    background: Rectangle { color: Theme.bar; radius: 8 }

    ColumnLayout {
        anchors.fill: parent
        Text {
            objectName: "closeFinishModal"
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
        Button {
            objectName: "exportFromFinishModal"
            text: qsTr("Export result")
            Layout.alignment: Qt.AlignHCenter
            onClicked: {
                scannerTab.openSaveDialog()
                popup.close()
            }
        }
    }
}
