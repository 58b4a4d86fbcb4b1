import QtQuick
import quorvan

Quorvan_Page {
    headerImage: "MultiInternet.png"
    objectName: "MultiInternet"
    title: qsTr("Multi internet")
}
