pragma Singleton
import QtQuick

// Stand-in of the game page's controller: every member the views read, with the values a test
// sets, and a record of the calls and writes they make (`calls`, in order).
QtObject {
    id: controller

    property int appId: -1
    property var calls: []
    property bool applyResult: true

    property bool appEnabled: false
    property string appSessionTime: ""
    property string fsName: ""
    property string autoFsContinent: ""
    property int autoFsRegion: -1
    property bool automaticFs: true
    property var availableFsRegions: []
    property bool canApplyRoutes: false
    property int communityServerId: 0
    property var communityServers: []
    property bool fsAvailable: false
    property bool hasRoute: false
    property var routes: []
    property bool regionSelectionAvailable: false
    property bool groupRegionsByContinent: false
    property bool continentSelectionAvailable: false
    property bool worldwideSelectionAvailable: false
    property bool serverUnavailable: false
    property bool supportsOverlay: false
    property bool overlayEnabled: false
    property bool proxifyLauncherAvailable: false
    property bool proxifyLauncher: false
    property bool ipv6RoutesAvailable: false
    property bool preferIPv6Routes: false
    property bool preferLocalRoutes: false
    property bool downloadFromQuorvanCDN: true
    property bool downloadFromQuorvanCDNisAvailable: false
    property var gameServers: []
    property int selectedGameServerIndex: 0
    property bool useSpecificGameServer: false
    property bool routesConfigurable: false
    property bool supportsTcp: false
    property bool supportsUdp: false
    property int numTcpRoutesForTcp: 0
    property int numUdpRoutesForTcp: 0
    property int numTcpRoutesForUdp: 0
    property int numUdpRoutesForUdp: 0
    readonly property int minTcpRoutesForTcp: 1
    readonly property int maxTcpRoutesForTcp: 4
    readonly property int minUdpRoutesForTcp: 0
    readonly property int maxUdpRoutesForTcp: 3
    readonly property int minTcpRoutesForUdp: 0
    readonly property int maxTcpRoutesForUdp: 3
    readonly property int minUdpRoutesForUdp: 1
    readonly property int maxUdpRoutesForUdp: 4

    // What the route diagram reads and asks: `updateRoutesPing` answers `updateRoutesPingResult`.
    property string fsContinent: ""
    property string userLocation: ""
    property int lastEstimatedPing: 0
    property int networkInterfaceListIndex: 0
    property bool updateRoutesPingResult: true
    function updateRoutesPing() {
        calls = calls.concat(["updateRoutesPing"])
        return updateRoutesPingResult
    }

    property QtObject fsSelectionController: QtObject {
        property string serversFilter: "unchanged"
        property string selectedContinent: ""
        property var continents: []
        property var servers: null
    }

    signal fsInfoLoaded()

    // Writes the views make are recorded as "name=value"; the test's own set-up is not, since
    // `recording` is off until `startRecording()`.
    property bool recording: false
    function record(entry) {
        if (recording)
            calls = calls.concat([entry])
    }
    function startRecording() { calls = []; recording = true }

    onOverlayEnabledChanged: record("overlayEnabled=" + overlayEnabled)
    onProxifyLauncherChanged: record("proxifyLauncher=" + proxifyLauncher)
    onPreferIPv6RoutesChanged: record("preferIPv6Routes=" + preferIPv6Routes)
    onPreferLocalRoutesChanged: record("preferLocalRoutes=" + preferLocalRoutes)
    onDownloadFromQuorvanCDNChanged: record("downloadFromQuorvanCDN=" + downloadFromQuorvanCDN)
    onUseSpecificGameServerChanged: record("useSpecificGameServer=" + useSpecificGameServer)
    onSelectedGameServerIndexChanged: record("selectedGameServerIndex=" + selectedGameServerIndex)
    onNumTcpRoutesForTcpChanged: record("numTcpRoutesForTcp=" + numTcpRoutesForTcp)
    onNumUdpRoutesForTcpChanged: record("numUdpRoutesForTcp=" + numUdpRoutesForTcp)
    onNumTcpRoutesForUdpChanged: record("numTcpRoutesForUdp=" + numTcpRoutesForUdp)
    onNumUdpRoutesForUdpChanged: record("numUdpRoutesForUdp=" + numUdpRoutesForUdp)
    onCommunityServerIdChanged: record("communityServerId=" + communityServerId)
    onAutoFsContinentChanged: record("autoFsContinent=" + autoFsContinent)
    onAutoFsRegionChanged: record("autoFsRegion=" + autoFsRegion)
    onAutomaticFsChanged: record("automaticFs=" + automaticFs)
    onNetworkInterfaceListIndexChanged: record("networkInterfaceListIndex=" + networkInterfaceListIndex)

    function reset() {
        recording = false
        appId = -1; calls = []; applyResult = true
        fsSelectionController.serversFilter = "unchanged"
        fsSelectionController.selectedContinent = ""
        fsSelectionController.continents = []
        fsSelectionController.servers = null
        appEnabled = false; appSessionTime = ""; fsName = ""; autoFsContinent = ""; autoFsRegion = -1
        automaticFs = true; availableFsRegions = []; canApplyRoutes = false; communityServerId = 0
        communityServers = []; fsAvailable = false; hasRoute = false; routes = []
        regionSelectionAvailable = false; groupRegionsByContinent = false; serverUnavailable = false
        continentSelectionAvailable = false; worldwideSelectionAvailable = false
        supportsOverlay = false; overlayEnabled = false; proxifyLauncherAvailable = false; proxifyLauncher = false
        ipv6RoutesAvailable = false; preferIPv6Routes = false; preferLocalRoutes = false
        downloadFromQuorvanCDN = true; downloadFromQuorvanCDNisAvailable = false; gameServers = []
        selectedGameServerIndex = 0; useSpecificGameServer = false; routesConfigurable = false
        supportsTcp = false; supportsUdp = false
        numTcpRoutesForTcp = 0; numUdpRoutesForTcp = 0; numTcpRoutesForUdp = 0; numUdpRoutesForUdp = 0
        fsContinent = ""; userLocation = ""; lastEstimatedPing = 0; networkInterfaceListIndex = 0; updateRoutesPingResult = true
    }
    function resetSettings() {
        calls = calls.concat(["resetSettings:" + appId])
    }
    function applyRoutes() {
        calls = calls.concat(["applyRoutes"])
        return applyResult
    }
    function toggleApp(enabled) {
        calls = calls.concat(["toggleApp:" + enabled])
        if (appId >= 0 && !enabled)
            appEnabled = false
    }
    // A continent is available where the manual list has final servers.
    function isContinentAvailable(code) {
        return Array.from(fsSelectionController.continents || []).some(c => c.regionCode === code)
    }
    function updateCommunityServersPing() { calls = calls.concat(["updateCommunityServersPing"]) }
    function setSelectedStaticFs(id) { calls = calls.concat(["setSelectedStaticFs:" + id]) }
    function optimizeRoutes() { calls = calls.concat(["optimizeRoutes"]) }
    function recheckIPv6Availability() { calls = calls.concat(["recheckIPv6Availability"]) }
    // Games 1 to 99 are in the registry.
    function getAppInfoById(id) {
        if (!(id >= 1 && id <= 99))
            return {}
        return {"appId": id, "gameName": "Game " + id, "gameIcon": "image://appicon/" + id, "category": "Game"}
    }
}
