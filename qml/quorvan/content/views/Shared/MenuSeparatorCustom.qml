import QtQuick
import quorvan

Rectangle {
    implicitHeight: 1
    color: Theme.separator
}
