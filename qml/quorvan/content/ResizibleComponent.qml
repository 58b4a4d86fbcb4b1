import QtQuick
import quorvan

// Grab areas on the border of a frameless window: edge strips and corner squares that resize the
// native main window by the pointer. The interior takes no input. Needs the window's id `main`
// in scope. Deltas are screen pixels both ways, so no scale factor enters.
Item {
    id: frame

    property bool showHandles: false
    property point prevPos: Qt.point(0, 0)
    property real lastEvent: 0

    anchors.fill: parent

    function handlePress(cursorShape) {
        if (main.isTutorialRunning)
            return
        AppController.setOverrideCursor(cursorShape)
        frame.prevPos = AppController.getAbsCursorPos()
    }

    // At most one native resize per 16 ms; a skipped step leaves prevPos alone, so its motion
    // carries over to the next one.
    function handleMouseDrag(xmask, ymask, xmove, ymove) {
        if (main.isTutorialRunning)
            return
        const now = new Date().getTime()
        if (now - frame.lastEvent < 16)
            return
        frame.lastEvent = now
        const pos = AppController.getAbsCursorPos()
        let dx = (pos.x - frame.prevPos.x) * xmask
        let dy = (pos.y - frame.prevPos.y) * ymask
        frame.prevPos = pos
        if (main.width - dx <= main.minimumWidth)
            dx = 0
        if (main.height - dy <= main.minimumHeight)
            dy = 0
        if (dx !== 0 || dy !== 0)
            AppController.resizeWindow(dx, dy, xmove, ymove)
    }

    function handleRelease() {
        AppController.restoreOverrideCursor()
    }

    // One grip of the border: `xmask`/`ymask` give the sign of the pointer's motion on each axis
    // (0 where the grip ignores it), `xmove`/`ymove` whether the window's origin follows.
    component Grip: MouseArea {
        property int xmask: 0
        property int ymask: 0
        property bool xmove: false
        property bool ymove: false
        property color handleColor: Theme.handleEdge

        preventStealing: true
        onPressed: frame.handlePress(cursorShape)
        onReleased: frame.handleRelease()
        onMouseXChanged: if (xmask !== 0) frame.handleMouseDrag(xmask, ymask, xmove, ymove)
        onMouseYChanged: if (ymask !== 0) frame.handleMouseDrag(xmask, ymask, xmove, ymove)
        Rectangle { anchors.fill: parent; visible: frame.showHandles; color: parent.handleColor }
    }

    component Corner: Grip {
        required property int index
        readonly property bool isLeft: index % 2 === 0
        height: resizeTop.height * 2
        width: height
        xmask: isLeft ? 1 : -1
        xmove: isLeft
        // The parent goes before its corners when the window closes.
        anchors.left: isLeft && parent ? parent.left : undefined
        anchors.right: !isLeft && parent ? parent.right : undefined
        handleColor: Theme.handleCorner
    }

    Grip {
        id: resizeTop
        objectName: "resizeTop"
        anchors { top: parent.top; left: parent.left; right: parent.right }
        height: 5
        cursorShape: Qt.SizeVerCursor
        ymask: 1
        ymove: true
    }

    Grip {
        id: resizeBottom
        objectName: "resizeBottom"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        height: 5
        cursorShape: Qt.SizeVerCursor
        ymask: -1
    }

    Grip {
        id: resizeRight
        objectName: "resizeRight"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 5
        cursorShape: Qt.SizeHorCursor
        xmask: -1
    }

    Grip {
        id: resizeLeft
        objectName: "resizeLeft"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 5
        cursorShape: Qt.SizeHorCursor
        xmask: 1
        xmove: true
    }

    Repeater {
        model: 2
        Corner {
            objectName: isLeft ? "resizeTopLeft" : "resizeTopRight"
            anchors.top: resizeTop.top
            cursorShape: isLeft ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor
            ymask: 1
            ymove: true
        }
    }

    Repeater {
        model: 2
        Corner {
            objectName: isLeft ? "resizeBottomLeft" : "resizeBottomRight"
            anchors.bottom: resizeBottom.bottom
            cursorShape: isLeft ? Qt.SizeBDiagCursor : Qt.SizeFDiagCursor
            ymask: -1
        }
    }
}
