import QtQuick

// Stand-in of the charts' controller: fixed axes; it records the series handed to it and the
// scrolls asked of it, and forgets its period with its series as the controller does.
QtObject {
    objectName: "rttChartController"
    property date xAxisMin: new Date(0)
    property date xAxisMax: new Date(60000)
    property real yAxisMin: 0
    property real yAxisMax: 100
    property bool autoscroll: true
    property real visibleDatapoints: 1
    property var fed: []
    property var scrolls: []

    function addSeries(series, generator) { fed = fed.concat([series.name]) }
    function removeAllSeries() { fed = []; visibleDatapoints = 1 }
    function scrollRight(msec) { scrolls = scrolls.concat([msec]) }
}
