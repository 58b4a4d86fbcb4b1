import QtQuick
import QtQuick.Templates as T
import quorvan

// The keyboard's focus inside a dialog, drawn as a ring around the control that holds it: the
// dialogs' own buttons draw no mark of their own, so that after Tab nothing told which button
// Return would press. Shown for a focus the keyboard gave (a control's visualFocus, or the
// active focus of an item that Tab reaches), never after a click.
Rectangle {
    id: ring
    objectName: "dialogFocusRing"

    required property T.Popup dialog

    // Read as any item: a control's visualFocus and background are looked up where it has them.
    readonly property var focused: Window.activeFocusItem
    readonly property bool shown: dialog.opened && focused !== null && inside(focused)
                                  && (focused.visualFocus !== undefined ? focused.visualFocus : focused.activeFocusOnTab)
    // The focused item's frame in the dialog's; its size and place, and the dialog's, count.
    readonly property rect frame: shown ? frameOf(focused, focused.x, focused.y, focused.width, focused.height,
                                                  dialog.width, dialog.height)
                                        : Qt.rect(0, 0, 0, 0)
    readonly property int gap: 3

    function inside(item) {
        for (let node = item; node; node = node.parent) {
            if (node === ring.parent)
                return node !== item
        }
        return false
    }
    function frameOf(item) {
        const at = item.mapToItem(ring.parent, 0, 0)
        return Qt.rect(at.x, at.y, item.width, item.height)
    }

    // The dialog's own item, which holds its header, content and footer.
    parent: dialog.contentItem ? dialog.contentItem.parent : null
    visible: shown
    z: 1000
    x: frame.x - gap
    y: frame.y - gap
    width: frame.width + 2 * gap
    height: frame.height + 2 * gap
    radius: (focused && focused.background && focused.background.radius !== undefined ? focused.background.radius : Theme.radiusSmall) + gap
    color: Theme.transparent
    // Light on the dark dialog and on the red buttons alike.
    border.color: Theme.textLight
    border.width: 2
}
