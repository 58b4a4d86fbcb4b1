import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The compact filter or sort choice of a server list: a sort glyph and the chosen option in
// bold; the list marks the chosen option with a check.
ComboBox {
    id: root

    property color checkedColor: Theme.input
    property string selectedId: ""

    width: 120
    height: 44
    font.family: Theme.fontFamily
    font.pixelSize: 16
    indicator: null

    function selectById() {
        if (valueRole !== "")
            currentIndex = indexOfValue(selectedId)
    }
    Component.onCompleted: selectById()
    onSelectedIdChanged: selectById()
    onActivated: function(index) { picker.pick(index) }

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
    }

    contentItem: RowLayout {
        spacing: 8

        Text {
            text: "\uf884"
            font.family: main.fontAwesome
            font.pixelSize: 16
            color: Theme.textLight
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: 14
        }
        Text {
            objectName: "filterLabel"
            text: root.displayText
            color: Theme.textLight
            font.family: Theme.fontFamily
            font.weight: 700
            font.pixelSize: 16
            elide: Text.ElideRight
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
        }
    }

    delegate: ItemDelegate {
        id: row
        required property int index
        required property var modelData
        width: root.width

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        contentItem: RowLayout {
            Text {
                text: root.textRole !== "" && row.modelData !== null && typeof row.modelData === "object"
                      ? row.modelData[root.textRole] : row.modelData
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.weight: 600
                font.pixelSize: 14
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: true
            }
            Text {
                objectName: "filterCheck"
                text: "\uf00c"
                font.family: main.fontAwesome
                font.pixelSize: 16
                color: Theme.textLight
                visible: row.index === root.currentIndex
                Layout.alignment: Qt.AlignVCenter
            }
        }
        background: Rectangle {
            color: root.highlightedIndex === row.index ? Theme.highlight : root.checkedColor
        }
    }

    popup: Popup {
        y: root.height + 8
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
