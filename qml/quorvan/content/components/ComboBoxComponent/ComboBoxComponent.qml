import QtQuick
import QtQuick.Controls.Basic
import quorvan

// The general drop-down: choice by identifier (selectedId, through valueRole), an optional
// caption in the corner (topText) and one colour for the box and its rows.
ComboBox {
    id: root

    property color checkedColor: Theme.transparent
    property string topText: ""
    property var controller
    property string selectedId: ""

    height: 42 * main.resizeAspectRatio

    function selectById() {
        if (valueRole !== "")
            currentIndex = indexOfValue(selectedId)
    }

    Component.onCompleted: selectById()
    onSelectedIdChanged: selectById()
    onActivated: function(index) { picker.pick(index) }

    // A pick shows in selectedId while the activation's handlers run (a view's own handler,
    // which runs after this one, reads it to store the choice); then a view's binding of
    // selectedId takes over again, so the box keeps following the view's source, also when that
    // changes without a pick (defaults restored).
    ComboPick {
        id: picker
        box: root
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        width: root.width
        implicitHeight: root.height
        radius: 5
        color: root.down ? Theme.pressed(root.checkedColor) : root.checkedColor
        layer.enabled: root.hovered || root.down

        Text {
            objectName: "comboTopText"
            visible: root.topText !== ""
            anchors.left: parent.left
            anchors.leftMargin: 15
            anchors.top: parent.top
            anchors.topMargin: 5
            text: root.topText
            color: Theme.textMuted
            font.family: Theme.fontFamily
            font.pixelSize: 10
        }
    }

    contentItem: Item {
        height: root.background.height

        Text {
            objectName: "comboValueText"
            text: root.displayText
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(14 * main.resizeAspectRatio, 12)
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: root.displayText.length < 20 ? 15 : 8
            anchors.right: parent.right
            anchors.top: root.topText !== "" ? parent.top : undefined
            anchors.topMargin: 20
        }
    }

    indicator: Text {
        text: "\uf078"
        font.family: main.fontAwesome
        font.pixelSize: 20 * main.resizeAspectRatio
        color: Theme.textPrimary
        anchors.right: parent.right
        anchors.rightMargin: 15 * main.resizeAspectRatio
        anchors.verticalCenter: parent.verticalCenter
    }

    delegate: ItemDelegate {
        id: row
        required property int index
        required property var modelData
        width: root.width

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        contentItem: Text {
            text: root.textRole !== "" && row.modelData !== null && typeof row.modelData === "object"
                  ? row.modelData[root.textRole] : row.modelData
            anchors.left: parent.left
            anchors.leftMargin: 15
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            color: root.highlightedIndex === row.index ? Theme.white : Theme.textPrimary
        }
        background: Rectangle {
            width: row.width
            height: row.height
            color: root.checkedColor
        }
    }

    popup: Popup {
        y: root.height - 1
        width: root.width
        padding: 0
        implicitHeight: contentItem.implicitHeight

        contentItem: ListView {
            implicitHeight: contentHeight
            clip: true
            interactive: false
            // Qt 6.4's type descriptions leave out the type of ComboBox.delegateModel.
            // qmllint disable type
            model: root.popup.visible ? root.delegateModel : null
            // qmllint enable type
            currentIndex: root.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            color: Theme.transparent
            radius: 5
            clip: true
            layer.enabled: root.hovered || root.down
        }
    }
}
