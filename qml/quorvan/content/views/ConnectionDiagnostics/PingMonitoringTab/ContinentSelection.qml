import QtQuick
import QtQuick.Layouts
import quorvan

// The continents (or the game's own regions) in which a game's servers can be pinged.
Quorvan_Page {
    id: continentSelection

    objectName: "ContinentSelection"
    title: gameName
    isSubpage: true
    subpageGameIcon: gameIcon

    property string gameName: ""
    property string gameIcon: ""
    property var availableContinents: GamesPingController.hasCustomRegions(appId)
                                      ? GamesPingController.getCustomRegions(appId)
                                      : GamesPingController.getContinents(appId)

    ColumnLayout {
        width: parent ? parent.width : 0
        Repeater {
            model: continentSelection.availableContinents
            delegate: Text {
                required property var modelData
                text: modelData.continent !== undefined ? String(modelData.continent) : ""
                textFormat: Text.PlainText
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.pixelSize: 16
            }
        }
    }
}
