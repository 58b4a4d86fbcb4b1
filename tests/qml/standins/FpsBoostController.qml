pragma Singleton
import QtQuick

// Stand-in of the performance tweaks' controller, the modals' default controller: it records
// the asynchronous writes it is asked for.
QtObject {
    property var writes: []
    property var calls: []

    function reset() { writes = []; calls = [] }
    function asyncSetProperty(name, value, item) { writes = writes.concat([{"name": name, "value": value, "item": item}]) }
    function restartComputer() { calls = calls.concat(["restartComputer"]) }
}
