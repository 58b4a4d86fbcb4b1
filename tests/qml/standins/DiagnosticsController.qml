pragma Singleton
import QtQuick

// Stand-in of the diagnostics controller: the AWS endpoint the real-time tab pings.
QtObject {
    property string awsEndpoint: ""
    readonly property string internetHost: "127.0.0.1"

    function reset() { awsEndpoint = "" }
}
