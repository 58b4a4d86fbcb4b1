import QtQuick
import QtQuick.Layouts
import quorvan

// The heading row of a result card: its title, an info glyph that explains the card while
// pointed at, and the card's category as a pill at the right end.
Item {
    id: root

    required property string cardTitle
    required property string tooltipTitle
    required property string tooltipInfoText
    property string tooltipExtraText: ""
    required property string cardCategory

    Layout.fillWidth: true
    Layout.preferredHeight: 20 * main.resizeAspectRatio
    implicitHeight: 20 * main.resizeAspectRatio

    RowLayout {
        anchors.fill: parent

        Text {
            objectName: "cardTitle"
            text: root.cardTitle
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.weight: 700
            font.pixelSize: Math.max(16 * main.resizeAspectRatio, 14)
            elide: Text.ElideRight
            Layout.minimumWidth: 1
            Layout.maximumWidth: root.width - categoryRect.width - cardInfoText.width - 32 * main.resizeAspectRatio
        }
        Text {
            id: cardInfoText
            objectName: "cardInfoText"
            text: "\uF059"
            font.family: main.fontAwesome
            font.bold: true
            font.pixelSize: Math.max(18 * main.resizeAspectRatio, 16)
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
            Layout.preferredWidth: categoryText.width + 32 * main.resizeAspectRatio
            Layout.preferredHeight: 24 * main.resizeAspectRatio

            Text {
                id: categoryText
                objectName: "categoryText"
                anchors.centerIn: parent
                text: root.cardCategory
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.weight: 500
                font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
            }
        }
    }
}
