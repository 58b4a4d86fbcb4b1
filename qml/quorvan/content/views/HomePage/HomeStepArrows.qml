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

    // How far the row has moved from its first card, in its reading direction: a mirrored list
    // starts at the right, its contentX below 0 and going down as it moves on.
    readonly property bool mirrored: list.effectiveLayoutDirection === Qt.RightToLeft
    readonly property real start: mirrored ? list.originX + list.contentWidth - list.width : 0
    readonly property real position: mirrored ? start - list.contentX : list.contentX
    readonly property real end: list.contentWidth - list.width
    function moveTo(p) {
        list.contentX = mirrored ? start - p : p
    }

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
        enabled: arrows.position > 0
        text: Theme.directional("\uf177")
        onClicked: arrows.moveTo(Math.max(0, arrows.position - arrows.step))
    }
    Item { Layout.fillWidth: true }
    Arrow {
        objectName: arrows.rightName
        enabled: arrows.position < arrows.end
        text: Theme.directional("\uf178")
        onClicked: arrows.moveTo(Math.min(arrows.position + arrows.step, arrows.end))
    }
}
