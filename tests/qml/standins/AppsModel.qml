import QtQuick

// Stand-in of the games list's sorting proxy: its roles and sort settings; the sorting itself
// is the C++ model's.
ListModel {
    enum Roles { Id = 257, Name = 258, Category = 259, Tags = 260, Icon = 261, CreatedAt = 262, Enabled = 263,
                 GamePing = 264 }

    property int sortRole: 0
    property bool sortAscending: true

    // The search bar's use: the games whose name holds the filter, ignoring case, in the order given.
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
