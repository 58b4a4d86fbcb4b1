import QtQuick
import quorvan

Quorvan_Page {
    objectName: "HomePage"
    title: qsTr("Home")
}
