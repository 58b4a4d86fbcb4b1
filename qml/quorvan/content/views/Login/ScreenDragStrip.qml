import QtQuick

// The strip along the top of a screen that has no title bar of its own (sign-in, loading,
// introduction): dragging it moves the frameless window, a click takes the focus from the fields.
MouseArea {
    readonly property alias dragHandler: dragMainWindow

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    height: 70 * main.resizeAspectRatio
    onClicked: forceActiveFocus()

    DragHandler {
        id: dragMainWindow
        target: null
        onActiveChanged: {
            if (active)
                main.startSystemMove()
        }
    }
}
