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

    // The library's narrowing: the category key held in the game's category, and the filter
    // also in the tags while filterSearchTags; both ignore case, as the C++ model's.
    property string category: ""
    property bool filterSearchTags: true
    // Calls of updateAlphabeticalIndexes so far, and the letter table it built (display order).
    property int letterTableBuilds: 0
    property var letterTable: ({})

    function contains(text, part) {
        return String(text === undefined ? "" : text).toLowerCase().indexOf(String(part).toLowerCase()) !== -1
    }
    function refill() {
        clear()
        for (const game of games) {
            const textMatch = contains(game.name, filter) || (filterSearchTags && contains(game.tags, filter))
            if (textMatch && (category === "" || contains(game.category, category)))
                append(game)
        }
    }
    function rowCount() { return count }
    function updateAlphabeticalIndexes() {
        const table = {}
        for (let row = 0; row < count; ++row) {
            const name = String(get(row).name)
            if (name !== "" && table[name.charAt(0).toUpperCase()] === undefined)
                table[name.charAt(0).toUpperCase()] = row
        }
        letterTable = table
        ++letterTableBuilds
    }
    function getAlphabeticalIndex(letter) {
        const row = letterTable[String(letter).toUpperCase()]
        return row === undefined ? 0 : row
    }

    onFilterChanged: refill()
    onCategoryChanged: refill()
    onFilterSearchTagsChanged: refill()
    Component.onCompleted: refill()
}
