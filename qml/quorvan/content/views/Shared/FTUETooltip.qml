import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The tour's pull-out tab at the right edge of the page area: a green blinking dot and an
// invitation while no tour was started, a red dot with the progress and a way back in while one
// waits to be resumed. Unapplied route changes are confirmed before the tour takes the page.
RowLayout {
    id: ftueTooltip

    spacing: 0

    // The page under the tab (the page loader's) starts its scroll bar below the tab, 8 px
    // clear of it, so that the tab never lies over the handle; the page gets its own room back
    // when the tab goes.
    readonly property Loader pagesArea: parent && parent.parent instanceof Loader ? parent.parent : null
    readonly property var page: pagesArea ? pagesArea.item : null
    function keepBarClear(inset) {
        if (page && page.scrollBarTopInset !== undefined)
            page.scrollBarTopInset = inset
    }
    onPageChanged: keepBarClear((parent ? parent.y : 0) + implicitHeight + 8)
    Component.onCompleted: keepBarClear((parent ? parent.y : 0) + implicitHeight + 8)
    Component.onDestruction: keepBarClear(0)

    function startTutorial() {
        main.startTutorial()
        rectangleWarning.isClicked = false
        rectangleWarning.Layout.preferredWidth = rectangleWarning.closeRectangle()
    }

    function linkClicked() {
        if (main.resetRouteSettings)
            dialogConfirmation.active = true
        else
            ftueTooltip.startTutorial()
    }

    Loader {
        id: dialogConfirmation
        objectName: "tooltipConfirmation"
        active: false
        visible: active
        Layout.preferredWidth: 0
        Layout.preferredHeight: 0
        sourceComponent: ModalComponentSetRoutesConfirmation {
            Component.onCompleted: open()
            onOpenedChanged: dialogConfirmation.active = opened
            onLeftButtonClicked: close()
            onRightButtonSetRoutesClicked: {
                close()
                main.resetRouteSettings = false
                main.continentSetted = false
                ftueTooltip.startTutorial()
            }
        }
    }

    Rectangle {
        id: rectangleWarning
        objectName: "rectangleWarning"

        property bool isClicked: false
        property bool isHovered: false

        function closeRectangle() { return isClicked ? 324 : 28 }

        radius: Theme.radiusCard
        color: isHovered ? Theme.textDim : Theme.border
        Layout.preferredHeight: 84
        Layout.preferredWidth: closeRectangle()
        Behavior on Layout.preferredWidth {
            NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
        }

        Rectangle {
            width: rectangleWarning.width
            height: 84
            color: Theme.transparent

            Rectangle {
                id: rectangleWarningToolButton
                objectName: "rectangleWarningToolButton"
                // At the tab's start, so that the panel beside it opens into the page in either direction.
                anchors.left: parent.left
                width: 25
                height: parent.height
                color: Theme.transparent
                Text {
                    objectName: "rectangleWarningIconButton"
                    anchors.centerIn: parent
                    text: Theme.directional("\uf054")
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(Theme.fontIcon * resizeAspectRatio, Theme.fontLarge)
                    color: Theme.textLight
                    rotation: rectangleWarning.isClicked ? 0 : 180
                }
            }
            MouseArea {
                objectName: "tabMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                onEntered: rectangleWarning.isHovered = true
                onExited: rectangleWarning.isHovered = false
                onClicked: {
                    rectangleWarning.isClicked = !rectangleWarning.isClicked
                    rectangleWarning.Layout.preferredWidth = rectangleWarning.closeRectangle()
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
            Rectangle {
                id: panel
                objectName: "tooltipPanel"
                anchors.left: rectangleWarningToolButton.right
                width: 365 - rectangleWarningToolButton.width
                height: 84
                color: Theme.tourPanel

                Rectangle {
                    objectName: "redDot"
                    width: 8
                    height: 8
                    radius: 50
                    color: Theme.accent
                    visible: main.isTutorialStarted
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.leftMargin: -16
                    anchors.topMargin: -4
                }
                Rectangle {
                    id: blinkRect
                    objectName: "blinkRect"

                    // The dot fades out over 1.5 s and comes back at once, in steps of 12 a
                    // second: an 8-pixel dot looks the same, and the window draws 12 frames a
                    // second for it instead of every frame the screen could show.
                    readonly property int steps: 18
                    property int step: 0

                    width: 8
                    height: 8
                    radius: 50
                    color: Theme.green
                    opacity: 1 - step / steps
                    visible: !main.isTutorialStarted
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.leftMargin: -16
                    anchors.topMargin: -4
                    Timer {
                        id: blinkAnimation
                        objectName: "blinkTimer"
                        interval: 1500 / blinkRect.steps
                        repeat: true
                        // Nobody sees it under the cover or while the window is minimized.
                        running: blinkRect.visible && !main.blur && blinkRect.Window.visibility !== Window.Minimized
                                 && blinkRect.Window.visibility !== Window.Hidden
                        onTriggered: blinkRect.step = (blinkRect.step + 1) % blinkRect.steps
                    }
                }
                MouseArea {
                    objectName: "panelMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    propagateComposedEvents: false
                    onEntered: rectangleWarning.isHovered = false
                    onExited: rectangleWarning.isHovered = false
                }
                ColumnLayout {
                    objectName: "startView"
                    spacing: Theme.spaceNormal
                    height: 40
                    width: panel.width
                    visible: !main.isTutorialStarted
                    Label {
                        text: qsTr("Learn how to configure a route")
                        color: Theme.white
                        font.pixelSize: Theme.fontLarge
                        font.weight: 600
                        Layout.leftMargin: Theme.spaceNormal
                        Layout.topMargin: Theme.spaceNormal
                    }
                    Label {
                        objectName: "startLink"
                        text: qsTr("Start step by step")
                        font.pixelSize: Theme.fontBody
                        font.weight: 600
                        color: labelMousearea.containsMouse ? Theme.accent : Theme.green
                        Layout.leftMargin: Theme.spaceNormal
                        MouseArea {
                            id: labelMousearea
                            objectName: "labelMousearea"
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: ftueTooltip.linkClicked()
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                        }
                    }
                }
                ColumnLayout {
                    objectName: "continueView"
                    spacing: Theme.spaceNormal
                    height: 40
                    width: panel.width
                    visible: (main.isTutorialStarted && !OnBoardingController.isOnboardingCompleted)
                             || (OnBoardingController.isOnboardingCompleted && OnBoardingController.isOnboardingInProgress)
                    Label {
                        text: qsTr("You haven't finished the tutorial yet")
                        color: Theme.white
                        font.pixelSize: Theme.fontLarge
                        font.weight: 600
                        Layout.leftMargin: Theme.spaceNormal
                        Layout.topMargin: Theme.spaceInset
                    }
                    Row {
                        id: continueRow
                        spacing: Theme.spaceSmall
                        height: 50
                        Layout.leftMargin: Theme.spaceNormal
                        Layout.topMargin: Theme.spaceNormal
                        Layout.bottomMargin: Theme.spaceSmall
                        Layout.preferredWidth: panel.width - 35
                        Layout.preferredHeight: 50

                        Item {
                            id: progressBarItem
                            width: 0.45 * continueRow.Layout.preferredWidth
                            height: 30
                            y: continueRow.height - 25 - height
                            TourProgressBar {
                                id: progressStep
                                objectName: "progressStep"
                                width: 90
                                anchors.verticalCenter: parent.verticalCenter
                                // The share of the eight steps reached, as the step dialog shows it.
                                value: (OnBoardingController.step + 1) / 8
                                trackHeight: 6
                            }
                        }
                        Item {
                            width: 0.55 * continueRow.Layout.preferredWidth
                            height: continueRow.height
                            Label {
                                id: continueTutorialLabel
                                objectName: "continueTutorialLabel"
                                anchors.right: parent.right
                                anchors.rightMargin: Theme.spaceNormal
                                text: qsTr("<u>Continue tutorial</u>")
                                textFormat: Text.RichText
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                                font.weight: 600
                                wrapMode: Text.WordWrap
                                rightPadding: 20
                                color: continueTutorialMouseArea.containsMouse ? Theme.accent : Theme.textLight
                                MouseArea {
                                    id: continueTutorialMouseArea
                                    objectName: "continueTutorialMouseArea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: ftueTooltip.linkClicked()
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
