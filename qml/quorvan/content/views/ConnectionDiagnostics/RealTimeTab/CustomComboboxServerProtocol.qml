import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The parts of the box are named for the tests that read them.
// qmllint disable deferred-property-id

// How a server the user adds is probed: a drop-down of plain texts under the caption "Server
// Protocol", in the look of the chart's drop-downs. Its user sizes it.
ComboBox {
    id: root

    indicator: null
    contentItem: null

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        objectName: "protocolBackground"
        radius: Theme.radiusBox
        color: root.enabled && root.hovered ? Theme.highlight : Theme.input

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14 * main.resizeAspectRatio
            anchors.rightMargin: Theme.spaceWide * main.resizeAspectRatio
            ColumnLayout {
                spacing: 6
                Layout.alignment: Qt.AlignVCenter
                Label {
                    objectName: "protocolCaption"
                    text: qsTr("Server Protocol")
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textMuted
                }
                Text {
                    id: textCombo
                    objectName: "textCombo"
                    text: root.displayText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontBody * main.resizeAspectRatio
                    color: root.enabled ? Theme.textLight : Theme.textMuted
                    elide: Text.ElideRight
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Text {
                objectName: "protocolIndicator"
                text: "\uf078"
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontBody * main.resizeAspectRatio
                color: textCombo.color
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }

    delegate: ChartComboEntry {
        required property var modelData
        box: root
        text: modelData
    }

    popup: ChartComboPopup {
        objectName: "protocolPopup"
        box: root
    }
}
