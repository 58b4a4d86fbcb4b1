import QtQuick
import QtQuick.Controls.Basic
import quorvan

// A pop-up that slides in at its parent's right edge and out again, on the bars' dark ground
// with the window's rounded corners. The host gives its size and its top.
Popup {
    id: panel

    x: parent ? parent.width - width : 0

    background: Rectangle { color: Theme.bar; radius: Theme.radiusWindow * Theme.scale }

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: panel.parent ? panel.parent.width : 0
            to: panel.parent ? panel.parent.width - panel.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            from: panel.parent ? panel.parent.width - panel.width : 0
            to: panel.parent ? panel.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
}
