import QtQuick
import QtQuick.Templates as T

// The page's focus chain never leads into the pop-up layer: while a dialog is open and holds no
// focus, Tab or Shift+Tab brings the focus to its chosen control, so that a keyboard user
// reaches its buttons as a mouse user does. Nothing is chosen before that: a dialog opened
// without focus answers no Return or Space.
// A dialog over the dimmed window keeps every key from the page beneath it, also while the
// window is not active (when no shortcut of the window, this one included, reaches it): as it
// opens, an item of its own takes the keys that would have gone to the page, brings the focus
// on Tab, closes the dialog on Escape where its policy has Escape, and drops the rest. The page's
// item gets its focus back when the dialog closes. A dialog beside a usable page (`holdsKeys`
// false) listens to Escape only while the focus is inside it, so that a key meant for the page
// does not close it.
Shortcut {
    id: reach

    required property T.Popup dialog
    // The control that takes the focus; without one the dialog's own focus scope chooses.
    property Item target: null
    property bool holdsKeys: true
    // The page's item that held the focus as the dialog opened.
    property Item focusBefore: null

    // The dialog's close policy: the one given; beside a usable page without Escape while the
    // focus is elsewhere.
    function policy(closePolicy) {
        return holdsKeys || dialog.activeFocus ? closePolicy : closePolicy & ~T.Popup.CloseOnEscape
    }

    function bringFocus() {
        dialog.forceActiveFocus(Qt.TabFocusReason)
        if (target)
            target.forceActiveFocus(Qt.TabFocusReason)
    }

    // The window's own item: above the page's focus scopes, outside the dialog's.
    function rootOf(item) {
        let node = item
        while (node && node.parent)
            node = node.parent
        return node
    }

    sequences: ["Tab", "Shift+Tab"]
    enabled: dialog.opened && !dialog.activeFocus
    onActivated: bringFocus()
    // Two dialogs open at once share the keys: each press reaches one of them.
    onActivatedAmbiguously: bringFocus()

    // Where the keys go while the focus has not reached the dialog.
    property Item keyHolder: Item {
        objectName: "dialogKeyHolder"

        Keys.onPressed: event => {
            event.accepted = true
            if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab)
                reach.bringFocus()
            else if (event.key === Qt.Key_Escape && (reach.dialog.closePolicy & T.Popup.CloseOnEscape)) {
                if (typeof reach.dialog.reject === "function")
                    reach.dialog.reject()
                else
                    reach.dialog.close()
            }
        }
        Keys.onReleased: event => event.accepted = true
    }

    property Connections opening: Connections {
        target: reach.dialog

        function onOpened() {
            if (!reach.holdsKeys || reach.dialog.activeFocus || reach.dialog.focus)
                return
            const holder = reach.keyHolder
            holder.parent = reach.rootOf(reach.dialog.parent)
            if (!holder.parent)
                return
            reach.focusBefore = holder.Window.activeFocusItem
            holder.forceActiveFocus()
        }
        function onClosed() {
            const holder = reach.keyHolder
            const before = reach.focusBefore
            reach.focusBefore = null
            const held = holder.focus
            holder.focus = false
            if (held && before && before.visible)
                before.forceActiveFocus()
        }
    }

    property DialogFocusRing ring: DialogFocusRing {
        dialog: reach.dialog
    }
}
