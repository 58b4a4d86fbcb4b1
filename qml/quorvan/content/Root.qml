import QtQml
import QtQuick
import quorvan

// The interface's root: the application window and the in-game overlay window. The back end
// finds both by their object names.
QtObject {
    id: root

    readonly property Window mainWindow: Main {
        objectName: "main"
    }

    readonly property Window hudWindow: Hud {
        objectName: "hud"
    }
}
