pragma Singleton
import QtQuick

// Hands every source over at once, as the real controller does with a cached icon.
QtObject {
    property var loads: []

    function reset() { loads = [] }
    function load(source, icon) {
        loads = loads.concat([source])
        icon.source = source
    }
}
