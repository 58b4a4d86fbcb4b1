import QtQuick
import quorvan

Quorvan_Page {
    objectName: "RequestGamePage"
    title: qsTr("Request a game")
    isSubpage: true
}
