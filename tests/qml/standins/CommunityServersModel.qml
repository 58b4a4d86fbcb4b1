import QtQuick

// Stand-in of the community servers' sort-and-filter model: the rows a test gives in `servers`,
// filtered and ordered as the C++ model does, rebuilt on each change (so a change of filter
// removes and inserts rows). It records the calls it gets.
ListModel {
    id: model

    enum ModelRoles {
        Id = 257, Name = 258, CreatedAt = 259, GameName = 260, GameDescription = 261, Category = 262,
        Genres = 263, Region = 264, Image = 265, AppId = 266, AppName = 267, AppIcon = 268,
        AppCategory = 269, Provider = 270, ProviderImage = 271, Website = 272, Online = 273,
        Optimized = 274, Favorite = 275
    }

    // All rows, each {id, name, createdAt, gameName, gameDescription, genres, region, image,
    // appId, appName, appIcon, appCategory, providerImage, website, online, optimized, favorite}.
    property var servers: []
    property string search: ""
    property string genre: ""
    property var regions: []
    property int sortRole: 259
    property bool ascending: true
    property bool sortAscending: true
    property var calls: []
    property bool refuseSetData: false

    readonly property var roleNamesById: ({
        257: "id", 258: "name", 259: "createdAt", 260: "gameName", 261: "gameDescription", 264: "region",
        265: "image", 266: "appId", 267: "appName", 268: "appIcon", 269: "appCategory", 271: "providerImage",
        272: "website", 273: "online", 274: "optimized", 275: "favorite"
    })

    function record(call) { calls = calls.concat([call]) }

    onSearchChanged: { record("search:" + search); rebuild() }
    onGenreChanged: { record("genre:" + genre); rebuild() }
    onRegionsChanged: { record("regions:" + JSON.stringify(regions)); rebuild() }
    onSortRoleChanged: record("sortRole:" + sortRole)
    onSortAscendingChanged: sort(0, sortAscending ? Qt.AscendingOrder : Qt.DescendingOrder)
    property bool quiet: false
    onServersChanged: if (!quiet) rebuild()

    function sort(column, order) {
        ascending = order === Qt.AscendingOrder
        record("sort:" + column + ":" + (ascending ? "ascending" : "descending"))
        rebuild()
    }

    function loadMockedData() { record("loadMockedData") }

    function passes(row) {
        const needle = search.toLowerCase()
        if (needle !== "" && !String(row.name).toLowerCase().includes(needle)
                && !String(row.gameName).toLowerCase().includes(needle))
            return false
        if (genre !== "" && !(row.genres || []).some(g => g.toLowerCase() === genre.toLowerCase()))
            return false
        if (regions.length > 0 && !regions.includes(row.region))
            return false
        return true
    }

    function sortValue(row) {
        const value = row[roleNamesById[sortRole]]
        return sortRole === 259 ? Number(value) : String(value)
    }

    function rebuild() {
        const rows = servers.filter(passes)
        rows.sort((a, b) => {
            const left = sortValue(a), right = sortValue(b)
            const order = left < right ? -1 : left > right ? 1 : 0
            return ascending ? order : -order
        })
        clear()
        for (const row of rows) {
            append({
                "id": row.id, "name": row.name || "", "createdAt": row.createdAt || 0,
                "gameName": row.gameName || "", "gameDescription": row.gameDescription || "",
                "region": row.region || "TODO", "image": row.image || "", "appId": row.appId === undefined ? -1 : row.appId,
                "appName": row.appName || "", "appIcon": row.appIcon || "", "appCategory": row.appCategory || "",
                "providerImage": row.providerImage || "", "website": row.website || "",
                "online": !!row.online, "optimized": !!row.optimized, "favorite": !!row.favorite
            })
        }
    }

    // The view's calls of the item model's invokables.
    function rowCount() { return count }
    function index(row, column) { return {"row": row, "column": column} }
    function data(modelIndex, role) {
        if (modelIndex.row < 0 || modelIndex.row >= count)
            return undefined
        return get(modelIndex.row)[roleNamesById[role]]
    }
    function setData(modelIndex, value, role) {
        record("setData:" + modelIndex.row + ":" + value + ":" + role)
        if (refuseSetData || role !== 275 || modelIndex.row < 0 || modelIndex.row >= count)
            return false
        const id = get(modelIndex.row).id
        quiet = true
        servers = servers.map(row => row.id === id ? Object.assign({}, row, {"favorite": !!value}) : row)
        quiet = false
        // The row changes in place (dataChanged); an order by favourites moves it.
        setProperty(modelIndex.row, "favorite", !!value)
        if (sortRole === 275)
            rebuild()
        return true
    }
}
