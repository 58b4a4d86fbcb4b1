import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The frame of every full-size screen: a dark rounded page whose banner is the backdrop of the
// head (title, back arrow, game icon, "New" badge, the page's own buttons), and one scrolling
// column, 36 px in from either side, that starts over the banner.
Rectangle {
    id: root

    property string title: ""
    // The banner's file in the pages' banner folder, in the variant of the window's size.
    property string headerImage: ""
    property bool newFeature: false
    // While true the content scrolls and shows its scroll bar; each change scrolls back to the top.
    property bool scrollEnabled: true
    // Room kept free above the scroll bar's track, for what stands over the page's top right
    // corner (the tour's pull-out tab): the handle never runs under it.
    property real scrollBarTopInset: 0
    property var headerButtons: null
    property bool isSubpage: false
    property bool isTransparent: false
    property string subpageGameIcon: ""
    // The game a page is about; the page loader reads it after loading a game page.
    property int appId: -1
    default property alias content: contentItem.data
    readonly property alias flickable: flickable

    // The height the page's content may take without making the page scroll: the view less the
    // head and the content's allowance at the bottom. Pages that fill the view with their own
    // scrolling lists size themselves by it.
    readonly property real contentAreaHeight: Math.max(0, flickable.height - columnLayout.anchors.topMargin
                                                       - (heroLoader.active ? headerLoader.height + columnLayout.spacing : 0)
                                                       - contentItem.allowance)
    // The empty room kept under the content's end, in contentAreaHeight's allowance.
    readonly property int contentAllowance: contentItem.allowance
    // Whether the content is taller than the view: what a page binds scrollEnabled to.
    readonly property bool contentOverflows: flickable.contentHeight > flickable.height
    // Whether the view would cut the content itself (head included): a page whose content only
    // reaches into the empty room kept under its end fits, and stands still with no scroll bar.
    readonly property bool contentCut: flickable.contentHeight - contentItem.allowance > flickable.height

    signal backButtonClicked()

    clip: true
    radius: Theme.radiusWindow
    color: isTransparent ? Theme.transparent : Theme.panel

    onScrollEnabledChanged: flickable.contentY = 0

    Flickable {
        id: flickable
        objectName: "pageFlickable"
        anchors.fill: parent
        clip: true
        contentWidth: root.width
        // The column starts below its top margin: the scroll height takes it too, so that the
        // room under the content scrolls into view whole.
        contentHeight: columnLayout.height + columnLayout.anchors.topMargin
        interactive: root.scrollEnabled
        boundsBehavior: Flickable.StopAtBounds

        ScrollBar.vertical: ScrollBar {
            id: flickableScroll
            objectName: "pageScrollBar"
            policy: root.scrollEnabled ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            horizontalPadding: 13
            topPadding: root.scrollBarTopInset
            background: null
            contentItem: Rectangle {
                // (No ids inside: the scroll bar defers its content item.)
                property bool pointerOver: false
                objectName: "pageScrollHandle"
                implicitWidth: 8
                radius: Theme.radiusWindow
                // A handle as tall as the track would only repeat the page's edge.
                visible: flickableScroll.size < 1
                color: pointerOver ? Theme.textMuted : Theme.input
                Behavior on color {
                    ColorAnimation { duration: 150 }
                }
                HoverHandler {
                    objectName: "pageScrollHover"
                    onHoveredChanged: parent.pointerOver = hovered
                }
            }
        }

        Loader {
            id: heroLoader
            objectName: "pageBannerLoader"
            anchors.top: parent.top
            width: flickable.width
            height: active ? 195 : 0
            active: root.title !== ""
            visible: active
            sourceComponent: Image {
                id: heroImage
                objectName: "pageBanner"
                source: root.headerImage === "" ? ""
                        : "qrc:/qt/qml/quorvan/content/assets/images/pageHeros/"
                          + (Theme.scale < 1 ? "1080x608" : "1440x810") + "/" + root.headerImage
                sourceSize.width: root.width
                sourceSize.height: 195
            }
        }

        ColumnLayout {
            id: columnLayout
            objectName: "pageColumn"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 36
            anchors.rightMargin: 36
            anchors.topMargin: heroLoader.active ? 36 : 0
            spacing: 32

            Loader {
                id: headerLoader
                objectName: "pageHeader"
                Layout.fillWidth: true
                Layout.preferredHeight: active ? 44 : 0
                active: heroLoader.active
                visible: active
                sourceComponent: RowLayout {
                    height: 44
                    spacing: 0

                    Loader {
                        Layout.rightMargin: Theme.spaceWide
                        Layout.alignment: Qt.AlignVCenter
                        active: root.isSubpage
                        visible: active
                        sourceComponent: Text {
                            objectName: "pageBackArrow"
                            text: Theme.directional("\uf060")
                            color: Theme.textLight
                            font.family: Theme.iconFont
                            font.pixelSize: Theme.fontLarge
                            MouseArea {
                                // A 16-px glyph is a small target; the area reaches a little past it.
                                anchors.fill: parent
                                anchors.margins: -Theme.spaceCompact
                                cursorShape: Qt.PointingHandCursor
                                onClicked: root.backButtonClicked()
                            }
                        }
                    }
                    Loader {
                        Layout.leftMargin: Theme.spaceFrame
                        Layout.rightMargin: Theme.spaceWide
                        Layout.alignment: Qt.AlignVCenter
                        active: root.subpageGameIcon !== ""
                        visible: active
                        sourceComponent: AppIcon {
                            objectName: "pageGameIcon"
                            width: 40
                            height: 40
                            iconSource: root.subpageGameIcon
                        }
                    }
                    Text {
                        id: titleText
                        objectName: "pageTitle"
                        text: root.title
                        textFormat: Text.PlainText
                        color: Theme.textLight
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontDisplay
                        font.bold: true
                        font.weight: 500
                        // Whole as a rule; a title longer than its row gives way to the buttons.
                        elide: Text.ElideRight
                        Layout.alignment: Qt.AlignVCenter
                    }
                    Loader {
                        Layout.leftMargin: Theme.spaceWide
                        Layout.preferredHeight: 18
                        Layout.alignment: Qt.AlignVCenter
                        active: root.newFeature
                        visible: active
                        sourceComponent: Rectangle {
                            objectName: "pageNewBadge"
                            implicitWidth: newFeatureText.implicitWidth + 16
                            implicitHeight: 18
                            radius: Theme.radiusCard
                            color: Theme.newFeature
                            Text {
                                id: newFeatureText
                                anchors.centerIn: parent
                                text: qsTr("New")
                                color: Theme.green
                                font.family: Theme.fontFamily
                                font.bold: true
                                font.pixelSize: Theme.fontBody
                            }
                        }
                    }
                    Item {
                        id: headerButtonsItem
                        objectName: "pageHeaderButtons"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 44
                        Layout.alignment: Qt.AlignVCenter
                        data: root.headerButtons ? [root.headerButtons] : []
                        // The pages' buttons sit at the row's far end (its left one in a mirrored
                        // window), level with the title.
                        onChildrenChanged: {
                            for (let i = 0; i < children.length; ++i) {
                                const button = children[i]
                                button.x = Qt.binding(() => Theme.rightToLeft ? 0 : headerButtonsItem.width - button.width)
                                button.y = Qt.binding(() => (headerButtonsItem.height - button.height) / 2)
                            }
                        }
                    }
                }
            }

            Item {
                id: contentItem
                objectName: "pageContent"
                // Room below the last item, so that the page's end never sits on the window's edge.
                readonly property int allowance: 50
                Layout.fillWidth: true
                implicitHeight: childrenRect.height + allowance
                Layout.preferredHeight: implicitHeight
            }
        }
    }
}
