import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The sign-in's progress: the ring with the percentage and the status line, or the update text
// while the start-up update check runs.
Rectangle {
    id: formRectangle

    readonly property real r: main.resizeAspectRatio

    Layout.preferredWidth: 380 * r
    Layout.preferredHeight: 422 * r
    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
    Layout.rightMargin: 100
    color: Theme.panel
    radius: Theme.radiusRow

    ColumnLayout {
        id: animRoot
        anchors.fill: parent
        anchors.margins: 35 * formRectangle.r

        Image {
            id: imageLogo
            Layout.alignment: Qt.AlignHCenter
            source: "qrc:/qt/qml/quorvan/content/assets/images/logo-quorvan.svg"
            sourceSize.width: 134 * formRectangle.r
            sourceSize.height: 28 * formRectangle.r
            fillMode: Image.PreserveAspectCrop
        }
        Item {
            Layout.fillHeight: true
        }
        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.topMargin: Theme.spaceNormal

            Image {
                id: loadingLogo
                objectName: "loadingLogo"
                anchors.centerIn: parent
                source: "qrc:/qt/qml/quorvan/content/assets/images/loading-red-circle.png"
                smooth: true

                RotationAnimation on rotation {
                    id: rotationAnimation
                    objectName: "rotationAnimation"
                    from: 0
                    to: 360
                    duration: 4500
                    loops: Animation.Infinite
                    running: animRoot.visible
                }
            }
            Label {
                id: percentageLabel
                objectName: "percentageLabel"
                anchors.centerIn: parent
                text: LoginController.loginProgress + "%"
                color: Theme.white
                font.pixelSize: Theme.fontBody
                font.weight: 600
            }
            Label {
                id: textLoading
                objectName: "textLoading"
                anchors.horizontalCenter: loadingLogo.horizontalCenter
                anchors.top: loadingLogo.bottom
                anchors.topMargin: Theme.spaceInset * formRectangle.r
                textFormat: Text.PlainText
                text: loginScreen.needsUpdate ? qsTr("Looking for updates... ") : LoginController.loginStatus + "..."
                color: Theme.textBright
                font.pixelSize: Theme.fontTitle * formRectangle.r
                font.weight: 600
            }
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
