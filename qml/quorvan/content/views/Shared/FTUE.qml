import QtQuick
import quorvan

// The first-time tour; it marks itself running while it shows.
Item {
    Component.onCompleted: main.isTutorialRunning = false
}
