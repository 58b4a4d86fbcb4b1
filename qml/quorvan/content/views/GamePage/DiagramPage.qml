import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The game page's route diagram panel: its title, the refresh of the route pings, in
// multi-internet mode the choice of the connection whose routes are shown, the estimated ping,
// and the diagram itself. The panel keeps no state: the controller's routes come back through
// its properties.
Rectangle {
    id: diagramPageRect

    property int appId: 0
    property string gameName: ""
    property string gameIcon: ""

    readonly property real ratio: main.resizeAspectRatioDiagram

    // The routes the first-time tour shows, whatever the controller holds.
    readonly property var tourRoutes: [
        {"bsName": "Dallas95", "bsPing": "136 ms", "bsRegion": "NA", "bsRoute": "IPv4 route",
         "bs2Name": "Oregon02", "bs2Ping": "36 ms", "bs2Region": "NA", "bs2Route": "IPv4 route", "fsPing": "88 ms"},
        {"bsName": "Ashburn98", "bsPing": "118 ms", "bsRegion": "NA", "bsRoute": "IPv4 route", "fsPing": "143 ms"}
    ]

    // The interface list: "All" first, then every connection in use.
    readonly property var interfaces: MultiInternetController.gamePageNetworkInterfacesModel
    readonly property int interfaceRows: comboBoxNetworkInterface.count
    readonly property string firstInterfaceName: interfaceRows > 1 ? comboBoxNetworkInterface.textAt(1) : ""

    color: Theme.bar
    radius: Theme.radiusSmall
    implicitHeight: rowLayoutDiagramHeader.height + diagramRect.height

    RowLayout {
        id: rowLayoutDiagramHeader
        objectName: "rowLayoutDiagramHeader"
        spacing: 0
        width: diagramPageRect.width
        implicitHeight: diagramRefreshColumn.height
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: Theme.spaceFrame
        anchors.leftMargin: Theme.spaceFrame
        anchors.rightMargin: Theme.spaceFrame

        ColumnLayout {
            id: diagramRefreshColumn
            spacing: Theme.spaceWide
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: rowLayoutDiagramHeader.width * 0.1

            RowLayout {
                spacing: Theme.spaceWide
                Layout.preferredHeight: 44

                Text {
                    objectName: "diagramTitle"
                    text: qsTr("Game route diagram")
                    color: Theme.white
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    font.weight: 500
                }

                MenuSeparatorCustom {
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 20
                    Layout.alignment: Qt.AlignVCenter
                }

                Button {
                    id: updateDiagramButton
                    objectName: "updateDiagramButton"
                    Layout.fillHeight: true
                    Layout.preferredWidth: 52
                    hoverEnabled: true

                    HoverHandler {
                        id: updateDiagramHoverHandler
                        cursorShape: Qt.PointingHandCursor
                    }
                    QuorvanToolTip {
                        objectName: "updateDiagramToolTip"
                        title: qsTr("Refresh diagram")
                        visible: updateDiagramHoverHandler.hovered
                    }

                    background: Rectangle {
                        objectName: "updateDiagramBackground"
                        radius: Theme.radiusSmall
                        color: updateDiagramButton.hovered ? Theme.input : Theme.transparent
                        border.width: 1
                        border.color: Theme.track
                        Behavior on color { ColorAnimation { duration: 100 } }

                        Text {
                            text: "\ue630"
                            color: Theme.textLight
                            font.family: main.fontAwesome
                            font.pixelSize: Theme.fontBody
                            anchors.centerIn: parent
                        }
                    }

                    // The controller decides whether a measurement starts; its answer is what the
                    // user hears, also for a request it drops as too soon after the last one.
                    onClicked: {
                        main.isToastAutoHideVisible = false
                        const updated = GamePageController.updateRoutesPing()
                        if (updated)
                            main.showToast(qsTr("Diagram updated successfully."), "success", 5, true)
                        else
                            main.showToast(qsTr("Diagram updated failed. Try again"), "error", 5, true)
                    }
                }
            }

            RowLayout {
                objectName: "multiInternetRow"
                spacing: Theme.spaceWide
                Layout.preferredHeight: 44
                visible: MultiInternetController.enableMultiInternet && !GamePageController.automaticFs
                         && diagramPageRect.interfaceRows > 1

                Image {
                    source: "qrc:/qt/qml/quorvan/content/assets/images/icons/solid-globe-circle-enabled.svg"
                    width: 32
                    height: 32
                    Layout.alignment: Qt.AlignVCenter

                    HoverHandler {
                        id: mouseAreaIconLabelDelegateMultiInternet
                        cursorShape: Qt.PointingHandCursor
                    }
                    QuorvanToolTip {
                        objectName: "multiInternetToolTip"
                        title: qsTr("Multi internet enabled")
                        description: qsTr("We are using more than one connection simultaneously to optimize your applications, preventing interruptions in your sessions.")
                        visible: mouseAreaIconLabelDelegateMultiInternet.hovered
                    }
                }

                ComboBox {
                    id: comboBoxNetworkInterface
                    objectName: "comboBoxNetworkInterface"
                    model: diagramPageRect.interfaces
                    enabled: count > 2 && MultiInternetController.enableMultiInternet
                    // The controller owns the choice: it may also set it back to "All" itself.
                    currentIndex: GamePageController.networkInterfaceListIndex
                    Layout.preferredWidth: 154
                    Layout.preferredHeight: 44

                    readonly property string shownText: enabled ? currentText : diagramPageRect.firstInterfaceName

                    onActivated: index => { GamePageController.networkInterfaceListIndex = index }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    delegate: ItemDelegate {
                        id: interfaceDelegate
                        required property int index
                        required property string connectionName

                        width: comboBoxNetworkInterface.width
                        height: 48 * diagramPageRect.ratio

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }

                        background: Rectangle {
                            width: interfaceDelegate.width
                            height: interfaceDelegate.height
                            radius: Theme.radiusSmall
                            color: comboBoxNetworkInterface.currentIndex === interfaceDelegate.index ? Theme.highlight : Theme.input

                            RowLayout {
                                anchors.fill: parent

                                Item { Layout.preferredWidth: 14 * diagramPageRect.ratio }
                                Text {
                                    text: interfaceDelegate.connectionName
                                    textFormat: Text.PlainText
                                    color: Theme.textLight
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontBody
                                    horizontalAlignment: Text.AlignLeft
                                    verticalAlignment: Text.AlignVCenter
                                    Layout.alignment: Qt.AlignVCenter
                                }
                                Item { Layout.fillWidth: true }
                                Text {
                                    text: "\uf00c"
                                    color: Theme.textLight
                                    font.family: main.fontAwesome
                                    font.pixelSize: Theme.fontSmall
                                    visible: comboBoxNetworkInterface.currentIndex === interfaceDelegate.index
                                }
                                Item { Layout.minimumWidth: 14 * diagramPageRect.ratio }
                            }
                        }
                    }

                    indicator: Text {
                        text: "\uf078"
                        font.family: main.fontAwesome
                        font.pixelSize: Theme.fontBody
                        color: comboBoxNetworkInterface.enabled ? Theme.textLight : Theme.textLightDisabled
                        anchors.right: comboBoxNetworkInterface.right
                        anchors.rightMargin: Theme.spaceInset * diagramPageRect.ratio
                        anchors.verticalCenter: comboBoxNetworkInterface.verticalCenter
                    }

                    background: Rectangle {
                        width: comboBoxNetworkInterface.width
                        height: comboBoxNetworkInterface.height
                        radius: Theme.radiusSmall
                        color: comboBoxNetworkInterface.enabled ? Theme.input : Theme.highlight
                    }

                    contentItem: Item {
                        anchors.fill: comboBoxNetworkInterface

                        Text {
                            objectName: "comboBoxNetworkInterfaceText"
                            anchors.left: parent.left
                            anchors.leftMargin: 14 * diagramPageRect.ratio
                            anchors.verticalCenter: parent.verticalCenter
                            text: comboBoxNetworkInterface.shownText
                            textFormat: Text.PlainText
                            color: Theme.textLight
                            opacity: comboBoxNetworkInterface.enabled ? 1 : 0.4
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontBody
                        }
                    }

                    popup: Popup {
                        objectName: "comboBoxNetworkInterfacePopup"
                        y: comboBoxNetworkInterface.height + 8
                        width: comboBoxNetworkInterface.width
                        height: 48 * comboBoxNetworkInterface.delegateModel.count * diagramPageRect.ratio
                        padding: 0

                        background: Rectangle {
                            color: Theme.input
                            radius: Theme.radiusSmall
                        }
                        contentItem: ListView {
                            interactive: false
                            clip: true
                            model: comboBoxNetworkInterface.delegateModel
                            currentIndex: comboBoxNetworkInterface.highlightedIndex
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "estimatedPingBox"
        visible: GamePageController.lastEstimatedPing !== 0 && !gamePageItem.isAutoSelection
        width: 222
        height: 62
        color: Theme.input
        radius: Theme.radiusSmall
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: Theme.spaceWide
        anchors.rightMargin: Theme.spaceWide

        ColumnLayout {
            id: estimatedPingColumn
            width: parent.width
            height: parent.height

            Rectangle {
                color: Theme.bar
                radius: 3
                Layout.preferredHeight: estimatedPingColumn.height * 0.5
                Layout.preferredWidth: estimatedPingColumn.width * 0.99
                Layout.alignment: Qt.AlignCenter
                Layout.topMargin: 1

                Label {
                    id: estimatedPingLabel
                    objectName: "estimatedPingLabel"
                    anchors.centerIn: parent
                    text: MultiInternetController.enableMultiInternet && diagramPageRect.interfaceRows > 1
                          ? qsTr("Estimated ping (%1)").arg(comboBoxNetworkInterface.shownText)
                          : qsTr("Estimated ping")
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    elide: Text.ElideRight
                    font.pixelSize: Theme.fontBody
                    font.family: Theme.fontFamily
                    font.weight: 400
                }
            }

            Rectangle {
                color: Theme.transparent
                Layout.preferredHeight: estimatedPingColumn.height * 0.5
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignCenter
                Layout.topMargin: Theme.spaceSmall

                Label {
                    objectName: "estimatedPingValue"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: GamePageController.lastEstimatedPing !== 0 ? String(GamePageController.lastEstimatedPing) : "-"
                    color: Theme.green
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontBody
                    font.family: Theme.fontFamily
                    font.weight: 400
                }
            }
        }
    }

    Diagram {
        id: diagramRect
        objectName: "diagramRect"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 150 * diagramPageRect.ratio
        anchors.topMargin: rowLayoutDiagramHeader.height * 0.85
        width: diagramPageRect.width * 0.6
        height: 150 + 70 * count
        gameIcon: diagramPageRect.gameIcon
        model: main.isTutorialRunning ? diagramPageRect.tourRoutes : GamePageController.routes
    }
}
