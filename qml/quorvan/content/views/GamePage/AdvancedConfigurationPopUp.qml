import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The game's advanced route settings under the game page's "Advanced settings" button: route
// preferences, the CDN, one chosen game server and the route counts. Every control writes its
// change to the game page's controller at once; closing neither confirms nor undoes anything.
Popup {
    id: popupAdvConfigs

    readonly property bool areRoutesForTcpConfigurable: GamePageController.supportsTcp && GamePageController.routesConfigurable
    readonly property bool areRoutesForUdpConfigurable: GamePageController.supportsUdp && GamePageController.routesConfigurable
    readonly property bool singleUdpRoute: GamePageController.numUdpRoutesForUdp + GamePageController.numTcpRoutesForUdp === 1
    readonly property bool singleTcpRoute: GamePageController.numUdpRoutesForTcp + GamePageController.numTcpRoutesForTcp === 1
    readonly property var preferences: [
        {"title": qsTr("Use local routes first"), "auxText": qsTr("Quorvan will give preference to routes from your location"),
         "propName": "preferLocalRoutes"},
        {"title": qsTr("Prefer IPv6 routes"), "auxText": qsTr("Quorvan will give preference to IPv6 routes"),
         "propName": "preferIPv6Routes", "visibleProp": "ipv6RoutesAvailable"}
    ]
    // The largest number of routes of one connection protocol.
    readonly property int maxRoutesPerConnection: 4

    // A line cut to its width, shown whole in a tool tip while the pointer rests on it.
    component HoverText: Text {
        id: hoverText
        font.family: Theme.fontFamily
        font.pixelSize: Math.max(Theme.fontLarge * main.resizeAspectRatio, Theme.fontSmall)
        elide: Text.ElideRight

        MouseArea {
            id: hoverArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
        }
        QuorvanToolTip {
            visible: hoverArea.containsMouse
            title: hoverText.text
        }
    }

    // The count of one protocol's routes (`protocol`) for the game's connections of a protocol
    // (`traffic`), "Tcp" or "Udp" each: bound to the controller's members of that name, and
    // written back with the other box of its pair kept within the limit.
    component RouteBox: ComboboxRoutes {
        id: box
        required property string protocol
        required property string traffic
        required property ComboboxRoutes partner
        readonly property string member: "num" + protocol + "RoutesFor" + traffic

        objectName: protocol.toLowerCase() + "RoutesFor" + traffic
        isTCP: protocol === "Tcp"
        routeTypeName: isTCP ? qsTr("TCP Routes") : qsTr("UDP Routes")
        countRoutes: GamePageController[member]
        minRoutes: GamePageController["min" + protocol + "RoutesFor" + traffic]
        maxRoutes: GamePageController["max" + protocol + "RoutesFor" + traffic]
        borderColor: (traffic === "Udp" ? popupAdvConfigs.singleUdpRoute : popupAdvConfigs.singleTcpRoute)
                     ? Theme.warningAmber : Theme.transparent
        onCountRoutesChanged: popupAdvConfigs.routeCountChanged(box, partner, member)
    }

    // The pair of route boxes for the game's connections of one protocol.
    component RouteCounts: RowLayout {
        id: pair
        required property string traffic
        readonly property alias tcpBox: tcpBox
        readonly property alias udpBox: udpBox

        spacing: Theme.spaceNormal
        Layout.fillWidth: true

        RouteBox { id: tcpBox; protocol: "Tcp"; traffic: pair.traffic; partner: udpBox }
        RouteBox { id: udpBox; protocol: "Udp"; traffic: pair.traffic; partner: tcpBox }
    }

    function openClosePopUp() {
        if (opened)
            close()
        else
            open()
    }

    // A route box stops following the controller once its count was set; this brings all four
    // back in line, in a fixed order.
    function resetComboBoxValues() {
        comboboxesUDP.udpBox.countRoutes = GamePageController.numUdpRoutesForUdp
        comboboxesTCP.udpBox.countRoutes = GamePageController.numUdpRoutesForTcp
        comboboxesUDP.tcpBox.countRoutes = GamePageController.numTcpRoutesForUdp
        comboboxesTCP.tcpBox.countRoutes = GamePageController.numTcpRoutesForTcp
    }

    // A changed count lowers its partner first when the pair would exceed the limit, so every
    // pair the controller receives is one it accepts.
    function routeCountChanged(box, partner, property) {
        if (box.countRoutes + partner.countRoutes > maxRoutesPerConnection)
            partner.countRoutes = maxRoutesPerConnection - box.countRoutes
        GamePageController[property] = box.countRoutes
    }

    // The height from the pop-up's top to the window's bottom margin, which its opener sets as it
    // opens it: taller rows scroll inside it. (Pushed up to keep inside the window, the pop-up
    // would cover its own button and the page's header, most of all with the game-server row or
    // in the compact Arabic window.)
    property real room: Infinity

    width: 360 * main.resizeAspectRatio
    height: Math.min(contentLayout.height + 30 * main.resizeAspectRatio, room)
    // With every row shown the pop-up under its button runs past the window's bottom, most of
    // all in the compact window, where the TCP counts could not be reached: it keeps inside.
    bottomMargin: Theme.spaceNormal
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: contentLayout.forceActiveFocus()

    background: Rectangle {
        color: Theme.input
        radius: Theme.radiusRow
    }

    Flickable {
        id: rowsScroller
        objectName: "advConfigRows"
        anchors.fill: parent
        // Clipped only when it scrolls: the Basic style's padding leaves the compact window's rows
        // a pixel and a half short of the height the pop-up takes, which the frame still shows.
        clip: interactive
        contentWidth: width
        contentHeight: contentLayout.height
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height + popupAdvConfigs.bottomPadding
        // In the frame's margin beside the rows, so that it hides no row's end.
        ScrollBar.vertical: ScrollBar {
            parent: rowsScroller.parent
            anchors.top: rowsScroller.top
            anchors.bottom: rowsScroller.bottom
            anchors.left: rowsScroller.right
            // Its handle in the margin: the bar pads the handle on both sides.
            anchors.leftMargin: (popupAdvConfigs.rightPadding - width) / 2
            policy: rowsScroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }
        // A control the keys reach is scrolled into view.
        Connections {
            target: rowsScroller.Window.window
            enabled: popupAdvConfigs.opened && rowsScroller.interactive
            function onActiveFocusItemChanged() {
                let item = rowsScroller.Window.activeFocusItem
                let inside = false
                for (let up = item; up && !inside; up = up.parent)
                    inside = up === contentLayout
                if (!inside)
                    return
                const top = item.mapToItem(contentLayout, 0, 0).y
                if (top < rowsScroller.contentY)
                    rowsScroller.contentY = top
                else if (top + item.height > rowsScroller.contentY + rowsScroller.height)
                    rowsScroller.contentY = Math.min(top + item.height - rowsScroller.height,
                                                     rowsScroller.contentHeight - rowsScroller.height)
            }
        }

        ColumnLayout {
            id: contentLayout
            width: rowsScroller.width
            spacing: Theme.spaceSmall * main.resizeAspectRatio

            // The rows sit in a positioner of their own: the list is rebuilt when the language changes.
            Column {
                Layout.fillWidth: true
                spacing: contentLayout.spacing
                Repeater {
                    model: popupAdvConfigs.preferences
                    delegate: Row {
                        id: sectionRow
                        required property var modelData
                        objectName: "preference_" + modelData.propName
                        visible: !modelData.visibleProp || GamePageController[modelData.visibleProp] === true
                        spacing: Theme.spaceSmall * main.resizeAspectRatio
                        width: parent ? parent.width : 0
                        height: 45 * main.resizeAspectRatio
                        // The two lines share the row: a face whose line boxes are taller than half of
                        // it (the Arabic one's, mostly empty room above and below the letters) has its
                        // lines set in halves of the row, where they would run the description into
                        // the next row's title. A taller row would push the pop-up further past the
                        // compact window's end.
                        readonly property bool tallLines: titleOpt.implicitHeight > height / 2

                        ToggleSwitch {
                            id: sectionCheckBox
                            objectName: "sectionCheckBox"
                            isChecked: GamePageController[sectionRow.modelData.propName] === true
                            onCheckedChanged: GamePageController[sectionRow.modelData.propName] = checked
                        }
                        Column {
                            objectName: "sectionText"
                            width: sectionRow.width - sectionCheckBox.width - 5 * main.resizeAspectRatio
                            spacing: 0
                            HoverText {
                                id: titleOpt
                                width: parent.width
                                height: sectionRow.tallLines ? sectionRow.height / 2 : implicitHeight
                                verticalAlignment: Text.AlignVCenter
                                text: sectionRow.modelData.title
                                color: Theme.white
                                font.weight: 600 * main.resizeAspectRatio
                            }
                            HoverText {
                                id: auxOpt
                                width: parent.width
                                height: sectionRow.tallLines ? sectionRow.height / 2 : implicitHeight
                                verticalAlignment: Text.AlignVCenter
                                text: sectionRow.modelData.auxText
                                color: Theme.textDim
                            }
                        }
                    }
                }
            }

            RowLayout {
                objectName: "cdnRow"
                visible: GamePageController.downloadFromQuorvanCDNisAvailable
                spacing: Theme.spaceNormal
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? 40 * main.resizeAspectRatio : 0

                ToggleSwitch {
                    id: toggleCheckBoxDNS
                    objectName: "toggleCheckBoxDNS"
                    isChecked: GamePageController.downloadFromQuorvanCDN
                    Layout.alignment: Qt.AlignTop
                    onCheckedChanged: GamePageController.downloadFromQuorvanCDN = checked
                }
                ColumnLayout {
                    spacing: Theme.spaceSmall * main.resizeAspectRatio
                    Layout.fillHeight: true
                    Layout.preferredWidth: contentLayout.width - toggleCheckBoxDNS.width - 20 * main.resizeAspectRatio
                    Label {
                        id: titleDNS
                        text: qsTr("Download from Quorvan CDN")
                        color: Theme.white
                        font.family: Theme.fontFamily
                        font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
                        font.weight: 600
                    }
                    Label {
                        text: qsTr("Download from Quorvan CDN")
                        color: Theme.textDim
                        font.family: Theme.fontFamily
                        font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
                    }
                }
            }

            RowLayout {
                id: specificServerRow
                objectName: "specificServerRow"
                visible: !!GamePageController.gameServers && GamePageController.gameServers.length > 0
                spacing: Theme.spaceSmall * main.resizeAspectRatio
                Layout.fillWidth: true
                Layout.preferredHeight: visible ? 40 * main.resizeAspectRatio : 0

                ToggleSwitch {
                    id: specificServerToggle
                    objectName: "specificServerToggle"
                    isChecked: GamePageController.useSpecificGameServer
                    Layout.alignment: Qt.AlignVCenter
                    onCheckedChanged: GamePageController.useSpecificGameServer = checked
                }
                HoverText {
                    id: specificServerTitleOpt
                    text: qsTr("Use specific game server")
                    color: Theme.white
                    font.weight: 600 * main.resizeAspectRatio
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }
            }

            ComboBoxComponent {
                id: comboboxSpecificServer
                objectName: "comboboxSpecificServer"
                visible: specificServerRow.visible
                checkedColor: Theme.bar
                enabled: specificServerToggle.checked
                model: GamePageController.gameServers
                currentIndex: GamePageController.selectedGameServerIndex
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                // Only the user's choice is stored: a refilled list moving the index is not one.
                onActivated: index => GamePageController.selectedGameServerIndex = index
            }

            Label {
                objectName: "udpHeading"
                visible: popupAdvConfigs.areRoutesForUdpConfigurable
                text: qsTr("Tandora® routes")
                color: Theme.white
                font.family: Theme.fontFamily
                font.styleName: "normal"
                font.pixelSize: Math.max(Theme.fontBody * main.resizeAspectRatio, Theme.fontSmall)
                Layout.fillWidth: true
                Layout.leftMargin: 7 * main.resizeAspectRatio
                Layout.topMargin: Theme.spaceCompact * main.resizeAspectRatio
                Layout.bottomMargin: Theme.spaceCompact * main.resizeAspectRatio
            }
            RouteCounts {
                id: comboboxesUDP
                objectName: "comboboxesUDP"
                traffic: "Udp"
                visible: popupAdvConfigs.areRoutesForUdpConfigurable
                Layout.leftMargin: 7 * main.resizeAspectRatio
            }
            WarningRoute {
                id: rectangleWarningOneUDPRoute
                objectName: "rectangleWarningOneUDPRoute"
                visible: comboboxesUDP.visible && popupAdvConfigs.singleUdpRoute
                Layout.preferredWidth: comboboxesUDP.width
                Layout.leftMargin: 7
            }

            Label {
                objectName: "tcpHeading"
                visible: popupAdvConfigs.areRoutesForTcpConfigurable
                text: qsTr("Tandora® routes")
                color: Theme.white
                font.family: Theme.fontFamily
                font.styleName: "normal"
                font.pixelSize: Theme.fontBody
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceLoose * main.resizeAspectRatio
                Layout.topMargin: Theme.spaceLoose * main.resizeAspectRatio
            }
            RouteCounts {
                id: comboboxesTCP
                objectName: "comboboxesTCP"
                traffic: "Tcp"
                visible: popupAdvConfigs.areRoutesForTcpConfigurable
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.spaceNormal * main.resizeAspectRatio
            }
            WarningRoute {
                id: rectangleWarningOneTCPRoute
                objectName: "rectangleWarningOneTCPRoute"
                visible: comboboxesTCP.visible && popupAdvConfigs.singleTcpRoute
                Layout.fillWidth: true
            }
        }
    }
}
