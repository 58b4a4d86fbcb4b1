import QtQml
import quorvan

// A view that imports the shared scripts: they find `main` and `pagesLoader` through its
// creation context, and the two optional functions a view may offer on its root object.
QtObject {
    property int tourAsked: 0
    property var parametersAskedFor: []

    function showInitialTutorialModal() { tourAsked += 1 }
    function getPageParameters(appId) {
        parametersAskedFor = parametersAskedFor.concat([appId])
        return {"appId": appId, "gameName": "From the view"}
    }
    function run(action) { Scripts.handleUserMessagesAction(action) }
    function openPortal(path, fallBack) { Scripts.openAuthenticatedUrl(path, fallBack) }
}
