import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import RttChartController
import quorvan

// The parts of the box are named for the tests that read them.
// qmllint disable deferred-property-id

// The period of a connection's ping chart: the last 1, 5, 15 or 30 minutes, written into the
// chart's controller.
ComboBox {
    id: root

    required property RttChartController controller

    width: 122
    height: 36
    textRole: "label"
    valueRole: "value"
    model: [
        {"label": qsTr("1 min"), "value": 1},
        {"label": qsTr("5 min"), "value": 5},
        {"label": qsTr("15 min"), "value": 15},
        {"label": qsTr("30 min"), "value": 30}
    ]

    onCurrentValueChanged: root.controller.visibleDatapoints = currentValue

    HoverHandler { cursorShape: Qt.PointingHandCursor }

    background: Rectangle {
        implicitWidth: 102
        implicitHeight: root.height
        radius: Theme.radiusBox
        color: root.down ? Theme.pressed(Theme.input) : Theme.input
        layer.enabled: root.hovered || root.down
    }

    contentItem: Item {
        height: root.background.height
        Text {
            objectName: "periodIcon"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: textCombo.left
            anchors.rightMargin: Theme.spaceNormal * Theme.scale
            text: "\uf0b0"
            font.family: Theme.iconFont
            font.pixelSize: Theme.fontBody * Theme.scale
            color: root.enabled ? Theme.textLight : Theme.textMuted
        }
        Text {
            id: textCombo
            objectName: "textCombo"
            anchors.left: parent.left
            anchors.leftMargin: 35 * Theme.scale
            anchors.verticalCenter: parent.verticalCenter
            text: root.displayText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontBody
            color: Theme.textMuted
            elide: Text.ElideRight
        }
    }

    indicator: Text {
        id: indicator
        objectName: "periodIndicator"
        // Placed by x, which a mirrored window does not turn: the far side from the words.
        x: root.mirrored ? 15 * Theme.scale : root.width - width - 15 * Theme.scale
        y: (root.height - height) / 2
        text: "\uf078"
        font.family: Theme.iconFont
        font.pixelSize: Theme.fontBody * Theme.scale
        color: root.enabled ? Theme.textLight : Theme.textMuted
    }

    delegate: ComboRow {
        id: entry
        width: root.width
        height: 48 * Theme.scale
        leftPadding: 15 * Theme.scale
        contentItem: Text {
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: entry.modelData.label
            font.family: Theme.fontFamily
            color: Theme.textMuted
        }
        background: Rectangle {
            color: entry.index === root.highlightedIndex ? Theme.border : Theme.input
        }
    }

    popup: Popup {
        objectName: "periodPopup"
        y: root.height - 1
        x: 0
        width: root.width
        implicitHeight: periodList.implicitHeight
        padding: 0

        contentItem: ListView {
            id: periodList
            objectName: "periodList"
            implicitHeight: contentHeight
            // Qt 6.4's type descriptions leave out the type of ComboBox.delegateModel.
            // qmllint disable type
            model: root.popup.visible ? root.delegateModel : null
            clip: true
            currentIndex: root.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }
}
