import QtQuick
import quorvan

// One route of the diagram: its line with the bridge box (or the two boxes) centred on it and a
// ping badge on every leg. The parts of the two-bridge form are only made while it is shown.
Rectangle {
    id: routeComponent

    property bool isMultiBridge: false
    property string bsPing: ""
    property string fsPing: ""
    property string bsName: ""
    property string bsRoute: ""
    property string bsRegion: ""
    property string bs2Ping: ""
    property string bs2Name: ""
    property string bs2Route: ""
    property string bs2Region: ""

    readonly property real ratio: main.resizeAspectRatioDiagram
    // Every badge of the row is as wide as the final server's needs, and at least as wide as the
    // widest badge's words.
    readonly property real badgeWidth: Math.max((fsPing.length > 7 ? 70 : 50) * ratio, pingLeftSide.wordsWidth,
                                                pingRightSide.wordsWidth,
                                                pingMiddleBridgeLoader.item ? (pingMiddleBridgeLoader.item as PingComponent).wordsWidth : 0)
    readonly property real outerGap: isMultiBridge ? 30 * ratio : 0.13 * width

    implicitHeight: 1
    implicitWidth: parent ? 1.5 * parent.width : 0
    color: Theme.track

    PingComponent {
        id: pingLeftSide
        objectName: "pingLeftSide"
        ping: routeComponent.bsPing
        width: routeComponent.badgeWidth
        height: 28
        anchors.right: serverComponent.left
        anchors.rightMargin: routeComponent.outerGap
        anchors.verticalCenter: routeComponent.verticalCenter
    }

    Loader {
        id: pingMiddleBridgeLoader
        objectName: "pingMiddleBridgeLoader"
        active: routeComponent.isMultiBridge
        visible: active
        anchors.centerIn: routeComponent
        sourceComponent: PingComponent {
            objectName: "pingMiddleBridge"
            ping: routeComponent.bs2Ping
            width: routeComponent.badgeWidth
            height: 28
        }
    }

    PingComponent {
        id: pingRightSide
        objectName: "pingRightSide"
        ping: routeComponent.fsPing
        width: routeComponent.badgeWidth
        height: 28
        anchors.left: routeComponent.isMultiBridge ? serverBridgeLoader.right : serverComponent.right
        anchors.leftMargin: routeComponent.outerGap
        anchors.verticalCenter: routeComponent.verticalCenter
    }

    ServerComponent {
        id: serverComponent
        objectName: "serverComponent"
        bsName: routeComponent.bsName
        bsRoute: routeComponent.bsRoute
        bsRegion: routeComponent.bsRegion
        width: 148 * routeComponent.ratio
        height: 78 * routeComponent.ratio
        anchors.centerIn: routeComponent.isMultiBridge ? undefined : routeComponent
        anchors.right: routeComponent.isMultiBridge ? pingMiddleBridgeLoader.left : undefined
        anchors.rightMargin: routeComponent.isMultiBridge ? 30 * routeComponent.ratio : 0
        anchors.verticalCenter: routeComponent.isMultiBridge ? routeComponent.verticalCenter : undefined
    }

    Loader {
        id: serverBridgeLoader
        objectName: "serverBridgeLoader"
        active: routeComponent.isMultiBridge
        visible: active
        anchors.left: routeComponent.isMultiBridge ? pingMiddleBridgeLoader.right : undefined
        anchors.leftMargin: routeComponent.isMultiBridge ? 30 * routeComponent.ratio : 0
        anchors.verticalCenter: routeComponent.verticalCenter
        sourceComponent: ServerComponent {
            objectName: "secondServerComponent"
            bsName: routeComponent.bs2Name
            bsRoute: routeComponent.bs2Route
            bsRegion: routeComponent.bs2Region
            width: 148 * routeComponent.ratio
            height: 78 * routeComponent.ratio
        }
    }
}
