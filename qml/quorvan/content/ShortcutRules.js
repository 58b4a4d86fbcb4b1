// The stop-all-connections shortcut: its label and what the recorder takes. One place for every
// view that shows or records it (the settings page and the tour's defaults).
.pragma library

const keyMask = 0x1FFFFFF
const shift = 0x02000000
const control = 0x04000000
const alt = 0x08000000
const meta = 0x10000000
const keyF1 = 0x01000030
const keyF35 = 0x01000052
const modifierKeys = [0x01000020, 0x01000021, 0x01000023, 0x01001103, 0x01000022] // Shift, Control, Alt, AltGr, Meta

function isFunctionKey(key) {
    return key >= keyF1 && key <= keyF35
}

// "SHIFT+CTRL+ALT+WIN+" as held, then the key: "F<n>" for a function key, else its Latin-1
// character. A combination without a key has no label.
function label(value) {
    const v = Number(value)
    if (!isFinite(v))
        return ""
    const key = v & keyMask
    if (key === 0)
        return ""
    let prefix = ""
    if (v & shift)
        prefix += "SHIFT+"
    if (v & control)
        prefix += "CTRL+"
    if (v & alt)
        prefix += "ALT+"
    if (v & meta)
        prefix += "WIN+"
    if (isFunctionKey(key))
        return prefix + "F" + (key - keyF1 + 1)
    return prefix + String.fromCharCode(v & 0xFF)
}

// The combination a released key records, or -1 when it records nothing: a modifier alone, a key
// outside Latin-1 and the function keys, and a Latin-1 key without Ctrl, Alt or Win (it would
// take that key from every other program).
function recorded(key, modifiers) {
    if (modifierKeys.indexOf(key) !== -1)
        return -1
    if (isFunctionKey(key))
        return (key | modifiers) >>> 0
    if (key < 0 || key > 255)
        return -1
    if (!(modifiers & (control | alt | meta)))
        return -1
    return (key | modifiers) >>> 0
}
