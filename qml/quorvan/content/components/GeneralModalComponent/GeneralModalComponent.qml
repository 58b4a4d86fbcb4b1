import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// A ready-made dialog: a picture across the top, a title, a coloured secondary text, one button
// and a close glyph. It reports the button (buttonAction) and the glyph (closeAction) and never
// closes itself.
Dialog {
    id: generalModalComponent

    required property string image
    required property string mainText
    required property string secondaryText
    required property string secondaryColor
    required property string buttonText

    signal buttonAction()
    signal closeAction()

    readonly property real r: Theme.scale

    width: 371 * r
    height: 450 * r
    modal: false
    anchors.centerIn: parent
    // A press outside closes it; Escape only once the focus is inside, which Tab or Shift+Tab
    // from the page brings to its button.
    // A Dialog takes the focus by default; this one waits for the keyboard to bring it.
    focus: false
    closePolicy: keyboardReach.policy(Popup.CloseOnEscape | Popup.CloseOnPressOutside)

    DialogKeyboardReach {
        id: keyboardReach
        dialog: generalModalComponent
        target: button
        holdsKeys: false
    }

    // The picture and texts lie in the content, over the whole dialog: a popup's background
    // takes no clicks, and the button must.
    padding: 0
    background: Rectangle {
        color: Theme.bar
        border.color: Theme.input
        radius: Theme.radiusCard * generalModalComponent.r
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spaceNormal * generalModalComponent.r

        Image {
            objectName: "generalModalImage"
            source: "../../assets/images/" + generalModalComponent.image
            fillMode: Image.PreserveAspectCrop
            Layout.fillWidth: true
            Layout.preferredHeight: 250 * generalModalComponent.r
        }
        Rectangle {
            color: Theme.bar
            radius: Theme.radiusSmall * generalModalComponent.r
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.spaceNormal * generalModalComponent.r

                Label {
                    objectName: "generalModalTitle"
                    text: generalModalComponent.mainText
                    color: Theme.white
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.weight: 500
                    font.pixelSize: Theme.fontIcon
                    Layout.alignment: Qt.AlignHCenter
                }
                Label {
                    text: generalModalComponent.secondaryText
                    color: generalModalComponent.secondaryColor
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 1.5 * generalModalComponent.r
                    font.family: Theme.fontFamily
                    font.weight: 400
                    font.pixelSize: Theme.fontBody * generalModalComponent.r
                    Layout.preferredWidth: 210 * generalModalComponent.r
                    Layout.preferredHeight: 34 * generalModalComponent.r
                    Layout.alignment: Qt.AlignHCenter
                }
                Button {
                    id: button
                    objectName: "generalModalButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredHeight: 35 * generalModalComponent.r
                    Layout.bottomMargin: Theme.spaceFrame * generalModalComponent.r
                    onClicked: generalModalComponent.buttonAction()
                    background: Rectangle {
                        color: Theme.primaryDeep
                        radius: Theme.radiusSmall
                    }
                    contentItem: Text {
                        text: generalModalComponent.buttonText
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.weight: 600
                        font.pixelSize: Theme.fontBody * generalModalComponent.r
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    HoverHandler {
                        acceptedDevices: PointerDevice.Mouse
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }

    Text {
        objectName: "generalModalClose"
        width: 40
        height: 40
        text: "\uf00d"
        font.family: Theme.iconFont
        font.pixelSize: Theme.fontIcon * generalModalComponent.r
        color: Theme.textLight
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: Theme.spaceNormal * generalModalComponent.r
        anchors.rightMargin: Theme.spaceNormal * generalModalComponent.r

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: generalModalComponent.closeAction()
        }
    }
}
