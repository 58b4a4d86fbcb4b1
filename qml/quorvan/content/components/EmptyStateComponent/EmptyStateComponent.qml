import QtQuick
import QtQuick.Layouts
import quorvan

// What a list or panel shows when it has nothing: an icon in a circle, a title, a message and
// an optional line with a link, all across the parent's width.
ColumnLayout {
    id: emptyState

    required property string iconSource
    required property string noResultText
    required property string textNotFound
    property string auxTextNotFound: ""

    signal linkActivatedAction()

    spacing: 8

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        radius: 32
        color: Theme.transparent
        border.color: Theme.track
        Text {
            anchors.centerIn: parent
            text: emptyState.iconSource
            color: Theme.textLight
            font.family: main.fontAwesome
            font.pixelSize: 16
        }
    }
    Text {
        objectName: "emptyStateTitle"
        Layout.fillWidth: true
        text: emptyState.noResultText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textLight
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.bold: true
    }
    Text {
        objectName: "emptyStateText"
        Layout.fillWidth: true
        text: emptyState.textNotFound
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
        linkColor: Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: 14
        onLinkActivated: emptyState.linkActivatedAction()
        HoverHandler { cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }
    Text {
        objectName: "emptyStateAux"
        Layout.fillWidth: true
        visible: emptyState.auxTextNotFound !== ""
        text: emptyState.auxTextNotFound
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textMuted
        linkColor: hoveredLink !== "" ? Theme.errorRed : Theme.white
        font.family: Theme.fontFamily
        font.pixelSize: 14
        onLinkActivated: emptyState.linkActivatedAction()
        HoverHandler { cursorShape: parent.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }
}
