import QtQuick
import QtQuick.Layouts
import QtCharts
import quorvan

// The ping chart of a connection's details: one line per route, a legend under the chart whose
// entries show and hide the routes, and the period box above it.
RttChartBase {
    id: root

    function addLegendEntry(series) {
        legend.addSeries(series.name, series.color)
    }

    onAllSeriesRemoved: legend.removeAllSeries()

    chartView.Layout.preferredHeight: 200
    chartView.backgroundColor: Theme.bar
    // Each time one left-to-right run (an isolate) in every window, with a left-to-right mark
    // before each separator: digits are weak in direction, and in a right-to-left label the
    // double colon would otherwise take the right-to-left side and put the seconds first.
    chartView.timeAxis.format: "\u2066hh\u200e:mm\u200e::ss\u2069"
    // Times and figures in the Latin face in every language: the chart shows "..." for a label
    // taller than its room, and the Arabic face's lines are.
    chartView.timeAxis.labelsFont.family: Theme.numberFontFamily
    chartView.valueAxis.labelsFont.family: Theme.numberFontFamily

    chartItems: CustomComboboxPingChart {
        id: customCombobox
        objectName: "customCombobox"
        controller: root.controller
        anchors.bottom: root.chartView.top
        anchors.bottomMargin: Theme.spaceWide
        anchors.right: root.chartView.right
        anchors.rightMargin: 30
    }

    Connections {
        target: root.chartView
        function onSeriesAdded(series) { root.addLegendEntry(series) }
    }

    CustomLegend {
        id: legend
        objectName: "legend"
        Layout.preferredHeight: 40
        Layout.preferredWidth: root.width * 0.8
        Layout.alignment: Qt.AlignHCenter
        onToggled: (seriesIndex, seriesName, checked) => {
            root.chartView.series(parseInt(seriesIndex)).visible = checked
        }
    }
}
