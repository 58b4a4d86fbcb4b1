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

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <functional>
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
        connect(proxy.get(), &Proxy::winpkf_thread_is_about_to_start, this,
                [&](std::shared_ptr<WinpkFilterThread> thread) {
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
        // The system refuses the listener as it does when its port is taken; descriptors stay
        // free for everything else.
        bool started = true;
        const int refusal = onThreadRefusingListen([&] { started = proxy->start(nfsdk); });
        if (refusal == ENOSYS)
            QSKIP("no system-call filter on this machine");
        QCOMPARE(refusal, 0);
        QVERIFY(!started);
        QCOMPARE(generic.size(), 1);
        QVERIFY2(generic.at(0).at(0).toString().startsWith("Cannot start local server: "),
                 qPrintable(generic.at(0).at(0).toString()));
        QVERIFY(!proxy->winpkf_thread()->started());
        QTRY_COMPARE(stopped.size(), 1);
        QVERIFY(nothingMoreArrives(stopped));
        QCOMPARE(stopped.size(), 1);
    }

private:
    // Runs `work` on a thread of its own on which listen() fails with EADDRINUSE; the filter ends
    // with that thread. Returns 0, or the errno that kept the filter from being installed (ENOSYS
    // on an architecture this does not know).
    static int onThreadRefusingListen(const std::function<void()> &work)
    {
#if defined(__x86_64__)
        constexpr std::uint32_t arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
        constexpr std::uint32_t arch = AUDIT_ARCH_AARCH64;
#endif
#if defined(__x86_64__) || defined(__aarch64__)
        int failure = 0;
        std::thread thread([&] {
            sock_filter code[] = {
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_listen, 0, 1),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EADDRINUSE & SECCOMP_RET_DATA)),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            };
            const sock_fprog program{static_cast<unsigned short>(std::size(code)), code};
            // Both are attributes of this thread alone.
            if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0
                || ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) != 0) {
                failure = errno;
                return;
            }
            work();
        });
        thread.join();
        return failure;
#else
        return ENOSYS;
#endif
    }
};

QUORVAN_FAKE_APP_TEST(tst_proxy, TestProxy)

#include "tst_proxy.moc"
