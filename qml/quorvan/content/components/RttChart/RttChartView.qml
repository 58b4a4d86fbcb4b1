import QtQuick
import QtCharts
import RttChartController
import quorvan

// A chart of round-trip times over time: its time and value axes span the controller's window,
// and a drag moves that window through time (the controller stops following the latest samples
// while the drag lasts, through `dragging`). Its host styles the axes through timeAxis and
// valueAxis.
ChartView {
    id: chartView
    objectName: "chartView"

    required property RttChartController controller
    readonly property alias timeAxis: xAxis
    readonly property alias valueAxis: yAxis
    readonly property bool dragging: chartMouseArea.dragging
    property real numMsecVisible: controller.xAxisMax - controller.xAxisMin
    property real msecPerPixel: numMsecVisible / width

    antialiasing: true
    legend.visible: false
    // The window writes its figures in Latin digits in every language; the time axis would
    // otherwise take the system's digits (Arabic-Indic under an Arabic locale) beside the value
    // axis's Latin ones.
    locale: Qt.locale("C")

    DateTimeAxis {
        id: xAxis
        gridVisible: false
        min: chartView.controller.xAxisMin
        max: chartView.controller.xAxisMax
    }
    ValuesAxis {
        id: yAxis
        gridVisible: false
        min: chartView.controller.yAxisMin
        max: chartView.controller.yAxisMax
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
            chartView.controller.scrollRight(Math.round((mouse_start_x - mouse.x) / mouse_scaling * chartView.msecPerPixel))
            mouse_start_x = mouse.x
        }
        onReleased: mouse_start_x = -1
        onCanceled: mouse_start_x = -1
    }
}
