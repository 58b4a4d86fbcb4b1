import QtQuick
import QtQuick.Layouts
import quorvan

// The about block of the home page.
Item {
    id: about

    property bool isErrorMode: false

    Rectangle {
        anchors.fill: parent
        visible: !about.isErrorMode
        color: Theme.bar
        radius: 8
    }
    Error {
        visible: about.isErrorMode
        anchors.fill: parent
    }
}
