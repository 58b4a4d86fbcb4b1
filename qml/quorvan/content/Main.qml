import QtQuick
import QtQuick.Window
import BuildInfo
import LayersManager
import "components"
import "views/login"

Window {
    id: window

    width: 1280
    height: 800
    minimumWidth: 960
    minimumHeight: 600
    visible: true
    title: "Quorvan"
    color: "#101317"

    Item {
        id: content
        objectName: "contentLayer"
        anchors.fill: parent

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
            Text {
                objectName: "versionText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Version %1").arg(BuildInfo.getQuorvanVersion())
                color: "#8a96a3"
                font.pixelSize: 14
            }
            LoginView {
                objectName: "loginView"
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    BlurOverlay {
        objectName: "blurOverlay"
        anchors.fill: parent
        source: content
    }

    Item {
        id: modalLayer
        objectName: "modalLayer"
        anchors.fill: parent

        DialogOverlay {
            objectName: "dialogOverlay"
            anchors.fill: parent
        }
    }

    Component.onCompleted: {
        LayersManager.contentLayer = content
        LayersManager.modalLayer = modalLayer
    }
}
