import QtQuick
import Qt5Compat.GraphicalEffects
import quorvan

// The blurred copy of the window's content under a dialog, with the frame's rounded corners.
// Qt 6.4 has no MultiEffect (it came with Qt 6.5), so the copy is Qt5Compat's FastBlur at the
// same strength (radius 70, as MultiEffect's blurMax 70 at blur 1.0), cut to the corners by an
// opacity mask.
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
