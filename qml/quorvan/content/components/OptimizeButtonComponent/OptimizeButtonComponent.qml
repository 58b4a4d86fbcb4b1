import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The call to action of the connection bar while the user has no recent apps: a dark panel
// with a picture, a rocket, "Ready to optimize?" and an "Add" label, and a red glow sweeping
// along its edge. A click (not during the guided tour) tells the host and opens the games library.
Button {
    id: optimizeGameButton

    property bool isHomePage: false
    property bool movingGradientAnimation: true
    property url backgroundImage: {
        const folder = "qrc:/qt/qml/quorvan/content/assets/images/communityServers/"
        if (isHomePage)
            return folder + (hovered ? "home_hover.png" : "home.png")
        const compact = Theme.scale < 1
        return folder + "connections" + (hovered ? "_hover" : "") + (compact ? "_min" : "") + ".png"
    }

    // Before the library opens, so that the host counts the click on the page it was made on.
    signal optimizeClicked()

    hoverEnabled: true

    onClicked: {
        if (Shell.tutorialRunning)
            return
        optimizeGameButton.optimizeClicked()
        Shell.pageRequested("../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary", undefined)
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    // The glow's sweep along the edge, 3 s from one end to the other, in steps of 12 a second:
    // it looks the same on a 2-pixel ring, and the window draws 12 frames a second for it
    // instead of every frame the screen could show. Nobody sees it on a page that is not on
    // show, under the cover or in a minimized window.
    readonly property int glowSteps: 36
    property int glowStep: 0
    readonly property real glowPhase: glowStep / glowSteps

    Timer {
        objectName: "glowTimer"
        interval: 3000 / optimizeGameButton.glowSteps
        repeat: true
        running: optimizeGameButton.movingGradientAnimation && optimizeGameButton.visible && !Shell.blur
                 && optimizeGameButton.Window.visibility !== Window.Minimized
                 && optimizeGameButton.Window.visibility !== Window.Hidden
        onTriggered: optimizeGameButton.glowStep = (optimizeGameButton.glowStep + 1) % optimizeGameButton.glowSteps
    }

    background: Rectangle {
        objectName: "gradientBorder"
        radius: Theme.radiusRow
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                color: Theme.transparent
                position: -0.5 + 1.5 * optimizeGameButton.glowPhase
            }
            GradientStop {
                color: Theme.primary
                position: -0.5 + 2 * optimizeGameButton.glowPhase
            }
            GradientStop {
                color: Theme.transparent
                position: 2 * optimizeGameButton.glowPhase
            }
        }
    }

    Rectangle {
        id: buttonBackground
        objectName: "buttonBackground"
        anchors.centerIn: parent
        // Four times the gradient's border width (1, not drawn): a 2-pixel ring of the glow shows.
        readonly property real ring: optimizeGameButton.movingGradientAnimation ? 4 : 0
        width: parent.width - ring
        height: parent.height - ring
        radius: Theme.radiusRow
        color: optimizeGameButton.hovered ? Theme.bar : Theme.highlight
        border.width: 1
        border.color: color

        Image {
            id: backgroundImageElement
            objectName: "backgroundImageElement"
            anchors.fill: parent
            anchors.margins: buttonBackground.border.width
            source: optimizeGameButton.backgroundImage
            fillMode: Image.PreserveAspectCrop
            opacity: optimizeGameButton.hovered ? 0.9 : 1
            // The software renderer runs no shader: the picture shows uncut rather than not at all.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: OpacityMaskComponent {
                maskSource: mask
            }
        }
        Rectangle {
            id: mask
            anchors.fill: backgroundImageElement
            radius: Theme.radiusRow
            visible: false
            layer.enabled: true
            layer.smooth: enabled
        }
        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: rocketIcon
                text: "\ue027"
                font.family: Theme.iconFont
                font.pixelSize: 26
                color: Theme.textDim
                Layout.leftMargin: Theme.spaceFrame
                Layout.alignment: Qt.AlignVCenter
            }
            ColumnLayout {
                spacing: Theme.spaceCompact
                Layout.alignment: Qt.AlignVCenter
                Layout.leftMargin: Theme.spaceWide
                Layout.preferredWidth: parent.width - rocketIcon.width

                Text {
                    text: qsTr("Ready to optimize?")
                    color: Theme.textLight
                    font.pixelSize: Theme.fontLarge
                    font.weight: 600
                }
                Text {
                    text: qsTr("Add a game or app and ensure the best connection route.")
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontBody
                }
            }
            Rectangle {
                id: addButton
                color: Theme.transparent
                radius: Theme.radiusSmall
                // The label dims while the whole button is pressed.
                opacity: optimizeGameButton.pressed ? 0.6 : 1
                Layout.preferredHeight: 40
                Layout.rightMargin: Theme.spaceFrame
                Layout.preferredWidth: addButtonText.contentWidth + addButtonIcon.contentWidth + 40

                RowLayout {
                    id: addButtonRowLayout
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spaceLoose
                    anchors.rightMargin: Theme.spaceLoose
                    spacing: Theme.spaceCompact

                    Text {
                        id: addButtonIcon
                        text: "+"
                        font.family: Theme.iconFont
                        font.pixelSize: Theme.fontLarge
                        font.weight: 700
                        color: Theme.textLight
                        Layout.alignment: Qt.AlignCenter
                    }
                    Text {
                        id: addButtonText
                        text: qsTr("Add")
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontLarge
                        font.weight: 700
                        color: Theme.textLight
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }
        }
    }
}
