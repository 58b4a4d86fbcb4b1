pragma Singleton
import QtQuick

QtObject {
    property int appId: -1
    property var calls: []
    property var availableFsRegions: []
    property int autoFsRegion: -1
    property QtObject fsSelectionController: QtObject {
        property string serversFilter: "unchanged"
    }

    function reset() {
        appId = -1; calls = []; fsSelectionController.serversFilter = "unchanged"
        availableFsRegions = []; autoFsRegion = -1
    }
    function resetSettings() { calls = calls.concat(["resetSettings:" + appId]) }
    // Games 1 to 99 are in the registry.
    function getAppInfoById(id) {
        if (!(id >= 1 && id <= 99))
            return {}
        return {"appId": id, "gameName": "Game " + id, "gameIcon": "image://appicon/" + id, "category": "Game"}
    }
}
