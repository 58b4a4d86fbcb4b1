import QtQuick
import quorvan

// A line of the network analyzer's introduction in its muted body text; a clickable one takes
// the pointer's clicks and reports them.
Text {
    id: note

    property bool clickable: false

    signal clicked()

    wrapMode: Text.WordWrap
    font.family: Theme.fontFamily
    font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
    color: Theme.textMuted

    MouseArea {
        anchors.fill: parent
        visible: note.clickable
        cursorShape: Qt.PointingHandCursor
        onClicked: note.clicked()
    }
}
