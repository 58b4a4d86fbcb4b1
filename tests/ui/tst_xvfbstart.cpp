// The client's executable on a virtual X screen of 1920 x 1080: which of its windows a user
// sees after the start, and at what size.
#include "tests/support/filewait.h"
#include "tests/support/processrunner.h"
#include "tests/support/quietperiod.h"
#include "tests/support/tempdatadir.h"
#include "tests/support/testgroup.h"
#include "tests/support/virtualscreen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <optional>

namespace {

struct ShownWindow {
    QString id;
    QString size;
    bool viewable = false;
};

// The top-level window with this title, when the client made one.
std::optional<ShownWindow> windowTitled(const VirtualScreen &screen, const QString &title)
{
    const QString tree = screen.run(QStringLiteral("xwininfo"), {"-root", "-tree"});
    const QRegularExpression line(
        QStringLiteral("(0x[0-9a-f]+) \"%1\":.*\\s(\\d+x\\d+)\\+").arg(QRegularExpression::escape(title)));
    const QRegularExpressionMatch match = line.match(tree);
    if (!match.hasMatch())
        return std::nullopt;
    ShownWindow found{match.captured(1), match.captured(2)};
    found.viewable =
        screen.run(QStringLiteral("xwininfo"), {"-id", found.id}).contains(QLatin1String("Map State: IsViewable"));
    return found;
}

// The window once it shows (viewable, when asked), waiting up to `ms` of wall time: each look
// runs xwininfo, which takes a good part of a second on a busy machine, so a count of tries
// (QTRY_*) would stretch a minute into several.
std::optional<ShownWindow> waitForWindow(const VirtualScreen &screen, const QString &title, bool viewable, int ms)
{
    std::optional<ShownWindow> shown;
    if (!QTest::qWaitFor([&] { return (shown = windowTitled(screen, title)) && (!viewable || shown->viewable); }, ms))
        return std::nullopt;
    return shown;
}

// Where a start stopped that did not get as far as the test waited for: whether the client still
// runs or how it ended, and the last lines of its log.
QString whereTheStartStopped(ProcessRunner &runner, const QString &logPath)
{
    QFile log(logPath);
    const QByteArray lines = log.open(QIODevice::ReadOnly) ? log.readAll().right(2000) : QByteArray("no log");
    QProcess &client = runner.process();
    const QString state = client.state() == QProcess::NotRunning
                              ? QStringLiteral("it ended with %1 (%2): %3")
                                    .arg(client.exitCode())
                                    .arg(client.exitStatus() == QProcess::CrashExit ? "crashed" : "exited")
                                    .arg(QString::fromUtf8(client.readAllStandardError().right(1000)))
                              : QStringLiteral("it still runs");
    return QStringLiteral("%1; the log ends:\n%2").arg(state, QString::fromUtf8(lines));
}

std::optional<int> storedWindowSize(const QString &path)
{
    std::optional<int> size;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec("SELECT value FROM general__integer WHERE name='window_size'") && query.next())
                size = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase("inspect");
    return size;
}

} // namespace

class TestXvfbStart : public QObject {
    Q_OBJECT

    VirtualScreen screen;

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("Xvfb").isEmpty() || QStandardPaths::findExecutable("xwininfo").isEmpty())
            QSKIP("Xvfb and xwininfo are needed (packages xvfb and x11-utils)");
        QVERIFY2(screen.start(), "Xvfb did not start");
    }

    // What shows after the start, by command line: the main window (large on a 1920-wide
    // screen, the choice stored), nothing with "minimized", the log window with "debug-banners".
    void windowsAfterTheStart_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("mainShown");
        QTest::addColumn<bool>("logWindow");
        QTest::newRow("plain") << QStringList{} << true << false;
        QTest::newRow("minimized") << QStringList{"--minimized"} << false << false;
        QTest::newRow("debug-banners") << QStringList{"--debug-banners"} << true << true;
        QTest::newRow("minimized, debug-banners") << QStringList{"--minimized", "--debug-banners"} << false << true;
    }
    void windowsAfterTheStart()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, mainShown);
        QFETCH(bool, logWindow);
        TempDataDir home;
        QProcessEnvironment environment = home.environment();
        environment.insert("DISPLAY", screen.display());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_QUICK_BACKEND", "software");
        ProcessRunner runner(environment);
        QVERIFY(runner.start(QStringList{"--logging"} + arguments));
        // The line comes after the interface has loaded and its windows were asked to show.
        const QString logPath = home.dataDirectory().filePath("client.log");
        if (!waitForFileText(logPath, "RHI backend: ", 60000))
            QFAIL(qPrintable("the interface did not load within a minute, " + whereTheStartStopped(runner, logPath)));

        QVERIFY(waitForWindow(screen, "Quorvan", false, 15000));
        if (mainShown) {
            const std::optional<ShownWindow> main = waitForWindow(screen, "Quorvan", true, 15000);
            QVERIFY(main);
            QCOMPARE(main->size, QString("1440x810"));
        } else {
            QVERIFY(
                staysTrue([&] { return !windowTitled(screen, "Quorvan")->viewable; }, std::chrono::milliseconds(1000)));
        }
        if (logWindow) {
            const std::optional<ShownWindow> log = waitForWindow(screen, "Log Window", true, 15000);
            QVERIFY(log);
            QCOMPARE(log->size, QString("800x600"));
        } else {
            QVERIFY(!windowTitled(screen, "Log Window"));
        }

        const auto result = runner.stop();
        QVERIFY(!result.timedOut);
        QVERIFY2(!result.crashed && result.exitCode == 0, qPrintable(result.err));
        QCOMPARE(storedWindowSize(home.dataDirectory().filePath("storage.db")), std::optional<int>(0));
    }

    // A start held by a box of its own still ends on SIGTERM: the diagnostics server takes the
    // connection and never greets, so the start waits first behind the progress box, then, after
    // the attempt's deadline, behind the error box that says the server did not answer.
    void sigtermEndsAStartHeldByABox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("progress box") << "Connecting...";
        QTest::newRow("error box") << "Diagnostics connection error";
    }
    void sigtermEndsAStartHeldByABox()
    {
        QFETCH(QString, box);
        TempDataDir home;
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QProcessEnvironment environment = home.environment();
        environment.insert("DISPLAY", screen.display());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_QUICK_BACKEND", "software");
        ProcessRunner runner(environment);
        QVERIFY(runner.start({QStringLiteral("--diagnostics=127.0.0.1:%1").arg(silent.serverPort())}));
        // The error box comes after the attempt's deadline of 10 s.
        if (!waitForWindow(screen, box, true, 40000))
            QFAIL(qPrintable(QStringLiteral("no box \"%1\" within 40 s, ").arg(box)
                             + whereTheStartStopped(runner, home.dataDirectory().filePath("client.log"))));
        QVERIFY(silent.hasPendingConnections() || silent.waitForNewConnection(0));
        QCOMPARE(runner.process().state(), QProcess::Running);

        const auto result = runner.stop(std::chrono::seconds(20));
        QVERIFY2(!result.timedOut, "SIGTERM did not end the client");
        QVERIFY(!result.crashed);
        // The start did not go on to the window.
        QVERIFY(!windowTitled(screen, "Quorvan"));
        QCOMPARE(result.exitCode, 1);
    }
};

QUORVAN_TEST_GUILESS(tst_xvfbstart, TestXvfbStart)
#include "tst_xvfbstart.moc"
