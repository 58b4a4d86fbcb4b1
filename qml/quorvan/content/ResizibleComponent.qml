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

    MouseArea {
        id: resizeTop
        objectName: "resizeTop"
        anchors { top: parent.top; left: parent.left; right: parent.right }
        height: 5
        preventStealing: true
        cursorShape: Qt.SizeVerCursor
        onPressed: frame.handlePress(cursorShape)
        onReleased: frame.handleRelease()
        onMouseYChanged: frame.handleMouseDrag(0, 1, false, true)
        Rectangle { anchors.fill: parent; visible: frame.showHandles; color: Theme.handleEdge }
    }

    MouseArea {
        id: resizeBottom
        objectName: "resizeBottom"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right }
        height: 5
        preventStealing: true
        cursorShape: Qt.SizeVerCursor
        onPressed: frame.handlePress(cursorShape)
        onReleased: frame.handleRelease()
        onMouseYChanged: frame.handleMouseDrag(0, -1, false, false)
        Rectangle { anchors.fill: parent; visible: frame.showHandles; color: Theme.handleEdge }
    }

    MouseArea {
        id: resizeRight
        objectName: "resizeRight"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 5
        preventStealing: true
        cursorShape: Qt.SizeHorCursor
        onPressed: frame.handlePress(cursorShape)
        onReleased: frame.handleRelease()
        onMouseXChanged: frame.handleMouseDrag(-1, 0, false, false)
        Rectangle { anchors.fill: parent; visible: frame.showHandles; color: Theme.handleEdge }
    }

    MouseArea {
        id: resizeLeft
        objectName: "resizeLeft"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 5
        preventStealing: true
        cursorShape: Qt.SizeHorCursor
        onPressed: frame.handlePress(cursorShape)
        onReleased: frame.handleRelease()
        onMouseXChanged: frame.handleMouseDrag(1, 0, true, false)
        Rectangle { anchors.fill: parent; visible: frame.showHandles; color: Theme.handleEdge }
    }

    Repeater {
        model: 2
        MouseArea {
            required property int index
            property bool isLeft: index % 2 === 0
            objectName: isLeft ? "resizeTopLeft" : "resizeTopRight"
            anchors.top: resizeTop.top
            anchors.left: isLeft ? resizeTop.left : undefined
            anchors.right: isLeft ? undefined : resizeTop.right
            height: resizeTop.height * 2
            width: height
            preventStealing: true
            cursorShape: isLeft ? Qt.SizeFDiagCursor : Qt.SizeBDiagCursor
            onPressed: frame.handlePress(cursorShape)
            onReleased: frame.handleRelease()
            onMouseXChanged: frame.handleMouseDrag(isLeft ? 1 : -1, 1, isLeft, true)
            onMouseYChanged: frame.handleMouseDrag(isLeft ? 1 : -1, 1, isLeft, true)
            Rectangle { anchors.fill: parent; visible: frame.showHandles; color: Theme.handleCorner }
        }
    }

    Repeater {
        model: 2
        MouseArea {
            required property int index
            property bool isLeft: index % 2 === 0
            objectName: isLeft ? "resizeBottomLeft" : "resizeBottomRight"
            anchors.bottom: resizeBottom.bottom
            anchors.left: isLeft ? resizeBottom.left : undefined
            anchors.right: isLeft ? undefined : resizeBottom.right
            height: resizeBottom.height * 2
            width: height
            preventStealing: true
            cursorShape: isLeft ? Qt.SizeBDiagCursor : Qt.SizeFDiagCursor
            onPressed: frame.handlePress(cursorShape)
            onReleased: frame.handleRelease()
            onMouseXChanged: frame.handleMouseDrag(isLeft ? 1 : -1, -1, isLeft, false)
            onMouseYChanged: frame.handleMouseDrag(isLeft ? 1 : -1, -1, isLeft, false)
            Rectangle { anchors.fill: parent; visible: frame.showHandles; color: Theme.handleCorner }
        }
    }
}
