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

    // The multi-internet page's members. Every call is recorded in order; the list is announced
    // and the renewal reported inside the calls, as the controller does.
    property var calls: []
    property var networkInterfacesModel: []
    // A turn-on that the controller refuses (no WFP driver): the switch falls back at once.
    property bool refuseEnable: false
    property bool prioritiesResult: true
    signal finished()
    signal ipAddressRenewNeededChanged(bool needed)

    onEnableMultiInternetChanged: {
        record("enableMultiInternet=" + enableMultiInternet)
        if (enableMultiInternet && refuseEnable)
            enableMultiInternet = false
    }

    function record(name) { calls = calls.concat([name]) }
    function copyOf(list) { return list.map(entry => Object.assign({}, entry)) }
    function announce(list) { networkInterfacesModel = copyOf(list) }
    function finish() { record("finished"); finished() }
    function restartInterfacesDiscovery() { record("restartInterfacesDiscovery") }
    function stopInterfacesDiscovery() { record("stopInterfacesDiscovery") }
    function renewIpAddresses() { record("renewIpAddresses") }
    function enableNetworkInterface(mac, enabled) {
        record("enableNetworkInterface:" + mac + ":" + enabled)
        const list = copyOf(networkInterfacesModel)
        for (const entry of list)
            if (entry.macAddress === mac)
                entry.enabled = enabled
        networkInterfacesModel = list
    }
    function setNetworkInterfacesPriorities(priorities) {
        const keys = Object.keys(priorities).sort()
        record("setNetworkInterfacesPriorities:" + keys.map(k => k + "=" + priorities[k]).join(","))
        if (!prioritiesResult)
            return false
        const list = copyOf(networkInterfacesModel)
        const firstBefore = list.length > 0 ? list[0].macAddress : ""
        for (const entry of list)
            entry.priority = priorities[entry.macAddress]
        list.sort((a, b) => a.priority - b.priority)
        const needed = list.length > 0 && list[0].macAddress !== firstBefore
        ipAddressRenewNeededChanged(needed)
        networkInterfacesModel = list
        return true
    }
    function getEnabledInterfaces() { return interfaces }
    function setGamePageInterfaces(names) {
        gamePageNetworkInterfacesModel.clear()
        gamePageNetworkInterfacesModel.append({"connectionName": "All"})
        for (const name of names)
            gamePageNetworkInterfacesModel.append({"connectionName": name})
    }
    function reset() {
        refuseEnable = false; prioritiesResult = true
        enableMultiInternet = false; interfaces = []; networkInterfacesModel = []
        calls = []
    }
}
