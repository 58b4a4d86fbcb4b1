import QtQuick
import QtQuick.Controls
import quorvan

// The modal base of the window's dialogs: a header, a rich-text body with links, and up to two
// buttons; a button whose text is empty is not shown.
Dialog {
    id: dialog

    property string headerText: ""
    property string bodyText: ""
    property string subBodyText: ""
    property string buttonLeftText: ""
    property string buttonRightText: ""
    property bool isLeftButtonFocused: false
    property bool isRightButtonFocused: false
    property int dialogWidth: 0
    property real buttonsWidth: 0

    signal leftButtonClicked()
    signal rightButtonClicked()

    modal: true
    anchors.centerIn: Overlay.overlay
    width: dialogWidth > 0 ? dialogWidth : Math.max(500, buttonsWidth + 50)
    padding: 24

    background: Rectangle {
        color: Theme.input
        radius: Theme.radiusCard
    }

    contentItem: Column {
        spacing: 16

        Text {
            objectName: "modalHeader"
            width: dialog.availableWidth
            text: dialog.headerText
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "modalBody"
            width: dialog.availableWidth
            text: dialog.bodyText
            textFormat: Text.RichText
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.Wrap
            onLinkActivated: function(link) { AppController.openUrl(link) }
        }
        Text {
            objectName: "modalSubBody"
            visible: dialog.subBodyText !== ""
            width: dialog.availableWidth
            text: dialog.subBodyText
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Row {
            anchors.right: parent.right
            onImplicitWidthChanged: dialog.buttonsWidth = implicitWidth
            spacing: 12

            Button {
                objectName: "modalLeftButton"
                visible: dialog.buttonLeftText !== ""
                text: dialog.buttonLeftText
                focus: dialog.isLeftButtonFocused
                onClicked: dialog.leftButtonClicked()
            }
            Button {
                objectName: "modalRightButton"
                visible: dialog.buttonRightText !== ""
                text: dialog.buttonRightText
                highlighted: true
                focus: dialog.isRightButtonFocused
                onClicked: dialog.rightButtonClicked()
            }
        }
    }
}
