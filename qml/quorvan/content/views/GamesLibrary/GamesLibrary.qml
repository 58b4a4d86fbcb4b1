import QtQuick
import quorvan

Quorvan_Page {
    headerImage: "Library.png"
    objectName: "GamesLibrary"
    title: qsTr("Library")
}
