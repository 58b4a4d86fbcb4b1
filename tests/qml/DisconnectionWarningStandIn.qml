import QtQml

// The window's warning before a game's connections close, as a screen opens it by the id
// `modalDisconnectionWarningDialog`: the screen sets the callbacks of the two answers, and a test
// answers through them.
QtObject {
    property bool active: false
    property QtObject item: QtObject {
        property var acceptCb
        property var rejectCb
    }
    function answer(yes) {
        const cb = yes ? item.acceptCb : item.rejectCb
        item.acceptCb = undefined
        item.rejectCb = undefined
        active = false
        if (typeof cb === "function")
            cb()
    }
}
