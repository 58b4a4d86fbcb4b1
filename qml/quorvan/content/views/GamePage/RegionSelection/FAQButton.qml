import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import quorvan

// An option of the "What's the difference?" dialog: shows its selection, never changes it; a
// click is reported as buttonClicked.
Button {
    id: faqButton

    property bool isSelected: false
    property string buttonText: ""

    signal buttonClicked()

    horizontalPadding: 14
    verticalPadding: 12
    onClicked: buttonClicked()

    contentItem: Text {
        objectName: "faqButtonText"
        text: faqButton.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        font.weight: 600
        color: faqButton.isSelected ? Theme.textLight : Theme.textMuted
    }
    background: Rectangle {
        objectName: "faqButtonBackground"
        color: Theme.transparent
        radius: Theme.radiusSmall
        border.width: 1
        border.color: faqButton.isSelected ? Theme.green : Theme.transparent
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: faqButton.clicked()
    }
}
