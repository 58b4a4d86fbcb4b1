import QtQuick
import quorvan

// One of the profile's cards, side by side on the page.
Rectangle {
    required property var profileScreen

    color: Theme.bar
    radius: 10
    implicitHeight: 254
}
