import QtQuick
import QtQuick.Layouts
import quorvan

// The two arrows under a sideways row of cards: each steps the row by a card and dims at its
// end of the row.
RowLayout {
    id: arrows

    required property ListView list
    property real step: 0
    property string leftName: "leftArrow"
    property string rightName: "rightArrow"
    property int cursorShape: Qt.ArrowCursor

    component Arrow: Text {
        id: arrow
        signal clicked()
        color: enabled ? Theme.textLight : Theme.highlight
        font.family: main.fontAwesome
        font.pixelSize: Math.max(Theme.fontLarge * resizeAspectRatio, Theme.fontBody)
        MouseArea {
            anchors.fill: parent
            cursorShape: arrows.cursorShape
            onClicked: arrow.clicked()
        }
    }

    Arrow {
        objectName: arrows.leftName
        enabled: arrows.list.contentX > 0
        text: Theme.directional("\uf177")
        onClicked: arrows.list.contentX = Math.max(0, arrows.list.contentX - arrows.step)
    }
    Item { Layout.fillWidth: true }
    Arrow {
        objectName: arrows.rightName
        enabled: arrows.list.contentX < arrows.list.contentWidth - arrows.list.width
        text: Theme.directional("\uf178")
        onClicked: arrows.list.contentX = Math.min(arrows.list.contentX + arrows.step,
                                                   arrows.list.contentWidth - arrows.list.width)
    }
}
