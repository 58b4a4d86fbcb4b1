import QtQuick
import QtQuick.Layouts
import QtCharts
import quorvan

// Round-trip times over time, fed by the controller from one samples generator per series: the
// user drags the window through time, shows the series of one name (and metric) and picks the
// window's length. The series' metric tags live on the series' script objects, which the chart
// holds for as long as the series exist.
RttChartBase {
    id: root

    property string lastMetric: "all"

    function showHideSeries(name, metric) {
        if (metric === undefined)
            metric = "keepLast"
        if (metric !== "keepLast")
            lastMetric = metric
        for (let i = 0; i < chartView.count; ++i)
            chartView.series(i).visible = false
        for (let i = 0; i < chartView.count; ++i) {
            const series = chartView.series(i)
            if (series.name === name && (lastMetric === "all" || series.metric === lastMetric))
                series.visible = true
        }
    }

    // The smallest of 1, 2, 5, 10, 20, 50, ... that cuts 0..max into at most `steps` steps.
    function tickStep(max, steps) {
        let step = 1
        while (max / step > steps) {
            const digits = String(step)
            step = digits[0] === "1" ? step * 2 : digits[0] === "2" ? step * 5 / 2 : step * 2
        }
        return step
    }

    chartView.Layout.fillHeight: true
    // The compact window's chart is short: less margin above and below leaves its values the
    // room for a label at each end.
    chartView.margins.top: Theme.scale < 1 ? 10 : 20
    chartView.margins.bottom: Theme.scale < 1 ? 6 : 20
    chartView.backgroundColor: Theme.transparent
    chartView.animationOptions: ChartView.NoAnimation
    chartView.dropShadowEnabled: true

    // Minutes alone while two ticks are at least a minute apart; closer ticks would repeat the
    // same minute, so they show their seconds too.
    chartView.timeAxis.format: chartView.numMsecVisible / (timeAxis.tickCount - 1) < 60000 ? "hh:mm:ss" : "hh:mm"
    // Fifteen ticks where each label has its room; a narrower chart (the compact window) takes
    // fewer, so that its times show whole instead of "08:40:…".
    chartView.timeAxis.tickCount: Math.max(2, Math.min(15, Math.floor(chartView.plotArea.width / 72) + 1))
    chartView.timeAxis.color: Theme.separator
    chartView.timeAxis.labelsColor: Theme.textMuted
    // Times and figures in the Latin face in every language: the chart elides a label taller than
    // its room, and the Arabic face's lines are (its digits are the Latin ones anyway).
    chartView.timeAxis.labelsFont.family: Theme.numberFontFamily
    chartView.timeAxis.labelsFont.pixelSize: Theme.fontSmall
    chartView.valueAxis.labelFormat: "%d"
    // Whole-number labels need whole-number ticks: a few of them, from 0, at a round step, so
    // that a range of 0 to 1 does not read 0 0 0 0 1.
    chartView.valueAxis.tickType: ValueAxis.TicksDynamic
    chartView.valueAxis.tickAnchor: 0
    // Five steps where their labels have the room; a shorter chart (the compact window) takes
    // fewer, since the chart shows "…" for a label taller than its step.
    chartView.valueAxis.tickInterval: root.tickStep(controller.yAxisMax,
                                                    Math.max(1, Math.min(5, Math.floor(chartView.plotArea.height / 20))))
    chartView.valueAxis.color: Theme.separator
    chartView.valueAxis.labelsColor: Theme.textMuted
    chartView.valueAxis.labelsFont.family: Theme.numberFontFamily
    chartView.valueAxis.labelsFont.pixelSize: Theme.fontSmall
}
