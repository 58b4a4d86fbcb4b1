import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The route settings: accuracy, ping protocol and IP version, five route switches, the packet
// redirection method, and the reset of the system's network settings.
Rectangle {
    id: secondContentRect

    required property var page

    readonly property bool hasController: GeneralSettingsController !== null
    // The switch rows, as a list model that the page's restore walks by `count` and `get`. Their
    // texts are the catalogue's: the rows are made again whenever the language changes them.
    readonly property var switchTexts: [
        {"key": "realTimeOptimization", "text": qsTr("Real-time optimization"),
         "auxText": qsTr("Calculates in real time which are the best routes for your connection. Ensures that the best route is being used")},
        {"key": "smartOptimization", "text": qsTr("Smart optimization"),
         "auxText": qsTr("Analyze only the routes that can be efficient for your connection")},
        {"key": "enableHighPriorityQoS", "text": qsTr("Enable high priority QoS"),
         "auxText": qsTr("By activating QoS, applications that are using Quorvan will have better performance due to traffic control")},
        {"key": "allowDualRoutes", "text": qsTr("Allow dual routes"),
         "auxText": qsTr("Allows the sending of packets with the destination server, in two simultaneous routes, optimizing the delivery of information")},
        {"key": "enableHighUdpPorts", "text": qsTr("Enable high UDP ports"),
         "auxText": qsTr("Use high UDP ports, useful in NAT/Firewall environments")}
    ]
    readonly property alias options: routeSwitchModel
    onSwitchTextsChanged: routeSwitchModel.fill()

    // Every row is a switch the user may move; none asks for a restart. (This Qt's QML tools lack
    // the description of ListModel.)
    // qmllint disable
    ListModel {
        id: routeSwitchModel
        objectName: "routeSwitchModel"

        function fill() {
            clear()
            for (const row of secondContentRect.switchTexts)
                append(Object.assign({}, row, {"isToggle": true, "checkPermission": true, "restartComputer": false}))
        }

        Component.onCompleted: fill()
    }
    // qmllint enable
    readonly property var redirectionMethodsModel: [
        {"id": "auto", "label": qsTr("Automatic (Recommended)")},
        {"id": "winpkf", "label": qsTr("Legacy - NDIS")},
        {"id": "nfsdk", "label": qsTr("Beta - WFP")}
    ]

    objectName: "secondContentRect"
    color: Theme.bar
    radius: Theme.radiusCard
    implicitHeight: routeSettingsColumn.implicitHeight
    Layout.preferredHeight: routeSettingsColumn.implicitHeight

    ColumnLayout {
        id: routeSettingsColumn
        anchors.fill: parent
        anchors.leftMargin: Theme.spaceFrame
        anchors.rightMargin: Theme.spaceFrame
        spacing: 0

        SettingsHeader {
            page: secondContentRect.page
            title: qsTr("Route settings")
            buttonName: "buttonResetNetworkConfigs"
            buttonLabel: qsTr("Restore default")
        }
        MenuSeparatorCustom { Layout.fillWidth: true }
        SettingsRow {
            title: qsTr("Accuracy in route optimization")
            SettingsChoice {
                id: accuracyComboBox
                objectName: "accuracyComboBox"
                model: [{"id": "low", "label": qsTr("Low")}, {"id": "medium", "label": qsTr("Medium")},
                        {"id": "high", "label": qsTr("High")}]
                selectedId: secondContentRect.hasController ? GeneralSettingsController.accuracyInRoute : ""
                onActivated: GeneralSettingsController.accuracyInRoute = selectedId
            }
        }
        MenuSeparatorCustom { Layout.fillWidth: true }
        SettingsRow {
            spacing: Theme.spaceFrame
            title: qsTr("Protocols for routes analysis")
            titleWrapMode: Text.WordWrap
            titleFills: true
            SettingsChoice {
                id: protocolComboBox
                objectName: "protocolComboBox"
                topText: qsTr("Network protocol")
                model: [{"id": "auto", "label": qsTr("Automatic")}, {"id": "icmp", "label": qsTr("ICMP")},
                        {"id": "tcp", "label": qsTr("TCP")}, {"id": "udp", "label": qsTr("UDP")},
                        {"id": "tcp_udp", "label": qsTr("UDP/TCP")}]
                selectedId: secondContentRect.hasController ? GeneralSettingsController.upperProtocolForRoutes : ""
                onActivated: {
                    const method = selectedId
                    GeneralSettingsController.upperProtocolForRoutes = method
                    AppController.track("routes_check", {"method": method})
                }
            }
            SettingsChoice {
                id: ipVersionComboBox
                objectName: "ipVersionComboBox"
                topText: qsTr("IP version")
                model: [{"id": "auto", "label": qsTr("Automatic")}, {"id": "ipv4", "label": qsTr("IPv4")},
                        {"id": "ipv4_and_ipv6", "label": qsTr("IPv4/IPv6")}]
                selectedId: secondContentRect.hasController ? GeneralSettingsController.lowerProtocolForRoutes : ""
                onActivated: GeneralSettingsController.lowerProtocolForRoutes = selectedId
            }
        }
        MenuSeparatorCustom { Layout.fillWidth: true }
        // A positioner around the repeater: its model is rebuilt when the language changes.
        Column {
            Layout.fillWidth: true
            Repeater {
                id: routeSettingsRepeater
                objectName: "routeSettingsRepeater"
                model: secondContentRect.options
                delegate: SettingsOptionLine {
                    required property var model
                    modelData: model
                    width: routeSettingsColumn.width
                }
            }
        }
        SettingsRow {
            title: qsTr("Packets redirection method")
            SettingsChoice {
                id: packetsComboBox
                objectName: "packetsComboBox"
                topText: ""
                model: secondContentRect.redirectionMethodsModel
                Layout.preferredWidth: 292 * (AppController.applicationLanguage === "ru_RU" && main.resizeAspectRatio < 1
                                              ? main.resizeAspectRatio + 0.02 : main.resizeAspectRatio)
                // The driver in use after a refused pick or a proxy start, else the stored choice.
                selectedId: secondContentRect.hasController ? GeneralSettingsController.shownPacketRedirectionMethod
                                                            : "auto"
                onActivated: {
                    const method = selectedId
                    GeneralSettingsController.packetRedirectionMethod = method
                    AppController.track("settings_routes_pktsredir", {"method": method})
                }
            }
        }
        MenuSeparatorCustom { Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 96
            Layout.maximumHeight: 96
            spacing: 0
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spaceSmall
                SettingTitle {
                    text: qsTr("Windows network settings")
                }
                SettingNote {
                    objectName: "networkDescription"
                    text: qsTr("This option resets Network Shell and IPConfig settings back to default.")
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            Item { Layout.fillWidth: true }
            SettingsButton {
                id: rowResetNetworkButton
                objectName: "rowResetNetworkButton"
                label: qsTr("Reset network settings")
                onClicked: secondContentRect.page.resetNetworkDialog.active = true
            }
        }
    }
}
