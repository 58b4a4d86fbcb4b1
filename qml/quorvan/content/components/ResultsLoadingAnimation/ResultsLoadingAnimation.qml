import QtQuick
import quorvan

// The loading shimmer: a lighter band sweeps across the filled rectangle once a second while
// enabled; stopped it draws one colour. An animation leaves its last value behind when it
// stops, so the stops are put back by hand: no band stays half-way across a loaded card.
Gradient {
    id: gradient

    required property bool enabled
    // Whether the filled rectangle can be seen: a hidden card keeps its look but does not keep
    // the window animating for nothing.
    property bool shown: true

    orientation: Gradient.Horizontal

    function settle() {
        first.position = 0
        second.position = gradient.enabled ? 0.5 : 0
        third.position = gradient.enabled ? 1 : 0
    }

    onEnabledChanged: settle()
    Component.onCompleted: settle()

    GradientStop {
        id: first
        color: Theme.bar
        NumberAnimation on position {
            from: -0.5; to: 1; duration: 1000; loops: Animation.Infinite; running: gradient.enabled && gradient.shown
        }
    }
    GradientStop {
        id: second
        color: gradient.enabled ? Theme.track : Theme.bar
        NumberAnimation on position {
            from: -0.5; to: 1.5; duration: 1000; loops: Animation.Infinite; running: gradient.enabled && gradient.shown
        }
    }
    GradientStop {
        id: third
        color: Theme.bar
        NumberAnimation on position {
            from: 0; to: 2; duration: 1000; loops: Animation.Infinite; running: gradient.enabled && gradient.shown
        }
    }
}
