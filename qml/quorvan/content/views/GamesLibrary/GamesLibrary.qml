import QtQuick
import quorvan

Quorvan_Page {
    headerImage: "Library.png"
    objectName: "GamesLibrary"
    title: qsTr("Library")

    // The tour's page flags: declared so that the tour may set them.
    property bool showDisconnectGame: false
    property bool selectAutomatic: false
    property bool selectManual: false

    // The tour's example game, first in the library while the tour is on screen.
    Rectangle {
        id: gameModelImageColumnTutorial
        objectName: "step2"
        visible: main.isTutorialStarted && main.isTutorialRunning
        width: 130 * main.resizeAspectRatio
        height: 130 * main.resizeAspectRatio
        radius: 8
        color: Theme.transparent
        Image {
            anchors.fill: parent
            source: "qrc:/qt/qml/quorvan/content/assets/images/default-game-icon.png"
            fillMode: Image.PreserveAspectFit
        }
    }
}
