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
    radius: 8

    ColumnLayout {
        width: connectionDetailsCard.width
        height: connectionDetailsCard.height
        spacing: 0

        RowLayout {
            objectName: "cardHeading"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 24
            spacing: 10

            Text {
                id: iconConnectionDetails
                objectName: "iconConnectionDetails"
                text: connectionDetailsCard.icon
                font.family: main.fontAwesome
                font.pixelSize: Math.max(20 * resizeAspectRatio, 16)
                color: Theme.textDim
                Layout.alignment: Qt.AlignLeft
                Layout.leftMargin: 5
            }
            Text {
                id: textConnectionDetails
                objectName: "textConnectionDetails"
                text: connectionDetailsCard.iconText
                font.family: Theme.fontFamily
                font.pixelSize: 16
                color: Theme.textPrimary
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignLeft
            }
        }
        ColumnLayout {
            objectName: "cardRows"
            Layout.preferredWidth: connectionDetailsCard.width
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 24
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
                    spacing: 16

                    Label {
                        objectName: "modelRowText"
                        text: modelData.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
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
                        font.pixelSize: 14
                        color: Theme.textLight
                        Layout.fillWidth: true
                        Layout.preferredHeight: 18
                        Layout.leftMargin: 16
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
