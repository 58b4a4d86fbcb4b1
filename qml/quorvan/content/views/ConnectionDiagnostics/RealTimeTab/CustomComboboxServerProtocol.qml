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

    delegate: ItemDelegate {
        id: entry
        required property int index
        required property var modelData
        width: root.width
        height: 40 * main.resizeAspectRatio
        contentItem: Text {
            leftPadding: 15 * main.resizeAspectRatio
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: entry.modelData
            font.family: Theme.fontFamily
            font.weight: 400
            color: Theme.textPrimary
        }
        background: Rectangle {
            color: entry.index === root.highlightedIndex ? Theme.border : Theme.input
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
    }

    popup: Popup {
        objectName: "protocolPopup"
        y: root.height + 6 * main.resizeAspectRatio
        width: root.width
        implicitHeight: protocolList.implicitHeight
        padding: 0
        background: Rectangle {
            color: Theme.input
            radius: Theme.radiusCard * main.resizeAspectRatio
        }
        contentItem: ListView {
            id: protocolList
            implicitHeight: contentHeight
            interactive: false
            clip: true
            // Qt 6.4's type descriptions leave out the type of ComboBox.delegateModel.
            // qmllint disable type
            model: root.popup.visible ? root.delegateModel : null
            // qmllint enable type
            currentIndex: root.highlightedIndex
        }
    }
}
