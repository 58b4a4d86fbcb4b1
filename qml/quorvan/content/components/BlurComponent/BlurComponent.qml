import QtQuick
import QtQuick.Controls
import quorvan

// The busy cover: status and progress over the blurred window, a check mark once completed.
Popup {
    id: cover

    property string statusText: ""
    property string statusProgress: ""
    property bool isCompleted: false

    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: Overlay.overlay ? Overlay.overlay.width : 0
    height: Overlay.overlay ? Overlay.overlay.height : 0
    background: Item {}

    Component.onCompleted: open()
    Component.onDestruction: close()

    Column {
        anchors.centerIn: parent
        spacing: Theme.spaceNormal

        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: !cover.isCompleted
            visible: running
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: cover.isCompleted
            text: "\uf00c"
            font.family: Theme.iconFont
            color: Theme.green
            font.pixelSize: 40
        }
        Text {
            objectName: "blurStatus"
            anchors.horizontalCenter: parent.horizontalCenter
            text: cover.statusText
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.bold: true
            font.pixelSize: Theme.fontTitle
        }
        Text {
            objectName: "blurProgress"
            anchors.horizontalCenter: parent.horizontalCenter
            text: cover.statusProgress
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
        }
    }
}
