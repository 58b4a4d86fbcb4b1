pragma Singleton
import QtQuick

// Stand-in of the diagnostics controller: the switch, the AWS endpoint, the monitored servers
// (stand-ins a test drives: figures, replies, losses, unreachable) and the log. Every call is
// recorded in order.
QtObject {
    id: controller

    property bool enabled: false
    property string awsEndpoint: ""
    readonly property string internetHost: "127.0.0.1"
    property var log: []
    property var servers: []
    property var calls: []
    // What changeServerHost answers when set; else the real rule (a move to a free address).
    property var changeAnswer: undefined

    signal logMessage(var line)

    property Component serverComponent: Component {
        QtObject {
            property string host: ""
            property string pingMethod: "ICMP"
            property bool isCustom: false
            property int minPing: 0
            property int maxPing: 0
            property int avgPing: 0
            property int lastPing: 0
            property int lostPackets: 0
            property real packetLossPerc: 0
            property int minJitter: 0
            property int avgJitter: 0
            property int maxJitter: 0
            property int spikes: 0
            property QtObject jitterSource: QtObject {}
            property QtObject packetLossSource: QtObject {}
            signal rttMeasured(int rtt)
            signal unreacheable()

            // A reply with the figures given ({avgPing, minPing, ...}).
            function reply(figures) {
                for (const key in figures)
                    this[key] = figures[key]
                rttMeasured(lastPing)
            }
        }
    }

    function record(call) { calls = calls.concat([call]) }

    function reset() {
        for (const server of servers)
            server.destroy()
        enabled = false
        awsEndpoint = ""
        log = []
        servers = []
        calls = []
        changeAnswer = undefined
    }

    onEnabledChanged: addLine(enabled ? "Monitoring started" : "Monitoring stopped", "")

    function addLine(message, server) {
        const line = {"time": "18/12/2026  05:00:00", "server": server, "message": message}
        logMessage(line)
        log = log.concat([line])
    }

    function serverOf(host) {
        for (const server of servers) {
            if (server.host === host)
                return server
        }
        return null
    }
    // A server kept from an earlier run, as the store gives it back at start.
    function restore(host, method) {
        const server = serverComponent.createObject(controller, {"host": host, "pingMethod": method, "isCustom": true})
        servers = servers.concat([server])
        return server
    }

    function getServers() { return servers }
    function addServer(host, method, isCustom) {
        record("addServer:" + host + "," + method + "," + isCustom)
        const known = serverOf(host)
        if (known)
            return known
        const server = serverComponent.createObject(controller, {"host": host, "pingMethod": method, "isCustom": isCustom})
        servers = servers.concat([server])
        return server
    }
    function removeServer(host) {
        record("removeServer:" + host)
        const server = serverOf(host)
        if (!server)
            return false
        servers = servers.filter(s => s !== server)
        return true
    }
    function changeServerHost(host, newHost) {
        record("changeServerHost:" + host + "," + newHost)
        const server = serverOf(host)
        const allowed = changeAnswer !== undefined ? changeAnswer
                                                   : host !== newHost && server !== null && serverOf(newHost) === null
        if (allowed && server)
            server.host = newHost
        return allowed
    }
    // The user servers the real controller would store, as its JSON text.
    function customServers() {
        return JSON.stringify(servers.filter(s => s.isCustom).map(s => ({"host": s.host, "method": s.pingMethod})))
    }
}
