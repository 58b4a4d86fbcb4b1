#include "diagnostics/probetargets.h"
#include "diagnostics/speedtest.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/support/speedtesttargets.h"

#include "devservices/devservices.h"

#include "tests/support/testgroup.h"
#include <QElapsedTimer>
#include <QJsonArray>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

using namespace std::chrono_literals;

namespace {

struct ScopedService {
    ScopedService() : saved(probetargets::current()) { pointSpeedtestAt(service); }
    ~ScopedService()
    {
        probetargets::set(saved);
        DiagnosticTest::setTimeScale(1.0);
    }
    probetargets::Targets saved;
    devservices::SpeedtestService service;
};

struct Run {
    QList<int> states;
    QStringList events;
    QJsonObject json;
};

void follow(Speedtest &test, Run &run)
{
    QObject::connect(&test, &Speedtest::stateChanged, &test, [&run](Speedtest::State s) { run.states << int(s); });
    QObject::connect(&test, &DiagnosticTest::finished, &test, [&run](DiagnosticTest::Result *r) {
        run.events << (r ? "result" : "null");
        if (r)
            run.json = r->toJson();
    });
    QObject::connect(&test, &DiagnosticTest::errorOccurred, &test, [&run](const QString &e) { run.events << e; });
}

} // namespace

class TestSpeedtest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { log_threshold = 4; }

    void trimmedMean_data()
    {
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<float>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("skip");
        QTest::addColumn<float>("mean");
        QTest::newRow("7 values: plain mean") << QList<float>{1, 2, 3, 4, 5, 6, 7} << 0.8f << 0 << 0 << 4.0f;
        QTest::newRow("1 to 8, top fifth") << QList<float>{8, 1, 7, 2, 6, 3, 5, 4} << 0.8f << 0 << 0 << 7.5f;
        QList<float> twenty;
        for (int i = 20; i >= 1; --i)
            twenty << float(i);
        QTest::newRow("20 values, positions 2 to 14") << twenty << 0.1f << 5 << 0 << 9.0f; // 3..15
        QTest::newRow("skip the first") << QList<float>{100, 1, 2, 3} << 0.1f << 5 << 1 << 2.0f;
        QTest::newRow("skip more than there is") << QList<float>{4, 6} << 0.1f << 5 << 10 << 5.0f;
        QTest::newRow("nothing") << QList<float>{} << 0.1f << 5 << 0 << 0.0f;
        QTest::newRow("fraction 1") << QList<float>{1, 2} << 1.0f << 0 << 0 << 0.0f;
    }
    void trimmedMean()
    {
        QFETCH(QList<float>, values);
        QFETCH(float, low);
        QFETCH(int, high);
        QFETCH(int, skip);
        QFETCH(float, mean);
        QCOMPARE(Speedtest::trimmedMean(std::vector<float>(values.begin(), values.end()), low, high, skip), mean);
    }

    void downloadSizes_data()
    {
        QTest::addColumn<float>("speed");
        QTest::addColumn<int>("streams");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("size");
        QTest::newRow("no speed") << 0.0f << 4 << 10 << 350;
        QTest::newRow("very slow") << 0.01f << 1 << 10 << 350;
        QTest::newRow("fast") << 1000.0f << 4 << 10 << 4000;
        // 2 streams of size 1000 (2.003 MB) in 15 s need 2.14 Mbit/s; 1500 needs 4.8.
        QTest::newRow("middle") << 3.0f << 2 << 10 << 1000;
    }
    void downloadSizes()
    {
        QFETCH(float, speed);
        QFETCH(int, streams);
        QFETCH(int, seconds);
        QFETCH(int, size);
        QCOMPARE(Speedtest::chooseDownloadSize(speed, streams, seconds), size);
    }

    void grades_data()
    {
        QTest::addColumn<QList<int>>("latencies"); // base, download, upload
        QTest::addColumn<QString>("grade");
        QTest::newRow("A+") << QList<int>{20, 24, 21} << "A+";
        QTest::newRow("A") << QList<int>{20, 25, 49} << "A";
        QTest::newRow("B") << QList<int>{20, 50, 20} << "B";
        QTest::newRow("C") << QList<int>{20, 219, 20} << "C";
        QTest::newRow("D") << QList<int>{20, 220, 20} << "D";
        QTest::newRow("F") << QList<int>{20, 20, 420} << "F";
        QTest::newRow("faster under load") << QList<int>{20, 15, 12} << "A+";
        QTest::newRow("none") << QList<int>{0, 20, 20} << "";
        QTest::newRow("upload halves") << QList<int>{40, 40, 20} << "";
        QTest::newRow("download halves") << QList<int>{40, 20, 40} << "";
    }
    void grades()
    {
        QFETCH(QList<int>, latencies);
        QFETCH(QString, grade);
        QCOMPARE(Speedtest::bufferbloatGrade(latencies[0], latencies[1], latencies[2]), grade);
    }

    void distances()
    {
        QCOMPARE(Speedtest::greatCircleDistance(0, 0, 0, 1), 111.3195);
        QCOMPARE(Speedtest::greatCircleDistance(48.2, 16.4, 48.2, 16.4), 0.0);
        QCOMPARE(Speedtest::greatCircleDistance(0, 0, 0, 180), Speedtest::greatCircleDistance(0, 180, 0, 0));
    }

    void configurations_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<int>("threads");
        QTest::addColumn<QStringList>("ignored");
        QTest::newRow("minimal") << QByteArray("<s><client ip=\"1.2.3.4\" isp=\"X\"/></s>") << true << 2
                                 << QStringList();
        QTest::newRow("two clients") << QByteArray("<s><client ip=\"a\" isp=\"X\"/><client ip=\"b\" isp=\"Y\"/></s>")
                                     << false << 0 << QStringList();
        QTest::newRow("no isp") << QByteArray("<s><client ip=\"1.2.3.4\"/></s>") << false << 0 << QStringList();
        QTest::newRow("not XML") << QByteArray("<s><client ip=\"1.2.3.4\" isp=\"X\"></s>") << false << 0
                                 << QStringList();
        for (const auto &[text, threads] : {std::pair{"0", 2}, {"-3", 2}, {"abc", 2}, {"4", 4}})
            QTest::addRow("threads %s", text)
                << QByteArray("<s><client ip=\"1\" isp=\"X\"/><upload threads=\"") + text + "\"/></s>" << true
                << threads << QStringList();
        QTest::newRow("ignored ids") << QByteArray(
            "<s><client ip=\"1\" isp=\"X\"/><server-config ignoreids=\"5,,7\"/></s>")
                                     << true << 2 << QStringList{"", "5", "7"};
    }
    void configurations()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, usable);
        QFETCH(int, threads);
        QFETCH(QStringList, ignored);
        const auto config = Speedtest::parseConfig(body);
        QCOMPARE(config.has_value(), usable);
        if (!config)
            return;
        QCOMPARE(config->threads, threads);
        QStringList ids(config->ignoreIds.begin(), config->ignoreIds.end());
        ids.sort();
        QCOMPARE(ids, ignored);
    }

    void documentSizeLimit()
    {
        const QByteArray head("<s><client ip=\"1\" isp=\"X\"/><!--");
        const QByteArray tail("--></s>");
        QByteArray exact = head + QByteArray(Speedtest::maxDocumentSize - head.size() - tail.size(), 'x') + tail;
        QCOMPARE(exact.size(), 524288);
        QVERIFY(Speedtest::parseConfig(exact));
        QVERIFY(!Speedtest::parseConfig(exact.insert(head.size(), 'x')));
    }

    void serverLists()
    {
        Speedtest::Config config;
        config.ignoreIds.insert(QStringLiteral("9"));
        const QByteArray body =
            "<settings><servers>" + devservices::SpeedtestService::serverEntry("1", "a.example:8080", 0, 1)
            + "<server id=\"2\" url=\"http://b/u\" host=\"b\"/>"                        // no name
            + devservices::SpeedtestService::serverEntry("9", "c.example", 0, 0)        // ignored
            + devservices::SpeedtestService::serverEntry("4", "excluded.example", 0, 0) // excluded host
            + "<server id=\"5\" name=\"No host\" url=\"http://d/u\" lat=\"x\"/>" + "</servers></settings>";
        const auto servers = Speedtest::parseServers(body, config);
        QCOMPARE(servers.size(), std::size_t(2));
        QCOMPARE(servers[0].id, QStringLiteral("1"));
        QCOMPARE(servers[0].distance, 111.3195);
        QCOMPARE(servers[1].id, QStringLiteral("5"));
        QCOMPARE(servers[1].lat, 0.0);
        QCOMPARE(servers[0].describe(), QStringLiteral("#1 Loopback (Nowhere) - 0 ms (111.32 km)"));
    }

    void uploadBody()
    {
        Speedtest owner(1, 1, false);
        UploadIoDevice device(&owner);
        QVERIFY(!device.open(QIODevice::ReadWrite));
        QVERIFY(device.open(QIODevice::ReadOnly));
        QVERIFY(!device.open(QIODevice::ReadOnly));
        const QByteArray first = device.read(30);
        QCOMPARE(first, QByteArray("abcdefghijklmnopqrstuvwxyz{abc"));
        const QByteArray more = device.read(10000);
        QVERIFY(!more.isEmpty() && more.size() <= 10000);
        QCOMPARE(more.at(4096 - 30), 'a'); // every read of the device starts the run again
        QCOMPARE(device.write("x", 1), qint64(-1));
    }

    void requestsBustCaches()
    {
        Speedtest test(1, 1, false);
        const auto micros = [] {
            return std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
        const qint64 before = micros();
        const QNetworkRequest plain = test.makeRequest(QStringLiteral("http://h/p"), 0);
        const qint64 after = micros();
        QVERIFY(QUrlQuery(plain.url()).hasQueryItem(QStringLiteral("x")));
        // Twice the microseconds of the system clock when the request was made.
        const qint64 number = QUrlQuery(plain.url()).queryItemValue(QStringLiteral("x")).toLongLong();
        QVERIFY2(number >= 2 * before && number <= 2 * after, qPrintable(QString::number(number)));
        QCOMPARE(QUrlQuery(plain.url()).queryItems().size(), 1);
        QCOMPARE(plain.transferTimeout(), 2500);
        const QNetworkRequest withQuery = test.makeRequest(QStringLiteral("http://h/p?a=1"), 5000);
        QVERIFY(withQuery.url().query().startsWith(QStringLiteral("a=1&x=")));
        QCOMPARE(withQuery.transferTimeout(), 5000);
    }

    void runsEveryPhase()
    {
        ScopedService scope;
        QVERIFY(scope.service.isListening());
        // The nearest server refuses: the farther one that answers is chosen.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QString refusing = QStringLiteral("127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        scope.service.serverList[1] = "<settings><servers>"
                                      + devservices::SpeedtestService::serverEntry("2", refusing, 0, 0.5, "Nearer")
                                      + "</servers></settings>";
        // Each file at 3 Mbit/s, taken by four streams after the pre-test.
        scope.service.downloadRate = 375000;
        // A phase that got no byte ends the test with an error, as it should for a user: the
        // phases keep their real length (the shortest, the pre-tests, of a second), the time a
        // busy machine needs to move loopback bytes at all, not the time they take to move fast.
        Speedtest test(2, 2, true);
        Run run;
        follow(test, run);
        QSignalSpy best(&test, &Speedtest::bestServerFound);
        LogCapture log;
        test.start();
        QTRY_VERIFY_WITH_TIMEOUT(!run.events.isEmpty(), 60000);
        QVERIFY2(run.events == QStringList{"result"}, qPrintable(run.events.join(", ")));
        // The phases' stream lines, whose formats the program keeps enciphered.
        const QStringList lines = log.texts();
        QVERIFY2(
            !lines.filter(QRegularExpression(QStringLiteral("^Streams: [124], file size: \\d+ \\(\\d+\\.\\d MB\\)$")))
                    .isEmpty()
                && !lines.filter(QRegularExpression(QStringLiteral("^Upload streams: [124]$"))).isEmpty(),
            qPrintable(lines.join('\n')));
        QCOMPARE(run.states, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(best.size(), 1);
        QCOMPARE(run.json.value("ip").toString(), QStringLiteral("127.0.0.1"));
        QCOMPARE(run.json.value("isp").toString(), QStringLiteral("Loopback ISP"));
        QCOMPARE(run.json.value("serverName").toString(), QStringLiteral("Loopback"));
        QCOMPARE(run.json.value("serverDistance").toDouble(), 111.3195);
        // The download's speed in Mbit/s, within what a busy machine's timers allow (the
        // upload's is uploadAtAKnownRate's).
        const double downloadSpeed = run.json.value("downloadSpeed").toDouble();
        QVERIFY2(downloadSpeed > 12 * 0.7 && downloadSpeed < 12 * 1.3, qPrintable(QString::number(downloadSpeed)));
        QVERIFY(run.json.value("downloadVolume").toDouble() > 0);
        QVERIFY(run.json.value("uploadVolume").toDouble() > 0);
        QVERIFY(!run.json.value("downloadSamples").toArray().isEmpty());
        const QJsonObject bufferbloat = run.json.value("bufferbloat").toObject();
        QVERIFY(bufferbloat.value("noloadRtt").toInt() >= 0);
        QVERIFY(bufferbloat.contains("grade"));

        const auto uploads = scope.service.requestsFor("/speedtest/upload.php");
        QVERIFY(!uploads.isEmpty());
        const auto &upload = uploads.first();
        QCOMPARE(upload.headers.value("content-length"), QByteArray("999999999999"));
        QCOMPARE(upload.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QVERIFY2(upload.headers.value("user-agent").contains(" Quorvan/"),
                 upload.headers.value("user-agent").constData());
        QVERIFY(upload.bodyStart.startsWith("abcdefghijklmnopqrstuvwxyz{a"));
        QVERIFY(upload.query.startsWith("x="));
        // Latency probes ran in four passes over both servers; only one of them answered.
        QCOMPARE(scope.service.requestsFor("/speedtest/latency.txt").size(), 4);
    }

    void debugFormatsAreNotPlainInTheProgram()
    {
        QFile self(QCoreApplication::applicationFilePath());
        QVERIFY(self.open(QIODevice::ReadOnly));
        const QByteArray image = self.readAll();
        // Built here, so that this program holds no copy of its own; neither as 8-bit text nor
        // as the UTF-16 of a string literal.
        for (const QByteArray &format :
             {QByteArray("Streams: %1, file") + " size: %2 (%3 MB)", QByteArray("Upload streams: ") + "%1"}) {
            const QString text = QString::fromLatin1(format);
            const QByteArray utf16(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
            QVERIFY2(!image.contains(format) && !image.contains(utf16), format.constData());
        }
    }

    // The upload's speed and volume in their units against a sink that takes 3 Mbit/s through
    // the small window of a slow line, straight or through a proxy (there the count falls back
    // to what the network stack took: no connection to the server shows the bytes).
    void uploadAtAKnownRate_data()
    {
        QTest::addColumn<bool>("proxied");
        QTest::newRow("straight") << false;
        QTest::newRow("through a proxy") << true;
    }
    void uploadAtAKnownRate()
    {
        QFETCH(bool, proxied);
        ScopedService scope;
        constexpr qint64 rate = 375000;
        // A proxy in front of the uploads only: another sink, which takes the absolute address
        // as any path.
        devservices::SpeedtestService proxy;
        devservices::SpeedtestService &sink = proxied ? proxy : scope.service;
        sink.setUploadRate(rate);
        struct UploadsThrough final : QNetworkProxyFactory {
            explicit UploadsThrough(quint16 port) : port(port) {}
            QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
            {
                if (query.url().path().endsWith(QLatin1String("upload.php")))
                    return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port)};
                return {QNetworkProxy(QNetworkProxy::NoProxy)};
            }
            quint16 port;
        };
        if (proxied) {
            // Qt never proxies a loopback address: the uploads go to a name only the proxy knows.
            const QByteArray entry =
                "<settings><servers><server url=\"http://upload.invalid:" + QByteArray::number(scope.service.port())
                + "/speedtest/upload.php\" lat=\"0\" lon=\"1\" name=\"Loopback\" country=\"Nowhere\" id=\"1\" host=\""
                + scope.service.host().toUtf8() + "\"/></servers></settings>";
            scope.service.serverList[0] = scope.service.serverList[1] = entry;
            QNetworkProxyFactory::setApplicationProxyFactory(new UploadsThrough(proxy.port()));
        }
        const auto restore = qScopeGuard([] { QNetworkProxyFactory::setApplicationProxyFactory(nullptr); });
        Speedtest test(0, 6, false);
        Run run;
        follow(test, run);
        // What the sink had taken at each of the client's own samples, read right after it took
        // the sample: the client's figures are compared with the sink's over the same times.
        struct Tick {
            qint64 at; // ns
            qint64 taken;
        };
        std::vector<Tick> ticks;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&test, &Speedtest::stateChanged, &test, [&](Speedtest::State state) {
            if (state != Speedtest::State::UploadTest)
                return;
            ticks.push_back({clock.nsecsElapsed(), sink.uploadReceived()});
            for (QTimer *timer : test.findChildren<QTimer *>()) {
                if (timer->isActive() && !timer->isSingleShot() && timer->interval() == 100)
                    QObject::connect(timer, &QTimer::timeout, &test, [&] {
                        ticks.push_back({clock.nsecsElapsed(), sink.uploadReceived()});
                    });
            }
        });
        test.start();
        QTRY_VERIFY_WITH_TIMEOUT(!run.events.isEmpty(), 60000);
        QVERIFY2(run.events == QStringList{"result"}, qPrintable(run.events.join(", ")));
        QVERIFY(!sink.requestsFor(proxied ? QByteArray("http://upload.invalid:")
                                                + QByteArray::number(scope.service.port()) + "/speedtest/upload.php"
                                          : QByteArray("/speedtest/upload.php"))
                     .isEmpty());
        // The figure leaves out the first second of samples, while the buffers fill.
        constexpr std::size_t skipped = 10;
        const QJsonArray samples = run.json.value("uploadSamples").toArray();
        QVERIFY2(std::size_t(samples.size()) + 1 == ticks.size() && ticks.size() > skipped + 10,
                 qPrintable(QStringLiteral("%1 samples, %2 ticks of the sampling timer seen")
                                .arg(samples.size())
                                .arg(ticks.size() - 1)));
        // What the client counted in each sample, and before the phase (the pre-test's streams,
        // whose bytes still in the buffers share the sink's link with the phase's for a while).
        std::vector<double> bytes;
        double phase = 0;
        for (qsizetype i = 0; i < samples.size(); ++i) {
            bytes.push_back(samples[i].toDouble() * double(ticks[std::size_t(i) + 1].at - ticks[std::size_t(i)].at)
                            / 8000);
            phase += bytes.back();
        }
        const double before = run.json.value("uploadVolume").toDouble() * 1024 * 1024 - phase;
        // Compared from the first sample of the figure at which the sink has taken everything
        // counted before the phase: from there on it takes the phase's bytes alone. A count that
        // counts buffered bytes goes over the sink's, one that misses bytes under.
        std::size_t from = skipped;
        while (from < ticks.size() && double(ticks[from].taken) < before)
            ++from;
        QVERIFY2(from + 10 < ticks.size(), qPrintable(QStringLiteral("the sink took the %1 bytes counted before the "
                                                                     "phase only at sample %2 of %3")
                                                          .arg(before, 0, 'f', 0)
                                                          .arg(from)
                                                          .arg(samples.size())));
        double counted = 0;
        for (std::size_t i = from; i < bytes.size(); ++i)
            counted += bytes[i];
        const Tick &first = ticks[from];
        const Tick &last = ticks.back();
        const double taken = double(last.taken - first.taken);
        const double sinkMbps = taken * 8000 / double(last.at - first.at);
        // The figure against the client's own count over the samples it is made of.
        double sampled = 0;
        for (std::size_t i = skipped; i < bytes.size(); ++i)
            sampled += bytes[i];
        const double sampledMbps = sampled * 8000 / double(last.at - ticks[skipped].at);
        const double speed = run.json.value("uploadSpeed").toDouble();
        const QString figures = QStringLiteral("%1 Mbit/s, %2 Mbit/s counted over the samples it is made of; from "
                                               "sample %3, %4 bytes counted and %5 taken by the sink, %6 Mbit/s")
                                    .arg(speed)
                                    .arg(sampledMbps)
                                    .arg(from)
                                    .arg(counted, 0, 'f', 0)
                                    .arg(taken, 0, 'f', 0)
                                    .arg(sinkMbps);
        qInfo("%s", qPrintable(figures));
        // Through a proxy a client that two busy cores starve writes less for a while and the
        // sink drains the buffers meanwhile, so over the same samples it takes up to a third more
        // than was counted (0.66 seen); a count that misses 40 % of the bytes gives 0.5.
        const double least = proxied ? 0.6 : 0.75;
        QVERIFY2(counted > taken * least && counted < taken * 1.2, qPrintable(figures));
        // The figure is what the link carried, never more than it can carry: the mean of the
        // samples but their extremes, of which a burst of the buffers makes the highest.
        QVERIFY2(speed > sampledMbps * 0.75 && speed < sampledMbps * 1.1 && speed < 3 * 1.1, qPrintable(figures));
        const double volume = run.json.value("uploadVolume").toDouble() * 1024 * 1024;
        const double received = double(sink.uploadReceived());
        const auto volumes = [&] {
            return QStringLiteral("%1 counted, %2 received").arg(volume).arg(double(sink.uploadReceived()));
        };
        QVERIFY2(volume > received * 0.7, qPrintable(volumes()));
        // Through a proxy the count is what the network stack took, up to a megabyte of which
        // is still in its buffers when the phase ends on a busy machine: most of it reaches the
        // sink as they drain, but what the client's own sockets still held when the phase let
        // its connections go never does. On a starved run that stays as bytes, not as a share
        // (0.97 MB of 3.2 seen at 2.5 Mbit/s), where a count that took every byte twice is
        // megabytes over on a phase of this length.
        if (proxied) {
            constexpr double buffered = 1.5 * 1024 * 1024;
            QTRY_VERIFY2_WITH_TIMEOUT(volume < double(sink.uploadReceived()) * 1.3
                                          || volume < double(sink.uploadReceived()) + buffered,
                                      qPrintable(volumes()), 30000);
        } else
            QVERIFY2(volume < received * 1.3, qPrintable(volumes()));
    }

    void withoutUploadOrDownload()
    {
        ScopedService scope;
        DiagnosticTest::setTimeScale(0.3);
        Speedtest test(0, 0, true);
        Run run;
        follow(test, run);
        LogCapture log;
        test.start();
        QTRY_VERIFY_WITH_TIMEOUT(!run.events.isEmpty(), 10000);
        QCOMPARE(run.events, QStringList{"result"});
        QCOMPARE(run.states, (QList<int>{1, 2, 3, 9}));
        QVERIFY(log.contains("Skipping download test", 3));
        QVERIFY(log.contains("Skipping upload test", 3));
        QVERIFY(!run.json.contains("bufferbloat"));
        QCOMPARE(run.json.value("downloadSpeed").toDouble(), 0.0);
    }

    void configurationFailsThreeTimes()
    {
        ScopedService scope;
        scope.service.statuses["/speedtest/config.xml"] = {500, 500, 500};
        DiagnosticTest::setTimeScale(0.2);
        Speedtest test(1, 1, true);
        Run run;
        follow(test, run);
        LogCapture log;
        test.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.events.size() == 2, 10000);
        QCOMPARE(run.events, (QStringList{"null", "Could not retrieve the speedtest configuration"}));
        QCOMPARE(run.states, (QList<int>{1, 9}));
        QCOMPARE(scope.service.requestsFor("/speedtest/config.xml").size(), 3);
        QVERIFY(log.contains("Config fetch request failed[500]: ", -1)
                || log.texts().filter("Config fetch request failed[500]").size() == 3);
    }

    void noUsableServers()
    {
        ScopedService scope;
        scope.service.serverList[0] = "<settings/>";
        scope.service.statuses["/speedtest/servers-static.xml"] = {404, 404, 404};
        DiagnosticTest::setTimeScale(0.2);
        Speedtest test(1, 1, true);
        Run run;
        follow(test, run);
        LogCapture log;
        test.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.events.size() == 2, 10000);
        QCOMPARE(run.events, (QStringList{"null", "No test servers could be retrieved"}));
        QVERIFY(log.contains("Reply contains no servers", 1));
        QCOMPARE(log.texts().filter("Servers request #1 failed[404]").size(), 3);
    }

    // The client's default: the documents from the local services' HTTPS address, which is
    // trusted only when its certificate is; an untrusted one is an error like any other.
    void documentsOverTheLocalServices()
    {
        QTemporaryDir folder;
        devservices::DevServices services({folder.path()});
        QString error;
        QVERIFY2(services.start(&error), qPrintable(error));
        QTcpServer closed; // the second list's server refuses: the choice is certain
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        services.speedtest().serverList[1] =
            "<settings><servers>"
            + devservices::SpeedtestService::serverEntry("2", QStringLiteral("127.0.0.1:%1").arg(closed.serverPort()),
                                                         0, 0.5, "Nearer")
            + "</servers></settings>";
        closed.close();
        const probetargets::Targets saved = probetargets::current();
        probetargets::Targets targets = saved;
        targets.speedtest.configUrl = services.baseUrl() + QStringLiteral("/speedtest/config.xml");
        targets.speedtest.serverListUrls[0] = services.baseUrl() + QStringLiteral("/speedtest/servers.xml");
        targets.speedtest.serverListUrls[1] = services.baseUrl() + QStringLiteral("/speedtest/servers-static.xml");
        probetargets::set(targets);
        // The pre-test at its real second (see runsEveryPhase).
        const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();

        for (const bool trusted : {false, true}) {
            QSslConfiguration tls = previous;
            if (trusted)
                tls.addCaCertificate(services.certificate());
            QSslConfiguration::setDefaultConfiguration(tls);
            Speedtest test(1, 0, false);
            Run run;
            follow(test, run);
            test.start();
            QTRY_VERIFY_WITH_TIMEOUT(!run.events.isEmpty() && (trusted || run.events.size() == 2), 60000);
            if (trusted) {
                QVERIFY2(run.events == QStringList{"result"}, qPrintable(run.events.join(", ")));
                QCOMPARE(run.json.value("serverName").toString(), QStringLiteral("Loopback"));
                QVERIFY(run.json.value("downloadVolume").toDouble() > 0);
            } else {
                QCOMPARE(run.events, (QStringList{"null", "Could not retrieve the speedtest configuration"}));
            }
        }
        QSslConfiguration::setDefaultConfiguration(previous);
        DiagnosticTest::setTimeScale(1.0);
        probetargets::set(saved);
    }

    void stopDuringTheDownload()
    {
        ScopedService scope;
        scope.service.downloadRate = 2 * 1024 * 1024;
        // The pre-test at its real second (see runsEveryPhase).
        Speedtest test(10, 10, false);
        Run run;
        follow(test, run);
        test.start();
        QTRY_VERIFY2_WITH_TIMEOUT(test.state() == Speedtest::State::DownloadTest || !run.events.isEmpty(),
                                  qPrintable(run.events.join(", ")), 60000);
        QVERIFY2(run.events.isEmpty(), qPrintable(run.events.join(", ")));
        test.stop();
        QCOMPARE(run.events, QStringList{"result"});
        QCOMPARE(run.states.last(), 9);
        QCOMPARE(run.json.value("downloadSpeed").toDouble(), 0.0);
        const int downloads = scope.service.requestsFor("/speedtest/random750x750.jpg").size();
        QVERIFY(staysTrue([&] { return scope.service.requestsFor("/speedtest/random750x750.jpg").size() == downloads; },
                          300ms));
        QCOMPARE(scope.service.requestsFor("/speedtest/random750x750.jpg").size(), downloads);
    }
};

QUORVAN_TEST_GUILESS(tst_speedtest, TestSpeedtest)
#include "tst_speedtest.moc"
