import QtQuick

// Stand-in of the games list as the bar filters it: the games whose name holds the filter,
// ignoring case, in the order given.
ListModel {
    property string filter: ""
    property var games: [
        {"id": 4, "name": "Pocket Tactics", "icon": "qrc:/qt/qml/quorvan/content/assets/images/default_process.png", "category": "Game"},
        {"id": 7, "name": "Pocket Racers", "icon": "qrc:/qt/qml/quorvan/content/assets/images/default_process.png", "category": "Game"},
        {"id": 9, "name": "Voice Lounge", "icon": "qrc:/qt/qml/quorvan/content/assets/images/default_process.png", "category": "Voice"},
    ]

    function refill() {
        clear()
        for (const game of games) {
            if (game.name.toLowerCase().indexOf(filter.toLowerCase()) !== -1)
                append(game)
        }
    }
    function rowCount() { return count }

    onFilterChanged: refill()
    Component.onCompleted: refill()
}
