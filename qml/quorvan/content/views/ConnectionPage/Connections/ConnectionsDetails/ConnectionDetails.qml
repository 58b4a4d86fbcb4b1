import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import ConnectionDetailsModel
import quorvan

// One relayed connection: three cards of its figures, refreshed each second, over its routes
// as a ping graph or as a table.
Quorvan_Page {
    id: connectionPageItem
    objectName: "ConnectionDetails"

    property int connectionId: 0
    property string gameName: ""
    property string gameIcon: ""
    property bool isPingChartSelected: true

    // A missing figure reads "-", a known one in milliseconds.
    function msText(value) {
        return value ? qsTr("%1 ms").arg(value) : "-"
    }
    function trafficText(total, rate) {
        return total ? Scripts.formatBytesWithSpeed(total, rate, true) : "-"
    }

    title: qsTr("%1 connection details").arg(gameName)
    headerImage: "Connections.png"
    isSubpage: true
    onBackButtonClicked: pagesLoader.goBack()
    subpageGameIcon: gameIcon
    // Only when the window would cut the content: the empty room kept under its end may go unseen.
    scrollEnabled: contentCut
    radius: main.radiusWindow
    color: Theme.transparent

    ConnectionDetailsModel {
        id: detailsModel
        connectionId: connectionPageItem.connectionId
        Component.onCompleted: {
            if (LoginController.isDevMode())
                loadMockedData()
        }
    }

    ColumnLayout {
        id: columnRoot
        objectName: "columnRoot"
        width: parent.width
        spacing: Theme.spaceFrame

        RowLayout {
            id: statsCards
            spacing: Theme.spaceFrame
            Layout.fillWidth: true
            Layout.preferredHeight: 220

            ConnectionDetailsCard {
                id: firstStatisticsCard
                objectName: "firstStatisticsCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                icon: "\uf1c0"
                iconText: qsTr("General Status")
                cardDetails: [
                    {"text": qsTr("Quorvan Server"), "auxText": detailsModel.quorvanServer},
                    {"text": qsTr("Game Server"), "auxText": detailsModel.gameServer},
                    {"text": qsTr("Duration"), "auxText": detailsModel.duration || "-"},
                    {"text": qsTr("Protocol / Port"), "auxText": detailsModel.protocol && detailsModel.port
                                                                ? detailsModel.protocol + " / " + detailsModel.port : "-"},
                ]
            }
            ConnectionDetailsCard {
                id: secondStatisticsCard
                objectName: "secondStatisticsCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                icon: "\uf201"
                iconText: qsTr("Ping")
                cardDetails: [
                    {"text": qsTr("Higher Ping"), "auxText": connectionPageItem.msText(detailsModel.maxPing)},
                    {"text": qsTr("Lower Ping"), "auxText": connectionPageItem.msText(detailsModel.minPing)},
                    {"text": qsTr("Last Ping"), "auxText": connectionPageItem.msText(detailsModel.lastPing)},
                    {"text": qsTr("Average Ping"), "auxText": connectionPageItem.msText(detailsModel.avgPing)},
                ]
            }
            ConnectionDetailsCard {
                id: thirdStatisticsCard
                objectName: "thirdStatisticsCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                icon: "\ue5e3"
                iconText: qsTr("Data Connection")
                cardDetails: [
                    {"text": qsTr("Bytes Sent"), "auxText": connectionPageItem.trafficText(detailsModel.bytesSent,
                                                                                           detailsModel.bytesSentPerSecond)},
                    {"text": qsTr("Bytes Received"), "auxText": connectionPageItem.trafficText(detailsModel.bytesReceived,
                                                                                               detailsModel.bytesReceivedPerSecond)},
                    // The loss is not measured yet: 0 means unknown, not "none lost".
                    {"text": qsTr("Packet Loss"), "auxText": detailsModel.packetLoss ? detailsModel.packetLoss + " %" : "-"},
                    {"text": qsTr("Jitter"), "auxText": connectionPageItem.msText(detailsModel.jitter)},
                ]
            }
        }
        Rectangle {
            objectName: "panelSection"
            Layout.fillWidth: true
            implicitHeight: columnLayout.implicitHeight
            radius: Theme.radiusCard
            color: Theme.bar

            ColumnLayout {
                id: columnLayout
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0

                RowLayout {
                    id: rowLayoutButtons
                    spacing: Theme.spaceInset
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spaceFrame
                    Layout.topMargin: 25

                    TabButtonLook {
                        id: pingChartButton
                        objectName: "pingChartButton"
                        text: qsTr("Ping graph")
                        selected: connectionPageItem.isPingChartSelected
                        onClicked: connectionPageItem.isPingChartSelected = true
                    }
                    TabButtonLook {
                        id: routeDetailsButton
                        objectName: "routeDetailsButton"
                        text: qsTr("Route Details")
                        selected: !connectionPageItem.isPingChartSelected
                        onClicked: connectionPageItem.isPingChartSelected = false
                    }
                    Item { Layout.fillWidth: true }
                }
                Loader {
                    id: panelLoader
                    objectName: "panelLoader"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.bottomMargin: main.resizeAspectRatio < 1 ? Theme.spaceNormal : Theme.spaceLoose
                    source: connectionPageItem.isPingChartSelected ? "PingChart.qml" : "RouteDetails.qml"
                }
            }
        }
    }

    component TabButtonLook: Button {
        id: tabButton
        property bool selected: false
        leftPadding: 16
        rightPadding: 16
        topPadding: 12
        bottomPadding: 12
        font.pixelSize: Theme.fontLarge
        font.weight: 600
        contentItem: Text {
            text: tabButton.text
            font: tabButton.font
            color: Theme.textLight
        }
        background: Rectangle {
            objectName: "tabBackground"
            radius: Theme.radiusRow
            color: tabButton.selected ? Theme.input : Theme.transparent
            border.width: 1
            border.color: tabButton.selected ? Theme.successFg : Theme.legendHoverBorder
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }
}
