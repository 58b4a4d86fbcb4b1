import QtQuick
import quorvan

// The tour's invitation beside the page; the tour fills it.
Item {
    implicitWidth: 0
    implicitHeight: 0
}
