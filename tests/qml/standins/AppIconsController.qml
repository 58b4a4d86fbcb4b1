pragma Singleton
import QtQuick

// Hands every source over at once, as the real controller does with a cached icon; a picture of
// the module that this build lacks is not handed over, as by the real controller.
QtObject {
    property var loads: []

    function reset() { loads = [] }
    function load(source, icon) {
        loads = loads.concat([source])
        if (String(source).startsWith("qrc:/") && !testHost.resourceExists(source))
            return
        icon.source = source
    }
}
