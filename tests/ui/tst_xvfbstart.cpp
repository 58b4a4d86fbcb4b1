// The client's executable on a virtual X screen of 1920 x 1080: which of its windows a user
// sees after the start, and at what size.
#include "tests/support/filewait.h"
#include "tests/support/processrunner.h"
#include "tests/support/quietperiod.h"
#include "tests/support/tempdatadir.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include <memory>
#include <optional>
#include "tests/support/testgroup.h"

namespace {

// An Xvfb server of the test's own: it picks a free display itself and writes its number once
// it accepts clients (-displayfd), so the test waits on that line rather than on a clock.
class VirtualScreen {
public:
    bool start()
    {
        auto server = std::make_unique<QProcess>();
        server->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server->setReadChannel(QProcess::StandardOutput);
        server->start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
        if (!server->waitForStarted())
            return false;
        while (!server->canReadLine() && server->state() == QProcess::Running && server->waitForReadyRead(30000)) {
        }
        bool ok = false;
        const int number = server->canReadLine() ? server->readLine().trimmed().toInt(&ok) : -1;
        if (!ok || server->state() != QProcess::Running) {
            server->kill();
            server->waitForFinished();
            return false;
        }
        display_ = QStringLiteral(":%1").arg(number);
        server_ = std::move(server);
        return true;
    }
    ~VirtualScreen()
    {
        if (server_) {
            server_->terminate();
            if (!server_->waitForFinished(5000))
                server_->kill();
            server_->waitForFinished();
        }
    }
    QString display() const { return display_; }

    struct Window {
        QString id;
        QString size;
        bool viewable = false;
    };
    // The top-level window with this title, when the client made one.
    std::optional<Window> window(const QString &title) const
    {
        const QString tree = xwininfo({"-root", "-tree"});
        const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"%1\":.*\\s(\\d+x\\d+)\\+").arg(QRegularExpression::escape(title)));
        const QRegularExpressionMatch match = line.match(tree);
        if (!match.hasMatch())
            return std::nullopt;
        Window found{match.captured(1), match.captured(2)};
        found.viewable = xwininfo({"-id", found.id}).contains(QLatin1String("Map State: IsViewable"));
        return found;
    }

private:
    QString xwininfo(const QStringList &arguments) const
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_);
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral("xwininfo"), arguments);
        tool.waitForFinished(10000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }

    QString display_;
    std::unique_ptr<QProcess> server_;
};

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
        QVERIFY(waitForFileText(home.dataDirectory().filePath("client.log"), "RHI backend: ", 60000));

        std::optional<VirtualScreen::Window> main;
        QTRY_VERIFY_WITH_TIMEOUT((main = screen.window("Quorvan")), 15000);
        if (mainShown) {
            QTRY_VERIFY_WITH_TIMEOUT((main = screen.window("Quorvan")) && main->viewable, 15000);
            QCOMPARE(main->size, QString("1440x810"));
        } else {
            QVERIFY(staysTrue([&] { return !screen.window("Quorvan")->viewable; }, std::chrono::milliseconds(1000)));
        }
        if (logWindow) {
            std::optional<VirtualScreen::Window> log;
            QTRY_VERIFY_WITH_TIMEOUT((log = screen.window("Log Window")) && log->viewable, 15000);
            QCOMPARE(log->size, QString("800x600"));
        } else {
            QVERIFY(!screen.window("Log Window"));
        }

        const auto result = runner.stop();
        QVERIFY(!result.timedOut);
        QVERIFY2(!result.crashed && result.exitCode == 0, qPrintable(result.err));
        QCOMPARE(storedWindowSize(home.dataDirectory().filePath("storage.db")), std::optional<int>(0));
    }
};

QUORVAN_TEST_GUILESS(tst_xvfbstart, TestXvfbStart)
#include "tst_xvfbstart.moc"
