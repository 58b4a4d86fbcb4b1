import QtQuick
import QtQuick.Controls.Basic
import quorvan

// The general drop-down: choice by identifier (selectedId, through valueRole), an optional
// caption in the corner (topText) and one colour for the box and its rows.
ComboBoxBody {
    id: root

    property var controller

    height: 42 * Theme.scale
    // The value text ends a gap before the chevron, which stands in from the box's end: a long
    // entry's ellipsis shows whole beside it.
    readonly property real chevronRoom: indicator ? indicator.width + Theme.spaceInset * Theme.scale + Theme.spaceCompact : 0
    leftPadding: mirrored ? chevronRoom : 0
    rightPadding: mirrored ? 0 : chevronRoom

    contentItem: Item {
        height: root.background.height

        Text {
            objectName: "comboValueText"
            text: root.displayText
            color: Theme.textPrimary
            font.family: Theme.fontFamily
            font.pixelSize: Math.max(Theme.fontBody * Theme.scale, Theme.fontSmall)
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: root.displayText.length < 20 ? Theme.spaceInset : Theme.spaceCompact
            anchors.right: parent.right
            anchors.top: root.topText !== "" ? parent.top : undefined
            anchors.topMargin: Theme.spaceLoose
        }
    }

    indicator: ComboChevron {}

    delegate: ComboRow {
        id: row
        width: root.width

        contentItem: Text {
            text: root.rowText(row.modelData)
            // Anchored on both sides, so that a long entry is cut at the row's end.
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceInset
            anchors.right: parent.right
            anchors.rightMargin: Theme.spaceInset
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
}
