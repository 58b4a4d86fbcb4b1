import QtQuick

// A progress ring picture that turns once every four and a half seconds while it is shown.
Image {
    id: ring

    readonly property alias turning: rotationAnimation

    smooth: true

    RotationAnimation on rotation {
        id: rotationAnimation
        from: 0
        to: 360
        duration: 4500
        loops: Animation.Infinite
        running: ring.visible
    }
}
