import QtQml

// The main window as a screen reaches it by the id `main`: its scale, its icon faces and corner,
// whether the guided tour is on, and whether it dims, each dimming and clearing kept in order. A
// test names it `main` and adds what its screen asks of the window beyond these (toasts, the
// tour's start, page states), recorded the way the test reads them. It binds the kit's Shell to
// itself as the window does; a test that hears the pages or tray notices the kit asks for names
// their stand-ins as `shell.pages` and `shell.tray`.
QtObject {
    id: window

    readonly property ShellLink shell: ShellLink { host: window }

    property real resizeAspectRatio: 1
    property string fontAwesome: "Quorvan Icons"
    property string fontAwesomeClassicRegular: "Quorvan Icons Regular"
    property string fontAwesomeBrandsRegular: "Font Awesome 6 Brands"
    property int radiusWindow: 20
    property bool isTutorialStarted: false
    property bool isTutorialRunning: false
    property bool overlay: false
    property var overlayChanges: []
    onOverlayChanged: overlayChanges = overlayChanges.concat([overlay])
}
