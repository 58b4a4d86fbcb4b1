import QtQuick
import QtQuick.Window
import QtQuick.Controls
import quorvan

// The interface's root: the application window, the in-game overlay window and, with
// "debug-banners", the log window. The start-up finds the first two by their object names.
Item {
    Main {
        id: main
        objectName: "main"
        overlayWindow: hud
    }

    OverlayHud {
        id: hud
        objectName: "hud"
    }

    Loader {
        objectName: "consoleLoader"
        active: AppController.debugBanners()
        visible: active
        sourceComponent: Component {
            ConsoleLog {}
        }
    }

    Component.onCompleted: {
        if (!LoginController.shouldStartMinimized())
            main.show()
    }
}
