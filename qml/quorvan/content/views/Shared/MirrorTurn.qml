import QtQuick
import quorvan

// A table view lays its columns out from the left whatever the window's direction. A mirrored
// window turns the table over with this, so that the first column stands at the right, and turns
// each cell back, so that the cells read as the rest of the window does. (A row or a layout
// mirrors itself: turned over, it would read from the left again.)
Scale {
    required property Item target
    origin.x: target ? target.width / 2 : 0
    xScale: Theme.rightToLeft ? -1 : 1
}
