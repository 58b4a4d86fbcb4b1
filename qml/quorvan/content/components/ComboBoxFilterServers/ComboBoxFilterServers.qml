import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import quorvan

// The compact filter or sort choice of a server list: a sort glyph and the chosen option in
// bold; the list marks the chosen option with a check.
ComboBoxBody {
    id: root

    checkedColor: Theme.input
    popupOffset: 8

    width: 120
    height: 44
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontLarge
    indicator: null

    contentItem: RowLayout {
        spacing: Theme.spaceCompact

        Text {
            text: "\uf884"
            font.family: Theme.iconFont
            font.pixelSize: Theme.fontLarge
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
            font.pixelSize: Theme.fontLarge
            elide: Text.ElideRight
            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: true
        }
    }

    delegate: ComboRow {
        id: row
        width: root.width

        contentItem: RowLayout {
            Text {
                text: root.rowText(row.modelData)
                color: Theme.textLight
                font.family: Theme.fontFamily
                font.weight: 600
                font.pixelSize: Theme.fontBody
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: true
            }
            Text {
                objectName: "filterCheck"
                text: "\uf00c"
                font.family: Theme.iconFont
                font.pixelSize: Theme.fontLarge
                color: Theme.textLight
                visible: row.index === root.currentIndex
                Layout.alignment: Qt.AlignVCenter
            }
        }
        background: Rectangle {
            color: root.highlightedIndex === row.index ? Theme.highlight : root.checkedColor
        }
    }
}
