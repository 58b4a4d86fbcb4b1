import QtQuick
import quorvan

// A pill-shaped choice: lights up under the pointer, shows a selected look and reports each
// click with its text; with multiSelect it flips its own selection first.
Rectangle {
    id: chipContainer

    property string text: "Default"
    property bool isSelected: false
    property bool multiSelect: false

    signal clicked(string text)

    height: 36
    width: textItem.contentWidth + 32
    radius: height / 2
    border.width: 1
    color: isSelected ? Theme.input : chipMouseArea.containsMouse ? Theme.highlight : Theme.transparent
    border.color: isSelected ? Theme.green : chipMouseArea.containsMouse ? Theme.highlight : Theme.track

    Text {
        id: textItem
        objectName: "chipText"
        anchors.centerIn: parent
        text: chipContainer.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
        color: chipContainer.isSelected || chipMouseArea.containsMouse ? Theme.white : Theme.textMuted
    }
    MouseArea {
        id: chipMouseArea
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            if (chipContainer.multiSelect)
                chipContainer.isSelected = !chipContainer.isSelected
            chipContainer.clicked(chipContainer.text)
        }
    }
}
