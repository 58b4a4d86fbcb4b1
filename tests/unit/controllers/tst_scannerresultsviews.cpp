// The scanner's results page on the real scanner controller and a real store: a DNS, ping and
// MTR scan over loopback stand-ins (a resolver the system uses, echo replies along a two-hop
// route) fills the cards test by test and lands in the stored history; a page made afresh over
// a seeded history shows the newest complete scan.
#include "app/qmlsetup.h"
#include "controllers/scannercontroller.h"
#include "storage/diskstorage.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/scannerstage.h"
#include "tests/support/testgroup.h"
#include "tests/support/viewhost.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqml.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

// The page inside the names its hosts lend it: the scanner tab's export flag, the analyzer
// page's scanner state and the main window's scale and icon font.
constexpr const char *host = R"(
import QtQuick
import quorvan

Item {
    id: main
    width: 1300
    height: 1000
    property real resizeAspectRatio: 1
    property string fontAwesome: "Quorvan Icons"
    property bool isSaving: false
    property string scannerTabState: "resultsPage"
    property int timestamp: 0
    property string isp: ""
    property alias page: loader.item
    property bool running: false

    Loader {
        id: loader
        width: main.width
        active: false
        sourceComponent: ResultsPage {
            scannerRunning: main.running
            dnsTest: main.running
            pingTest: main.running
            mtrTest: main.running
        }
    }
    function show(running) {
        main.running = running
        loader.active = false
        loader.active = true
    }
}
)";

// Searches depth first through the visual children and returns the first match in child order, the
// start item included. A null start item comes straight back as null, so a lookup on a page that
// is not loaded yields null instead of crashing.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (!item || item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Builds one element of a report's "tests" array in the stored form. The duration is a fixed
// filler value, and an empty result object serves for a test that failed.
QJsonObject entry(const char *test, const QJsonObject &result)
{
    return {{QStringLiteral("test"), QString::fromLatin1(test)},
            {QStringLiteral("result"), result},
            {QStringLiteral("duration"), 10}};
}

} // namespace

// Every test function gets its own stage and view, so the history starts empty each time. The
// helpers look items up afresh on each call, because show() replaces the page and leaves older
// item pointers dangling.
class TestScannerResultsViews : public QObject {
    Q_OBJECT

    std::unique_ptr<ScannerStage> stage;
    // Declared after the stage, so that even without cleanup() the view and its QML engine are
    // destroyed first.
    std::unique_ptr<ViewHost> view;

    // Reads the host's alias to the loader's item. It is null while the loader is inactive and
    // changes with each show().
    QQuickItem *page() { return view->root()->property("page").value<QQuickItem *>(); }
    QQuickItem *find(const char *name) { return findItem(page(), QString::fromLatin1(name)); }
    // A missing item gives a marker such as "<udpSent missing>" instead of an empty string, so a
    // failed comparison names the item. The marker also converts to 0, which makes the numeric
    // check on udpSent fail as it should.
    QString textOf(const char *name)
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<%1 missing>").arg(QString::fromLatin1(name));
    }
    // Fetches the instance owned by the view's own engine, so the test drives the same controller
    // that the page's QML sees. A separately constructed controller would leave the page
    // unchanged.
    ScannerController *scanner()
    {
        return view->engine().singletonInstance<ScannerController *>(qmlTypeId("quorvan", 1, 0, "ScannerController"));
    }
    // With QUORVAN_SHOTS naming a folder, the window as the step left it is saved there as
    // NAME.png for review.
    void shot(const char *name)
    {
        const QString folder = qEnvironmentVariable("QUORVAN_SHOTS");
        if (folder.isEmpty())
            return;
        QVERIFY(view->window().grabWindow().save(QDir(folder).filePath(QString::fromLatin1(name) + ".png")));
    }
    // Makes a new page by switching the loader off and on again. The running flag is set before
    // that, so the new page's four bindings already see it when they are first evaluated.
    void show(bool running)
    {
        // An untyped QML function parameter appears as QVariant in the meta-object, so the call
        // has to pass a QVariant; a plain bool would not match the signature.
        QVERIFY(QMetaObject::invokeMethod(view->root(), "show", Q_ARG(QVariant, running)));
        QVERIFY(page());
    }

private Q_SLOTS:
    // The start-up's own modules, whose enumerations the scanner's views read.
    void initTestCase() { registerStartupQmlTypes(QStringLiteral("This component cannot be created by QML")); }

    void init()
    {
        stage = std::make_unique<ScannerStage>();
        view = std::make_unique<ViewHost>();
        const QString error =
            view->load(host, QStringLiteral("qrc:/tst_scannerresultsviews/host.qml"), QSize(1300, 1000));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(view->exposed());
        // From here on a warning that mentions a qrc:/ path, such as a binding error in the page,
        // fails the test. Qt drops the pattern after each test function, so it has to be set again
        // here.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("qrc:/")));
    }

    void cleanup()
    {
        // The reverse of init(): the engine, with its bindings and singletons, goes while the
        // stage still stands.
        view.reset();
        stage.reset();
    }

    // Follows one scan from start to storage: the first card during the run, the remaining cards
    // and the host's properties at the end, then the history in the page and in the store, and
    // last a second page that reads it back.
    void aScanFillsTheCardsAndTheHistory()
    {
        ScannerController *controller = scanner();
        QVERIFY(controller);
        show(true);
        // Both spies are attached before the start, so that a test finishing quickly cannot be
        // missed.
        QSignalSpy finished(controller, &ScannerController::finished);
        QSignalSpy done(controller, &ScannerController::testDone);
        // The third argument leaves the speed test out, which the reopened page later confirms
        // with speedTest being false.
        QVERIFY(controller->start(true, true, false, true));

        // The DNS card shows as soon as its test is done, before the scan ends.
        QTRY_VERIFY_WITH_TIMEOUT(done.size() >= 1, 15000);
        // The loader can be present while its content is not, so the card counts as shown once the
        // loader's item is set. Both lookups are repeated on each poll.
        QTRY_VERIFY(find("dnsServerStatusLoader")
                    && find("dnsServerStatusLoader")->property("item").value<QObject *>());
        QCOMPARE(textOf("dnsServerAddress"), QStringLiteral("127.0.0.1"));
        QVERIFY(!find("lastResultLoader")->property("item").value<QObject *>());

        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        // The host's running property is still true here, so the false value has to come from the
        // page ending the run itself.
        QVERIFY(!page()->property("scannerRunning").toBool());
        const QJsonObject report = finished.first().first().toJsonObject();
        // These properties began as 0 and an empty string on the host, so matching values prove
        // that the page wrote the report's data through to it.
        QCOMPARE(view->root()->property("timestamp").toLongLong(), report.value("timestamp").toInteger());
        QCOMPARE(view->root()->property("isp").toString(), report.value("isp").toString());
        QCOMPARE(view->root()->property("scannerTabState").toString(), QStringLiteral("resultsPage"));

        QTRY_VERIFY(find("lastResultLoader")->property("item").value<QObject *>());
        QCOMPARE(textOf("lastResultTitle"), QStringLiteral("Last result"));
        QCOMPARE(find("internetProviderInfo")->property("value").toString(), report.value("isp").toString());
        QVERIFY(textOf("dnsServerResponse").endsWith(QStringLiteral(" ms")));
        QVERIFY(textOf("udpSent").toInt() > 0);
        QVERIFY(textOf("icmpLoss").endsWith(QStringLiteral(" %")));
        QQuickItem *hosts = find("hostCells");
        QVERIFY(hosts);
        const int rows = hosts->property("count").toInt();
        QVERIFY(rows >= 2);
        // The MTR card grows to its rows.
        QQuickItem *card = find("mtrStatisticsRow");
        QQuickItem *title = find("mtrCardTitleBar");
        QVERIFY(card && title);
        // With two rows the card is the title bar's height plus 49 + 80 + 16 + 48 = 193. The
        // comparison is retried because the layout settles only after the rows have arrived.
        QTRY_COMPARE(card->height(), title->height() + 49 + 40 * rows + 16 + 48);
        // Host 244, latency 135 and seven equal columns fill the table.
        QTRY_COMPARE(find("hostColumn")->width(), 244.0);
        QCOMPARE(find("latencyColumn")->width(), 135.0);
        // The cells' parent is the column itself. Its right edge has to meet that of the content
        // within one unit, which leaves room for rounding.
        QQuickItem *lastColumn = find("lastCells")->parentItem();
        QTRY_VERIFY2(qAbs(lastColumn->x() + lastColumn->width() - find("contentColumn")->width()) <= 1,
                     qPrintable(QStringLiteral("%1 + %2 of %3")
                                    .arg(lastColumn->x())
                                    .arg(lastColumn->width())
                                    .arg(find("contentColumn")->width())));
        // For a content width of 1200, for example, each of the seven columns gets (1200 - 244 -
        // 135) / 7, about 117.3.
        QVERIFY(qAbs(lastColumn->width() - (find("contentColumn")->width() - 244 - 135) / 7) <= 1);
        shot("scanner-results-scan");

        // The report is the history's newest entry, in the store too.
        const QVariantList history = page()->property("historyData").toList();
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().toMap().value(QStringLiteral("timestamp")).toLongLong(),
                 report.value("timestamp").toInteger());
        // The setting holds the whole history as one JSON text, so it is parsed before it is
        // compared.
        const QJsonArray stored =
            QJsonDocument::fromJson(stage->store.internet_diagnostic.scanner_result.value().toString().toUtf8())
                .array();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().toObject().value("timestamp"), report.value("timestamp"));

        // A new page over the stored history shows that scan without a run.
        show(false);
        // The host now passes false for these flags, so the true values can only have been taken
        // from the stored report.
        QVERIFY(page()->property("dnsTest").toBool() && page()->property("mtrTest").toBool());
        QVERIFY(!page()->property("speedTest").toBool());
        QTRY_VERIFY(find("lastResultLoader")->property("item").value<QObject *>());
        QCOMPARE(textOf("dnsServerAddress"), QStringLiteral("127.0.0.1"));
    }

    // Seeds two reports of which the later one failed. The page has to pass over it and show the
    // earlier, complete one.
    void aFreshPageShowsTheNewestCompleteStoredScan()
    {
        const QJsonObject dns{
            {"servers",
             QJsonArray{QJsonObject{
                 {"address", "127.0.0.53"}, {"description", "Stored"}, {"rtt", 18.4}, {"location", "Here"}}}},
            {"systemDnsIndex", 0},
            {"systemDnsSpeedPerc", 100}};
        const QJsonObject complete{
            {"timestamp", 1709629620}, {"isp", "Stored ISP"}, {"ip", "127.0.0.9"},
            {"country", "Land"},       {"error", ""},         {"tests", QJsonArray{entry("dns", dns)}}};
        // 80 seconds newer than the complete report and last in the array, so a page that simply
        // took the newest entry would have no server to show.
        const QJsonObject failed{{"timestamp", 1709629700},
                                 {"isp", "Stored ISP"},
                                 {"error", "DNS test failed"},
                                 {"tests", QJsonArray{entry("dns", QJsonObject{})}}};
        // Written before the page is created, because the page is expected to pick the history up
        // as it loads.
        stage->store.internet_diagnostic.scanner_result.set_value(
            QString::fromUtf8(QJsonDocument(QJsonArray{complete, failed}).toJson(QJsonDocument::Compact)));
        show(false);
        // The failed report stays in the history; it is merely not the one displayed.
        QCOMPARE(page()->property("historyData").toList().size(), 2);
        QTRY_VERIFY(find("dnsServerStatusLoader")->property("item").value<QObject *>());
        QCOMPARE(textOf("dnsServerAddress"), QStringLiteral("127.0.0.53"));
        // The stored 18.4 is shown with two decimals.
        QCOMPARE(textOf("dnsServerResponse"), QStringLiteral("18.40 ms"));
        QCOMPARE(textOf("lastResultTitle"), QStringLiteral("Last result"));
        QVERIFY2(textOf("lastResultDate") != QStringLiteral("\u2014"), "the newest report's date");
        QCOMPARE(find("internetProviderInfo")->property("value").toString(), QStringLiteral("Stored ISP"));
        // While exporting, the provider's name is masked. The binding is updated at once, whereas
        // the export header may take a moment to load and is therefore awaited.
        view->root()->setProperty("isSaving", true);
        QCOMPARE(find("internetProviderInfo")->property("value").toString(), QStringLiteral("****"));
        QTRY_VERIFY(find("exportHeader"));
        shot("scanner-results-export");
    }
};

// The fixture opens a window and grabs it, so it needs a QGuiApplication rather than a core
// application.
QUORVAN_TEST_FUNCTION(tst_scannerresultsviews, (::testgroup::runOnFakeApp<TestScannerResultsViews, QGuiApplication>))
#include "tst_scannerresultsviews.moc"
