import QtQuick
import QtQuick.Templates as T

// The page's focus chain never leads into the pop-up layer: while a dialog is open and holds no
// focus, Tab or Shift+Tab brings the focus to its chosen control, so that a keyboard user reaches
// its buttons, and Escape, as a mouse user does. Qt's Escape reaches every visible pop-up, focused
// or not: a dialog that takes its close policy from policy() listens to Escape only while the
// focus is inside it, so that a key meant for the page does not close it.
Shortcut {
    id: reach

    required property T.Popup dialog
    // The control that takes the focus; without one the dialog's own focus scope chooses.
    property Item target: null

    // The dialog's close policy: the one given, without Escape while the focus is elsewhere.
    function policy(closePolicy) {
        return dialog.activeFocus ? closePolicy : closePolicy & ~T.Popup.CloseOnEscape
    }

    function bringFocus() {
        dialog.forceActiveFocus(Qt.TabFocusReason)
        if (target)
            target.forceActiveFocus(Qt.TabFocusReason)
    }

    sequences: ["Tab", "Shift+Tab"]
    enabled: dialog.opened && !dialog.activeFocus
    onActivated: bringFocus()
    // Two dialogs open at once share the keys: each press reaches one of them.
    onActivatedAmbiguously: bringFocus()
}
