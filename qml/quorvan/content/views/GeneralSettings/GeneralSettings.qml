import QtQuick
import quorvan

Quorvan_Page {
    objectName: "GeneralSettings"
    title: qsTr("General Settings")
}
