import QtQuick
import QtQuick.Layouts
import quorvan

// The heading row of a result card: its title, a glyph whose tool tip explains the card, and the
// card's category as a chip at the right end.
Item {
    id: root

    required property string cardTitle
    required property string tooltipTitle
    required property string tooltipInfoText
    property string tooltipExtraText: ""
    required property string cardCategory

    readonly property real uiScale: main.resizeAspectRatio

    Layout.fillWidth: true
    Layout.preferredHeight: 20 * uiScale
    implicitHeight: 20 * uiScale

    RowLayout {
        id: row
        anchors.fill: parent

        Text {
            objectName: "cardTitle"
            text: root.cardTitle
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.weight: 700
            font.pixelSize: Math.max(Theme.fontLarge * root.uiScale, Theme.fontBody)
            elide: Text.ElideRight
            Layout.minimumWidth: 1
            // A negative maximum reads as none to the layout: the title keeps its one pixel instead.
            Layout.maximumWidth: Math.max(1, row.width - categoryRect.width - cardInfoText.width - 32 * root.uiScale)
        }
        Text {
            id: cardInfoText
            objectName: "cardInfoText"
            text: "\uf059"
            font.family: main.fontAwesome
            font.bold: true
            font.pixelSize: Math.max(Theme.fontTitle * root.uiScale, Theme.fontLarge)
            color: cardInfoTextHoverHandler.containsMouse ? Theme.textLight : Theme.track

            QuorvanToolTip {
                objectName: "cardToolTip"
                visible: cardInfoTextHoverHandler.containsMouse
                title: root.tooltipTitle
                description: root.tooltipInfoText
                extraInfo: root.tooltipExtraText
            }
            MouseArea {
                id: cardInfoTextHoverHandler
                objectName: "cardInfoTextHoverHandler"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }
        }
        Item { Layout.fillWidth: true }
        Rectangle {
            id: categoryRect
            objectName: "categoryRect"
            color: Theme.transparent
            border.width: 1
            border.color: Theme.track
            radius: height / 2
            Layout.preferredWidth: categoryText.width + 32 * root.uiScale
            Layout.preferredHeight: 24 * root.uiScale

            Text {
                id: categoryText
                objectName: "categoryText"
                anchors.centerIn: parent
                text: root.cardCategory
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.weight: 500
                font.pixelSize: Math.max(Theme.fontBody * root.uiScale, Theme.fontSmall)
            }
        }
    }
}
