import QtQuick

// Stand-in of the live connections model: the rows' display values at column 0.
QtObject {
    property var names: []

    function rowCount() { return names.length }
    function index(row, column) { return row }
    function data(index) { return names[index] }
}
