import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// A notice centred over the window: its title above a rule, an animation that shows the way,
// a bold statement and a dimmer explanation, and the host's buttons at the right of the footer,
// below a rule. Tab or Shift+Tab from the page brings the focus to the chosen button; Escape
// closes it, and no key reaches the page beneath while it is open.
Dialog {
    id: dialog

    property alias animationSource: animation.source
    property real animationHeight: 0
    property alias text: dialogBodyText.text
    property alias info: dialogInfoText.text
    property alias infoVisible: dialogInfoText.visible
    property int infoPixelSize: 16
    // The body's space above and below, and above its statement; the footer's at its ends.
    property int bodyMargin: 20
    property int textTopMargin: 24
    property int footerMargin: 20
    // Which of the host's two buttons holds the keyboard focus: the left one that dismisses, or
    // the one that leads on.
    property bool isLeftButtonFocused: false
    // The footer's buttons, right to left after a filler that keeps them to the right.
    default property alias buttons: rowLayoutFooter.data

    parent: Overlay.overlay
    anchors.centerIn: parent
    // A Dialog takes the focus by default; this one waits for the keyboard to bring it.
    focus: false
    closePolicy: keyboardReach.policy(Popup.CloseOnEscape)
    padding: 0

    DialogKeyboardReach {
        id: keyboardReach
        dialog: dialog
    }

    background: Rectangle {
        color: Theme.bar
        radius: Theme.radiusSmall
    }

    header: Rectangle {
        id: headerRectangle
        width: dialog.width
        height: 56
        color: Theme.bar
        radius: Theme.radiusSmall

        Label {
            id: dialogHeaderText
            objectName: "dialogHeaderText"
            anchors.left: parent.left
            anchors.leftMargin: 13
            anchors.verticalCenter: parent.verticalCenter
            padding: 10
            text: dialog.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
            font.styleName: "Bold"
            color: Theme.textLight
        }
        Rectangle {
            width: parent.width
            height: 1
            anchors.verticalCenter: parent.bottom
            color: Theme.separator
        }
    }

    // The body; the default property takes the buttons.
    contentData: ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceFrame
        anchors.rightMargin: Theme.spaceFrame
        anchors.topMargin: dialog.bodyMargin
        anchors.bottomMargin: dialog.bodyMargin
        spacing: 0

        AnimatedImage {
            id: animation
            objectName: "animation"
            visible: String(source) !== ""
            fillMode: Image.Stretch
            playing: true
            Layout.preferredWidth: dialog.width - 48
            Layout.preferredHeight: dialog.animationHeight
        }
        Text {
            id: dialogBodyText
            objectName: "dialogBodyText"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
            color: Theme.textLight
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: dialog.textTopMargin
        }
        Text {
            id: dialogInfoText
            objectName: "dialogInfoText"
            font.family: Theme.fontFamily
            font.pixelSize: dialog.infoPixelSize
            font.bold: true
            color: Theme.textDim
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: Theme.spaceCompact
        }
    }

    footer: Rectangle {
        id: footerRectangle
        width: parent ? parent.width : dialog.width
        height: 76
        color: Theme.bar
        radius: Theme.radiusSmall

        Rectangle {
            width: parent.width
            height: 1
            anchors.top: parent.top
            color: Theme.separator
        }

        RowLayout {
            id: rowLayoutFooter
            anchors.fill: parent
            anchors.leftMargin: dialog.footerMargin
            anchors.rightMargin: dialog.footerMargin
            spacing: Theme.spaceNormal

            Item {
                Layout.fillWidth: true
            }
        }
    }
}
