import QtQuick
import quorvan

Quorvan_Page {
    objectName: "GamesLibrary"
    title: qsTr("Library")
}
