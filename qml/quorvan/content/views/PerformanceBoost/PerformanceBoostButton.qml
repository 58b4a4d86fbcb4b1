import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// One selectable profile button of the profile strip: dark with a green edge when selected,
// grey label otherwise, lighter under the pointer.
Button {
    id: pfButton
    objectName: "pfButton"

    property bool isSelected: false
    property string buttonText: ""

    signal buttonClicked()

    Layout.preferredHeight: 44
    Layout.preferredWidth: contentItem.implicitWidth + 40
    padding: 14

    onClicked: buttonClicked()

    contentItem: RowLayout {
        spacing: Theme.spaceNormal
        Text {
            objectName: "pfButtonText"
            Layout.alignment: Qt.AlignCenter
            // A face whose lines are taller than the room between the paddings (the Arabic one)
            // spills evenly above and below it: the label stays at the button's middle.
            Layout.maximumHeight: pfButton.availableHeight
            verticalAlignment: Text.AlignVCenter
            text: pfButton.buttonText
            color: pfButton.isSelected ? Theme.textLight : Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.weight: 600
        }
    }

    background: Rectangle {
        objectName: "pfButtonBackground"
        anchors.fill: parent
        radius: Theme.radiusSmall
        border.width: 1
        border.color: pfButton.isSelected ? Theme.green : Theme.transparent
        color: !pfButton.isSelected && pfButton.hovered ? Theme.highlight : Theme.input
    }

    MouseArea {
        id: clickArea
        objectName: "pfButtonArea"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: pfButton.clicked()
    }
}
