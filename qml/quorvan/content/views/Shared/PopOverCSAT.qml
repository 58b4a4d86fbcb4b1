import QtQuick
import quorvan

// The satisfaction request after a game was played; its loader keeps the request's values.
Rectangle {
    implicitWidth: 320 * main.resizeAspectRatio
    implicitHeight: 120 * main.resizeAspectRatio
    color: Theme.input
    radius: Theme.radiusCard
}
