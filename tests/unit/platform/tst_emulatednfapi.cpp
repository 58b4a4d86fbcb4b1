#include "platform/emulated/emulatednamedmutexes.h"
#include "platform/emulated/emulatedndisapi.h"
#include "platform/emulated/emulatednfapi.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// Counts the driver's calls and answers datagrams the simplest way: posts them on.
class CountingHandler final : public nf::EventHandler {
public:
    explicit CountingHandler(NfApi &api) : api_(api) {}
    void threadStart() override {}
    void threadEnd() override {}
    void tcpConnectRequest(std::uint64_t, nf::TcpConnInfo *info) override
    {
        ++connects;
        info->filteringFlag |= nf::TcpBlock;
    }
    void tcpConnected(std::uint64_t, nf::TcpConnInfo *) override {}
    void tcpClosed(std::uint64_t, nf::TcpConnInfo *) override {}
    void tcpReceive(std::uint64_t, const char *, int) override {}
    void tcpSend(std::uint64_t, const char *, int) override {}
    void tcpCanReceive(std::uint64_t) override {}
    void tcpCanSend(std::uint64_t) override {}
    void udpCreated(std::uint64_t, nf::UdpConnInfo *) override { ++created; }
    void udpConnectRequest(std::uint64_t, void *) override {}
    void udpClosed(std::uint64_t, nf::UdpConnInfo *) override { ++closed; }
    void udpReceive(std::uint64_t id, const std::uint8_t *remote, const char *buffer, int length,
                    nf::UdpOptions *options) override
    {
        api_.nf_udpPostReceive(id, remote, buffer, length, options);
    }
    void udpSend(std::uint64_t id, const std::uint8_t *remote, const char *buffer, int length,
                 nf::UdpOptions *options) override
    {
        ++sends;
        api_.nf_udpPostSend(id, remote, buffer, length, options);
    }
    void udpCanReceive(std::uint64_t) override {}
    void udpCanSend(std::uint64_t) override {}

    std::atomic<int> connects{0};
    std::atomic<int> created{0};
    std::atomic<int> closed{0};
    std::atomic<int> sends{0};

private:
    NfApi &api_;
};

nf::SockAddr at(const char *address, std::uint16_t port)
{
    return *nf::SockAddr::from(address, port);
}

} // namespace

class TestEmulatedNfApi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void socketAddressesKeepTheSdkLayout()
    {
        const nf::SockAddr v4 = at("127.0.0.1", 7777);
        QCOMPARE(v4.family(), nf::AfInet);
        QCOMPARE(v4.toString(), std::string("127.0.0.1:7777"));
        const nf::SockAddr v6 = at("::1", 80);
        QCOMPARE(v6.family(), nf::AfInet6);
        QCOMPARE(v6.toString(), std::string("[::1]:80"));
        QVERIFY(!nf::SockAddr::from("not an address", 1));
    }

    void handlersRunOnTheDriversThreadsUntilFree()
    {
        EmulatedNfApi api;
        CountingHandler handler(api);
        QVERIFY(!api.connectRequest(1, 10, at("10.0.0.2", 5000), at("127.0.0.5", 80)));
        QCOMPARE(api.nf_init("veduravo", &handler), int(nf::Success));
        QCOMPARE(api.driverName(), std::string("veduravo"));

        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&api, t] {
                for (int i = 0; i < 50; ++i) {
                    const std::uint64_t id = std::uint64_t(t) * 100 + i;
                    api.udpCreated(id, 10, at("10.0.0.2", 40000));
                    api.udpSend(id, at("127.0.1.1", 9000), "ping", {1, 2});
                    api.connectRequest(id, 10, at("10.0.0.2", 5000), at("127.0.1.1", 80));
                }
            });
        }
        for (auto &thread : threads)
            thread.join();
        QCOMPARE(handler.created.load(), 200);
        QCOMPARE(handler.connects.load(), 200);
        const auto sent = api.posts(EmulatedNfApi::Post::Direction::Send);
        QCOMPARE(sent.size(), std::size_t(200));
        QCOMPARE(sent.front().payload, std::string("ping"));
        QCOMPARE(sent.front().optionBytes, (std::vector<std::uint8_t>{1, 2}));
        QVERIFY(!sent.front().unfiltered);

        const auto answered = api.connectRequest(7, 10, at("10.0.0.2", 5000), at("127.0.1.1", 80));
        QVERIFY(answered);
        QCOMPARE(answered->filteringFlag, nf::TcpBlock);

        api.nf_free();
        QVERIFY(!api.initialised());
        QVERIFY(!api.udpCreated(900, 10, at("10.0.0.2", 1)));
        QVERIFY(!api.connectRequest(900, 10, at("10.0.0.2", 1), at("127.0.1.1", 80)));
        QCOMPARE(handler.created.load(), 200);
    }

    void filteringIsSwitchedPerEndpoint()
    {
        EmulatedNfApi api;
        CountingHandler handler(api);
        api.nf_init("veduravo", &handler);
        api.nf_udpDisableFiltering(5);
        QVERIFY(!api.udpSend(5, at("127.0.1.1", 9000), "direct"));
        QVERIFY(api.udpSend(6, at("127.0.1.1", 9000), "filtered"));
        QCOMPARE(handler.sends.load(), 1);
        const auto sent = api.posts();
        QCOMPARE(sent.size(), std::size_t(2));
        QVERIFY(sent[0].unfiltered);
        QVERIFY(!sent[1].unfiltered);
        api.nf_udpEnableFiltering(5);
        QVERIFY(api.udpSend(5, at("127.0.1.1", 9000), "again"));
        QCOMPARE(api.filteringEnabledCalls(), (std::vector<std::uint64_t>{5}));
    }

    void scriptedAnswersAndRecords()
    {
        EmulatedNfApi api;
        CountingHandler handler(api);
        api.setInitStatus(nf::IoError);
        QCOMPARE(api.nf_init("veduravo", &handler), int(nf::IoError));
        QVERIFY(!api.initialised());

        api.setExtensionsVersion(2);
        QCOMPARE(api.nf_getExtensionsVersion(), 2u);

        api.setProcessPath(42, L"C:\\Games\\Game.exe");
        wchar_t name[260];
        QVERIFY(api.nf_getProcessNameFromKernel(42, name, 260));
        QCOMPARE(std::wstring(name), std::wstring(L"C:\\Games\\Game.exe"));
        QVERIFY(!api.nf_getProcessNameFromKernel(43, name, 260));

        nf::Rule rule;
        rule.protocol = 6;
        QCOMPARE(api.nf_setRulesEx(&rule, 1), int(nf::Success));
        api.failCall("nf_setRulesEx", nf::Fail);
        QCOMPARE(api.nf_setRulesEx(&rule, 1), int(nf::Fail));
        QCOMPARE(api.ruleLists().size(), std::size_t(1));

        nf::FlowCtlData limits{0, 1 << 20};
        std::uint32_t handle = 0;
        QCOMPARE(api.nf_addFlowCtl(&limits, &handle), int(nf::Success));
        QCOMPARE(api.nf_setTCPFlowCtl(9, handle), int(nf::Success));
        QCOMPARE(api.nf_deleteFlowCtl(handle), int(nf::Success));
        QCOMPARE(api.nf_deleteFlowCtl(handle), int(nf::Fail));
        QVERIFY(api.flowContexts().at(handle).deleted);
        QCOMPARE(api.tcpFlowControl().at(9), handle);

        bool managerAvailable = false;
        const auto status = api.queryService("veduravo", managerAvailable);
        QVERIFY(managerAvailable);
        QVERIFY(status);
        QCOMPARE(status->currentState, nf::ServiceRunning);
        api.setService(std::nullopt);
        QVERIFY(!api.queryService("veduravo", managerAvailable));
    }

    void ndisRecordsTablesAndSends()
    {
        EmulatedNdisApi api;
        QVERIFY(!api.openDevice());
        QVERIFY(!api.SetPacketFilterTable({ndis::StaticFilter{}}));
        api.driverLoaded = true;
        QVERIFY(api.SetPacketFilterTable({ndis::StaticFilter{}}));
        ndis::IntermediateBuffer frame;
        frame.device_flags = 2;
        frame.length = 3;
        QVERIFY(api.SendPacketToMstcp(3, frame));
        QCOMPARE(api.filterTables.size(), std::size_t(1));
        QCOMPARE(api.sent.size(), std::size_t(1));
        QVERIFY(api.sent[0].toStack);
    }

    void namedMutexExistsWhileOpen()
    {
        EmulatedNamedMutexes mutexes;
        QVERIFY(!mutexes.exists(L"Global\\Quorvan_IsRebootRequired"));
        const auto created = mutexes.create(L"Global\\Quorvan_IsRebootRequired");
        QVERIFY(created);
        QVERIFY(mutexes.exists(L"Global\\Quorvan_IsRebootRequired"));
        mutexes.close(created->handle);
        QVERIFY(!mutexes.exists(L"Global\\Quorvan_IsRebootRequired"));
    }
};

QUORVAN_TEST_GUILESS(tst_emulatednfapi, TestEmulatedNfApi)
#include "tst_emulatednfapi.moc"
