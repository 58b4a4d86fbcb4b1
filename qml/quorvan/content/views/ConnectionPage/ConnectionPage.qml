import QtQuick
import quorvan

Quorvan_Page {
    objectName: "ConnectionPage"
    title: qsTr("Connections")
}
