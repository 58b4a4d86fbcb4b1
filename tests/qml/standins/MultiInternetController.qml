pragma Singleton
import QtQuick

QtObject {
    property bool enableMultiInternet: false
    property var interfaces: []
    // The game page's choice of connection: "All", then the connections a test names
    // (setGamePageInterfaces).
    property ListModel gamePageNetworkInterfacesModel: ListModel {
        ListElement { connectionName: "All" }
    }

    function getEnabledInterfaces() { return interfaces }
    function setGamePageInterfaces(names) {
        gamePageNetworkInterfacesModel.clear()
        gamePageNetworkInterfacesModel.append({"connectionName": "All"})
        for (const name of names)
            gamePageNetworkInterfacesModel.append({"connectionName": name})
    }
    function reset() { enableMultiInternet = false; interfaces = [] }
}
