import QtQuick
import quorvan

// The tour's spotlight: a dark veil over the page area with one hole, the rectangle of the
// target (the tour's frame, in this item's parent's coordinates). While it shows, no click or
// wheel turn reaches the page, not even in the hole: the element is shown, not operated.
Rectangle {
    id: blurOverlay

    property Item targetItem: null

    readonly property real targetX: targetItem ? targetItem.x : 0
    readonly property real targetY: targetItem ? targetItem.y : 0
    readonly property real targetWidth: targetItem ? targetItem.width : 0
    readonly property real targetHeight: targetItem ? targetItem.height : 0

    anchors.fill: parent
    color: Theme.transparent
    radius: Theme.radiusWindow
    z: LayersManager.coverZ
    // The software renderer draws no shader: the item shows unmasked rather than not at all.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    // The veil (this item's layer, drawn from `blurContent`) cut to the window's rounded corners.
    layer.effect: OpacityMaskComponent {
        maskSource: veilMask
    }

    Item {
        id: veilMask
        width: blurOverlay.width
        height: blurOverlay.height
        visible: false
        layer.enabled: true
        Rectangle {
            anchors.fill: parent
            radius: blurOverlay.radius
            color: Theme.white
        }
    }

    Item {
        id: blurContent
        anchors.fill: parent

        MouseArea {
            objectName: "innerBlocker"
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: mouse => mouse.accepted = true
            onWheel: wheel => wheel.accepted = true
        }
        Rectangle {
            id: topBlur
            objectName: "topBlur"
            x: 0
            y: 0
            width: blurOverlay.width
            height: blurOverlay.targetY
            color: Theme.panel
            opacity: 0.85
        }
        Rectangle {
            id: bottomBlur
            objectName: "bottomBlur"
            x: 0
            y: blurOverlay.targetY + blurOverlay.targetHeight
            width: blurOverlay.width
            // No target, no shade: the area stays in view (its input still swallowed).
            height: blurOverlay.targetItem ? blurOverlay.height - blurOverlay.targetY - blurOverlay.targetHeight : 0
            color: Theme.panel
            opacity: 0.85
        }
        Rectangle {
            id: leftBlur
            objectName: "leftBlur"
            x: 0
            y: blurOverlay.targetY
            width: blurOverlay.targetX
            height: blurOverlay.targetHeight
            color: Theme.panel
            opacity: 0.85
        }
        Rectangle {
            id: rightBlur
            objectName: "rightBlur"
            x: blurOverlay.targetX + blurOverlay.targetWidth
            y: blurOverlay.targetY
            width: blurOverlay.targetItem ? blurOverlay.width - blurOverlay.targetX - blurOverlay.targetWidth : 0
            height: blurOverlay.targetHeight
            color: Theme.panel
            opacity: 0.85
        }
    }

    MouseArea {
        objectName: "outerBlocker"
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: mouse => mouse.accepted = true
        onWheel: wheel => wheel.accepted = true
    }
}
