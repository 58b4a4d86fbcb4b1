.pragma library

// Route records come from the controller's list, or whatever a holder hands over: a missing or
// odd value must show as nothing, never as "undefined".

// The records as an array; anything that is not a list counts as no routes.
function list(value) {
    if (Array.isArray(value))
        return value
    if (value && typeof value === "object" && typeof value.length === "number")
        return Array.prototype.slice.call(value)
    return []
}

// One field as text: a text as it is, a number in digits, anything else empty.
function text(record, name) {
    if (!record || typeof record !== "object")
        return ""
    const value = record[name]
    if (typeof value === "string")
        return value
    if (typeof value === "number" && isFinite(value))
        return String(value)
    return ""
}

// A route over two bridges names its second bridge.
function isMultiBridge(record) {
    return text(record, "bs2Name") !== ""
}
