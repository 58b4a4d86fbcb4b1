import QtQuick
import quorvan

Quorvan_Page {
    headerImage: "Profile.png"
    objectName: "Profile"
    title: qsTr("Profile")
}
