import QtQuick
import QtQuick.Controls.Basic
import quorvan

// A tab of a page's tab bar: its name, light on the card ground while it is the bar's current
// tab and muted on the page's ground otherwise, with its lower corners square where the tab runs
// into what it shows. It grows with its name; its host gives its height.
TabButton {
    id: tab

    // The host's scale: the tab's sizes at 1, the name never under the body size.
    property real sizeRatio: Theme.scale
    property string labelName
    property string groundName
    readonly property bool current: TabBar.tabBar !== null && TabBar.tabBar.currentIndex === TabBar.index

    width: contentItem.implicitWidth + 32 * sizeRatio

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    contentItem: Text {
        objectName: tab.labelName
        text: tab.text
        font.family: Theme.fontFamily
        font.weight: 600
        font.pixelSize: Math.max(Theme.fontLarge * tab.sizeRatio, Theme.fontBody)
        color: tab.current ? Theme.textLight : Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        objectName: tab.groundName
        color: tab.current ? Theme.bar : Theme.panel
        radius: Theme.radiusCard * tab.sizeRatio

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.height / 3
            color: parent.color
        }
    }
}
