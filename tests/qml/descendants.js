.pragma library

// Every item below `root` named `name`, in the order a depth-first walk meets them: findChild
// gives only the first, and a list's delegates, a repeater's rows or a card's figures share one
// name.
function named(root, name) {
    const found = []
    const walk = node => {
        const kids = (node && node.children) || []
        for (let i = 0; i < kids.length; ++i) {
            if (kids[i].objectName === name)
                found.push(kids[i])
            walk(kids[i])
        }
    }
    walk(root)
    return found
}

// Those of them on show.
function shown(root, name) {
    return named(root, name).filter(item => item.visible)
}
