import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The parts of the controls' backgrounds and contents are named: other parts refer to them.
// qmllint disable deferred-property-id

// The network analyzer's four-step introduction: the steps on the left, the current step's
// picture and texts on the right, and a footer that moves on or leaves. Only the
// "Don't show again" choice outlives it.
Dialog {
    id: dialog

    // Where Tab put the keyboard's focus.
    property DialogFocusRing focusRing: DialogFocusRing {
        dialog: dialog
    }

    signal changeHintIconVisibility(bool value)
    signal buttonClose()

    width: 720 * main.resizeAspectRatio
    height: 480 * main.resizeAspectRatio
    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: Popup.NoAutoClose
    modal: false
    dim: false
    padding: 0
    onOpenedChanged: main.overlay = opened

    function finish() {
        const skip = descriptionLeftOnboarding.checkboxComponent.checked
        if (skip !== OnBoardingController.skipShowOnboardingCarousel)
            OnBoardingController.skipShowOnboardingCarousel = skip
        dialog.close()
        if (OnBoardingController.firstOnboardingCarouselUsage)
            dialog.changeHintIconVisibility(true)
    }

    background: Rectangle {
        color: Theme.bar
        radius: Theme.radiusSmall

        // The two sides placed by anchors: their wrapped texts must not size each other.
        Item {
            anchors.fill: parent

            DescriptionLeftOnboarding {
                id: descriptionLeftOnboarding
                objectName: "descriptionLeftOnboarding"
                stackIndex: 0
                width: 0.29 * parent.width
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                onChangePage: function(index) {
                    stackRightOnboarding.changePage(index)
                    descriptionLeftOnboarding.stackIndex = index
                }
            }
            Item {
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: descriptionLeftOnboarding.right
                anchors.right: parent.right

                StackRightOnboarding {
                    id: stackRightOnboarding
                    objectName: "stackRightOnboarding"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: footer.top
                }
                RowLayout {
                    id: footer
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.spaceInset * main.resizeAspectRatio
                    anchors.leftMargin: Theme.spaceLoose

                    AnalyzerIntroNote {
                        objectName: "stepCounter"
                        text: (stackRightOnboarding.currentIndex + 1) + "/4"
                        Layout.fillWidth: true
                        // Set, so that a mirrored window keeps the count at the panel's far side:
                        // figures alone have no direction and would keep to the cell's left,
                        // beside the link.
                        horizontalAlignment: Text.AlignLeft
                    }
                    AnalyzerIntroNote {
                        id: laterLink
                        objectName: "laterLink"
                        text: qsTr("I'll view it later")
                        visible: stackRightOnboarding.currentIndex === 0
                        clickable: true
                        onClicked: {
                            if (OnBoardingController.skipShowOnboardingCarousel)
                                OnBoardingController.skipShowOnboardingCarousel = false
                            dialog.close()
                        }
                    }
                    Button {
                        id: nextButton
                        objectName: "nextButton"
                        Layout.preferredHeight: 44 * main.resizeAspectRatio
                        Layout.preferredWidth: nextButtonText.width + nextIconButton.width + 40 * main.resizeAspectRatio
                        Layout.leftMargin: Theme.spaceInset * main.resizeAspectRatio
                        Layout.rightMargin: Theme.spaceInset * main.resizeAspectRatio
                        background: Rectangle { color: Theme.buttonRed; radius: Theme.radiusSmall }
                        contentItem: RowLayout {
                            spacing: Theme.spaceNormal * main.resizeAspectRatio
                            Text {
                                id: nextButtonText
                                objectName: "nextButtonText"
                                text: stackRightOnboarding.currentIndex === 3 ? qsTr("Got it!") : qsTr("Next")
                                color: Theme.textLight
                                font.family: Theme.fontFamily
                                font.pixelSize: Math.max(Theme.fontLarge * main.resizeAspectRatio, Theme.fontSmall)
                                font.weight: 600
                                Layout.alignment: Qt.AlignCenter
                            }
                            Text {
                                id: nextIconButton
                                objectName: "nextIconButton"
                                text: stackRightOnboarding.currentIndex === 3 ? "\uf59c" : Theme.directional("\uf061")
                                color: Theme.textLight
                                font.family: main.fontAwesome
                                font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
                                Layout.alignment: Qt.AlignCenter
                            }
                        }
                        onClicked: {
                            if (stackRightOnboarding.currentIndex < 3) {
                                stackRightOnboarding.currentIndex = stackRightOnboarding.currentIndex + 1
                                descriptionLeftOnboarding.stackIndex = stackRightOnboarding.currentIndex
                            } else {
                                dialog.finish()
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: nextButton.clicked()
                        }
                    }
                }
            }
        }
    }
}
