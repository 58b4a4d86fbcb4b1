import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// One statistics card: a glyph and a title over rows of a label and a value, all as given.
Rectangle {
    id: connectionDetailsCard

    property string icon: ""
    property string iconText: ""
    property var cardDetails: []

    color: Theme.bar
    radius: Theme.radiusCard

    ColumnLayout {
        width: connectionDetailsCard.width
        height: connectionDetailsCard.height
        spacing: 0

        RowLayout {
            objectName: "cardHeading"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // A row is no taller than its texts unless told: the heading takes all the height the
            // rows leave, so that they end 24 above the card's bottom.
            Layout.maximumHeight: Infinity
            Layout.margins: Theme.spaceFrame
            spacing: Theme.spaceNormal

            Text {
                id: iconConnectionDetails
                objectName: "iconConnectionDetails"
                text: connectionDetailsCard.icon
                font.family: main.fontAwesome
                font.pixelSize: Math.max(Theme.fontIcon * resizeAspectRatio, Theme.fontLarge)
                color: Theme.textDim
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: Theme.spaceSmall
            }
            Text {
                id: textConnectionDetails
                objectName: "textConnectionDetails"
                text: connectionDetailsCard.iconText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                color: Theme.textPrimary
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignLeft
            }
        }
        ColumnLayout {
            objectName: "cardRows"
            // Without rows it takes no room, its margins neither: the heading is then the card.
            visible: repeaterModel.count > 0
            Layout.preferredWidth: connectionDetailsCard.width
            Layout.leftMargin: Theme.spaceFrame
            Layout.rightMargin: Theme.spaceFrame
            Layout.bottomMargin: Theme.spaceFrame
            spacing: 12

            Repeater {
                id: repeaterModel
                model: connectionDetailsCard.cardDetails
                RowLayout {
                    required property var modelData
                    objectName: "cardRow"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 18
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.spaceWide

                    Label {
                        objectName: "modelRowText"
                        text: modelData.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        color: Theme.textMuted
                        Layout.fillWidth: true
                        Layout.preferredHeight: 18
                        Layout.alignment: Qt.AlignLeft
                    }
                    Label {
                        id: modelRowAuxText
                        objectName: "modelRowAuxText"
                        text: modelData.auxText
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontBody
                        color: Theme.textLight
                        Layout.fillWidth: true
                        Layout.preferredHeight: 18
                        Layout.leftMargin: Theme.spaceWide
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        MouseArea {
                            id: mouseAreaAuxText
                            objectName: "mouseAreaAuxText"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: modelRowAuxText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                        QuorvanToolTip {
                            objectName: "auxTextToolTip"
                            visible: mouseAreaAuxText.containsMouse && modelRowAuxText.truncated
                            title: modelRowAuxText.text
                        }
                    }
                }
            }
        }
    }
}
