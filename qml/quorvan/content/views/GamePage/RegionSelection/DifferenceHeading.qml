import QtQuick
import quorvan

// The "What's the difference?" heading, as the route page's header shows it and as the dialog it
// opens repeats it. Its words stay with each host, which translates them in its own context.
Text {
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontTitle
    font.weight: 600
    color: Theme.textLight
}
