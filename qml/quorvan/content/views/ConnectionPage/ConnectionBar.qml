import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The games the user optimised last, as cards, with an "Add" tile; with none yet, a call to
// optimise a first one. On the home page it carries a header with the way to the connections.
ColumnLayout {
    id: connectionBar

    property bool isHomePage: false

    signal appToggled(int appId, bool enabled)
    signal configureRoutesClicked(int appId)
    signal optimizeClicked()

    readonly property var recentApps: RecentAppsController.recentApps
    readonly property int shownCount: Math.min(recentApps.length, resizeAspectRatio === 1 ? 7 : 5)

    function openLibrary() {
        pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary.qml", "GamesLibrary")
    }

    spacing: 0

    RowLayout {
        objectName: "connectionBarHeader"
        visible: connectionBar.isHomePage
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spaceFrame

        Text {
            text: qsTr("Connections")
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontDisplay
            font.weight: 600
        }
        Item { Layout.fillWidth: true }
        Button {
            id: goToConnectionsButton
            objectName: "goToConnections"
            hoverEnabled: true
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignVCenter
            contentItem: RowLayout {
                spacing: Theme.spaceCompact
                Text {
                    objectName: "goToConnectionsText"
                    Layout.leftMargin: 6
                    Layout.alignment: Qt.AlignLeft
                    text: qsTr("Go to Connections")
                    color: Theme.textLight
                    font.pixelSize: Theme.fontLarge
                    font.weight: 600
                }
                Text {
                    objectName: "goToConnectionsGlyph"
                    Layout.rightMargin: 6
                    Layout.topMargin: 3
                    Layout.alignment: Qt.AlignRight
                    text: Theme.directional("\uf054")
                    color: Theme.textLight
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(Theme.fontLarge * resizeAspectRatio, Theme.fontSmall)
                }
            }
            background: Rectangle {
                objectName: "goToConnectionsBackground"
                radius: Theme.radiusRow
                color: goToConnectionsButton.hovered ? Theme.input : Theme.transparent
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: pagesLoader.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage", null, true)
        }
    }

    // It opens the games library itself, and nothing during the tour; the bar passes its click on.
    OptimizeButtonComponent {
        objectName: "optimizeButton"
        isHomePage: connectionBar.isHomePage
        visible: connectionBar.recentApps.length === 0
        Layout.fillWidth: true
        Layout.preferredHeight: 80
        onOptimizeClicked: connectionBar.optimizeClicked()
    }

    Flow {
        objectName: "recentAppsFlow"
        visible: connectionBar.recentApps.length > 0
        Layout.fillWidth: true
        spacing: Theme.spaceFrame

        Repeater {
            model: connectionBar.recentApps.slice(0, connectionBar.shownCount)
            CardsConnectionDelegate {
                width: 301
                height: 90
                // Connected signal to signal: a card that its own change rebuilt away still reports.
                Component.onCompleted: {
                    appToggled.connect(connectionBar.appToggled)
                    optimizeClicked.connect(connectionBar.optimizeClicked)
                }
                onConfigureRoutesClicked: appId => connectionBar.configureRoutesClicked(appId)
            }
        }
        Rectangle {
            objectName: "addTile"
            width: 301
            height: 90
            radius: Theme.radiusRow
            color: addButtonMousearea.containsMouse ? Theme.bar : Theme.transparent
            border.width: 1
            border.color: addButtonMousearea.containsMouse ? Theme.transparent : Theme.highlight
            Rectangle {
                objectName: "addCircle"
                anchors.centerIn: parent
                visible: !addButtonMousearea.containsMouse
                width: 40
                height: 40
                radius: Theme.radiusWindow
                color: Theme.input
                Text {
                    anchors.centerIn: parent
                    text: "\ue59e"
                    color: Theme.textLight
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontLarge
                }
            }
            Row {
                objectName: "addRow"
                anchors.centerIn: parent
                visible: addButtonMousearea.containsMouse
                spacing: Theme.spaceCompact
                Text {
                    text: "\ue59e"
                    color: Theme.textLight
                    font.family: main.fontAwesome
                    font.pixelSize: Theme.fontLarge
                }
                Text {
                    text: qsTr("Add")
                    color: Theme.textLight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontLarge
                    font.weight: 600
                }
            }
            MouseArea {
                id: addButtonMousearea
                objectName: "addButtonMousearea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: connectionBar.openLibrary()
            }
        }
    }
}
