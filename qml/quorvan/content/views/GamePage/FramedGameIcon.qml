import QtQuick
import quorvan

// The game's icon at the end of a route drawing, in a bordered frame; the holder gives its size
// and place.
Rectangle {
    id: frame

    required property string iconSource
    property alias iconName: icon.objectName

    radius: Theme.radiusSmall
    color: Theme.track
    border.width: 2
    border.color: Theme.highlight

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.spaceSmall
        radius: Theme.radiusSmall
        color: Theme.border

        AppIcon {
            id: icon
            width: parent.width
            height: parent.height
            anchors.centerIn: parent
            iconSource: frame.iconSource
        }
    }
}
