import QtQuick
import quorvan

Quorvan_Page {
    objectName: "Help"
    title: qsTr("Help Center")
}
