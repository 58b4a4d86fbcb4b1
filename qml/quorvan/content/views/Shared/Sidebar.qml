import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// The navigation column: ten destinations, Profile and the version. A click tracks and reports
// the page; the window opens it.
Rectangle {
    id: sideBarItem

    signal iconClicked(string qmlDocument, string nameInEvent, string stackPage)

    color: Theme.bar
    radius: main.radiusWindow
    state: "close"
    // A change of state walks the first eight entries into their new place one after another,
    // a frame apart; Settings and Help follow the bar at once.
    states: [
        State {
            name: "close"
            PropertyChanges { timerSidebar.index: 0 }
        },
        State {
            name: "open"
            PropertyChanges { timerSidebar.index: 0 }
        }
    ]
    transitions: [
        Transition {
            from: "close"
            to: "open"
            ScriptAction { script: timerSidebar.restart() }
        },
        Transition {
            from: "open"
            to: "close"
            SequentialAnimation {
                ScriptAction { script: timerSidebar.restart() }
            }
        }
    ]

    Timer {
        id: timerSidebar
        objectName: "timerSidebar"
        property int index: 0
        interval: 9
        repeat: false
        running: false
        onTriggered: {
            const entry = columnItems.itemAt(index)
            if (entry)
                entry.state = sideBarItem.state === "open" ? "left" : "middle"
            ++index
            if (index !== 8)
                start()
        }
    }

    readonly property var entries: [
        {"image": "\uf015", "nameInEvent": "home", "text": qsTr("Home"), "stackPage": "HomePage", "subPages": ["HomePage"], "qmlDocument": "views/HomePage/HomePage.qml", "isNewFeature": false, "visible": true, "mixpanelEvent": "sidebar_home_client"},
        {"image": "\uf8dd", "nameInEvent": "connections", "text": qsTr("Connections"), "stackPage": "ConnectionPage", "subPages": ["ConnectionPage", "GamePage", "RegionSelection", "ConnectionDetails"], "qmlDocument": "views/ConnectionPage/ConnectionPage.qml", "isNewFeature": false, "visible": true, "mixpanelEvent": "sidebar_connections_client"},
        {"image": "\ue196", "nameInEvent": "library", "text": qsTr("Library"), "stackPage": "GamesLibrary", "subPages": ["GamesLibrary", "RequestGamePage"], "qmlDocument": "views/GamesLibrary/GamesLibrary.qml", "isNewFeature": false, "visible": true, "mixpanelEvent": "sidebar_library_client"},
        {"image": "\ue007", "nameInEvent": "community_servers", "text": qsTr("Community servers"), "stackPage": "CommunityServers", "subPages": ["CommunityServers"], "qmlDocument": "views/CommunityServers/CommunityServers.qml", "isNewFeature": true, "visible": (AppController.numCommunityServers || 0) > 0, "mixpanelEvent": "sidebar_cs_click"},
        {"image": "\uf8da", "nameInEvent": "diagnostics", "text": qsTr("Network Analyzer"), "stackPage": "Diagnostics", "subPages": ["Diagnostics"], "qmlDocument": "views/ConnectionDiagnostics/Diagnostics.qml", "isNewFeature": false, "visible": true, "mixpanelEvent": "sidebar_network_analyzer_client"},
        {"image": "\ue0fe", "nameInEvent": "performance_boost", "text": qsTr("PC Boost"), "stackPage": "PerformanceBoost", "subPages": ["PerformanceBoost"], "qmlDocument": "views/PerformanceBoost/PerformanceBoost.qml", "isNewFeature": true, "visible": true, "mixpanelEvent": "sidebar_fps_boost_client"},
        {"image": "\ue685", "nameInEvent": "multi_internet", "text": qsTr("Multi internet"), "stackPage": "MultiInternet", "subPages": ["MultiInternet"], "qmlDocument": "views/MultiInternet/MultiInternet.qml", "isNewFeature": false, "visible": true, "mixpanelEvent": "sidebar_multi_internet_client"},
        {"image": "\uf883", "nameInEvent": "traffic_shaper", "text": qsTr("Traffic Shaper"), "stackPage": "TrafficShaper", "subPages": ["TrafficShaper"], "qmlDocument": "views/TrafficShaper/TrafficShaper.qml", "isNewFeature": false, "visible": true, "mixpanelEvent": "sidebar_traffic_shaper_client"},
        {"image": "\uf013", "nameInEvent": "settings", "text": qsTr("General Settings"), "stackPage": "GeneralSettings", "subPages": ["GeneralSettings"], "qmlDocument": "views/GeneralSettings/GeneralSettings.qml", "isNewFeature": false, "visible": true, "mixpanelEvent": "sidebar_config_client"},
        {"image": "\uf059", "nameInEvent": "help", "text": qsTr("Help Center"), "stackPage": "Help", "subPages": ["Help"], "qmlDocument": "views/Help/Help.qml", "isNewFeature": false, "visible": true, "mixpanelEvent": "sidebar_help_center_client"}
    ]

    function entryClicked(entry) {
        if (typeof entry.mixpanelEvent === "string" && entry.mixpanelEvent !== "")
            AppController.track(entry.mixpanelEvent)
        iconClicked(entry.qmlDocument, entry.nameInEvent, entry.stackPage)
    }

    ColumnLayout {
        id: buttonColumn
        anchors.fill: parent
        spacing: 0

        // The logo's row keeps its height whatever the picture's size, so the entries below
        // start at the same place on every scale.
        Item {
            id: logoRow
            objectName: "logoRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 70 * main.resizeAspectRatio
            SidebarModelDelegate {
                id: logo
                objectName: "sidebarLogo"
                text: ""
                image: "qrc:/qt/qml/quorvan/content/assets/images/icons/logo.svg"
                hovered: false
                leftMargin: 10
                height: 50
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Item { Layout.preferredHeight: 10 * main.resizeAspectRatio }
        // Qt 6.4's layouts keep a freed delegate when a Repeater that is their direct child
        // changes its model during a layout pass, and crash on the next one: the entries sit
        // in a positioner of their own, which the layout sees as one item.
        Column {
            id: entryColumn
            Layout.fillWidth: true
            spacing: 3
            Repeater {
                id: columnItems
                model: sideBarItem.entries
                delegate: SidebarModelDelegate {
                    required property int index
                    required property var modelData
                    objectName: "sidebarEntry_" + modelData.stackPage
                    image: modelData.image
                    text: modelData.text
                    subPages: modelData.subPages
                    isNewFeature: modelData.isNewFeature
                    visible: modelData.visible
                    leftMargin: 10
                    state: sideBarItem.state === "open" ? "left" : "middle"
                    height: 50 * main.resizeAspectRatio
                    onClicked: sideBarItem.entryClicked(modelData)
                }
            }
        }
        Item { Layout.fillHeight: true }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 50 * main.resizeAspectRatio
            Layout.bottomMargin: main.resizeAspectRatio === 1 ? Theme.spaceLoose : 0
            SidebarModelDelegate {
                objectName: "sidebarEntry_Profile"
                image: "\uf007"
                text: qsTr("Profile")
                subPages: ["Profile"]
                leftMargin: 10
                isDiscordPrepaid: ProfileController.isDiscordPrepaid
                height: parent.height
                onClicked: {
                    AppController.track("sidebar_profile_client")
                    sideBarItem.iconClicked("views/Profile/Profile.qml", "profile", "Profile")
                }
            }
        }
        Text {
            objectName: "versionLabel"
            text: "v%1".arg(BuildInfo.getQuorvanVersion())
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: 13 * main.resizeAspectRatio
            Layout.leftMargin: 18 * main.resizeAspectRatio
            Layout.bottomMargin: 40
        }
    }

    // The tour shades the bar and swallows its clicks. The entries' "New" badges stand 5 px out
    // of their entry, which in the compact bar takes them past its edge: the shade reaches as far,
    // so that they are shaded whole.
    TourShade {
        objectName: "sidebarTourShade"
        anchors.fill: buttonColumn
        anchors.rightMargin: -5
    }
}
