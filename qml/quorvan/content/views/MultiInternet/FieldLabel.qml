import QtQuick
import quorvan

// The name before a connection's value ("Provider:", "Public IPv4:" ...).
Text {
    font.pixelSize: Theme.fontBody
    color: Theme.textMuted
}
