import QtQuick
import quorvan

// A row of a filter or sort list: its option, a check at the right while it is the chosen one,
// and a lighter ground under the pointer. neededWidth is what the option takes with its check,
// for a list that grows to its longest option.
Rectangle {
    id: row

    property alias text: modelDataName.text
    property bool checked: false
    readonly property real neededWidth: modelDataName.implicitWidth + 40

    signal clicked()

    height: 48
    radius: Theme.radiusRow
    color: nameMouseArea.containsMouse ? Theme.highlight : Theme.input

    Text {
        id: modelDataName
        objectName: "modelDataName"
        color: Theme.textLight
        font.pixelSize: Theme.fontBody
        font.weight: 500
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 14
        anchors.rightMargin: 14
    }
    Text {
        objectName: "checkIcon"
        text: "\uf00c"
        font.family: Theme.iconFont
        font.pixelSize: Theme.fontBody
        color: Theme.textLight
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceNormal
        visible: row.checked
    }
    MouseArea {
        id: nameMouseArea
        objectName: "nameMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: row.clicked()
    }
}
