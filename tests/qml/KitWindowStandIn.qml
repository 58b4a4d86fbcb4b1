import QtQml
import quorvan

// The main window as the kit knows it: through Shell, and through the theme, whose scale the
// window binds to its own.
WindowStandIn {
    id: window

    readonly property Binding themeScale: Binding {
        target: Theme
        property: "scale"
        value: window.resizeAspectRatio
    }
}
