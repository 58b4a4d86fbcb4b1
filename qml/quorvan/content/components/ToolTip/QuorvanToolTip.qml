import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The hover tooltip: a bold title, an optional green "New" badge, and up to two paragraphs.
// Title and description often carry outside names (a game, a server), so they show as plain
// text; the extra paragraph is the program's own rich text.
ToolTip {
    id: root

    required property string title
    property string description: ""
    property bool isNewFeature: false
    property string extraInfo: ""

    readonly property real uiScale: Theme.scale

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
    implicitWidth: Math.max(description !== "" ? 320 : 0, (title !== "" ? titleMetrics.advanceWidth : 0) + (isNewFeature ? 48 : 0)) + 24
    implicitHeight: contentItem.implicitHeight + 24 * uiScale

    // The title's one line, measured as drawn (the badge's 48 count even without a title).
    TextMetrics {
        id: titleMetrics
        text: root.title
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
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
            textFormat: Text.PlainText
            visible: root.title !== ""
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            font.bold: true
            font.weight: 700
            width: 210 * root.uiScale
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
