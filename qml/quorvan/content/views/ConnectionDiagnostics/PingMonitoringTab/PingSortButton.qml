import QtQuick
import QtQuick.Layouts
import quorvan

// The square button beside a search field of the ping tab that opens its sort list: the list's
// glyph on a ground that its host colours by whether the list is open and the pointer is over it.
Rectangle {
    id: button

    property alias glyph: glyphText.text
    property alias areaEnabled: area.enabled
    readonly property alias hovered: area.containsMouse

    signal clicked()

    objectName: "sortButton"
    radius: Theme.radiusSmall
    border.color: Theme.track
    Layout.preferredWidth: 52
    Layout.preferredHeight: 44

    Text {
        id: glyphText
        anchors.centerIn: parent
        font.family: main.fontAwesome
        font.pixelSize: Theme.fontBody
        color: Theme.textLight
    }
    MouseArea {
        id: area
        objectName: "filterMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
}
