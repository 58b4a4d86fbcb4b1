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
        const series = chartView.createSeries(type, name, xAxis, yAxis)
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
        autoscroll: root.autoscroll && !chartMouseArea.dragging
    }

    ChartView {
        id: chartView
        objectName: "chartView"

        property real numMsecVisible: controller.xAxisMax - controller.xAxisMin
        property real msecPerPixel: numMsecVisible / width

        Layout.preferredHeight: 200
        Layout.fillWidth: true
        antialiasing: true
        backgroundColor: Theme.bar
        legend.visible: false
        onSeriesAdded: series => root.addLegendEntry(series)

        DateTimeAxis {
            id: xAxis
            gridVisible: false
            format: "hh:mm::ss"
            min: controller.xAxisMin
            max: controller.xAxisMax
        }
        ValuesAxis {
            id: yAxis
            gridVisible: false
            min: controller.yAxisMin
            max: controller.yAxisMax
        }

        MouseArea {
            id: chartMouseArea
            objectName: "chartMouseArea"

            readonly property int mouse_scaling: 1
            property int mouse_start_x: -1
            property bool dragging: mouse_start_x >= 0

            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            preventStealing: true
            cursorShape: mouse_start_x >= 0 ? Qt.ClosedHandCursor : Qt.ArrowCursor

            onPressed: mouse => mouse_start_x = mouse.x
            onPositionChanged: mouse => {
                if (!(mouse.buttons & Qt.LeftButton) || mouse_start_x < 0)
                    return
                controller.scrollRight(Math.round((mouse_start_x - mouse.x) / mouse_scaling * chartView.msecPerPixel))
                mouse_start_x = mouse.x
            }
            onReleased: mouse_start_x = -1
            onCanceled: mouse_start_x = -1
        }

        CustomComboboxPingChart {
            id: customCombobox
            objectName: "customCombobox"
            anchors.bottom: chartView.top
            anchors.bottomMargin: 16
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
