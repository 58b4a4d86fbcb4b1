import QtQuick
import Qt5Compat.GraphicalEffects
import quorvan

// The blurred copy of the window's content under a dialog, with the frame's rounded corners.
Item {
    id: layer

    property Item source: null

    FastBlur {
        anchors.fill: parent
        source: layer.source
        radius: 70
        visible: false
        id: blurred
    }
    Rectangle {
        id: fastBlurMask
        anchors.fill: parent
        radius: Theme.radiusWindow
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: blurred
        maskSource: fastBlurMask
    }
}
