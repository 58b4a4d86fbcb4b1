import QtQuick

// Stand-in of the live connections model: the rows' display values at column 0.
QtObject {
    property var names: []
    readonly property bool connectionsModelEmpty: names.length === 0
    property int mockedDataLoads: 0

    function rowCount() { return names.length }
    function index(row, column) { return row }
    function data(index) { return names[index] }
    function loadMockedData() { mockedDataLoads += 1 }
}
