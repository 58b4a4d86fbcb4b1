import QtQuick
import QtQuick.Layouts
import quorvan

// A recently optimised game in the connections bar: its icon and name; a click configures its
// routes on the game's page.
Rectangle {
    id: card

    required property var appData

    signal appToggled(int appId, bool enabled)
    signal configureRoutesClicked(int appId)
    signal optimizeClicked()

    function openGame() {
        card.configureRoutesClicked(card.appData.id)
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage",
                             {"appId": card.appData.id, "gameName": card.appData.name, "gameIcon": card.appData.icon,
                              "category": card.appData.category})
    }

    width: 301
    height: 90
    radius: 8
    color: Theme.bar

    MouseArea {
        objectName: "cardBody"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: card.openGame()
    }
    RowLayout {
        anchors.fill: parent
        anchors.margins: 15
        spacing: 12
        AppIcon {
            objectName: "cardIcon"
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            iconSource: typeof card.appData.icon === "string" ? card.appData.icon : ""
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: card.openGame()
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: "cardName"
                Layout.fillWidth: true
                text: card.appData.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: 600
            }
            Text {
                Layout.fillWidth: true
                text: typeof card.appData.category === "string" ? card.appData.category : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textMuted
                font.family: Theme.fontFamily
                font.pixelSize: 14
            }
        }
    }
}
