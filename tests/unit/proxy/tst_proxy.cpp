#include "platform/emulated/emulatedconnectiontables.h"
#include "platform/emulated/emulatednfapi.h"
#include "platform/emulated/emulatedsystemfolders.h"
#include "platform/emulated/emulatedversionresources.h"
#include "proxy/proxy.h"
#include "proxy/trafficshaper.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"

#include <QSignalSpy>
#include <QTest>

#include <boost/asio/executor_work_guard.hpp>

#include <sys/resource.h>

#include <fcntl.h>
#include <unistd.h>

#include <thread>
#include <vector>

using namespace platform;

Q_DECLARE_METATYPE(ProxyErrorCode)

namespace {

VersionBlock driverVersion(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d)
{
    VersionBlock block;
    block.fixed = FixedFileInfo{(std::uint32_t(a) << 16) | b, (std::uint32_t(c) << 16) | d};
    return block;
}

// An engine host's I/O thread without an engine: the relay's sockets and stop task run on it.
struct IoThread {
    IoThread() : thread([this] { io->run(); }) {}
    ~IoThread()
    {
        guard.reset();
        thread.join();
    }
    std::shared_ptr<boost::asio::io_context> io = std::make_shared<boost::asio::io_context>();
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> guard{io->get_executor()};
    std::thread thread;
};

// The surroundings of one proxy on the emulated NetFilter SDK: a driver of the expected version,
// a traffic shaper, the engine host's I/O thread.
struct Surroundings {
    explicit Surroundings(bool withEngineHost = true)
    {
        versions->addFile(L"C:\\Windows\\system32\\drivers\\veduravo.sys", driverVersion(1, 7, 0, 2));
        services()->setTrafficShaper(shaper);
        services()->setEngineIoContext(withEngineHost ? io.io : nullptr);
    }
    ~Surroundings()
    {
        services()->setEngineIoContext(nullptr);
        services()->setTrafficShaper(nullptr);
    }
    static FakeAppServices *services() { return FakeAppServices::current(); }

    std::shared_ptr<Proxy> make()
    {
        ProxyBacking backing;
        backing.thread.nfapi = nfapi;
        backing.thread.tables = tables;
        backing.thread.apps = std::vector<App *>{};
        backing.relay.nfapi = nfapi;
        backing.add_firewall_rule = [this](const QString &name, const QString &program) {
            firewallRules.append({name, program});
        };
        return std::make_shared<Proxy>(nullptr, backing);
    }

    IoThread io;
    std::shared_ptr<EmulatedNfApi> nfapi = std::make_shared<EmulatedNfApi>();
    std::shared_ptr<EmulatedConnectionTables> tables = std::make_shared<EmulatedConnectionTables>();
    std::shared_ptr<EmulatedSystemFolders> folders = std::make_shared<EmulatedSystemFolders>();
    std::shared_ptr<EmulatedVersionResources> versions = std::make_shared<EmulatedVersionResources>();
    ScopedBacking<SystemFolders> folderBacking{folders};
    ScopedBacking<VersionResources> versionBacking{versions};
    std::shared_ptr<TrafficShaper> shaper = std::make_shared<TrafficShaper>(nfapi);
    QList<QPair<QString, QString>> firewallRules;
};

int countLines(const LogCapture &log, const QString &prefix)
{
    int count = 0;
    for (const QString &text : log.texts())
        count += text.startsWith(prefix) ? 1 : 0;
    return count;
}


} // namespace

class TestProxy : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<ProxyErrorCode>(); }

    void stopBeforeStartStaysSilent()
    {
        Surroundings s;
        LogCapture log;
        auto proxy = s.make();
        QSignalSpy stopped(proxy.get(), &Proxy::stopped);
        proxy->stop();
        proxy->stop();
        proxy.reset();
        QVERIFY(nothingMoreArrives(stopped));
        QCOMPARE(stopped.size(), 0);
        QCOMPARE(countLines(log, "Proxy stop called"), 0);
    }

    void startsInOrderAndStopsOnce()
    {
        Surroundings s;
        LogCapture log;
        auto proxy = s.make();
        QSignalSpy stopped(proxy.get(), &Proxy::stopped);
        QStringList order;
        connect(proxy.get(), &Proxy::local_server_is_about_to_start, this, [&](std::shared_ptr<LocalServer> relay) {
            order << "relay";
            QVERIFY(relay && !relay->is_stopped());
            QVERIFY(!proxy->winpkf_thread()->started());
        });
        connect(proxy.get(), &Proxy::winpkf_thread_is_about_to_start, this, [&](std::shared_ptr<WinpkFilterThread> thread) {
            order << "thread";
            QVERIFY(thread && !thread->started());
        });
        QVERIFY(proxy->start(nfsdk));
        QCOMPARE(order, QStringList({"relay", "thread"}));
        QVERIFY(proxy->winpkf_thread()->started());
        QCOMPARE(s.firewallRules.size(), 1);
        QVERIFY(s.nfapi->initialised());

        proxy->stop();
        proxy->stop();
        QTRY_COMPARE(stopped.size(), 1);
        QVERIFY(nothingMoreArrives(stopped));
        QCOMPARE(stopped.size(), 1);
        QVERIFY(proxy->local_server()->is_stopped());
        QCOMPARE(countLines(log, "Proxy stop called (destruct=0)"), 1);
        proxy.reset();
        QCOMPARE(countLines(log, "Proxy stop called"), 1);
    }

    void destroyingARunningProxyStopsSilently()
    {
        Surroundings s;
        LogCapture log;
        auto proxy = s.make();
        QSignalSpy stopped(proxy.get(), &Proxy::stopped);
        QVERIFY(proxy->start(nfsdk));
        const std::shared_ptr<WinpkFilterThread> thread = proxy->winpkf_thread();
        proxy.reset();
        // The thread's shutdown ran inside the destructor.
        QVERIFY(!thread->started());
        QCOMPARE(s.nfapi->freeCalls(), 1);
        QVERIFY(nothingMoreArrives(stopped));
        QCOMPARE(stopped.size(), 0);
        QCOMPARE(countLines(log, "Proxy stop called (destruct=1)"), 1);
    }

    void relayWithoutEngineHost()
    {
        Surroundings s(false);
        LogCapture log;
        auto proxy = s.make();
        QSignalSpy relayComing(proxy.get(), &Proxy::local_server_is_about_to_start);
        QSignalSpy threadComing(proxy.get(), &Proxy::winpkf_thread_is_about_to_start);
        QSignalSpy stopped(proxy.get(), &Proxy::stopped);
        QVERIFY(!proxy->start(nfsdk));
        QCOMPARE(countLines(log, "Cannot create local server: [Proxy] Client base is not available"), 1);
        QCOMPARE(countLines(log, "Cannot create local server: "), 1);
        QCOMPARE(relayComing.size(), 0);
        QCOMPARE(threadComing.size(), 0);
        // Nothing else will report this start: one queued stop lets the application let go.
        QCOMPARE(stopped.size(), 0);
        QTRY_COMPARE(stopped.size(), 1);
        proxy->stop();
        QVERIFY(nothingMoreArrives(stopped));
        QCOMPARE(stopped.size(), 1);
    }

    void packetThreadThatCannotStart()
    {
        Surroundings s;
        s.versions->addFile(L"C:\\Windows\\system32\\drivers\\veduravo.sys", driverVersion(1, 6, 0, 0));
        auto proxy = s.make();
        QSignalSpy stopped(proxy.get(), &Proxy::stopped);
        QSignalSpy specific(proxy.get(), &Proxy::specific_error_occurred);
        QSignalSpy generic(proxy.get(), &Proxy::generic_error_occurred);
        QVERIFY(!proxy->start(nfsdk));
        QVERIFY(specific.size() + generic.size() >= 1);
        QVERIFY(proxy->local_server()->is_stopped());
        QTRY_COMPARE(stopped.size(), 1);
        QVERIFY(nothingMoreArrives(stopped));
        QCOMPARE(stopped.size(), 1);
    }

    void relayThatCannotListen()
    {
        Surroundings s;
        auto proxy = s.make();
        QSignalSpy stopped(proxy.get(), &Proxy::stopped);
        QSignalSpy generic(proxy.get(), &Proxy::generic_error_occurred);
        // No descriptor left for a listener: every one the limit allows is taken, whatever
        // numbers are free below it. The limit itself stays, for the runtime's own use after.
        rlimit limit{};
        QVERIFY(::getrlimit(RLIMIT_NOFILE, &limit) == 0);
        if (limit.rlim_cur > (1u << 20))
            QSKIP("the open-files limit is too high to take every descriptor");
        const int first = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        QVERIFY(first >= 0);
        std::vector<int> taken{first};
        for (int fd; (fd = ::fcntl(first, F_DUPFD_CLOEXEC, 0)) >= 0;)
            taken.push_back(fd);
        const int full = errno;
        const bool started = proxy->start(nfsdk);
        for (const int fd : taken)
            ::close(fd);
        QCOMPARE(full, EMFILE);
        QVERIFY(!started);
        QCOMPARE(generic.size(), 1);
        QVERIFY2(generic.at(0).at(0).toString().startsWith("Cannot start local server: "),
                 qPrintable(generic.at(0).at(0).toString()));
        QVERIFY(!proxy->winpkf_thread()->started());
        QTRY_COMPARE(stopped.size(), 1);
        QVERIFY(nothingMoreArrives(stopped));
        QCOMPARE(stopped.size(), 1);
    }
};

QUORVAN_FAKE_APP_TEST(tst_proxy, TestProxy)

#include "tst_proxy.moc"
