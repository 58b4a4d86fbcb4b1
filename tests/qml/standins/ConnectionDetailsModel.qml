import QtQuick

// Stand-in of one connection's figures: a test sets them; its routes are a table of the host.
QtObject {
    id: model
    property int connectionId: 0
    property string quorvanServer: ""
    property string gameServer: ""
    property string duration: ""
    property string protocol: ""
    property int port: 0
    property int minPing: 0
    property int maxPing: 0
    property int avgPing: 0
    property int lastPing: 0
    property double bytesSent: 0
    property double bytesReceived: 0
    property double bytesSentPerSecond: 0
    property double bytesReceivedPerSecond: 0
    property int packetLoss: 0
    property int jitter: 0
    property int mockedDataLoads: 0
    readonly property QtObject routes: testHost.makeRoutesModel(model)

    function loadMockedData() { mockedDataLoads += 1 }
}
