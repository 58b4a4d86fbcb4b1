import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// What a scanner test is: the pop-up of a test card's "Learn more". Its content comes from
// the opener's loader (detailsPopupLoader), which creates it on opening and drops it on close.
Dialog {
    id: root

    anchors.centerIn: parent
    width: 436 * main.resizeAspectRatio
    margins: 0
    padding: 0
    bottomPadding: 15
    closePolicy: Popup.CloseOnPressOutside

    onClosed: main.overlay = false

    background: Rectangle {
        color: Theme.detailsPopup
        radius: Theme.radiusRow
    }

    Column {
        spacing: 0
        width: parent.width

        RowLayout {
            id: headerRow
            objectName: "headerRow"
            width: parent.width
            height: 56 * main.resizeAspectRatio

            Text {
                objectName: "detailsHeading"
                text: qsTr("What is it?")
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.bold: true
                font.weight: 700
                font.pixelSize: Theme.fontTitle * main.resizeAspectRatio
                Layout.leftMargin: 18 * main.resizeAspectRatio
                Layout.alignment: Qt.AlignHCenter
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Text {
                objectName: "detailsClose"
                text: "\uF00D"
                color: Theme.textLight
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontIcon * main.resizeAspectRatio
                Layout.rightMargin: 18 * main.resizeAspectRatio
                Layout.alignment: Qt.AlignHCenter

                MouseArea {
                    objectName: "detailsCloseArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.close()
                }
            }
        }
        Rectangle {
            height: 1
            color: Theme.separator
            anchors.left: parent.left
            anchors.right: parent.right
        }
        RowLayout {
            id: contentRow
            objectName: "contentRow"
            height: 63 * main.resizeAspectRatio
            spacing: Theme.spaceInset * main.resizeAspectRatio
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Theme.spaceFrame * main.resizeAspectRatio

            Text {
                objectName: "detailsIcon"
                text: detailsPopupLoader.icon
                color: Theme.textMuted
                font.family: main.fontAwesome
                font.pixelSize: 26 * main.resizeAspectRatio
                Layout.alignment: Qt.AlignVCenter
            }
            Text {
                objectName: "detailsTitle"
                text: detailsPopupLoader.popupTitle
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.weight: 700
                font.pixelSize: Theme.fontLarge * main.resizeAspectRatio
                Layout.alignment: Qt.AlignVCenter
            }
            Item {
                Layout.fillHeight: true
                Layout.fillWidth: true
            }
        }
        TextArea {
            id: detailsText
            objectName: "detailsText"
            text: detailsPopupLoader.popupText
            color: Theme.textMuted
            wrapMode: TextEdit.Wrap
            // An explanation to read, not a field to type into.
            readOnly: true
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 18 * main.resizeAspectRatio
            anchors.rightMargin: 18 * main.resizeAspectRatio
        }
    }
}
