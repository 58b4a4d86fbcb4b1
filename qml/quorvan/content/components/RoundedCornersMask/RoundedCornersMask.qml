import QtQuick
import quorvan

// The layer effect that cuts an item to rounded corners of `radius`:
// `layer.effect: RoundedCornersMask { radius: 8 }`. The effect takes the item's size, and so does
// the rounded rectangle whose texture is the mask.
OpacityMaskComponent {
    id: effect

    property real radius: 0
    // Whether the mask's texture is sampled smoothly.
    property bool smoothEdges: true

    maskSource: corners

    Rectangle {
        id: corners
        objectName: "roundedCorners"
        width: effect.width
        height: effect.height
        radius: effect.radius
        visible: false
        layer.enabled: true
        layer.smooth: effect.smoothEdges
    }
}
