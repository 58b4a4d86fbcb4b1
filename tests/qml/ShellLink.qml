import QtQuick
import QtQuick.Window
import quorvan

// Binds the kit's Shell to a test's stand-in of the main window as Main.qml binds it to the
// window: the stand-in's states reach the kit and the kit's requests reach the stand-in. A state
// the stand-in lacks reads as the window's default. The window's page stack and tray icon have
// stand-ins of their own where a test hears pages opened or tray notices.
QtObject {
    id: link

    required property QtObject host
    property QtObject pages: null   // navigate(source, name, data) as the window's page loader
    property QtObject tray: null    // showMessage(title, text) as the window's tray icon

    readonly property list<QtObject> parts: [
        Binding { target: Shell; property: "blur"; value: link.host.blur === true },
        Binding { target: Shell; property: "tutorialRunning"; value: link.host.isTutorialRunning === true },
        Binding {
            target: Shell
            property: "visibility"
            value: link.host.visibility === undefined ? Window.Windowed : link.host.visibility
        },
        Connections {
            target: Shell
            function onOverlayRequested(shown) { link.host.overlay = shown }
            function onToastRequested(message, severity, seconds, snackBar) { link.host.showToast(message, severity, seconds, snackBar) }
            function onSnackBarCloseRequested() { link.host.isSnackBarComponentVisible = false }
            function onAutoHideToastCloseRequested() { link.host.isToastAutoHideVisible = false }
            function onNotificationsCounted(count) { link.host.notificationsLength = count }
            function onScaleRequested(scale) { link.host.resizeAspectRatio = scale }
            function onMinimizeRequested() { link.host.showMinimized() }
            function onCloseRequested() { link.host.close() }
            function onProceedWithoutAutoLoginRequested() { link.host.proceedWithoutAutoLogin() }
            function onPageRequested(source, name, data) { link.pages.navigate(source, name, data) }
            function onTrayNoticeRequested(title, text) { link.tray.showMessage(title, text) }
        }
    ]
}
