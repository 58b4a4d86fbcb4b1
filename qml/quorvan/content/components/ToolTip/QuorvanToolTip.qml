import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The hover tooltip: a bold title, an optional green "New" badge, and up to two paragraphs.
// Title and description often carry outside names (a game, a server), so they show as plain
// text unless the program's own title asks for its line breaks (titleFormat); the extra
// paragraph is the program's own rich text. The tip is as wide as its title's longest line, but
// never wider than its window leaves beside the side bar: a longer line wraps inside it.
ToolTip {
    id: root

    required property string title
    property string description: ""
    property bool isNewFeature: false
    property string extraInfo: ""
    // Text.StyledText for a title of the program's own that holds "<br>"; never for outside names.
    property int titleFormat: Text.PlainText

    readonly property real uiScale: Theme.scale
    // The tip of an item of the page keeps clear of the side bar (at the window's start edge); one
    // of the side bar's own entries opens over the page beside it.
    property bool ownerInSideBar: false
    readonly property real sideBarRoom: ownerInSideBar ? 0 : Shell.sideBarWidth
    leftMargin: margins + (Theme.rightToLeft ? 0 : sideBarRoom)
    rightMargin: margins + (Theme.rightToLeft ? sideBarRoom : 0)
    onAboutToShow: {
        const at = parent ? parent.mapToItem(null, 0, 0).x : 0
        const windowWidth = parent ? parent.Window.width : 0
        ownerInSideBar = Theme.rightToLeft ? at >= windowWidth - Shell.sideBarWidth : at < Shell.sideBarWidth
    }
    // The window's width less the tip's margins on both sides (no bound before it has a window).
    readonly property real widest: parent && parent.Window.width > 0
                                   ? parent.Window.width - Math.max(0, leftMargin) - Math.max(0, rightMargin) : 1e9

    // A paragraph under the title, in the tip's width.
    component Paragraph: Text {
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.weight: 500
        wrapMode: Text.WordWrap
        width: 320
        Layout.fillWidth: true
        Layout.bottomMargin: 6 * Theme.scale
        Layout.leftMargin: 6 * Theme.scale
        Layout.rightMargin: 6 * Theme.scale
    }

    width: implicitWidth
    implicitWidth: Math.min(widest, Math.max(description !== "" ? 320 : 0,
                                             (title !== "" ? Math.ceil(titleMeasure.implicitWidth) : 0)
                                             + (isNewFeature ? 48 : 0)) + 24)
    implicitHeight: contentItem.implicitHeight + 24 * uiScale

    // The title's longest line, measured as drawn (the badge's 48 count even without a title).
    // Hidden, it takes no room in the column it falls into.
    Text {
        id: titleMeasure
        visible: false
        text: root.title
        textFormat: root.titleFormat
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
        font.bold: true
        font.weight: 700
    }

    background: Rectangle {
        color: Theme.track
        radius: Theme.radiusCard
    }

    contentItem: ColumnLayout {
        Text {
            objectName: "toolTipTitle"
            text: root.title
            textFormat: root.titleFormat
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            visible: root.title !== ""
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
            font.weight: 700
            Layout.fillWidth: true
            Layout.topMargin: root.description !== "" ? 6 * root.uiScale : 0
            Layout.leftMargin: 6 * root.uiScale
            Layout.rightMargin: 6 * root.uiScale

            Loader {
                active: root.isNewFeature
                visible: active
                width: active ? 48 : 0
                anchors.right: parent.right
                anchors.rightMargin: -Theme.spaceSmall
                sourceComponent: Rectangle {
                    height: 18
                    radius: Theme.radiusCard
                    color: Theme.newFeature

                    Text {
                        anchors.centerIn: parent
                        text: qsTr("New")
                        color: Theme.green
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                }
            }
        }
        Paragraph {
            objectName: "toolTipDescription"
            text: root.description
            textFormat: Text.PlainText
            visible: root.description !== ""
        }
        Paragraph {
            objectName: "toolTipExtraInfo"
            text: root.extraInfo
            textFormat: Text.RichText
            visible: root.extraInfo.length > 0
        }
    }
}
