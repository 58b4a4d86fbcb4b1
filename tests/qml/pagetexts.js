.pragma library

// Every text shown under an item: texts, labels, and the placeholders of empty fields.
function shown(item) {
    let out = []
    if (!item || !item.visible)
        return out
    if (typeof item.text === "string" && item.text !== "")
        out.push(item.text)
    if (typeof item.placeholderText === "string" && item.placeholderText !== "" && item.text === "")
        out.push(item.placeholderText)
    for (let i = 0; i < item.children.length; ++i)
        out = out.concat(shown(item.children[i]))
    return out
}
