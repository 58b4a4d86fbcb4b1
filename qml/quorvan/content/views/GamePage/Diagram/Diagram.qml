import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan
import "RouteRecord.js" as RouteRecord

// The routes of the game, left to right: the user with the location, one row per route with its
// bridges and pings, and the destination with the game's icon. The two ends lie outside the
// item's own rectangle; the holder leaves room for them.
Rectangle {
    id: diagram

    property var model: []
    property string gameIcon: ""

    readonly property var records: RouteRecord.list(model)
    readonly property int count: records.length
    readonly property real ratio: main.resizeAspectRatioDiagram

    // Who picks the final server decides what the destination names: the user's server, the
    // region of the automatic choice, or the automatic choice itself. A region left over from an
    // automatic choice does not name the destination of a server the user chose by hand, as the
    // route selection's label names that server too.
    readonly property bool regionChosen: GamePageController.automaticFs
        && GamePageController.regionSelectionAvailable && GamePageController.autoFsRegion !== 0
    readonly property string destinationName: !GamePageController.automaticFs ? GamePageController.fsName
        : regionChosen ? String(Scripts.getRegion("name") || "") : qsTr("Auto")
    readonly property string destinationRegion: !GamePageController.automaticFs ? GamePageController.fsContinent
        : regionChosen ? String(Scripts.getRegion("continent") || "") : ""

    color: Theme.transparent

    Rectangle {
        id: middleLineRect
        objectName: "middleLineRect"
        width: parent.width
        height: 1
        anchors.top: parent.top
        anchors.topMargin: parent.height * 0.501
        anchors.left: parent.left
        color: Theme.track
    }

    ServerComponent {
        id: destinationBox
        objectName: "destinationBox"
        width: 144 * diagram.ratio
        height: 78 * diagram.ratio
        anchors.left: middleLineRect.right
        anchors.verticalCenter: parent.verticalCenter
        bsName: diagram.destinationName
        bsRegion: diagram.destinationRegion
        bsRoute: qsTr("Destination")
        borderColor: Theme.input
        icon: ""

        Rectangle {
            id: destinationConnector
            width: parent.width / 4
            height: 1
            anchors.top: parent.top
            anchors.topMargin: parent.height * 0.501
            anchors.left: parent.right
            color: Theme.track

            Rectangle {
                width: 10 * diagram.ratio
                height: 10 * diagram.ratio
                radius: 40 * diagram.ratio
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.track

                FramedGameIcon {
                    objectName: "gameIconFrame"
                    iconName: "diagramGameIcon"
                    iconSource: diagram.gameIcon
                    width: 70 * diagram.ratio
                    height: 70 * diagram.ratio
                    anchors.left: parent.right
                    anchors.leftMargin: Theme.spaceSmall
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    Rectangle {
        id: rectServerCircle
        width: 10 * diagram.ratio
        height: 10 * diagram.ratio
        radius: 40 * diagram.ratio
        anchors.left: middleLineRect.left
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.track
    }

    ColumnLayout {
        objectName: "userEnd"
        anchors.right: diagram.left
        anchors.rightMargin: Theme.spaceNormal * diagram.ratio
        anchors.top: parent.top
        anchors.topMargin: parent.height * 0.4

        Rectangle {
            objectName: "userAvatar"
            Layout.preferredWidth: 70 * diagram.ratio
            Layout.preferredHeight: 70 * diagram.ratio
            radius: 40 * diagram.ratio
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.greenLight }
                GradientStop { position: 0.8; color: Theme.track }
            }

            Image {
                anchors.fill: parent
                anchors.margins: 1
                source: "qrc:/qt/qml/quorvan/content/assets/images/profile-pic-diagram.png"
            }
        }

        Label {
            objectName: "userLocation"
            Layout.preferredWidth: parent.width
            text: GamePageController.userLocation
            textFormat: Text.PlainText
            color: Theme.textLight
            // A place name in Latin letters keeps the Latin face in the Arabic window as well: the
            // Arabic face's tall lines would push a wrapped name below the panel.
            font.family: Theme.rightToLeft && !/[\u0600-\u06FF\u0750-\u077F\uFB50-\uFDFF\uFE70-\uFEFF]/.test(text)
                ? Theme.numberFontFamily : Theme.fontFamily
            font.pixelSize: Math.max(Theme.fontBody * diagram.ratio, Theme.fontSmall)
            font.capitalization: Theme.capitalization(text)
            wrapMode: Text.WordWrap
        }
    }

    Rectangle {
        id: borderRect
        objectName: "borderRect"
        width: parent.width * 0.9
        height: routesColumnLayout.height * (diagram.count * 0.1 + 0.32 + diagram.count / 100)
        anchors.centerIn: parent
        color: Theme.bar
        radius: Theme.radiusBox
        border.width: 1
        border.color: Theme.track
        visible: diagram.count > 1
    }

    // Every row gets a band of 110 × r and lies on its middle, so the rows stand symmetric about
    // the diagram's centre line.
    Item {
        id: routesColumnLayout
        objectName: "routesColumnLayout"
        width: parent.width * 0.9
        height: diagram.count * 110 * diagram.ratio
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            id: repeaterRoutes
            objectName: "repeaterRoutes"
            model: diagram.records

            RouteComponent {
                required property var modelData
                required property int index

                objectName: "routeComponent" + index
                width: routesColumnLayout.width
                height: 1
                y: 110 * diagram.ratio * (index + 0.5) - height / 2
                isMultiBridge: RouteRecord.isMultiBridge(modelData)
                bsName: RouteRecord.text(modelData, "bsName")
                bsRoute: RouteRecord.text(modelData, "bsRoute")
                bsPing: RouteRecord.text(modelData, "bsPing")
                fsPing: RouteRecord.text(modelData, "fsPing")
                bsRegion: RouteRecord.text(modelData, "bsRegion")
                bs2Name: RouteRecord.text(modelData, "bs2Name")
                bs2Route: RouteRecord.text(modelData, "bs2Route")
                bs2Region: RouteRecord.text(modelData, "bs2Region")
                bs2Ping: RouteRecord.text(modelData, "bs2Ping")
                color: index === 0 || index === repeaterRoutes.count - 1 ? Theme.transparent : Theme.track
            }
        }
    }
}
