// Game requests: connections counted from a packet thread's reports by their identity, the
// capture switch reaching the packet thread (also one started later), the filter, and the
// encrypted archive read back with libzip.
#include "app/quorvanapp.h"
#include "capture/proxyconnowner.h"
#include "controllers/gamerequestcontroller.h"
#include "models/gamerequestmodel.h"
#include "platform/emulated/emulatediconextractor.h"
#include "platform/emulated/emulatedprocesstable.h"
#include "proxy/protocolcontrolblocks.h"
#include "proxy/winpkfilterthread.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/networkscenario.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

#include <thread>

namespace {

using boost::asio::ip::make_address;

// The tests do not start this thread. They use it for its notification switch and for its signals,
// which they emit themselves.
std::shared_ptr<WinpkFilterThread> makeThread()
{
    return std::make_shared<WinpkFilterThread>(PacketRedirectionMethod::nfsdk,
                                               std::make_shared<ProtocolControlBlocks>(), WinpkFilterThread::Backing{});
}

// Makes a new object on each call, so two reports from the same process carry different owner
// pointers with equal contents.
std::shared_ptr<ProxyConnOwner> owner(std::uint32_t pid, const wchar_t *name)
{
    auto result = std::make_shared<ProxyConnOwner>();
    result->pid = pid;
    result->file_name = name;
    return result;
}

// Protocol 6 is TCP and 17 is UDP. The ports come before the addresses, local before remote.
// make_address throws on text that is not an address.
ConnectionInfo connection(std::uint8_t protocol, std::uint16_t local, std::uint16_t remote,
                          const char *localAddress = "127.0.0.1", const char *remoteAddress = "127.0.0.2")
{
    return ConnectionInfo(protocol, local, remote, make_address(localAddress), make_address(remoteAddress));
}

// The names of the archive's entries, in order, with their encryption methods.
QList<QPair<QString, int>> entries(const QString &path)
{
    // Stays empty when the archive cannot be opened, so a comparison with the expected entries
    // fails instead of crashing. No password is needed here, as names and encryption methods can
    // be read without decrypting anything.
    QList<QPair<QString, int>> list;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return list;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        list.append({QString::fromUtf8(stat.name), int(stat.encryption_method)});
    }
    // Closes the archive without writing anything back, which is all that a read-only look needs.
    zip_discard(archive);
    return list;
}

// An entry's bytes; empty when it cannot be read with this password (none: without one).
QByteArray readEntry(const QString &path, const char *name, const char *password)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QByteArray bytes;
    // libzip returns null for an encrypted entry opened without a password, for a wrong password
    // and for a missing name. All three therefore end up as empty bytes, which the tests use to
    // prove that an entry is locked or absent.
    zip_file_t *file = password ? zip_fopen_encrypted(archive, name, 0, password) : zip_fopen(archive, name, 0);
    if (file) {
        char buffer[4096];
        zip_int64_t read = 0;
        // zip_fread returns 0 at the end and a negative number on an error, so the loop ends in
        // both cases.
        while ((read = zip_fread(file, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<qsizetype>(read));
        zip_fclose(file);
    }
    zip_discard(archive);
    return bytes;
}

} // namespace

// The tests share the log and the controller's static packet thread source, and init() resets both
// before each test. Controllers, models and threads are made anew in each test that needs them.
class TestGameRequestController : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NetworkScenario::initApplication(); }
    // Runs before each test. Clearing the log makes counts of messages refer to one test only. The
    // source is static, so one left behind by an earlier test, as the first test does, would
    // otherwise hand its old thread to the next controller.
    void init()
    {
        log.clear();
        GameRequestController::setPacketThreadSource({});
    }

    void rowsFromAPacketThreadByConnection()
    {
        GameRequestController controller;
        GameRequestModel &model = *controller.requests();
        // Checks the model's consistency on each of its changes for the rest of the test and
        // reports a broken rule as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto thread = makeThread();
        // The lambda holds its own copy of the shared pointer, so the thread object stays alive
        // for as long as this source is set.
        GameRequestController::setPacketThreadSource([thread] { return thread; });
        controller.attachPacketThread(thread);
        controller.setEnabled(true);
        QVERIFY(thread->packet_notifications_on());

        auto scoped = connection(17, 5000, 6000, "fe80::1", "fe80::2");
        auto otherScope = scoped;
        // The same address as in scoped, but with scope id 2. Link-local addresses are only unique
        // within their scope, so the two must count as different connections.
        otherScope.src_address = boost::asio::ip::make_address_v6("fe80::1%2");
        // Sent from the packet thread's side, as the real one does.
        std::thread sender([&] {
            // Six reports make five rows. The second has the same protocol, ports and addresses as
            // the first and goes into its row, although it names another process. The third
            // differs by protocol, the fourth by swapped ports, the fifth by its addresses and the
            // sixth only by the scope id.
            Q_EMIT thread->outbound_packet_intercepted(connection(6, 5000, 443), owner(10, L"game.exe"), 100);
            Q_EMIT thread->inbound_packet_intercepted(connection(6, 5000, 443), owner(11, L"other.exe"), 40);
            Q_EMIT thread->outbound_packet_intercepted(connection(17, 5000, 443), owner(10, L"game.exe"), 10);
            Q_EMIT thread->outbound_packet_intercepted(connection(6, 443, 5000), owner(10, L"game.exe"), 10);
            Q_EMIT thread->outbound_packet_intercepted(scoped, owner(12, L"voice.exe"), 10);
            Q_EMIT thread->outbound_packet_intercepted(otherScope, owner(12, L"voice.exe"), 10);
        });
        // After the join all signals have been emitted, but their delivery to the model on this
        // thread may still be queued. The polling check below runs the event loop until the rows
        // are there.
        sender.join();
        QTRY_COMPARE(model.rowCount(), 5);
        const GameRequestModel::Item *first = model.itemAt(0);
        QVERIFY(first);
        // The row keeps the name from its first report: the inbound packet came with other.exe,
        // yet it raises only the received counters.
        QCOMPARE(first->name, QStringLiteral("game.exe"));
        QCOMPARE(first->sentPackets, 1u);
        QCOMPARE(first->receivedPackets, 1u);
        QCOMPARE(first->receivedBytes, 40u);
        QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toULongLong(), 1u);
        // The decoration is an image provider address built from the process id and the file name,
        // not the picture itself.
        QCOMPARE(model.data(model.index(0, 0), Qt::DecorationRole).toString(),
                 QStringLiteral("image://processicon/10/game.exe"));
        QVERIFY(first->detected.contains(QStringLiteral("  ")));
        QVERIFY(!model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
        QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Packets received"));

        // Ticks.
        QSignalSpy checked(&model, &GameRequestModel::numCheckedItemsChanged);
        // Only column 0 takes a tick. Ticking a row that is already ticked still returns true, but
        // the count stays at 1 and no second signal is sent.
        QVERIFY(!model.setData(model.index(0, 1), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(model.numCheckedItems(), 1);
        QCOMPARE(checked.size(), 1);
        // The check state belongs to the whole row and can be read from other columns, such as 3,
        // even though column 1 offers no check box.
        QCOMPARE(model.data(model.index(0, 3), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsUserCheckable));

        // Off: the table empties and nothing more is counted.
        controller.setEnabled(false);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.numCheckedItems(), 0);
        QVERIFY(!thread->packet_notifications_on());
        // Calls the slot directly, past the thread's switch, to show that the model itself also
        // drops reports while capture is off and logs that it did.
        model.onOutboundPacket(connection(6, 1, 2), owner(1, L"x.exe"), 1);
        QVERIFY(log.contains("[GameRequest] not enabled", LogDebug));
        QCOMPARE(model.rowCount(), 0);
    }

    void theSwitchReachesRunningAndLaterThreads()
    {
        auto running = makeThread();
        // Captures running by reference, so the source must be taken away again before the
        // function returns, as the last line does.
        GameRequestController::setPacketThreadSource([&running] { return running; });
        GameRequestController controller;
        QSignalSpy enabled(&controller, &GameRequestController::enabledChanged);
        // The second call changes nothing, so it must neither emit enabledChanged nor write the
        // log line again.
        controller.setEnabled(true);
        controller.setEnabled(true);
        QCOMPARE(enabled.size(), 1);
        QCOMPARE(log.texts().count(QStringLiteral("[GameRequest] is enabled")), 1);
        QVERIFY(running->packet_notifications_on());

        // The proxy starts a new packet thread: it takes the switch.
        auto later = makeThread();
        // The source still returns running, so later can get the switch only from
        // attachPacketThread itself. That call must pass on the current state and not wait for the
        // next change.
        controller.attachPacketThread(later);
        QVERIFY(later->packet_notifications_on());
        // The reset value is off, and it reaches the running thread through the source.
        controller.resetEnabled();
        QVERIFY(!running->packet_notifications_on());
        GameRequestController::setPacketThreadSource({});
    }

    void filterIsAFixedCaseSensitiveString()
    {
        GameRequestController controller;
        // Needed first, as the model ignores reports while capture is off and the filter would
        // have no rows to work on.
        controller.setEnabled(true);
        GameRequestModel &model = *controller.requests();
        model.onOutboundPacket(connection(6, 1, 2), owner(1, L"abcgame.exe"), 1);
        model.onOutboundPacket(connection(6, 3, 4), owner(2, L"ABCgame.exe"), 1);
        QSignalSpy changed(&controller, &GameRequestController::filterChanged);
        // Unlike the capture switch, setting the same filter twice emits the signal twice.
        controller.setFilter(QStringLiteral("abc"));
        controller.setFilter(QStringLiteral("abc"));
        QCOMPARE(changed.size(), 2);
        auto *view = qobject_cast<QSortFilterProxyModel *>(controller.model());
        QVERIFY(view);
        // Only abcgame.exe matches; ABCgame.exe differs in case and is left out.
        QCOMPARE(view->rowCount(), 1);
        controller.setFilter(QStringLiteral("a b.c"));
        // The getter returns the text escaped for a regular expression and not as it was typed:
        // the blank and the dot each get a backslash. This is what makes the dot match only a dot.
        QCOMPARE(controller.filter(), QStringLiteral("a\\ b\\.c"));
        controller.resetFilter();
        QCOMPARE(controller.filter(), QString());
    }

    void archiveHoldsEncryptedIconsAndReport()
    {
        GameRequestController controller;
        // Sets a known password, so that this test can open the archive whatever the build's own
        // password is.
        controller.archivePassword = QStringLiteral("abcdefghij");
        controller.setEnabled(true);
        GameRequestModel &model = *controller.requests();
        // A process whose executable has a red icon.
        const std::uint32_t pid = 1200;
        auto processes = std::make_shared<platform::EmulatedProcessTable>();
        auto icons = std::make_shared<platform::EmulatedIconExtractor>();
        // The icon is found by way of the process id: 1200 leads to this path, and the path leads
        // to the red picture. The name given in the reports below is a different one.
        processes->processes[pid] = {L"/opt/game/x.exe"};
        QImage red(64, 64, QImage::Format_ARGB32);
        red.fill(Qt::red);
        icons->icons[L"/opt/game/x.exe"] = red;
        // Installed before the first report, so any lookup of the process or its icon meets the
        // emulated tables. Both are taken out again at the end of the scope.
        platform::ScopedBacking<platform::ProcessTable> processScope(processes);
        platform::ScopedBacking<platform::IconExtractor> iconScope(icons);
        // The angle brackets in the name test the escaping in the report. The first two rows share
        // one process and get ticked; the third belongs to process 1201 and stays unticked.
        model.onOutboundPacket(connection(6, 5000, 443), owner(pid, L"<x>.exe"), 100);
        model.onOutboundPacket(connection(17, 5001, 22), owner(pid, L"<x>.exe"), 100);
        model.onOutboundPacket(connection(17, 5002, 53), owner(pid + 1, L"unticked.exe"), 100);
        QVERIFY(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model.setData(model.index(1, 0), Qt::Checked, Qt::CheckStateRole));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("request.zip"));
        // A file is already there, as when the user agrees to overwrite one. The save has to
        // replace it, since "old" is no archive.
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old");
        existing.close();
        // The third argument is empty, and the report must then leave out the line for the
        // unofficial name altogether, as checked below.
        QVERIFY(controller.saveZip(path, QStringLiteral("Fortress <Run>"), QString()));
        const auto list = entries(path);
        // Two ticked rows of one process give a single icon entry, placed before the report. The
        // unticked process adds none. Both entries must show the same encryption method.
        QCOMPARE(list, (QList<QPair<QString, int>>{{QStringLiteral("pid_%1.png").arg(pid), 257},
                                                   {QStringLiteral("report.htm"), 257}}));
        QVERIFY(readEntry(path, "report.htm", nullptr).isEmpty());
        const QString report = QString::fromUtf8(readEntry(path, "report.htm", "abcdefghij"));
        QVERIFY(report.contains(QStringLiteral("Official Application Name: <b>Fortress &lt;Run&gt;</b>")));
        QVERIFY(!report.contains(QStringLiteral("Unofficial Game Name")));
        QVERIFY(report.contains(QStringLiteral("<td nowrap>&lt;x&gt;.exe</td>")));
        // The report names the service next to a port that it knows, https for 443, and leaves the
        // cell empty for UDP port 22.
        QVERIFY(report.contains(QStringLiteral("<td nowrap>443</td><td nowrap>https</td>")));
        QVERIFY(report.contains(QStringLiteral("<td nowrap>22</td><td nowrap></td>")));
        QVERIFY(report.contains(QStringLiteral("<td nowrap>TCP IPv4</td>")));
        QVERIFY(!report.contains(QStringLiteral("unticked.exe")));
        // Both rows point to the one stored icon.
        QCOMPARE(report.count(QStringLiteral("<img src=\"pid_%1.png\"").arg(pid)), 2);
        QVERIFY(readEntry(path, "pid_0.png", "abcdefghij").isEmpty());
    }

    // The build's own password, with nothing set by hand: a save after a plain build works, and
    // the receivers open the archive with that password.
    void theBuildsPasswordOpensTheArchive()
    {
        // The password comes from a macro fixed at compile time. The controller below gets none by
        // hand, so the save has to use this same one.
        const QByteArray password(QUORVAN_GAME_REQUEST_PASSWORD);
        QVERIFY2(QRegularExpression(QStringLiteral("^[a-z]{10}$")).match(QString::fromLatin1(password)).hasMatch(),
                 "the build's password is not ten lowercase letters");
        GameRequestController controller;
        controller.setEnabled(true);
        GameRequestModel &model = *controller.requests();
        const std::uint32_t pid = 1300;
        auto processes = std::make_shared<platform::EmulatedProcessTable>();
        auto icons = std::make_shared<platform::EmulatedIconExtractor>();
        processes->processes[pid] = {L"/opt/game/y.exe"};
        QImage blue(64, 64, QImage::Format_ARGB32);
        blue.fill(Qt::blue);
        icons->icons[L"/opt/game/y.exe"] = blue;
        platform::ScopedBacking<platform::ProcessTable> processScope(processes);
        platform::ScopedBacking<platform::IconExtractor> iconScope(icons);
        model.onOutboundPacket(connection(6, 5000, 443), owner(pid, L"y.exe"), 100);
        QVERIFY(model.setData(model.index(0, 0), Qt::Checked, Qt::CheckStateRole));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("request.zip"));
        QVERIFY(controller.saveZip(path, QStringLiteral("Game"), QString()));
        const QString icon = QStringLiteral("pid_%1.png").arg(pid);
        QCOMPARE(entries(path), (QList<QPair<QString, int>>{{icon, 257}, {QStringLiteral("report.htm"), 257}}));
        // The password that the other tests set must not open this archive, which shows that no
        // leftover of theirs was used.
        QVERIFY(readEntry(path, "report.htm", "abcdefghij").isEmpty());
        QVERIFY(QString::fromUtf8(readEntry(path, "report.htm", password.constData()))
                    .contains(QStringLiteral("<td nowrap>y.exe</td>")));
        // Decodes the stored picture and looks at a pixel away from the edges, so the test proves
        // that the icon's contents survive and not just that an entry exists. Bytes that are no
        // image give an invalid colour and fail the comparison.
        const QImage stored = QImage::fromData(readEntry(path, icon.toLatin1().constData(), password.constData()));
        QCOMPARE(stored.pixelColor(32, 32), QColor(Qt::blue));
    }

    void failedSavesLeaveNothing()
    {
        GameRequestController controller;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("request.zip"));
        QVERIFY(!controller.saveZip(QString(), QStringLiteral("Game"), QString()));
        QVERIFY(log.contains("[GameRequest] Empty app name or path", LogError));

        // Without a password the save must refuse, and it must do so without leaving an
        // unencrypted or empty file at the path.
        controller.archivePassword.clear();
        QVERIFY(!controller.saveZip(path, QStringLiteral("Game"), QString()));
        QVERIFY(!QFile::exists(path));

        // The password is set again so that the next failure comes from the path alone: it names
        // an existing folder, which cannot be replaced by an archive.
        controller.archivePassword = QStringLiteral("abcdefghij");
        QVERIFY(!controller.saveZip(folder.path(), QStringLiteral("Game"), QString()));
        QVERIFY(log.contains("Error: Cannot save the request - ", LogError));
        QVERIFY(QFileInfo(folder.path()).isDir());
        // The folder must still be there and be empty, so no temporary file from any of the failed
        // attempts may remain.
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A save dialog's URL as the local path the archive is written at.
    void localFilePathOfADialogUrl_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("path");
        // Percent codes are decoded exactly once: %20 becomes a blank, %23 a hash and %25 a
        // percent sign. A host name in the URL becomes the start of a UNC path. Any other scheme,
        // and an empty URL, gives an empty path, which saveZip refuses.
        QTest::newRow("plain") << QUrl("file:///home/u/x.zip") << "/home/u/x.zip";
        QTest::newRow("hash and blank") << QUrl("file:///tmp/a%20%23b/req%201.zip") << "/tmp/a #b/req 1.zip";
        QTest::newRow("percent sign") << QUrl("file:///tmp/100%25.zip") << "/tmp/100%.zip";
        QTest::newRow("UNC") << QUrl("file://server/share/x.zip") << "//server/share/x.zip";
        QTest::newRow("not a file") << QUrl("https://127.0.0.1/x.zip") << QString();
        QTest::newRow("empty") << QUrl() << QString();
    }
    void localFilePathOfADialogUrl()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, path);
        GameRequestController controller;
        QCOMPARE(controller.localFilePath(url), path);
    }

private:
    // Lives as long as the test object and collects the messages of all its tests, which is why
    // init() clears it.
    LogCapture log;
};

QUORVAN_APP_TEST(tst_gamerequestcontroller, TestGameRequestController)
#include "tst_gamerequestcontroller.moc"
