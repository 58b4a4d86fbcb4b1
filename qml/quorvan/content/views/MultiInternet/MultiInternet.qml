import QtQuick
import quorvan

Quorvan_Page {
    objectName: "MultiInternet"
    title: qsTr("Multi internet")
}
