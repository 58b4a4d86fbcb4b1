.pragma library

// Drives the Quick file dialog (the one this Qt shows where the platform has none: under the
// offscreen platform, as on a desktop without a platform theme) the way a user does, so that a
// test sees what the dialog itself hands back rather than an address the test wrote.

// The dialog's own items, drawn in the window's overlay.
function parts(overlay) {
    const found = {"field": null, "buttons": [], "rows": [], "list": null}
    const walk = node => {
        const kids = (node && node.children) || []
        for (let i = 0; i < kids.length; ++i) {
            const kid = kids[i]
            if (kid.objectName === "fileNameTextField")
                found.field = kid
            else if (kid.objectName === "fileDialogListView")
                found.list = kid
            else if (String(kid.objectName).startsWith("fileDialogDelegate"))
                found.rows.push(kid)
            else if (kid.text !== undefined && kid.clicked !== undefined && kid.checkable !== undefined)
                found.buttons.push(kid)
            walk(kid)
        }
    }
    walk(overlay)
    return found
}

function acceptButton(testCase, overlay, label) {
    let button = null
    testCase.tryVerify(() => {
        button = parts(overlay).buttons.find(b => b.visible && b.text === label) || null
        return button !== null && button.enabled
    }, 5000, "the dialog's " + label + " button is there and enabled")
    return button
}

// A save dialog: the name typed into its file name field (replacing what it proposes), then its
// accept button pressed, or Return in the field where `byReturn`.
function typeAndSave(testCase, overlay, name, label, byReturn) {
    let field = null
    testCase.tryVerify(() => {
        field = parts(overlay).field
        return field !== null && field.visible
    }, 5000, "the save dialog shows its file name field")
    testCase.mouseClick(field)
    testCase.tryVerify(() => field.activeFocus, 5000, "the file name field takes the keys")
    field.selectAll()
    testCase.keyClick(Qt.Key_Delete)
    for (const letter of name)
        testCase.keyClick(letter)
    testCase.compare(field.text, name)
    // The typed name is taken as it is typed: the accept button is usable at once, with no
    // Return or Tab first.
    const button = parts(overlay).buttons.find(b => b.visible && b.text === (label || "Save")) || null
    testCase.verify(button !== null && button.enabled, "the dialog's " + (label || "Save") + " button is usable once a name is typed")
    if (byReturn)
        testCase.keyClick(Qt.Key_Return)
    else
        testCase.mouseClick(button)
}

// The folder the dialog shows (its list's), as a URL.
function shownFolder(overlay) {
    const list = parts(overlay).list
    return list && list.model ? String(list.model.folder) : ""
}

// A save dialog whose proposed name is kept: its accept button pressed as it opened.
function acceptProposed(testCase, overlay, label) {
    let field = null
    testCase.tryVerify(() => {
        field = parts(overlay).field
        return field !== null && field.visible && field.text !== ""
    }, 5000, "the save dialog shows a proposed name")
    const name = field.text
    testCase.mouseClick(acceptButton(testCase, overlay, label || "Save"))
    return name
}

// An open dialog: the file's row clicked in its list, then its accept button pressed.
function chooseAndOpen(testCase, overlay, fileName, label) {
    let row = null
    testCase.tryVerify(() => {
        row = parts(overlay).rows.find(r => r.visible && String(r.fileName || r.text) === fileName) || null
        return row !== null
    }, 5000, "the open dialog lists " + fileName)
    testCase.mouseClick(row)
    testCase.mouseClick(acceptButton(testCase, overlay, label || "Open"))
}
