pragma Singleton
import QtQuick

QtObject {
    property int appId: -1
    property var calls: []
    property QtObject fsSelectionController: QtObject {
        property string serversFilter: "unchanged"
    }

    function reset() { appId = -1; calls = []; fsSelectionController.serversFilter = "unchanged" }
    function resetSettings() { calls = calls.concat(["resetSettings:" + appId]) }
    function getAppInfoById(id) { return {"appId": id, "name": "Game " + id} }
}
