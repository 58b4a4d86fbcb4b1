import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// A titled panel of statistics: a header with a status dot, a rule, and rows of key and value;
// the log form shows only the values, wrapped over the full width. Keys and values are shown
// as plain text, whatever they hold.
Rectangle {
    id: cardComponent

    property string headerText: ""
    property string dotColor: ""
    property string colorRectangle: ""
    property var cardData: []
    property bool isLogCard: false

    readonly property real uiScale: Theme.scale
    readonly property real textSize: Math.max(14 * uiScale, 12)

    radius: Theme.radiusSmall
    color: colorRectangle !== "" ? colorRectangle : Theme.transparent

    ColumnLayout {
        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true

            Text {
                objectName: "cardTitle"
                text: cardComponent.headerText
                textFormat: Text.PlainText
                color: Theme.textBright
                font.pixelSize: cardComponent.textSize
                font.weight: 600
                height: 40 * cardComponent.uiScale
                Layout.margins: Theme.spaceInset * cardComponent.uiScale
            }
            Item {
                Layout.fillWidth: true
            }
            Rectangle {
                objectName: "cardDot"
                width: 10 * cardComponent.uiScale
                height: 10 * cardComponent.uiScale
                radius: 50 * cardComponent.uiScale
                color: cardComponent.dotColor !== "" ? cardComponent.dotColor : Theme.transparent
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 18 * cardComponent.uiScale
            }
        }
        MenuSeparatorCustom {
            Layout.fillWidth: true
        }
        ListView {
            id: statisticsListView
            objectName: "cardList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: cardComponent.cardData
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            delegate: RowLayout {
                id: row
                required property var modelData
                width: statisticsListView.width
                spacing: 0

                Text {
                    objectName: "cardKey"
                    text: row.modelData && row.modelData.key ? String(row.modelData.key) : ""
                    textFormat: Text.PlainText
                    visible: !cardComponent.isLogCard
                    padding: 5
                    color: Theme.cardKey
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: cardComponent.textSize
                    Layout.alignment: Qt.AlignLeft
                    Layout.preferredWidth: row.width / 2
                }
                Text {
                    objectName: "cardValue"
                    text: row.modelData && row.modelData.value !== undefined ? String(row.modelData.value) : ""
                    textFormat: Text.PlainText
                    padding: 5
                    color: Theme.cardValue
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: cardComponent.textSize
                    horizontalAlignment: cardComponent.isLogCard ? Text.AlignLeft : Text.AlignRight
                    wrapMode: cardComponent.isLogCard ? Text.WordWrap : Text.NoWrap
                    Layout.alignment: cardComponent.isLogCard ? Qt.AlignLeft : Qt.AlignRight
                    Layout.preferredWidth: cardComponent.isLogCard ? row.width : row.width / 2
                }
            }
        }
    }
}
