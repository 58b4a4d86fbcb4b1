import QtQuick
import QtQuick.Layouts
import quorvan

// Where a game's route is chosen: the automatic choice (the game's regions, else its
// continents), a final server by hand, or a community server. A pick is written to the game
// page's controller and marked as not yet applied; the game page applies it.
Quorvan_Page {
    id: regionSelection
    objectName: "RegionSelection"

    property string gameName: ""
    property string category: ""

    // The automatic choice's entries: the game's regions, else its continents.
    readonly property var automaticEntries: {
        const regions = GamePageController.availableFsRegions
        if (regions && regions.length > 0)
            return Array.from(regions).map(r => ({"regionCode": r.continent, "id": r.id, "name": r.name}))
        const controller = GamePageController.fsSelectionController
        const continents = controller && controller.continents ? Array.from(controller.continents) : []
        return continents.map(c => ({"regionCode": c.regionCode, "id": c.regionCode, "name": ""}))
    }

    function markChanged() {
        if (!main.resetRouteSettings)
            main.resetRouteSettings = true
    }

    isSubpage: true
    title: qsTr("Select a route for %1").arg(gameName)

    RowLayout {
        width: parent ? parent.width : 0
        height: 480
        spacing: 16

        ServersDropdown {
            id: serversDropdownAuto
            objectName: "serversDropdownAuto"
            serverType: "auto"
            availableFsRegionsContinents: regionSelection.automaticEntries
            continentFiltered: regionSelection.automaticEntries
            Layout.fillWidth: true
            Layout.fillHeight: true
            onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
                GamePageController.automaticFs = true
                GamePageController.autoFsContinent = String(serverId)
                regionSelection.markChanged()
                GamePageController.setSelectedStaticFs(-1)
                main.continentSetted = true
                // Only a region's id is one; a continent code or the world is not.
                if (GamePageController.regionSelectionAvailable && typeof serverId === "number")
                    GamePageController.autoFsRegion = serverId
                if (!stayOnCurrentView)
                    pagesLoader.goBack()
            }
        }
        ServersDropdown {
            id: serversDropdown
            objectName: "serversDropdown"
            serverType: "manual"
            Layout.fillWidth: true
            Layout.fillHeight: true
            onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
                main.finalServerId = serverId
                GamePageController.automaticFs = false
                regionSelection.markChanged()
                GamePageController.setSelectedStaticFs(serverId)
                GamePageController.autoFsContinent = ""
                if (!stayOnCurrentView)
                    pagesLoader.goBack()
            }
        }
        ServersDropdown {
            id: serversDropdownCommunity
            objectName: "serversDropdownCommunity"
            serverType: "community"
            continents: Array.from(GamePageController.communityServers || []).sort((a, b) => a.ping - b.ping)
            Layout.fillWidth: true
            Layout.fillHeight: true
            onServerSelectionChanged: (serverName, serverId, stayOnCurrentView) => {
                main.finalServerId = serverId
                GamePageController.autoFsContinent = String(serverId)
                GamePageController.automaticFs = true
                regionSelection.markChanged()
                if (!stayOnCurrentView)
                    pagesLoader.goBack()
            }
        }
    }
}
