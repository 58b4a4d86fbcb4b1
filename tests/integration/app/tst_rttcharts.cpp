// The round-trip-time charts of the interface over the real chart controller and samples
// generators with set sample times: the filter by server and metric, the vertical range over the
// shown series, panning by dragging, the legend of a connection's ping chart and its period box.

#include "app/qmlsetup.h"
#include "core/rtt_samplesgenerator.h"
#include "tests/support/apptestmain.h"

#include <QDir>
#include <QGlyphRun>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace {

using time_point = RTT_Samples::time_point;

// A moment well after the epoch; samples every second up to `newest`.
constexpr qint64 base = 1'700'000'000'000LL;
// Ten minutes after `base`, so the expected window ends can be written as offsets from this one
// moment, free of the clock.
constexpr qint64 newest = base + 600'000;

// Both ends are included: 601 samples of one value, the last exactly at `newest`. The tests
// compare the window's end with that moment, and a constant value makes the top of the value axis
// predictable.
void fill(RTT_SamplesGenerator &generator, int value)
{
    for (qint64 ms = base; ms <= newest; ms += 1000) {
        std::optional<time_point> time = time_point(std::chrono::milliseconds(ms));
        // The cast keeps 16 bits, so `value` has to lie between 0 and 65535.
        generator.samples.add_sample(static_cast<std::uint16_t>(value), time);
    }
}

// Both charts in a window of their own, with the window's names they read.
const char *const chartsDocument = R"(
import QtQuick
import QtCharts
import quorvan

Item {
    id: main
    width: 1000
    height: 700
    property string fontAwesome: "Quorvan Icons"
    property real resizeAspectRatio: 1
    property alias chart: chart
    property alias details: details

    function addServer(name, latency, jitter) {
        chart.createSeries(ChartView.SeriesTypeLine, name, latency).metric = "latency"
        chart.createSeries(ChartView.SeriesTypeScatter, name, jitter).metric = "jitter"
    }
    function visibleSeries() {
        const shown = []
        const view = chart.children[0]
        for (let i = 0; i < view.count; ++i)
            shown.push(view.series(i).visible ? view.series(i).name + ":" + view.series(i).metric : "-")
        gc()
        return shown
    }
    function addRoute(name, generator) {
        return details.createSeries(ChartView.SeriesTypeLine, name, generator)
    }

    RttChart { id: chart; width: 1000; height: 300 }
    PingDetailsRttChart { id: details; y: 400; width: 1000 }
}
)";

} // namespace

// Each test function works on a window of its own: init() builds both charts from `chartsDocument`
// and cleanup() destroys them, so filters, periods and hidden routes do not carry over. The tests
// put samples straight into generators, drive the charts through their QML functions, and read the
// results back from the chart controller's properties, the axes or the scene.
class TestRttCharts : public QObject {
    Q_OBJECT

    std::unique_ptr<QQuickView> view;
    // Borrowed from `view`, so it is valid only between init() and cleanup(). The helpers below
    // use it without a check.
    QObject *rootObject = nullptr;

    // Looks for the controller by class name among the chart's direct QObject children. `chart`
    // has to be one of the aliases of the root item, "chart" or "details"; windowEnd() and yMax()
    // use the result unchecked.
    QObject *controllerOf(const char *chart)
    {
        QObject *item = rootObject->property(chart).value<QObject *>();
        for (QObject *child : item->children()) {
            if (child->inherits("RttChartController"))
                return child;
        }
        return nullptr;
    }
    // The right edge of the shown period in milliseconds since the epoch, the same unit as `base`
    // and `newest`.
    qint64 windowEnd(const char *chart)
    {
        return controllerOf(chart)->property("xAxisMax").toDateTime().toMSecsSinceEpoch();
    }
    // In the cases below this is the highest shown value plus 1, or 1 when nothing is shown or
    // measured.
    double yMax(const char *chart) { return controllerOf(chart)->property("yAxisMax").toDouble(); }
    // Through the scene, where a repeater's entries are (not among the QObject children).
    static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        // A null `item` comes back as null, so a missing chart ends as "not found". The search
        // goes depth first and takes the first match.
        if (!item || item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }
    QQuickItem *item(const char *chart, const char *name)
    {
        return findItem(rootObject->property(chart).value<QQuickItem *>(), QString::fromLatin1(name));
    }
    // Functions written in QML take and return QVariants when called through the meta-object
    // system, hence the wrapping of each argument. An invalid QVariant() arrives in QML as
    // undefined. Three arguments are the most it passes on.
    QVariant call(QObject *object, const char *method, const QVariantList &args = {})
    {
        QVariant result;
        switch (args.size()) {
        case 0: QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result)); break;
        case 1:
            QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]));
            break;
        case 2:
            QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
                                      Q_ARG(QVariant, args[1]));
            break;
        default:
            QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, args[0]),
                                      Q_ARG(QVariant, args[1]), Q_ARG(QVariant, args[2]));
        }
        return result;
    }
    // Wrapped as a plain QObject pointer, so that a generator can stand in an argument list beside
    // strings.
    static QVariant object(QObject *o) { return QVariant::fromValue(o); }
    // With QUORVAN_SHOTS naming a folder (a run under Xvfb), the charts as the step left them are
    // saved there as NAME.png for review, once the chart in `area` has drawn (charts draw their
    // scene later than the window's other items), with its axes' labels when `labelled` (a chart
    // draws its axes later than its series).
    void shot(const char *name, const QRect &area, bool labelled = false)
    {
        // Without the variable no picture is taken and nothing is awaited, so a test's outcome
        // must not depend on the waiting done here.
        const QString folder = qEnvironmentVariable("QUORVAN_SHOTS");
        if (folder.isEmpty())
            return;
        // The colour by which drawn axis labels are recognised. It has to match the charts' label
        // colour exactly, or a `labelled` shot runs into its timeout. rgb() is fully opaque, as
        // are the pixels read from a Format_RGB32 image, so the two compare directly.
        const QRgb labels = QColor(QStringLiteral("#878D97")).rgb();
        QImage picture;
        // Grabs the window anew at each attempt and leaves the last grab in `picture`, so the
        // image saved is the very one that passed.
        const auto drawn = [&] {
            picture = view->grabWindow().convertToFormat(QImage::Format_RGB32);
            QSet<QRgb> colours;
            bool labelsDrawn = false;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    // `area` has to lie inside the grabbed picture, as pixel() takes only valid
                    // coordinates.
                    const QRgb pixel = picture.pixel(x, y);
                    labelsDrawn = labelsDrawn || pixel == labels;
                    // One pixel in nine is enough to count colours, while the label colour is
                    // looked for in each pixel, since thin letters could fall between the sampled
                    // ones.
                    if (x % 3 == 0 && y % 3 == 0)
                        colours.insert(pixel);
                }
            // More than eight different colours among the sampled pixels count as a drawn chart.
            return colours.size() > 8 && (labelsDrawn || !labelled);
        };
        // A failure here returns from shot() alone; the calling test function runs on, already
        // marked as failed.
        QTRY_VERIFY_WITH_TIMEOUT(drawn(), 10000);
        // save() creates no folders: the one named by the variable has to exist.
        QVERIFY(picture.save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
    }

private Q_SLOTS:
    // Runs before each test function, and once more from within the Arabic locale test. The order
    // matters: types and import path have to be in place before the document is compiled, and the
    // window has to be exposed before a test sends it mouse events or grabs it.
    void init()
    {
        // The charts' QML loads and runs without one warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/")));
        // The static makes the registration happen once per process, although init() runs many
        // times.
        static const bool registered = [] {
            registerStartupQmlTypes(QStringLiteral("This component cannot be created by QML"));
            return true;
        }();
        Q_UNUSED(registered);
        view = std::make_unique<QQuickView>();
        // Has to come before the component is compiled, as this is where the engine looks for the
        // document's `import quorvan`.
        view->engine()->addImportPath(QString::fromLatin1(qmlModulesImportPath));
        QQmlComponent component(view->engine());
        // The text comes from the string above and the URL only names it. As the name begins with
        // qrc:/, warnings from this document also match the pattern that fails the test.
        component.setData(chartsDocument, QUrl(QStringLiteral("qrc:/tests/charts.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        view->setContent(component.url(), &component, component.create());
        rootObject = view->rootObject();
        QVERIFY(rootObject);
        // The size of the root item, so the areas given to shot() and the positions of the drags
        // fall where the charts are.
        view->resize(1000, 700);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }

    // The root item goes with the view, so the pointer is cleared too. If a later init() fails
    // halfway, `rootObject` is then null and not left over from the previous window.
    void cleanup()
    {
        view.reset();
        rootObject = nullptr;
    }

    // The four series have four different values, so the top of the axis alone tells which of them
    // were counted.
    void theFilterShowsOneServerAndMetric()
    {
        RTT_SamplesGenerator aLatency, aJitter, bLatency, bJitter;
        fill(aLatency, 30);
        fill(aJitter, 5);
        fill(bLatency, 80);
        fill(bJitter, 9);
        // The order of creation is the order in visibleSeries(): A's latency, A's jitter, B's
        // latency, B's jitter, with "-" in place of a hidden one.
        call(rootObject, "addServer", {"A", object(&aLatency), object(&aJitter)});
        call(rootObject, "addServer", {"B", object(&bLatency), object(&bJitter)});
        QObject *chart = rootObject->property("chart").value<QObject *>();
        // The steps build on each other, as a call without a metric, or with "keepLast", keeps the
        // one chosen before. After "jitter" for A, choosing B alone shows B's jitter, 9 + 1 = 10.
        // After "all" for B, "keepLast" for A shows both of A's series, 30 + 1 = 31. An empty
        // server name hides everything. Reordering the rows changes what they have to expect.
        const struct {
            QVariantList args;
            QStringList shown;
            double yMax;
        } steps[] = {
            {{"A", QVariant()}, {"A:latency", "A:jitter", "-", "-"}, 31},
            {{"A", "jitter"}, {"-", "A:jitter", "-", "-"}, 6},
            {{"B", QVariant()}, {"-", "-", "-", "B:jitter"}, 10},
            {{"B", "all"}, {"-", "-", "B:latency", "B:jitter"}, 81},
            {{"A", "keepLast"}, {"A:latency", "A:jitter", "-", "-"}, 31},
            {{"", QVariant()}, {"-", "-", "-", "-"}, 1},
        };
        // Also sets the metric that the first step, which names none, takes over.
        call(chart, "showHideSeries", {"A", "all"});
        shot("rttchart-server-a", QRect(0, 0, 1000, 300), true);
        for (const auto &step : steps) {
            call(chart, "showHideSeries", step.args);
            QCOMPARE(call(rootObject, "visibleSeries").toStringList(), step.shown);
            QCOMPARE(yMax("chart"), step.yMax);
        }
    }

    // Whole-number labels at whole-number ticks, and times that differ from tick to tick.
    void theAxesLabelDistinctValuesAndTimes()
    {
        // Left empty at first, for the check of a chart without measurements; only `latency` is
        // filled later.
        RTT_SamplesGenerator latency, jitter;
        call(rootObject, "addServer", {"A", object(&latency), object(&jitter)});
        QObject *chart = rootObject->property("chart").value<QObject *>();
        QObject *xAxis = chart->property("timeAxis").value<QObject *>();
        QObject *yAxis = chart->property("valueAxis").value<QObject *>();
        QVERIFY(xAxis && yAxis);
        // Nothing measured: 0 to 1 in one step, and a window that ends now, not in 1969.
        QCOMPARE(yAxis->property("tickInterval").toDouble(), 1.0);
        // Compared within a minute, because the clock moves on between the chart's reading of it
        // and this one.
        QVERIFY(qAbs(windowEnd("chart") - QDateTime::currentMSecsSinceEpoch()) < 60000);

        // The axis runs from 0 to the value plus 1, and the expected step is the smallest of 1, 2,
        // 5, 10, 20, 50 and so on that needs at most five steps. For 24 the range is 25 and the
        // step 5; for 30 the range is 31, where 5 would need more than six steps, so it is 10.
        const struct {
            int value;
            double step;
        } scales[] = {{1, 1}, {4, 1}, {9, 2}, {24, 5}, {30, 10}, {80, 20}, {240, 50}, {999, 200}};
        for (const auto &scale : scales) {
            fill(latency, scale.value);
            call(chart, "showHideSeries", {"A", "all"});
            // Awaited before the tick interval is read, so that the interval belongs to the new
            // range and not to the previous one.
            QTRY_COMPARE(yMax("chart"), scale.value + 1.0);
            QCOMPARE(yAxis->property("tickInterval").toDouble(), scale.step);
            // Without this the values would pile up: the 999 of the last round would still set the
            // range when 9 is filled in below.
            latency.samples.clear();
        }
        // A short chart (the compact window's) takes fewer steps, so that each label has the
        // height it needs instead of an ellipsis: 0 to 10 in one step.
        fill(latency, 9);
        call(chart, "showHideSeries", {"A", "all"});
        QTRY_COMPARE(yMax("chart"), 10.0);
        QCOMPARE(yAxis->property("tickInterval").toDouble(), 2.0);
        // Only the height changes here, not the samples, so the new interval comes from the room
        // for labels alone. Going back to 300 has to bring back the step of 2.
        chart->setProperty("height", 90);
        QTRY_COMPARE(yAxis->property("tickInterval").toDouble(), 10.0);
        chart->setProperty("height", 300);
        QTRY_COMPARE(yAxis->property("tickInterval").toDouble(), 2.0);
        latency.samples.clear();

        // A one-minute window has a tick every few seconds: they show their seconds; ticks a
        // minute or more apart show the minute alone.
        QCOMPARE(xAxis->property("format").toString(), QString("hh:mm:ss"));
        // The format has to follow the period: seconds are still shown at five minutes and gone at
        // fifteen.
        call(chart, "setTimeframe", {5});
        QCOMPARE(xAxis->property("format").toString(), QString("hh:mm:ss"));
        call(chart, "setTimeframe", {15});
        QCOMPARE(xAxis->property("format").toString(), QString("hh:mm"));
        call(chart, "setTimeframe", {30});
        QCOMPARE(xAxis->property("format").toString(), QString("hh:mm"));
    }

    void draggingMovesTheWindowByTheChartsMillisecondsPerPixel()
    {
        RTT_SamplesGenerator generator;
        fill(generator, 20);
        QObject *chart = rootObject->property("chart").value<QObject *>();
        // One generator serves as both latency and jitter, since this test looks only at times.
        call(rootObject, "addServer", {"A", object(&generator), object(&generator)});
        // Five minutes over 1000 pixels are 300,000 / 1000 = 300 ms per pixel, the scale behind
        // the offsets below.
        call(chart, "setTimeframe", {5});
        QCOMPARE(windowEnd("chart"), newest);
        QQuickItem *area = item("chart", "chartMouseArea");
        QVERIFY(area);
        // The 300 ms per pixel hold only for this width.
        QCOMPARE(area->width(), 1000.0);
        // Positions are given in the mouse area's own coordinates and mapped to the scene, which
        // is what the window's mouse events use. The height of 150 is the middle of the chart.
        const auto drag = [&](int from, int to, Qt::MouseButton button) {
            const QPoint start = area->mapToScene(QPointF(from, 150)).toPoint();
            const QPoint end = area->mapToScene(QPointF(to, 150)).toPoint();
            QTest::mousePress(view.get(), button, {}, start);
            QTest::mouseMove(view.get(), end);
            QTest::mouseRelease(view.get(), button, {}, end);
        };
        // To the right: earlier by 100 pixels of 300 ms.
        drag(500, 600, Qt::LeftButton);
        QCOMPARE(windowEnd("chart"), newest - 30000);
        // To the left: later, until the newest sample.
        drag(600, 550, Qt::LeftButton);
        // 50 pixels back are 15 s, so of the 30 s gone back, 15 s remain.
        QCOMPARE(windowEnd("chart"), newest - 15000);
        // 100 pixels would lead 30 s later, 15 s beyond the newest sample: the window stops at
        // that sample.
        drag(600, 500, Qt::LeftButton);
        QCOMPARE(windowEnd("chart"), newest);
        // Another button does not pan: the same movement as the first drag leaves the window where
        // it is.
        drag(500, 600, Qt::RightButton);
        QCOMPARE(windowEnd("chart"), newest);
        // -1 stands for no drag in progress; a start position left over here would mean that a
        // drag had not ended.
        QCOMPARE(area->property("mouse_start_x").toInt(), -1);
    }

    void theLegendHidesItsRouteAndThePeriodBoxSetsTheWindow()
    {
        QObject *details = rootObject->property("details").value<QObject *>();
        QObject *controller = controllerOf("details");
        QVERIFY(controller);
        // The period is counted in minutes, as the 15 * 60000 ms further down show.
        QCOMPARE(controller->property("visibleDatapoints").toDouble(), 1.0);
        // Route 2 has the highest value and Route 3 the next, so hiding Route 2 lowers the axis
        // from 91 to 41. The fourth, at 20, stays below that, so the axis would rise to 91 again
        // only if Route 2 came back.
        RTT_SamplesGenerator low, high, middle, fourth;
        fill(low, 10);
        fill(high, 90);
        fill(middle, 40);
        fill(fourth, 20);
        call(rootObject, "addRoute", {"Route 1", object(&low)});
        call(rootObject, "addRoute", {"Route 2", object(&high)});
        call(rootObject, "addRoute", {"Route 3", object(&middle)});
        QCOMPARE(call(details, "seriesCount").toInt(), 3);
        QCOMPARE(yMax("details"), 91.0);
        QObject *periodPopup = item("details", "customCombobox")->property("popup").value<QObject *>();
        QVERIFY(QMetaObject::invokeMethod(periodPopup, "open"));
        QTRY_VERIFY(periodPopup->property("opened").toBool());
        shot("pingdetails-three-routes-period-open", QRect(0, 400, 800, 200));
        QMetaObject::invokeMethod(periodPopup, "close");
        // The popup has to be gone before the legend is used.
        QTRY_VERIFY(!periodPopup->property("visible").toBool());

        QCOMPARE(item("details", "legend")->property("seriesCount").toInt(), 3);
        QQuickItem *entry = nullptr;
        // Entries are numbered from 0, so this is the second route. The label check below confirms
        // it.
        QTRY_VERIFY((entry = item("details", "legendEntry1")) != nullptr);
        QCOMPARE(entry->findChild<QQuickItem *>("legendLabel")->property("text").toString(), QStringLiteral("Route 2"));
        QObject *noEvent = nullptr;
        // The signal carries a mouse event whose type is private to Qt Quick, so the argument is
        // built from the type's name and the address of a null pointer. The handler must therefore
        // not read its event.
        QVERIFY(QMetaObject::invokeMethod(entry->findChild<QQuickItem *>("rectMousearea"), "clicked",
                                          QGenericArgument("QQuickMouseEvent*", &noEvent)));
        QVERIFY(!entry->property("checked").toBool());
        QCOMPARE(yMax("details"), 41.0);

        // Another route: the entries are made again, and the one switched off stays off.
        call(rootObject, "addRoute", {"Route 4", object(&fourth)});
        QCOMPARE(call(details, "seriesCount").toInt(), 4);
        // The new entry shows that the legend has been rebuilt. The entries are looked up again
        // from here on, as `entry` may point to one that is gone.
        QTRY_VERIFY(item("details", "legendEntry3") != nullptr);
        QVERIFY(!item("details", "legendEntry1")->property("checked").toBool());
        QVERIFY(item("details", "legendEntry3")->property("checked").toBool());
        QCOMPARE(yMax("details"), 41.0);

        // "15 min", written once, and kept when the routes are loaded again.
        QQuickItem *box = item("details", "customCombobox");
        QVERIFY(box);
        QCOMPARE(box->property("displayText").toString(), QStringLiteral("1 min"));
        // The controller is known here only as a QObject, hence the signal by its text signature.
        QSignalSpy written(controller, SIGNAL(visibleDatapointsChanged(double)));
        box->setProperty("currentIndex", 2);
        // The same index once more is no change, so the controller must not be written to a second
        // time.
        box->setProperty("currentIndex", 2);
        QCOMPARE(written.size(), 1);
        QCOMPARE(controller->property("visibleDatapoints").toDouble(), 15.0);
        // The window's length, its end minus its start: 15 minutes are 900,000 ms.
        QCOMPARE(windowEnd("details") - controller->property("xAxisMin").toDateTime().toMSecsSinceEpoch(), 15 * 60000);
        // Removing the routes empties the legend but must leave the period alone, which the checks
        // after the next addRoute() confirm.
        call(details, "removeAllSeries");
        QCOMPARE(call(details, "seriesCount").toInt(), 0);
        QCOMPARE(item("details", "legend")->property("seriesCount").toInt(), 0);
        call(rootObject, "addRoute", {"Route 1", object(&low)});
        QCOMPARE(controller->property("visibleDatapoints").toDouble(), 15.0);
        QCOMPARE(windowEnd("details") - controller->property("xAxisMin").toDateTime().toMSecsSinceEpoch(), 15 * 60000);
        QCOMPARE(item("details", "legend")->property("seriesCount").toInt(), 1);
    }

    // The window writes its figures in Latin digits in every language, and so do the charts, even
    // where the system's locale (here Arabic, built under it) would write Arabic-Indic ones: one
    // chart must not mix two kinds of digits. Read back from the time labels as the chart lays them
    // out, glyph by glyph from the left, each reads its hours, then its minutes, then its seconds.
    void aConnectionsTimesReadHoursFirstUnderAnArabicLocale()
    {
        // A default-constructed QLocale is a copy of the current default, kept for putting it
        // back.
        const QLocale before;
        // A guard and not a last line, because a failing check returns early and the following
        // tests would then run under the Arabic locale.
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::SaudiArabia));
        // The charts that init() made before this test were built under the old locale, so they
        // are destroyed and built again under the new one.
        cleanup();
        init();
        // A failed check inside init() returns only from init(), so the result is tested again
        // here.
        QVERIFY(rootObject);
        QObject *chartView =
            rootObject->property("details").value<QObject *>()->property("chartView").value<QObject *>();
        QVERIFY(chartView);
        RTT_SamplesGenerator route;
        fill(route, 20);
        call(rootObject, "addRoute", {"Route 1", object(&route)});
        QGraphicsScene *scene = chartView->findChild<QGraphicsScene *>();
        QVERIFY2(scene, "the chart's scene, where its labels are drawn");
        const QRegularExpression latinTime(QStringLiteral("^[0-9]{2}:[0-9]{2}::[0-9]{2}$"));
        // Each label's drawn letters, ordered by where their glyphs stand.
        const auto drawnLabels = [&] {
            // Each entry pairs two readings of one label: the characters as they stand from left
            // to right, and the same characters in the order of the text.
            QStringList read;
            for (QGraphicsItem *graphic : scene->items()) {
                // The scene holds other items as well. Only visible texts with a colon are taken,
                // which leaves out the plain numbers of the value axis.
                auto *label = dynamic_cast<QGraphicsTextItem *>(graphic);
                if (!label || !label->isVisible() || !label->toPlainText().contains(QLatin1Char(':')))
                    continue;
                QTextDocument *document = label->document();
                document->size(); // laid out as for its painting
                const QTextBlock block = document->firstBlock();
                const QString text = block.text();
                QList<std::pair<qreal, QChar>> glyphs;
                for (int i = 0; i < text.size(); ++i) {
                    // Invisible formatting characters, such as direction marks, can steer the
                    // order of drawing but are no letters to be read, so they are left out of both
                    // readings.
                    if (text[i].category() == QChar::Other_Format)
                        continue;
                    // Asks for the glyphs of one character at a time, which ties each position to
                    // its character even where the layout has reordered them.
                    for (const QGlyphRun &run : block.layout()->glyphRuns(block.position() + i, 1))
                        if (!run.positions().isEmpty())
                            glyphs.append({run.positions().first().x(), text[i]});
                }
                // By horizontal position alone, so the reading is what the eye meets from the
                // left, whatever the order of the text.
                std::sort(glyphs.begin(), glyphs.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
                QString seen;
                for (const auto &glyph : glyphs)
                    seen += glyph.second;
                // Drops the same category of characters as the loop above; otherwise a hidden mark
                // would make two equal readings differ.
                QString logical = text;
                logical.remove(QRegularExpression(QStringLiteral("\\p{Cf}")));
                read.append(seen + QStringLiteral(" (written ") + logical + QLatin1Char(')'));
            }
            return read;
        };
        QStringList labels;
        // The labels are assigned inside the condition, so the list checked below is the reading
        // that ended the wait. An empty list would let the loop pass without checking anything.
        QTRY_VERIFY2_WITH_TIMEOUT(!(labels = drawnLabels()).isEmpty(), "the time labels drawn", 10000);
        for (const QString &label : labels) {
            // The drawn reading ends at the first space; the other stands after "(written ", with
            // the closing bracket cut off.
            const QString seen = label.section(QLatin1Char(' '), 0, 0);
            const QString written = label.section(QStringLiteral(" (written "), 1).chopped(1);
            QVERIFY2(latinTime.match(written).hasMatch(),
                     qPrintable(QStringLiteral("a time in Latin digits, as the window's other figures: ") + label));
            // Had the layout put the groups of digits in right-to-left order, the two readings
            // would hold the same characters in a different order.
            QVERIFY2(seen == written,
                     qPrintable(QStringLiteral("drawn left to right as hours, minutes, seconds: ") + label));
        }
    }

    // A series without a generator still counts in the chart and the legend, but brings no values,
    // so the axis stays at its empty top of 1.
    void aRefusedSeriesKeepsItsLegendEntry()
    {
        QObject *details = rootObject->property("details").value<QObject *>();
        // A valid QVariant holding a null pointer, which QML sees as null, unlike the undefined of
        // an empty QVariant().
        call(rootObject, "addRoute", {"Nowhere", QVariant::fromValue<QObject *>(nullptr)});
        QCOMPARE(call(details, "seriesCount").toInt(), 1);
        QCOMPARE(item("details", "legend")->property("seriesCount").toInt(), 1);
        QCOMPARE(yMax("details"), 1.0);
    }
};

QUORVAN_APP_TEST(tst_rttcharts, TestRttCharts)
#include "tst_rttcharts.moc"
