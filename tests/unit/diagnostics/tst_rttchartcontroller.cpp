#include "diagnostics/rttchartcontroller.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>

#include <memory>

namespace {

using time_point = RTT_Samples::time_point;

time_point atMs(qint64 ms)
{
    return time_point(std::chrono::milliseconds(ms));
}

void add(RTT_SamplesGenerator &generator, qint64 ms, int value)
{
    std::optional<time_point> time = atMs(ms);
    generator.samples.add_sample(static_cast<std::uint16_t>(value), time);
}

QList<qreal> xs(QXYSeries *series)
{
    QList<qreal> values;
    for (const QPointF &p : series->points())
        values << p.x();
    return values;
}

// A moment well after the epoch, so that windows stay positive; a multiple of 9 and of 3.
constexpr qint64 base = 1'700'000'000'002LL;

} // namespace

class TestRttChartController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsTheNewestSample()
    {
        RttChartController chart;
        RTT_SamplesGenerator generator;
        QLineSeries series;
        QSignalSpy yMax(&chart, &RttChartController::yAxisMaxChanged);
        QCOMPARE(chart.yAxisMax(), 1.0);
        QCOMPARE(chart.yAxisMin(), 0.0);
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        chart.addSeries(&series, &generator);
        // Nothing measured yet: the window ends now, not at the epoch.
        QVERIFY(chart.xAxisMax().toMSecsSinceEpoch() >= before);
        QVERIFY(chart.xAxisMax().toMSecsSinceEpoch() <= QDateTime::currentMSecsSinceEpoch());
        QCOMPARE(chart.xAxisMin().toMSecsSinceEpoch(), chart.xAxisMax().toMSecsSinceEpoch() - 60000);

        add(generator, base, 80);
        QTRY_COMPARE(series.count(), 1);
        QCOMPARE(chart.xAxisMax().toMSecsSinceEpoch(), base);
        QCOMPARE(chart.xAxisMin().toMSecsSinceEpoch(), base - 60000);
        QCOMPARE(chart.yAxisMax(), 81.0);
        QVERIFY(!yMax.isEmpty());
        QCOMPARE(yMax.last().at(0).toDouble(), 80.0);

        add(generator, base + 1000, 20);
        QTRY_COMPARE(series.count(), 2);
        QCOMPARE(chart.xAxisMax().toMSecsSinceEpoch(), base + 1000);

        // Back in time: unlimited, and new samples no longer move the window.
        chart.scrollRight(-30000);
        QCOMPARE(chart.xAxisMax().toMSecsSinceEpoch(), base - 29000);
        add(generator, base + 2000, 20);
        QTRY_COMPARE(generator.samples.size(), std::size_t(3));
        drainPostedEvents();
        QCOMPARE(chart.xAxisMax().toMSecsSinceEpoch(), base - 29000);
        // Forward: stops on the newest sample.
        chart.scrollRight(1'000'000);
        QCOMPARE(chart.xAxisMax().toMSecsSinceEpoch(), base + 2000);
        QCOMPARE(series.count(), 3);
    }

    void windowEdges()
    {
        RttChartController chart;
        RTT_SamplesGenerator generator;
        QScatterSeries series; // drawn like a line series
        add(generator, base, 5);
        chart.addSeries(&series, &generator);
        QCOMPARE(series.count(), 1);

        chart.setXAxisMax(QDateTime::fromMSecsSinceEpoch(base - 1), false);
        chart.setXAxisMin(QDateTime::fromMSecsSinceEpoch(base - 61000), true);
        QCOMPARE(series.count(), 1); // at max + 1 ms: drawn
        std::optional<time_point> justAfter = atMs(base) + RTT_Sample::duration(1);
        generator.samples.add_sample(6, justAfter);
        chart.setXAxisMax(QDateTime::fromMSecsSinceEpoch(base - 1), false);
        chart.setXAxisMin(QDateTime::fromMSecsSinceEpoch(base - 61000), true);
        QCOMPARE(series.count(), 1); // a tenth of a microsecond later: not

        // Writing only the right edge changes no point.
        chart.setProperty("xAxisMax", QDateTime::fromMSecsSinceEpoch(base - 100000));
        QCOMPARE(series.count(), 1);
        chart.setProperty("xAxisMin", QDateTime::fromMSecsSinceEpoch(base + 9000)); // 10 s of slack to the left
        QCOMPARE(series.count(), 0);
    }

    void thinning_data()
    {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<int>("multiple");
        QTest::newRow("60 s") << 1.0 << 1;
        QTest::newRow("600 s") << 10.0 << 3;
        QTest::newRow("3600 s") << 60.0 << 9;
    }
    void thinning()
    {
        QFETCH(double, minutes);
        QFETCH(int, multiple);
        RttChartController chart;
        RTT_SamplesGenerator generator;
        QLineSeries series;
        for (qint64 ms = base - 36; ms <= base; ++ms)
            add(generator, ms, 10);
        chart.addSeries(&series, &generator);
        QSignalSpy width(&chart, &RttChartController::visibleDatapointsChanged);
        chart.setVisibleDatapoints(minutes);
        QCOMPARE(width.count(), 1);
        QList<qreal> expected;
        for (qint64 ms = base - 36; ms <= base; ++ms) {
            if (ms % multiple == 0)
                expected << qreal(ms);
        }
        QCOMPARE(xs(&series), expected);

        chart.removeAllSeries();
        QCOMPARE(chart.visibleDatapoints(), 1.0);
        QCOMPARE(width.count(), 1);
        QCOMPARE(chart.yAxisMax(), 1.0);
    }

    void anOldSourceNeverReachesANewSeries()
    {
        RttChartController chart;
        auto oldGenerator = std::make_unique<RTT_SamplesGenerator>();
        auto oldSeries = std::make_unique<QLineSeries>();
        add(*oldGenerator, base, 10);
        chart.addSeries(oldSeries.get(), oldGenerator.get());
        chart.removeAllSeries();

        RTT_SamplesGenerator generator;
        QLineSeries series;
        add(generator, base, 20);
        chart.addSeries(&series, &generator);
        QCOMPARE(series.count(), 1);
        // Both old objects end after the new series took their position.
        oldGenerator.reset();
        oldSeries.reset();
        add(generator, base + 1000, 30);
        QTRY_COMPARE_WITH_TIMEOUT(series.count(), 2, 5000);
        QCOMPARE(chart.yAxisMax(), 31.0);
    }

    void hiddenSeriesLeaveTheScale()
    {
        RttChartController chart;
        RTT_SamplesGenerator high;
        RTT_SamplesGenerator low;
        QLineSeries upper;
        QAreaSeries area(&upper);
        QLineSeries line;
        add(high, base, 90);
        add(low, base, 30);
        chart.addSeries(&area, &high);
        chart.addSeries(&line, &low);
        QCOMPARE(upper.count(), 1);
        QCOMPARE(chart.yAxisMax(), 91.0);
        area.setVisible(false);
        QCOMPARE(chart.yAxisMax(), 31.0);
    }

    void badArguments()
    {
        LogCapture capture;
        RttChartController chart;
        RTT_SamplesGenerator generator;
        QLineSeries line;
        line.append(1, 1);
        chart.addSeries(nullptr, &generator);
        chart.addSeries(&line, nullptr);
        QVERIFY(capture.contains("Invalid series", 0));
        QVERIFY(capture.contains("Invalid generator", 0));
        QCOMPARE(line.count(), 0); // emptied first

        // Gone generators and series leave their entries, and nothing breaks.
        auto gone = std::make_unique<RTT_SamplesGenerator>();
        chart.addSeries(&line, gone.get());
        add(*gone, base, 3);
        gone.reset();
        drainPostedEvents();
        chart.scrollRight(-1000);
    }
};

static int runTest(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestRttChartController test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_rttchartcontroller.moc"

QUORVAN_TEST_FUNCTION(tst_rttchartcontroller, runTest)
