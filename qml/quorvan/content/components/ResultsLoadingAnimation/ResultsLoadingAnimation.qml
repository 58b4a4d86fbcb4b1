import QtQuick
import quorvan

// The loading shimmer: a lighter band sweeps across the filled rectangle while enabled; the
// stops start at 0, 0.5 and 1 by their animations' first values, and stopped they draw one colour.
Gradient {
    id: gradient

    required property bool enabled

    orientation: Gradient.Horizontal

    GradientStop {
        id: first
        color: Theme.bar
        NumberAnimation on position {
            from: -0.5; to: 1; duration: 1000; loops: Animation.Infinite; running: gradient.enabled
        }
    }
    GradientStop {
        id: second
        color: gradient.enabled ? Theme.track : Theme.bar
        NumberAnimation on position {
            from: -0.5; to: 1.5; duration: 1000; loops: Animation.Infinite; running: gradient.enabled
        }
    }
    GradientStop {
        id: third
        color: Theme.bar
        NumberAnimation on position {
            from: 0; to: 2; duration: 1000; loops: Animation.Infinite; running: gradient.enabled
        }
    }
}
