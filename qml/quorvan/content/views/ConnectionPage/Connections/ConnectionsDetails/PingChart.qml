import QtQuick
import QtCharts
import quorvan

// The connection's ping graph: one line per established route, in route order. Routes appended
// one at a time get their line alone; any other change of the routes redraws every line.
PingDetailsRttChart {
    id: chart

    property var routesModel: detailsModel.routes
    property int oldNumRoutes: 0

    function addRouteIfActive(route_pos) {
        if (!routesModel.isRouteActive(route_pos))
            return false
        const name = routesModel.getRouteName(route_pos)
        const generator = routesModel.getSamplesGenerator(route_pos)
        if (!name || !generator)
            return false
        createSeries(ChartView.SeriesTypeLine, name, generator)
        return true
    }

    function reloadRoutes() {
        removeAllSeries()
        const count = routesModel.rowCount()
        for (let row = 0; row < count; ++row)
            addRouteIfActive(row)
        oldNumRoutes = count
    }

    function addNewRoutes() {
        const count = routesModel.rowCount()
        if (count === oldNumRoutes + 1) {
            addRouteIfActive(oldNumRoutes)
            oldNumRoutes = count
        } else {
            reloadRoutes()
        }
    }

    Component.onCompleted: reloadRoutes()

    Connections {
        target: chart.routesModel
        function onRowsInserted() { chart.addNewRoutes() }
        function onRowsRemoved() { chart.reloadRoutes() }
        function onModelReset() { chart.reloadRoutes() }
    }
}
