import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The offer of the guided tour: it opens as soon as it is made and unloads itself when it
// closes, through the page's `ftueStartModal` loader.
Dialog {
    id: ftueStart

    modal: true
    closePolicy: Popup.NoAutoClose
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 615 * resizeAspectRatio
    padding: 24

    Component.onCompleted: open()
    onClosed: ftueStartModal.active = false

    background: Rectangle {
        color: Theme.bar
        radius: 8
    }

    contentItem: ColumnLayout {
        spacing: 16
        Text {
            objectName: "ftueStartClose"
            Layout.alignment: Qt.AlignRight
            text: "\uf00d"
            color: Theme.textLight
            font.family: main.fontAwesome
            font.pixelSize: 16
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    ftueStart.close()
                    OnBoardingController.reset()
                }
            }
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Learn how to set up a game.")
            wrapMode: Text.WordWrap
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.weight: 600
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 12
            Button {
                objectName: "ftueSkip"
                text: qsTr("Skip tutorial")
                onClicked: {
                    ftueStart.close()
                    OnBoardingController.isOnboardingCompleted = true
                    main.isTutorialRunning = false
                    OnBoardingController.isOnboardingInProgress = false
                    if (!AppController.proxyRunning)
                        AppController.startProxy()
                    bannerCarousel.updateModel()
                }
            }
            Button {
                objectName: "ftueStart"
                text: qsTr("Start")
                onClicked: {
                    main.startTutorial()
                    ftueStart.close()
                }
            }
        }
    }
}
