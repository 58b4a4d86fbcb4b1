import QtQuick
import QtQuick.Layouts
import quorvan

// The placeholder of an empty list or a search that found nothing: a glyph in a ring, a title,
// a sentence and a second line; a link in either line is reported as linkActivatedAction.
ColumnLayout {
    id: root

    required property string iconSource
    required property string noResultText
    required property string textNotFound
    property string auxTextNotFound: ""
    // A sentence that quotes what the user typed shows it as text, never as markup.
    property int sentenceFormat: Text.AutoText

    signal linkActivatedAction()

    readonly property real uiScale: Theme.scale

    spacing: 0
    implicitWidth: parent ? parent.width : 0

    Rectangle {
        color: Theme.transparent
        border.width: 1
        border.color: Theme.track
        radius: 32
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.topMargin: Theme.spaceInset * root.uiScale
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop

        Text {
            anchors.centerIn: parent
            text: root.iconSource
            color: Theme.textLight
            font.family: Theme.iconFont
            font.pixelSize: 13 * root.uiScale
        }
    }
    Text {
        objectName: "emptyTitle"
        text: root.noResultText
        color: Theme.textLight
        font.weight: 600
        font.pixelSize: Math.max(Theme.fontLarge * root.uiScale, Theme.fontBody)
        Layout.topMargin: Theme.spaceNormal
        Layout.preferredHeight: 16
        Layout.alignment: Qt.AlignHCenter | Qt.AlignTop
    }
    RowLayout {
        height: 30
        Layout.topMargin: Theme.spaceSmall
        Layout.preferredWidth: root.width
        Layout.alignment: Qt.AlignTop

        Text {
            id: sentence
            objectName: "emptySentence"
            text: root.textNotFound
            textFormat: root.sentenceFormat
            color: Theme.textMuted
            font.weight: 400
            font.pixelSize: Math.max(Theme.fontBody * root.uiScale, Theme.fontSmall)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            linkColor: hoveredLink !== "" ? Theme.accent : Theme.white
            Layout.fillWidth: true
            Layout.rightMargin: Theme.spaceNormal
            onLinkActivated: root.linkActivatedAction()

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                cursorShape: sentence.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }
    }
    Text {
        id: secondLine
        objectName: "emptySecondLine"
        text: root.auxTextNotFound
        color: Theme.textMuted
        font.weight: 400
        font.pixelSize: Math.max(Theme.fontSmall * root.uiScale, 11)
        horizontalAlignment: Text.AlignHCenter
        linkColor: hoveredLink !== "" ? Theme.accent : Theme.white
        Layout.preferredHeight: 26
        Layout.topMargin: 9
        Layout.bottomMargin: 3
        Layout.alignment: Qt.AlignHCenter
        onLinkActivated: root.linkActivatedAction()

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: secondLine.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
