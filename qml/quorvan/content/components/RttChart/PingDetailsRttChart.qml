import QtQuick
import QtQuick.Layouts
import QtCharts
import RttChartController
import quorvan

// The ping chart of a connection's details: one line per route, a legend under the chart whose
// entries show and hide the routes, and the period box above it. The period box reaches the
// controller by its id, `controller`.
ColumnLayout {
    id: root

    property bool autoscroll: true

    function createSeries(type, name, rtt_generator) {
        const series = chartView.createSeries(type, name, chartView.timeAxis, chartView.valueAxis)
        controller.addSeries(series, rtt_generator)
        return series
    }

    function removeAllSeries() {
        controller.removeAllSeries()
        legend.removeAllSeries()
        chartView.removeAllSeries()
        // The controller forgets its period with its series; the box still shows the one chosen.
        controller.visibleDatapoints = customCombobox.currentValue
    }

    function seriesCount() {
        return chartView.count
    }

    function addLegendEntry(series) {
        legend.addSeries(series.name, series.color)
    }

    spacing: 0

    RttChartController {
        id: controller
        autoscroll: root.autoscroll && !chartView.dragging
    }

    RttChartView {
        id: chartView
        controller: controller

        Layout.preferredHeight: 200
        Layout.fillWidth: true
        backgroundColor: Theme.bar
        onSeriesAdded: series => root.addLegendEntry(series)

        timeAxis.format: "hh:mm::ss"

        CustomComboboxPingChart {
            id: customCombobox
            objectName: "customCombobox"
            anchors.bottom: chartView.top
            anchors.bottomMargin: Theme.spaceWide
            anchors.right: chartView.right
            anchors.rightMargin: 30
        }
    }

    CustomLegend {
        id: legend
        objectName: "legend"
        Layout.preferredHeight: 40
        Layout.preferredWidth: root.width * 0.8
        Layout.alignment: Qt.AlignHCenter
        onToggled: (seriesIndex, seriesName, checked) => {
            chartView.series(parseInt(seriesIndex)).visible = checked
        }
    }
}
