#include "core/consolelog.h"
#include "core/log.h"
#include "didezerura/didezerura.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <mutex>
#include <stdexcept>

namespace {

struct Recorder final : Log::Writer {
    Recorder(std::string name, std::vector<std::string> *order) : name(std::move(name)), order(order) {}
    void write(int level, const std::string &text) override
    {
        lines.push_back({level, text});
        if (order)
            order->push_back(name + ":write");
    }
    void flush() override
    {
        if (order)
            order->push_back(name + ":flush");
    }
    struct Line {
        int level;
        std::string text;
    };
    std::string name;
    std::vector<std::string> *order;
    std::vector<Line> lines;
};

struct Throwing final : Log::Writer {
    void write(int, const std::string &) override { throw std::runtime_error("disk full"); }
};

// What Qt's message output receives, standing in for the terminal.
std::mutex g_qtMutex;
QStringList g_qtOutput;
void collectQtOutput(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    std::lock_guard lock(g_qtMutex);
    g_qtOutput << QStringLiteral("%1|%2").arg(type).arg(message);
}

} // namespace

class TestLog : public QObject {
    Q_OBJECT

    std::shared_ptr<Log> hub;
    std::shared_ptr<Recorder> first, second;
    std::shared_ptr<Throwing> thrower;
    std::vector<std::string> order;

private Q_SLOTS:
    // Runs first: the hub does not exist yet.
    void withoutHubEverythingIsDropped()
    {
        QVERIFY(!Log::isCreated());
        log_error("x");
        log_info_fmt(boost::format("%1%") % 1);
        engine_log_error("y");
        QVERIFY(!Log::isCreated());
    }

    void setupHub()
    {
        hub = Log::create();
        QVERIFY(Log::isCreated());
        first = std::make_shared<Recorder>("A", &order);
        second = std::make_shared<Recorder>("B", &order);
        hub->addWriter(first);
        hub->addWriter(second);
    }

    void lastAddedWriterReceivesFirst()
    {
        order.clear();
        log_info("hello");
        QCOMPARE(order, (std::vector<std::string>{"B:write", "A:write"}));
        QVERIFY(!first->lines.empty());
        QCOMPARE(first->lines.back().text, std::string("hello"));
        QCOMPARE(first->lines.back().level, int(LogInfo));
    }

    void flushFollowsEachWrite()
    {
        order.clear();
        log_warning("w", true);
        QCOMPARE(order, (std::vector<std::string>{"B:write", "B:flush", "A:write", "A:flush"}));
    }

    void levelsAndThreshold_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("name");
        QTest::newRow("error") << 0 << true << "Error";
        QTest::newRow("warning") << 1 << true << "Warning";
        QTest::newRow("notice") << 2 << true << "Notice";
        QTest::newRow("info has a trailing blank") << 3 << true << "Info ";
        QTest::newRow("debug") << 4 << true << "Debug";
        QTest::newRow("above debug") << 5 << false << "???";
        QTest::newRow("negative") << -1 << true << "???";
    }
    void levelsAndThreshold()
    {
        QFETCH(int, level);
        QFETCH(bool, passes);
        QFETCH(QString, name);
        QCOMPARE(QString::fromLatin1(log_level_name(level)), name);
        const auto before = first->lines.size();
        Log::write(level, "line", false);
        QCOMPARE(first->lines.size(), before + (passes ? 1 : 0));
    }

    void formatsRenderOrLogNothing()
    {
        const auto before = first->lines.size();
        log_notice_fmt(boost::format("[Proxy] %1% of %2%") % 3 % QStringLiteral("four"));
        QCOMPARE(first->lines.back().text, std::string("[Proxy] 3 of four"));
        QCOMPARE(first->lines.back().level, int(LogNotice));
        // Fewer arguments than placeholders: nothing, and no exception.
        log_error_fmt(boost::format("%1% %2%") % 1);
        QCOMPARE(first->lines.size(), before + 1);
    }

    void secondCreateReturnsSameHubAndComplains()
    {
        const auto again = Log::create();
        QCOMPARE(again.get(), hub.get());
        QCOMPARE(first->lines.back().text, std::string("Log has been already created"));
        QCOMPARE(first->lines.back().level, int(LogError));
    }

    void engineLinesArePrefixed()
    {
        // As the engine host points the engine's handlers at them.
        didezerura::quorvan_log_set_debug_handler(&engine_log_debug);
        didezerura::quorvan_log_set_warning_handler(&engine_log_warning);
        didezerura::quorvan_log_set_error_handler(&engine_log_error);
        didezerura::engine_log_warning("bridge 7 slow");
        QCOMPARE(first->lines.back().text, std::string("[libquorvan] bridge 7 slow"));
        QCOMPARE(first->lines.back().level, int(LogWarning));
        didezerura::engine_log_debug("d");
        QCOMPARE(first->lines.back().level, int(LogDebug));
        didezerura::engine_log_error("e");
        QCOMPARE(first->lines.back().level, int(LogError));
    }

    void qtMessagesAreForwardedAndCollectedUntilRootLoads()
    {
        qInstallMessageHandler(collectQtOutput);
        installQtMessageHandler();
        const auto before = first->lines.size();

        QMessageLogger("file.qml", 12, "load").warning("missing property");
        QCOMPARE(first->lines.size(), before + 1);
        QCOMPARE(first->lines.back().text, std::string("file.qml:12 load: missing property"));
        QCOMPARE(first->lines.back().level, int(LogWarning));
        QVERIFY(!qmlLoadWarnings.empty());
        QCOMPARE(qmlLoadWarnings.back(), QStringLiteral("load: missing property"));

        const auto collected = qmlLoadWarnings.size();
        QMessageLogger(nullptr, 0, nullptr).warning("QQmlApplicationEngine failed to load component");
        QCOMPARE(qmlLoadWarnings.size(), collected);

        qDebug("debug is only passed on");
        QCOMPARE(first->lines.size(), before + 2);
        {
            std::lock_guard lock(g_qtMutex);
            QVERIFY(g_qtOutput.contains(QStringLiteral("%1|debug is only passed on").arg(QtDebugMsg)));
        }

        qmlRootLoaded = true;
        qWarning("after load");
        QCOMPARE(qmlLoadWarnings.size(), collected);
        QCOMPARE(first->lines.back().text, std::string(":0 : after load"));
    }

    void consoleLinesDoNotComeBackIntoTheHub()
    {
        auto console = std::make_shared<ConsoleLog>();
        const auto before = first->lines.size();
        {
            std::lock_guard lock(g_qtMutex);
            g_qtOutput.clear();
        }
        console->write(LogWarning, "from the hub");
        console->write(LogInfo, "info");
        console->write(LogNotice, "notice");
        console->write(LogError, "error");
        console->write(LogDebug, "debug");
        console->write(9, "nothing");
        console->write(-1, "nothing");
        QCOMPARE(first->lines.size(), before);
        std::lock_guard lock(g_qtMutex);
        QCOMPARE(
            g_qtOutput,
            (QStringList{QStringLiteral("%1|from the hub").arg(QtWarningMsg), QStringLiteral("%1|info").arg(QtInfoMsg),
                         QStringLiteral("%1|notice").arg(QtInfoMsg), QStringLiteral("%1|error").arg(QtCriticalMsg),
                         QStringLiteral("%1|debug").arg(QtDebugMsg)}));
    }

    void throwingWriterEndsOnlyThatLine()
    {
        // Added last, so it sees each line first and the others lose that one line.
        thrower = std::make_shared<Throwing>();
        hub->addWriter(thrower);
        const auto before = first->lines.size();
        log_error("lost");
        QCOMPARE(first->lines.size(), before);
    }
};

QUORVAN_TEST_GUILESS(tst_log, TestLog)
#include "tst_log.moc"
