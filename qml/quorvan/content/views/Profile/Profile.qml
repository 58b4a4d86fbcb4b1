import QtQuick
import quorvan

Quorvan_Page {
    objectName: "Profile"
    title: qsTr("Profile")
}
