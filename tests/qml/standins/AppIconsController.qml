pragma Singleton
import QtQuick

// Stand-in of the icon loader: records what views ask for and leaves their pictures alone.
QtObject {
    property var loads: []

    function load(source, item) { loads = loads.concat([source]) }
    function reset() { loads = [] }
}
