import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The busy cover: status and progress over the blurred window, a check mark once completed.
Popup {
    id: cover

    property string statusText: ""
    property string statusProgress: ""
    property bool isCompleted: false

    // It holds until its owner takes it down: it stands over work the window cannot be used
    // during (a proxy restart, an update being installed), and one dismissed by Escape or a
    // click would leave the window open to clicks mid-restart and the owner's loader active
    // with nothing shown, so that the next busy spell would show no cover at all.
    modal: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: Overlay.overlay ? Overlay.overlay.width : 0
    height: Overlay.overlay ? Overlay.overlay.height : 0
    background: Item {}

    Component.onCompleted: open()
    Component.onDestruction: close()

    ColumnLayout {
        anchors.centerIn: parent

        // A green disc with a black check mark once the operation has completed.
        Rectangle {
            id: recCompleted
            objectName: "recCompleted"
            visible: cover.isCompleted
            width: 80
            height: width
            radius: width
            color: Theme.green
            Layout.preferredWidth: width
            Layout.preferredHeight: height
            Layout.alignment: Qt.AlignHCenter

            Text {
                anchors.centerIn: parent
                text: "\uf00c"
                color: Theme.black
                font.family: Theme.iconFont
                font.pixelSize: Theme.fontHeading * Theme.scale
            }
        }
        // The turning ring while it runs; as tall as its ring, so that it keeps clear of the
        // status line under it. A layout would fill the column's width and centre its ring: this
        // one is only as wide as the ring, which so stands at the column's left edge, as the
        // status line under it does.
        LoadComponent {
            id: loadIndicator
            objectName: "loadIndicator"
            visible: !cover.isCompleted
            imageWidth: 60
            imageHeight: 60
            Layout.fillWidth: false
            Layout.preferredWidth: imageWidth
            Layout.preferredHeight: imageHeight
        }
        Label {
            objectName: "blurStatus"
            Layout.topMargin: Theme.spaceLoose
            text: cover.statusText
            color: Theme.white
            font.family: Theme.fontFamily
            font.bold: true
            font.pixelSize: Theme.fontTitle
            wrapMode: Text.WordWrap
        }
        Label {
            objectName: "blurProgress"
            Layout.alignment: Qt.AlignHCenter
            text: cover.statusProgress
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            wrapMode: Text.WordWrap
        }
    }
}
