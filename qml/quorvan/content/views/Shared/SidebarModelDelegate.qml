import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import quorvan

// One entry of the side bar: an icon glyph (or the logo), marked while the page shown is one of
// its pages by a red bar at the side bar's edge, a faint red pad and a red glyph; its label shows
// as a tool tip.
Rectangle {
    id: button

    required property string image
    required property string text
    required property int leftMargin
    property var subPages: []
    property bool hovered: true
    property bool isLogo: text === ""
    property bool isNewFeature: false
    property bool isDiscordPrepaid: false
    property bool networkMapRunning: false
    readonly property bool selected: !isLogo && Array.isArray(subPages) && subPages.includes(pagesLoader.currentPage)
    readonly property real scale_: main.resizeAspectRatio
    readonly property color markColor: selected ? Theme.accent : Theme.transparent

    signal clicked()

    radius: 10
    state: "middle"
    color: buttonMouseArea.containsMouse && !isLogo ? Theme.sidebarHover : Theme.transparent
    Behavior on color {
        ColorAnimation { duration: 200 }
    }

    // The entries sit in a positioner (see the side bar), so the states place them by x.
    states: [
        State {
            name: "middle"
            PropertyChanges {
                button.x: Math.ceil((sideBarItem.width - 50) / 2)
                button.width: 50
            }
        },
        State {
            name: "left"
            PropertyChanges {
                button.x: button.leftMargin
                button.width: 0.91 * sideBarItem.width
            }
        }
    ]

    Loader {
        objectName: "newFeatureBadge"
        active: button.isNewFeature
        visible: active
        z: 1
        anchors { right: parent.right; top: parent.top; rightMargin: -5; topMargin: -5 }
        sourceComponent: Image {
            width: 20
            height: 20
            source: "qrc:/qt/qml/quorvan/content/assets/images/newfeatureicon.png"
            fillMode: Image.PreserveAspectFit
        }
    }
    Rectangle {
        objectName: "selectionMarker"
        width: 5 * button.scale_
        height: 0.6 * button.height
        radius: Theme.radiusSmall
        color: button.markColor
        anchors.right: parent.left
        anchors.rightMargin: sideBarItem.state === "close" ? (button.scale_ < 1 ? 0.25 : 9) : 6
        anchors.verticalCenter: parent.verticalCenter
    }
    Loader {
        id: quorvanLoaderLogo
        objectName: "logoLoader"
        width: 28
        anchors.centerIn: parent
        active: button.isLogo
        visible: active
        sourceComponent: Image {
            source: button.image
            width: 28
            height: 28
            sourceSize.width: 56
            sourceSize.height: 56
            fillMode: Image.PreserveAspectFit
        }
    }
    Rectangle {
        objectName: "selectionPad"
        width: 0.8 * button.width
        height: 0.8 * button.height
        anchors.centerIn: parent
        radius: Theme.radiusSmall
        opacity: 0.1
        color: button.markColor
    }
    Text {
        id: textIcon
        objectName: "textIcon"
        anchors.centerIn: parent
        visible: !button.isLogo && !button.isDiscordPrepaid
        text: button.image
        color: button.selected ? Theme.accent : Theme.white
        // The community servers' glyph is one of ours, in the custom icon font.
        font.family: button.text === qsTr("Community servers") ? main.fontAwesomeCustomQuorvan : main.fontAwesome
        font.pixelSize: Math.max(16 * button.scale_, 13)
    }
    Loader {
        objectName: "discordIcon"
        anchors.centerIn: parent
        active: button.isDiscordPrepaid
        visible: active
        sourceComponent: ToolButton {
            hoverEnabled: false
            icon.source: "qrc:/qt/qml/quorvan/content/assets/images/icons/discord-profile.svg"
            icon.color: button.selected ? Theme.accent : Theme.white
            icon.width: Math.max(22 * button.scale_, 20)
            icon.height: Math.max(22 * button.scale_, 20)
            background: null
        }
    }
    MouseArea {
        id: buttonMouseArea
        objectName: "buttonMouseArea"
        anchors.fill: parent
        hoverEnabled: button.hovered
        onClicked: button.clicked()
        HoverHandler {
            cursorShape: button.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
    QuorvanToolTip {
        objectName: "sidebarToolTip"
        title: button.text
        isNewFeature: button.isNewFeature
        // Beside the entry, in the page area, rather than over the entries below it.
        x: button.width + 12
        y: (button.height - height) / 2
        visible: buttonMouseArea.containsMouse && !button.isLogo && !main.overlay && !button.networkMapRunning
    }
    Connections {
        target: NetworkMapController
        function onNetworkMapStarted() { button.networkMapRunning = true }
        function onNetworkMapCompleted(success) { button.networkMapRunning = false }
    }
}
