import QtQuick
import QtQuick.Controls.Basic
import quorvan

// A pop-up that slides in at its parent's right edge and out again, on the bars' dark ground
// with the window's rounded corners; in a mirrored window at its left edge, across from the side
// bar as in every other language (a pop-up's x is not mirrored for it). The host gives its size
// and its top.
Popup {
    id: panel

    // Where it rests, and where it slides from and to.
    readonly property real restX: !parent ? 0 : Theme.rightToLeft ? 0 : parent.width - width
    readonly property real awayX: !parent ? 0 : Theme.rightToLeft ? -width : parent.width

    x: restX

    background: Rectangle { color: Theme.bar; radius: Theme.radiusWindow * Theme.scale }

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: panel.awayX
            to: panel.restX
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            from: panel.restX
            to: panel.awayX
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
}
