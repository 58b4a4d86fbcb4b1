import QtQuick
import "appslist.js" as AppsList

// Stand-in of the games list's sorting proxy: its roles and sort settings; the sorting itself
// is the C++ model's.
ListModel {
    enum Roles { Id = 257, Name = 258, Category = 259, Tags = 260, Icon = 261, CreatedAt = 262, Enabled = 263,
                 GamePing = 264 }

    property int sortRole: 0
    property bool sortAscending: true

    // The search bar's use: the games whose name holds the filter, ignoring case, in the order given.
    property string filter: ""
    property var games: AppsList.games !== null ? AppsList.games : [
        {"id": 4, "name": "Pocket Tactics", "icon": "qrc:/qt/qml/quorvan/content/assets/images/default_process.png", "category": "Game"},
        {"id": 7, "name": "Pocket Racers", "icon": "qrc:/qt/qml/quorvan/content/assets/images/default_process.png", "category": "Game"},
        {"id": 9, "name": "Voice Lounge", "icon": "qrc:/qt/qml/quorvan/content/assets/images/default_process.png", "category": "Voice"},
    ]

    // The ping library's use: games that can be pinged, a category, tags searched too, the enabled
    // ones first (then by name), as the C++ proxy does.
    property bool gamePingOnly: false
    property bool filterSearchTags: true
    property string category: ""

    function chosen() {
        const wanted = filter.toLowerCase()
        const kept = games.filter(game => {
            const named = game.name.toLowerCase().indexOf(wanted) !== -1
            const tagged = filterSearchTags && String(game.tags || "").toLowerCase().indexOf(wanted) !== -1
            return (named || tagged)
                && (category === "" || String(game.category || "").toLowerCase().indexOf(category.toLowerCase()) !== -1)
                && (!gamePingOnly || game.gamePing === true)
        })
        if (sortRole === 263)
            kept.sort((a, b) => (b.enabled === true) - (a.enabled === true) || a.name.localeCompare(b.name))
        return kept
    }
    function refill() {
        clear()
        for (const game of chosen())
            append(game)
    }
    // The library's letter index: calls of updateAlphabeticalIndexes so far, and the letter table
    // it built (display order).
    property int letterTableBuilds: 0
    property var letterTable: ({})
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

    // A view may ask before this model's own completion: the count it is about to have.
    function rowCount() {
        return made ? count : chosen().length
    }

    // Filled once made, then on every change, as the C++ model is from its construction.
    property bool made: false
    onFilterChanged: refill()
    onCategoryChanged: if (made) refill()
    onFilterSearchTagsChanged: if (made) refill()
    onGamePingOnlyChanged: if (made) refill()
    onSortRoleChanged: if (made) refill()
    onGamesChanged: if (made) refill()
    Component.onCompleted: { made = true; refill() }
}
