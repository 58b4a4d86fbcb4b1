import QtQuick
import QtQuick.Controls
import quorvan

// One entry of the side bar: an icon glyph (or the logo), selected while the page shown is one
// of its pages, its label as a tool tip.
Rectangle {
    id: entry

    property string image: ""
    property string text: ""
    property string nameInEvent: ""
    property var subPages: []
    property bool isNewFeature: false
    property bool isDiscordPrepaid: false
    property bool hovered: area.containsMouse
    readonly property bool isLogo: text === ""
    readonly property bool selected: !isLogo && subPages.indexOf(pagesLoader.currentPage) !== -1

    signal clicked()

    radius: 10
    color: selected ? Theme.accent : hovered && !isLogo ? Theme.highlight : Theme.transparent

    Image {
        anchors.fill: parent
        visible: entry.isLogo
        source: entry.isLogo ? entry.image : ""
        sourceSize.width: width
        sourceSize.height: height
    }
    Text {
        objectName: "textIcon"
        anchors.centerIn: parent
        visible: !entry.isLogo && !entry.isDiscordPrepaid
        text: entry.image
        // Our own glyphs are in the product's icon font; the community servers' one is ours.
        font.family: entry.nameInEvent === "community_servers" ? main.fontAwesomeCustomQuorvan : main.fontAwesome
        font.pixelSize: 20 * main.resizeAspectRatio
        color: entry.selected || entry.hovered ? Theme.textLight : Theme.textMuted
    }
    // An account from the Discord offer shows its own picture in place of the glyph.
    Loader {
        objectName: "discordIcon"
        anchors.centerIn: parent
        active: entry.isDiscordPrepaid
        visible: active
        sourceComponent: ToolButton {
            hoverEnabled: false
            icon.source: "qrc:/qt/qml/quorvan/content/assets/images/icons/discord-profile.svg"
            icon.color: entry.selected || entry.hovered ? Theme.textLight : Theme.textMuted
            icon.width: Math.max(22 * main.resizeAspectRatio, 20)
            icon.height: Math.max(22 * main.resizeAspectRatio, 20)
            background: null
        }
    }
    // The badge of a new feature, over the entry's top right corner.
    Loader {
        objectName: "newFeatureBadge"
        active: entry.isNewFeature
        visible: active
        anchors { right: parent.right; top: parent.top; rightMargin: -5; topMargin: -5 }
        sourceComponent: Image {
            width: 20
            height: 20
            source: "qrc:/qt/qml/quorvan/content/assets/images/newfeatureicon.png"
            fillMode: Image.PreserveAspectFit
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: !entry.isLogo
        enabled: !entry.isLogo
        onClicked: entry.clicked()
    }
    ToolTip.visible: hovered && !isLogo
    ToolTip.text: text
}
