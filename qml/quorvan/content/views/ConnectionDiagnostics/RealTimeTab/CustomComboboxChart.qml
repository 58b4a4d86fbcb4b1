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

    delegate: ChartComboEntry {
        required property var modelData
        box: root
        text: modelData.label
    }

    popup: ChartComboPopup {
        objectName: "comboPopup"
        box: root
        listName: "comboList"
    }
}
