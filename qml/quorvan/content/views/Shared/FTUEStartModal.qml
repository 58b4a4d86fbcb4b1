import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The offer of the guided tour on the home page: start it, skip it (the onboarding counts as
// done) or close the offer and forget the tour's record. It opens as soon as it is made and
// unloads itself when it closes, through the page's `ftueStartModal` loader.
Dialog {
    id: optimizeGameModal
    objectName: "ftueStartModalDialog"

    // Where Tab put the keyboard's focus.
    property DialogFocusRing focusRing: DialogFocusRing {
        dialog: optimizeGameModal
    }

    readonly property real r: resizeAspectRatio

    width: 615 * r
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: false

    Component.onCompleted: open()
    onClosed: ftueStartModal.active = false

    Overlay.modal: Rectangle {
        color: Theme.modalScrim
        radius: Theme.radiusWindow
    }

    background: Rectangle {
        color: Theme.bar
        border.width: 1
        border.color: Theme.input
        radius: Theme.radiusCard
    }

    ColumnLayout {
        anchors.fill: parent
        // Mirrored from its first layout on: the footer's row, laid out before the pop-up reaches
        // the mirrored window's overlay, would otherwise keep Skip at the left.
        LayoutMirroring.enabled: Theme.rightToLeft
        LayoutMirroring.childrenInherit: true
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: Theme.spaceNormal

            RowLayout {
                id: headerIcons
                spacing: 0
                Layout.fillWidth: true
                Layout.topMargin: 0
                Layout.alignment: Qt.AlignHCenter
                Item { Layout.fillWidth: true }
                Item { Layout.fillWidth: true }
                Text {
                    id: closeButton
                    objectName: "closeButton"
                    text: "\uf00d"
                    color: closeMouseArea.containsMouse ? Theme.accent : Theme.textLight
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(Theme.fontHeading * optimizeGameModal.r, Theme.fontTitle)
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                    MouseArea {
                        id: closeMouseArea
                        objectName: "closeMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            optimizeGameModal.close()
                            OnBoardingController.reset()
                        }
                    }
                }
            }
            Image {
                id: header
                objectName: "header"
                source: "../../assets/images/start-tutorial-modal.png"
                horizontalAlignment: Image.AlignHCenter
                // The picture's own width must not widen the column: at the small scale it is
                // wider than the dialog.
                Layout.preferredWidth: 0
                Layout.fillWidth: true
                Layout.preferredHeight: 215 * optimizeGameModal.r
                Layout.topMargin: Theme.spaceSmall
                Layout.alignment: Qt.AlignHCenter
                Text {
                    objectName: "headline"
                    // The picture is not mirrored: its words keep to its empty side, off the
                    // play button, in a mirrored window too.
                    LayoutMirroring.enabled: false
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.spaceLoose
                    anchors.verticalCenter: parent.verticalCenter
                    width: 230 * optimizeGameModal.r
                    text: qsTr("Learn how to set up a game.")
                    wrapMode: Text.WordWrap
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Math.max(30 * optimizeGameModal.r, 28)
                    font.weight: 700
                }
            }
            Warning {
                id: dynamicWarning1
                objectName: "dynamicWarning1"
                iconSource: "\uf06a"
                messageText: qsTr("This is a route configuration simulation. After completing the tutorial, follow the instructions to set up your game.")
                backgroundColor: Theme.transparent
                borderColor: Theme.border
                borderRadius: 10
                textColor: Theme.textMuted
                iconWidth: 24 * optimizeGameModal.r
                iconHeight: 24 * optimizeGameModal.r
                fontSize: Math.max(14 * optimizeGameModal.r, 12)
                Layout.preferredWidth: parent.width
                Layout.preferredHeight: 70 * optimizeGameModal.r
                Layout.topMargin: Theme.spaceInset
                Layout.alignment: Qt.AlignHCenter
            }
            RowLayout {
                id: footer
                Layout.topMargin: Theme.spaceNormal * optimizeGameModal.r
                Layout.bottomMargin: Theme.spaceLoose * optimizeGameModal.r
                Layout.preferredHeight: 40 * optimizeGameModal.r
                // As wide as the column, not the dialog: the dialog's width would push the
                // column, and with it the picture and the buttons, past the dialog's right edge.
                Layout.fillWidth: true

                Button {
                    id: seeLaterButton
                    objectName: "seeLaterButton"
                    Layout.preferredWidth: contentItem.width + 20 * optimizeGameModal.r
                    Layout.preferredHeight: 36 * optimizeGameModal.r
                    padding: 0
                    background: Rectangle {
                        objectName: "seeLaterRect"
                        color: Theme.transparent
                        border.width: 1
                        border.color: Theme.border
                        radius: Theme.radiusSmall
                    }
                    contentItem: Text {
                        objectName: "seeLaterText"
                        width: contentWidth
                        text: qsTr("Skip tutorial")
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Math.max(Theme.fontBody * optimizeGameModal.r, Theme.fontSmall)
                        font.weight: 600
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    MouseArea {
                        objectName: "seeLaterMouseArea"
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            optimizeGameModal.close()
                            OnBoardingController.isOnboardingCompleted = true
                            main.isTutorialRunning = false
                            OnBoardingController.isOnboardingInProgress = false
                            if (!AppController.proxyRunning)
                                AppController.startProxy()
                            bannerCarousel.updateModel()
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                Button {
                    id: startButton
                    objectName: "startButton"
                    Layout.preferredWidth: contentItem.width + 10 * optimizeGameModal.r
                    Layout.preferredHeight: 36 * optimizeGameModal.r
                    Layout.alignment: Qt.AlignRight
                    padding: 0
                    background: Rectangle {
                        color: startMouseArea.containsMouse ? Theme.accent : Theme.primaryDeep
                        radius: Theme.radiusSmall
                    }
                    contentItem: Item {
                        implicitWidth: children[0].implicitWidth
                        width: implicitWidth
                        // The room between the word and the arrow is the row's spacing, not a
                        // padding on one side of the arrow, so that a mirrored row keeps it too.
                        Row {
                            objectName: "buttonRow"
                            anchors.centerIn: parent
                            leftPadding: 5
                            spacing: 10
                            Text {
                                objectName: "startText"
                                width: contentWidth
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Start")
                                color: Theme.textLight
                                font.family: Theme.fontFamily
                                font.pixelSize: Math.max(Theme.fontBody * optimizeGameModal.r, Theme.fontSmall)
                                font.weight: 600
                            }
                            Text {
                                objectName: "nextArrow"
                                anchors.verticalCenter: parent.verticalCenter
                                text: Theme.directional("\uf061")
                                color: Theme.textLight
                                font.family: main.fontAwesome
                                font.pixelSize: Math.max(Theme.fontLarge * optimizeGameModal.r, Theme.fontBody)
                            }
                        }
                    }
                    MouseArea {
                        id: startMouseArea
                        objectName: "startMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            main.startTutorial()
                            optimizeGameModal.close()
                        }
                    }
                }
            }
        }
    }
}
