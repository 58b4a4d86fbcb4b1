import QtQuick
import QtQuick.Window

Window {
    id: mainWindow
    objectName: "mainWindow"
    width: 1280
    height: 800
    minimumWidth: 960
    minimumHeight: 600
    visible: true
    title: "Quorvan"
    color: "#101317"

    Column {
        anchors.centerIn: parent
        spacing: 12

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "assets/images/icons/logo.svg"
            sourceSize: Qt.size(96, 96)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Quorvan"
            color: "#e8edf2"
            font.pixelSize: 28
        }
    }
}
