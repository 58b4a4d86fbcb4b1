pragma Singleton
import QtQuick
import QtQuick.Window

// What the kit knows of the window it sits in, and what it may ask of it: the main window binds
// the states and answers the requests, so that no kit piece reaches the window itself. The
// requests are signals rather than states the window mirrors: a piece that closes the snack bar
// closes it whatever the window did since.
QtObject {
    // The window's states, bound by the main window
    property bool blur: false             // something covers the window under its blur
    property bool tutorialRunning: false  // the guided tour is on: messages stay, calls to action wait
    property int visibility: Window.Windowed
    property real topBarBottom: 0         // where the top bar ends, down from the window's top: lists open below it
    property real sideBarWidth: 0         // the side bar's width at the window's start edge: the page's tips stay beside it

    // Requests
    signal overlayRequested(bool shown)   // a pop-up opened or closed: the window dims or not
    signal toastRequested(string message, string severity, int seconds, bool snackBar)
    signal snackBarCloseRequested()
    signal autoHideToastCloseRequested()
    signal notificationsCounted(int count)
    signal scaleRequested(real scale)     // the window's size chosen: 1 large, less compact
    signal minimizeRequested()
    signal closeRequested()
    signal proceedWithoutAutoLoginRequested()
    // A page opens on the window's stack with its data, undefined for a page that takes none
    signal pageRequested(string source, string name, var data)
    signal trayNoticeRequested(string title, string text)  // a balloon notice by the tray icon
}
