import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The busy indicator: a ring turning for as long as it is shown, with an optional caption.
ColumnLayout {
    id: root

    property string auxText: ""
    property int imageWidth: 50
    property int imageHeight: 50

    Item {
        Layout.fillHeight: true
    }
    Rectangle {
        color: Theme.transparent
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignCenter

        Item {
            width: parent.width
            height: parent.height

            Image {
                id: loadingLogo
                objectName: "loadingLogo"
                source: "../../assets/images/loading-red-circle.png"
                smooth: true
                transformOrigin: Item.Center
                width: root.imageWidth
                height: root.imageHeight
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                z: LayersManager.coverZ

                RotationAnimation {
                    id: rotationAnimation
                    target: loadingLogo
                    property: "rotation"
                    from: 0
                    to: 360
                    duration: 4500
                    loops: Animation.Infinite
                    running: root.visible
                }
            }
            Label {
                id: textLoading
                objectName: "textLoading"
                text: root.auxText
                color: Theme.textBright
                font.weight: 600
                font.pixelSize: Theme.fontTitle
                anchors.horizontalCenter: loadingLogo.horizontalCenter
                anchors.top: loadingLogo.bottom
                anchors.topMargin: Theme.spaceInset
            }
        }
    }
    Item {
        Layout.fillHeight: true
        Layout.topMargin: Theme.spaceHair
    }
}
