import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The parts of the box are named: its width is taken from them.
// qmllint disable deferred-property-id

// A small drop-down of the real-time chart's header: entries of {label, value}, the current
// label and a chevron drawn in the background, and the width that the current label needs.
ComboBox {
    id: root

    readonly property alias comboBoxWidth: background.calculatedWidth

    textRole: "label"
    valueRole: "value"
    indicator: null
    contentItem: null

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        id: background
        objectName: "comboBackground"
        // The label at its natural width: the box's own cut of it must not feed back.
        property int calculatedWidth: Math.ceil(textCombo.implicitWidth + indicator.implicitWidth
                                                + 36 * main.resizeAspectRatio)
        radius: Theme.radiusBox
        color: root.enabled && root.hovered ? Theme.highlight : Theme.input

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14 * main.resizeAspectRatio
            anchors.rightMargin: Theme.spaceCompact * main.resizeAspectRatio
            Text {
                id: textCombo
                objectName: "textCombo"
                text: root.displayText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontBody
                color: root.enabled ? Theme.textLight : Theme.textMuted
                elide: Text.ElideRight
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: true
            }
            Rectangle {
                color: Theme.bar
                Layout.fillHeight: true
                Layout.minimumWidth: 1
                Layout.alignment: Qt.AlignVCenter
            }
            Text {
                id: indicator
                objectName: "comboIndicator"
                text: "\uf078"
                font.family: main.fontAwesome
                font.pixelSize: Theme.fontBody * main.resizeAspectRatio
                color: root.enabled ? Theme.textLight : Theme.textMuted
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
            text: entry.modelData.label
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
        objectName: "comboPopup"
        y: root.height + 6 * main.resizeAspectRatio
        width: root.width
        implicitHeight: comboList.implicitHeight
        padding: 0
        background: Rectangle {
            color: Theme.input
            radius: Theme.radiusCard * main.resizeAspectRatio
        }
        contentItem: ListView {
            id: comboList
            objectName: "comboList"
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
