import QtQuick
import quorvan

Quorvan_Page {
    headerImage: "GeneralSettings.png"
    objectName: "GeneralSettings"
    title: qsTr("General Settings")
}
