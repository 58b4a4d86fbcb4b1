import QtQuick
import quorvan

Quorvan_Page {
    headerImage: "Connections.png"
    objectName: "ConnectionPage"
    title: qsTr("Connections")
}
