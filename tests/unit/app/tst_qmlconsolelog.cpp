#include "app/qmlconsolelog.h"
#include "app/quorvanapp.h"
#include "tests/support/apptestmain.h"

#include <QSignalSpy>

#include <stdexcept>

namespace {

// The lines the in-window console would receive.
QStringList consoleLines(QmlConsoleLog &writer, const std::vector<std::pair<int, std::string>> &lines)
{
    QSignalSpy spy(QuorvanApp::instance(), &QuorvanApp::newLogLine);
    for (const auto &[level, text] : lines)
        writer.write(level, text);
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toString();
    return out;
}

std::shared_ptr<QmlConsoleLog> startUpWriter()
{
    auto writer = std::make_shared<QmlConsoleLog>();
    for (const char *filter : {"[ImagesCache]", "BannerCarousel", "[RemoteConfig]"})
        writer->add_filter(filter);
    return writer;
}

} // namespace

class TestQmlConsoleLog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startUpFiltersPickLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("tag at the start") << "[RemoteConfig] reply parsed" << true;
        QTest::newRow("name anywhere") << "QML: BannerCarousel has 3 items" << true;
        QTest::newRow("image cache") << "[ImagesCache] fetched 2 images" << true;
        QTest::newRow("other tag") << "[Proxy] started" << false;
        QTest::newRow("case differs") << "[remoteconfig] reply" << false;
    }
    void startUpFiltersPickLines()
    {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        auto writer = startUpWriter();
        const QStringList lines = consoleLines(*writer, {{LogInfo, text.toStdString()}});
        QCOMPARE(lines.size(), passes ? 1 : 0);
    }

    void linesCarryColourAndLevelName_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("line");
        QTest::newRow("error") << int(LogError) << "<font color='red'>[Error] x</font>";
        QTest::newRow("warning") << int(LogWarning) << "<font color='orange'>[Warning] x</font>";
        QTest::newRow("notice") << int(LogNotice) << "<font color=''>[Notice] x</font>";
        QTest::newRow("info") << int(LogInfo) << "<font color=''>[Info ] x</font>";
        QTest::newRow("debug") << int(LogDebug) << "<font color=''>[Debug] x</font>";
    }
    void linesCarryColourAndLevelName()
    {
        QFETCH(int, level);
        QFETCH(QString, line);
        QmlConsoleLog writer; // no filters: every line passes
        QCOMPARE(consoleLines(writer, {{level, "x"}}), QStringList({line}));
    }

    void serverTextCannotAddMarkup()
    {
        QmlConsoleLog writer;
        const QStringList lines =
            consoleLines(writer, {{LogInfo, "[RemoteConfig] banner <img src='x'> & \"more\"</font><b>"}});
        QCOMPARE(lines, QStringList({"<font color=''>[Info ] [RemoteConfig] banner &lt;img src='x'&gt; "
                                     "&amp; &quot;more&quot;&lt;/font&gt;&lt;b&gt;</font>"}));
    }

    void filtersOnlyBeforeTheFirstLine()
    {
        QmlConsoleLog writer;
        writer.add_filter("a");
        writer.add_filter(""); // an empty filter lets every line through
        QCOMPARE(consoleLines(writer, {{LogInfo, "zzz"}}).size(), 1);
        try {
            writer.add_filter("late");
            QFAIL("a filter was accepted after the first line");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString(e.what()), QString("Filters cannot be set after log starts"));
        }
    }

    void droppedLinesStillStartTheWriter()
    {
        auto writer = startUpWriter();
        QVERIFY(consoleLines(*writer, {{LogInfo, "[Proxy] dropped"}}).isEmpty());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, writer->add_filter("late"));
    }
};

QUORVAN_APP_TEST(tst_qmlconsolelog, TestQmlConsoleLog)
#include "tst_qmlconsolelog.moc"
