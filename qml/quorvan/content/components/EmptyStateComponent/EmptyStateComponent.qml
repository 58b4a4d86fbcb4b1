import QtQuick
import QtQuick.Layouts
import quorvan

// An empty list's message: an icon in a ring, a heading, a line of explanation and an optional
// line with a link.
ColumnLayout {
    id: emptyState

    required property string iconSource
    required property string noResultText
    required property string textNotFound
    property string auxTextNotFound: ""

    signal linkActivatedAction()

    implicitWidth: parent ? parent.width : 0
    spacing: 8

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 48
        Layout.preferredHeight: 48
        radius: width / 2
        color: Theme.transparent
        border.width: 2
        border.color: Theme.input
        Text {
            anchors.centerIn: parent
            text: emptyState.iconSource
            color: Theme.textMuted
            font.family: main.fontAwesome
            font.pixelSize: 20
        }
    }
    Text {
        Layout.alignment: Qt.AlignHCenter
        text: emptyState.noResultText
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: 600
    }
    Text {
        objectName: "emptyStateText"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: emptyState.textNotFound
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: 14
        onLinkActivated: emptyState.linkActivatedAction()
    }
    Text {
        objectName: "emptyStateAuxText"
        Layout.alignment: Qt.AlignHCenter
        visible: emptyState.auxTextNotFound !== ""
        textFormat: Text.RichText
        text: "<style>a { color: " + (hoveredLink ? Theme.accent : Theme.white) + "; }</style>"
              + emptyState.auxTextNotFound
        color: Theme.textMuted
        font.family: Theme.fontFamily
        font.pixelSize: 14
        onLinkActivated: emptyState.linkActivatedAction()
        HoverHandler { cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }
}
