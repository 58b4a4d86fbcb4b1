#include "capture/packetredirectionmethod.h"
#include "platform/emulated/emulatednfapi.h"
#include "proxy/trafficshaper.h"
#include "storage/diskstorage.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <boost/asio/io_context.hpp>

using namespace platform;
using namespace std::chrono_literals;

namespace {

// A shaper on the emulated SDK with a settings store; its window timer runs on an I/O context
// that the test itself runs.
struct Fixture {
    QTemporaryDir dir;
    DiskStorage store;
    std::shared_ptr<EmulatedNfApi> nfapi = std::make_shared<EmulatedNfApi>();
    std::shared_ptr<boost::asio::io_context> io = std::make_shared<boost::asio::io_context>();
    std::shared_ptr<TrafficShaper> shaper;
    LogCapture log;

    Fixture()
    {
        QString error;
        if (!store.open(QDir(dir.path()), error))
            qFatal("cannot open the store: %s", qPrintable(error));
        FakeAppServices::current()->setStorage(&store);
        FakeAppServices::current()->setPacketRedirectionMethod(nfsdk);
        make();
    }
    ~Fixture()
    {
        FakeAppServices::current()->setStorage(nullptr);
        FakeAppServices::current()->setPacketRedirectionMethod(std::nullopt);
    }
    void make()
    {
        shaper = std::make_shared<TrafficShaper>(nfapi, io);
        shaper->set_temporary_window(20ms);
    }
    // The limits the run's context carries; fails when there is no live context.
    nf::FlowCtlData context() const
    {
        const auto contexts = nfapi->flowContexts();
        const auto it = contexts.find(shaper->flow_control_handle_value());
        if (it == contexts.end() || it->second.deleted) {
            qWarning("no live flow-control context");
            return {~0ull, ~0ull};
        }
        return it->second.limits;
    }
    int count(const std::string &text) const
    {
        int n = 0;
        for (const auto &line : log.lines())
            n += line.text == text;
        return n;
    }
};

using Limits = std::pair<quint64, quint64>;
Limits limits(const nf::FlowCtlData &data)
{
    return {data.inLimit, data.outLimit};
}

} // namespace

Q_DECLARE_METATYPE(Limits)

class TestTrafficShaper : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void flowControlDataFollowsSwitchesLimitsAndWindow_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("onlyOnSlow");
        QTest::addColumn<quint32>("up");
        QTest::addColumn<quint32>("down");
        QTest::addColumn<bool>("slowReported");
        QTest::addColumn<Limits>("expected");
        QTest::newRow("off") << false << false << 1000u << 2000u << false << Limits{0, 0};
        QTest::newRow("on") << true << false << 1000u << 2000u << false << Limits{2000, 1000};
        QTest::newRow("on, upload only") << true << false << 1000u << 0u << false << Limits{0, 1000};
        QTest::newRow("on, both limits 0") << true << false << 0u << 0u << false << Limits{0, 0};
        QTest::newRow("only on slow, no report") << true << true << 1000u << 2000u << false << Limits{0, 0};
        QTest::newRow("only on slow, reported") << true << true << 1000u << 2000u << true << Limits{2000, 1000};
        QTest::newRow("off, reported") << false << true << 1000u << 2000u << true << Limits{0, 0};
    }
    void flowControlDataFollowsSwitchesLimitsAndWindow()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, onlyOnSlow);
        QFETCH(quint32, up);
        QFETCH(quint32, down);
        QFETCH(bool, slowReported);
        QFETCH(Limits, expected);
        Fixture f;
        QVERIFY(f.shaper->init_flow_control());
        QCOMPARE(limits(f.context()), Limits(0, 0));
        f.shaper->set_limit(1, up);
        f.shaper->set_limit(0, down);
        f.shaper->set_only_on_slow(onlyOnSlow);
        f.shaper->set_enabled(enabled);
        if (slowReported)
            f.shaper->enable_temporary();
        QCOMPARE(limits(f.shaper->flow_control_data()), expected);
        QCOMPARE(limits(f.context()), expected);
        QCOMPARE(f.shaper->is_shaping_active(), expected != Limits(0, 0));
        // A new run's context starts with the limits in force; the stop of the last run closed
        // its window.
        QVERIFY(f.shaper->init_flow_control());
        QCOMPARE(limits(f.context()), slowReported ? Limits(0, 0) : expected);
    }

    void settingsAreReadAndWrittenBack()
    {
        Fixture f;
        f.shaper->set_limit(1, 5u << 20);
        QVERIFY(f.log.contains("[TrafficShaper] Upstream speed limit: 5120 KB/s", LogInfo));
        f.shaper->set_limit(0, 1u << 20);
        QVERIFY(f.log.contains("[TrafficShaper] Downstream speed limit: 1024 KB/s", LogInfo));
        QCOMPARE(f.shaper->set_enabled(true), true);
        QVERIFY(f.log.contains("[TrafficShaper] Enabled", LogInfo));
        f.shaper->set_only_on_slow(true);
        QVERIFY(f.log.contains("[TrafficShaper] only shape on slow proxy 1", LogInfo));
        QCOMPARE(f.store.traffic_shaper.upstream_limit.value().toLongLong(), 5242880);
        QCOMPARE(f.store.traffic_shaper.downstream_limit.value().toLongLong(), 1048576);
        QCOMPARE(f.store.traffic_shaper.is_enabled.value().toBool(), true);
        QCOMPARE(f.store.traffic_shaper.is_allowed_enable_temporary.value().toBool(), true);

        f.make();
        QVERIFY(f.shaper->is_shaping_enabled());
        QVERIFY(f.shaper->is_only_on_slow());
        QCOMPARE(f.shaper->limit_of(1), 5u << 20);
        QCOMPARE(f.shaper->limit_of(0), 1u << 20);
        QCOMPARE(f.shaper->limit_of(7), 1u << 20);

        // A stored limit beyond 32 bits clamps; a negative one means none.
        QVERIFY(f.store.traffic_shaper.upstream_limit.set_value(qlonglong(1) << 40));
        QVERIFY(f.store.traffic_shaper.downstream_limit.set_value(-5));
        f.make();
        QCOMPARE(f.shaper->limit_of(1), 0xffffffffu);
        QCOMPARE(f.shaper->limit_of(0), 0u);
    }

    void unchangedValuesPushNothingButUnchangedLimitsDo()
    {
        Fixture f;
        QVERIFY(f.shaper->init_flow_control());
        f.shaper->set_enabled(true);
        f.log.clear();
        QCOMPARE(f.shaper->set_enabled(true), true);
        f.shaper->set_only_on_slow(false);
        QVERIFY(f.log.lines().empty());

        f.shaper->set_limit(1, 0);
        QCOMPARE(f.count("[TrafficShaper] Update limits"), 1);
        QVERIFY(f.log.contains("[TrafficShaper] Upstream speed limit: 0 KB/s", LogInfo));
    }

    void legacyDriverRefusesTheSwitch()
    {
        Fixture f;
        FakeAppServices::current()->setPacketRedirectionMethod(winpkf);
        QCOMPARE(f.shaper->set_enabled(true), false);
        QVERIFY(!f.shaper->is_shaping_enabled());
        QVERIFY(f.log.contains("TrafficShaper is disabled for Legacy NDIS driver", LogDebug));
        QVERIFY(!f.store.traffic_shaper.is_enabled.value().toBool());
        QVERIFY(!f.log.contains("[TrafficShaper] Enabled"));

        // No method chosen yet counts as allowed.
        FakeAppServices::current()->setPacketRedirectionMethod(std::nullopt);
        QCOMPARE(f.shaper->set_enabled(true), true);
    }

    void failedCallsAreLoggedAndChangeNothing()
    {
        Fixture f;
        f.shaper->set_enabled(true);
        f.shaper->set_limit(1, 1000);
        QVERIFY(f.shaper->init_flow_control());
        f.nfapi->failCall("nf_modifyFlowCtl", nf::IoError);
        f.shaper->set_limit(1, 2000);
        QVERIFY(f.log.contains("Nfsdk update flow control (#0) failed: IO_ERROR", LogError));
        QCOMPARE(limits(f.context()), Limits(0, 1000));

        f.nfapi->failCall("nf_setUDPFlowCtl", -9);
        QVERIFY(!f.shaper->shape_connection(12, false, L"app.exe"));
        QVERIFY(f.log.contains("Nfsdk set UDP flow control (#12) failed: UNKNOWN", LogError));
        QVERIFY(f.nfapi->udpFlowControl().empty());

        f.nfapi->failCall("nf_addFlowCtl", nf::RebootRequired);
        QVERIFY(!f.shaper->init_flow_control());
        QVERIFY(f.log.contains("Nfsdk init flow control (#0) failed: REBOOT_REQUIRED", LogError));
        QCOMPARE(f.shaper->flow_control_handle_value(), 0u);
        QVERIFY(!f.shaper->shape_connection(13, true, L"app.exe"));
        QVERIFY(f.nfapi->tcpFlowControl().empty());
    }

    void connectionsAttachUnlessExceptedOrWithoutContext()
    {
        Fixture f;
        QVERIFY(!f.shaper->shape_connection(1, true, L"app.exe"));
        QVERIFY(f.nfapi->tcpFlowControl().empty());

        QVERIFY(f.shaper->init_flow_control());
        const std::uint32_t handle = f.shaper->flow_control_handle_value();
        QVERIFY(handle != 0);
        f.shaper->set_exceptions({L"skype.exe"});
        QVERIFY(f.log.contains("[TrafficShaper] 1 exceptions applied", LogInfo));
        QVERIFY(f.shaper->shape_connection(2, true, L"app.exe"));
        QVERIFY(f.shaper->shape_connection(3, false, L"app.exe"));
        QVERIFY(!f.shaper->shape_connection(4, true, L"skype.exe"));
        // Exact comparison: the packet thread names owners in lower case.
        QVERIFY(f.shaper->shape_connection(5, true, L"Skype.exe"));
        QCOMPARE(f.nfapi->tcpFlowControl(), (std::map<std::uint64_t, std::uint32_t>{{2, handle}, {5, handle}}));
        QCOMPARE(f.nfapi->udpFlowControl(), (std::map<std::uint64_t, std::uint32_t>{{3, handle}}));

        f.shaper->unshape_connection(2, true);
        f.shaper->unshape_connection(3, false);
        QCOMPARE(f.nfapi->tcpFlowControl().at(2), 0u);
        QCOMPARE(f.nfapi->udpFlowControl().at(3), 0u);
    }

    void slowProxyWindowClosesAfterTheLastReport()
    {
        Fixture f;
        f.shaper->set_enabled(true);
        f.shaper->set_limit(1, 1000);
        QVERIFY(f.shaper->init_flow_control());
        f.log.clear();

        // Without the option, reports do nothing at all.
        f.shaper->enable_temporary();
        QVERIFY(f.log.lines().empty());
        QVERIFY(!f.shaper->is_temporary_active());

        f.shaper->set_only_on_slow(true);
        QCOMPARE(limits(f.context()), Limits(0, 0));
        f.shaper->enable_temporary();
        QVERIFY(f.log.contains("[TrafficShaper] Enabled temporary", LogDebug));
        QCOMPARE(limits(f.context()), Limits(0, 1000));
        f.io->poll();
        // A second report restarts the window: the first wait ends without closing it.
        f.shaper->set_temporary_window(300ms);
        f.shaper->enable_temporary();
        f.io->run_for(100ms);
        QVERIFY(f.shaper->is_temporary_active());
        QCOMPARE(f.count("[TrafficShaper] Disabled temporary"), 0);
        f.io->restart();
        f.io->run();
        QCOMPARE(f.count("[TrafficShaper] Disabled temporary"), 1);
        QVERIFY(!f.shaper->is_temporary_active());
        QCOMPARE(limits(f.context()), Limits(0, 0));
    }

    void stopClosesTheWindowAndDropsTheContext()
    {
        Fixture f;
        f.shaper->set_enabled(true);
        f.shaper->set_only_on_slow(true);
        f.shaper->set_limit(0, 1000);
        QVERIFY(f.shaper->init_flow_control());
        const std::uint32_t handle = f.shaper->flow_control_handle_value();
        f.shaper->enable_temporary();
        f.io->poll();
        f.shaper->stop_flow_control();
        QVERIFY(!f.shaper->is_temporary_active());
        QCOMPARE(f.shaper->flow_control_handle_value(), 0u);
        QVERIFY(f.nfapi->flowContexts().at(handle).deleted);
        QCOMPARE(f.nfapi->deleteFlowCalls().back(), 0u);
        f.io->restart();
        f.io->run();
        QCOMPARE(f.count("[TrafficShaper] Disabled temporary"), 0);

        // A shaper dropped with a window open leaves nothing behind for the I/O thread.
        QVERIFY(f.shaper->init_flow_control());
        f.shaper->enable_temporary();
        f.shaper.reset();
        f.io->restart();
        f.io->run();
        QCOMPARE(f.count("[TrafficShaper] Disabled temporary"), 0);
    }
};

QUORVAN_FAKE_APP_TEST(tst_trafficshaper, TestTrafficShaper)

#include "tst_trafficshaper.moc"
