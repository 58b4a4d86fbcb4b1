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
    // The dialog's own item, which holds its header, content and footer.
    readonly property Item home: dialog.contentItem ? dialog.contentItem.parent : null
    readonly property bool shown: dialog.opened && focused !== null && inside(focused)
                                  && (focused.visualFocus !== undefined ? focused.visualFocus : focused.activeFocusOnTab)
    readonly property int gap: 3

    function inside(item) {
        for (let node = item; node; node = node.parent) {
            if (node === home)
                return node !== item
        }
        return false
    }

    // Drawn by the focused control itself, as a child of it: a ring moved from one control to
    // the next was left undrawn by the software renderer until something else repainted there.
    parent: shown ? focused : home
    visible: shown
    z: 1000
    x: -gap
    y: -gap
    width: (parent ? parent.width : 0) + 2 * gap
    height: (parent ? parent.height : 0) + 2 * gap
    radius: (shown && focused.background && focused.background.radius !== undefined ? focused.background.radius : Theme.radiusSmall) + gap
    color: Theme.transparent
    // Light on the dark dialog and on the red buttons alike.
    border.color: Theme.textLight
    border.width: 2
}
