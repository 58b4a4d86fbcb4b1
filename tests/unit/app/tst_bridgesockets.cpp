/*
 * Checks how BridgeSockets turns reports about engine sockets into records, and what becomes of
 * those records when a socket is measured, closed, created again or left alive at the engine's
 * stop. Reports take two routes: the testing::raise_ helpers send them from the engine's side, so
 * a test has to wait for their effect, while direct calls to the on... methods are checked as soon
 * as they return. The helpers startup() and engineSocket() build the input for both.
 */
#include "app/bridgesockets.h"
#include "core/rtt_samplesgenerator.h"
#include "didezerura/testing.h"
#include "tests/support/engineglobals.h"
#include "tests/support/enginethread.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/quietperiod.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace didezerura;

// The engine's bridge-socket reports, raised on the engine's thread, reach the records on this
// thread in the order the engine made them.
class TestBridgeSockets : public QObject {
    Q_OBJECT

    std::unique_ptr<EngineThread> engine;
    // A test may destroy this early, as reportsAfterTheObjectWentAreDropped() does; the reset in
    // cleanup() then finds a null pointer and does nothing.
    std::unique_ptr<BridgeSockets> sockets;

    // The values differ from one another so that a swapped or lost field shows up in a comparison.
    // The transport comes back as the record's protocol.
    static BridgePoolSocketStartupInfo
    startup(std::uint64_t connection, const std::shared_ptr<BridgePoolSocket> &socket, std::uint32_t transport = 4)
    {
        BridgePoolSocketStartupInfo info;
        info.connection_id = connection;
        info.socket = socket;
        info.route.first_bridge = BridgeServerID(9);
        info.route.second_bridge = BridgeServerID(3);
        info.route.reserved[7] = 0xab;
        info.route_value = 0x1122334455667788ull;
        info.transport = transport;
        info.ip_version = 6;
        return info;
    }

    // Each call makes a separate object, so the comparisons with bridge_pool_socket test identity,
    // not equal bridge ids.
    static std::shared_ptr<BridgePoolSocket> engineSocket(int bridge = 9)
    {
        return std::make_shared<BridgePoolSocket>(NetworkInterfaceID(0), BridgeServerID(bridge));
    }

private Q_SLOTS:
    // Qt Test runs init() before and cleanup() after each test function, so no record carries over
    // from one test to the next.
    void init()
    {
        resetEngineGlobals();
        engine = std::make_unique<EngineThread>();
        sockets = std::make_unique<BridgeSockets>();
        sockets->installEngineCallbacks();
    }

    void cleanup()
    {
        // The engine goes first because its stop can still report sockets closed, and the receiver
        // should exist while that happens.
        engine.reset();
        sockets.reset();
    }

    // Created, measured twice (the upper 16 bits of a ping never count), closed: listeners of
    // the close still find the series, which goes afterwards; the record keeps its figures.
    void aSocketLivesFromCreationToClose()
    {
        QSignalSpy created(sockets.get(), &BridgeSockets::socket_created);
        QPointer<RTT_SamplesGenerator> seriesAtClose;
        bool hadSeriesAtClose = false;
        bool closedAtClose = false;
        // The state is copied out inside the listener because the record has dropped its series by
        // the time the test looks. The QPointer does not keep the series alive and turns null on
        // deletion, so a separate flag remembers that it was there.
        connect(sockets.get(), &BridgeSockets::socket_closed, this, [&](const std::shared_ptr<Socket> &socket) {
            seriesAtClose = socket->samples_generator;
            hadSeriesAtClose = socket->samples_generator != nullptr;
            closedAtClose = socket->closed;
        });
        const auto socket = engineSocket();
        QVERIFY(testing::raise_socket_created(startup(44, socket)));
        // The lower half, 0x0020, is 32. With the 12 that follows this gives minimum 12, maximum
        // 32 and sum 44; with the upper half counted, the maximum would be 458784.
        QVERIFY(testing::raise_socket_rtt_measured(socket, 0x00070020));
        QVERIFY(testing::raise_socket_rtt_measured(socket, 12));
        QVERIFY(testing::raise_socket_closed(socket));
        // The close was raised last and reports keep their order, so once it has arrived the
        // creation and both measurements have been handled too.
        QTRY_VERIFY(hadSeriesAtClose);

        QCOMPARE(created.size(), 1);
        const auto record = created.first().first().value<std::shared_ptr<Socket>>();
        QVERIFY(closedAtClose);
        QVERIFY(record->closed);
        QCOMPARE(record->bridge_pool_socket, socket);
        QCOMPARE(record->connection_id, std::uint64_t(44));
        QCOMPARE(record->protocol, 4u);
        QCOMPARE(record->ip_version, std::uint8_t(6));
        QCOMPARE(record->route.second_bridge, BridgeServerID(3));
        QCOMPARE(record->route.reserved[7], std::uint8_t(0xab));
        QCOMPARE(record->route_value, 0x1122334455667788ull);
        QCOMPARE(record->rtt_count, std::uint64_t(2));
        QCOMPARE(record->min_rtt, 12);
        QCOMPARE(record->max_rtt, 32);
        QCOMPARE(record->rtt_sum, std::int64_t(44));
        QCOMPARE(record->last_rtt, std::optional<std::uint32_t>(12));
        QVERIFY(!record->samples_generator);
        QTRY_VERIFY(!seriesAtClose); // deleted by the event loop
        QVERIFY(sockets->sockets().isEmpty());
    }

    void theFirstMeasurementSetsEveryFigure()
    {
        const auto socket = engineSocket();
        sockets->onSocketCreated(startup(1, socket));
        const auto record = sockets->connectionSockets(1).at(0);
        // The starting limits lie beyond any 16-bit round trip, so a first measurement replaces
        // both. An empty last_rtt tells "not measured yet" from a measured zero.
        QCOMPARE(record->min_rtt, std::numeric_limits<std::int32_t>::max());
        QCOMPARE(record->max_rtt, std::numeric_limits<std::int32_t>::min());
        QVERIFY(!record->last_rtt);
        // The largest value 16 bits can hold must come out as 65535, not as the -1 that a signed
        // 16-bit reading would give.
        sockets->onSocketRttMeasured(socket, 0xffff);
        QCOMPARE(record->min_rtt, 65535);
        QCOMPARE(record->max_rtt, 65535);
        QCOMPARE(record->last_rtt, std::optional<std::uint32_t>(65535));
        QCOMPARE(record->rtt_count, std::uint64_t(1));
        QCOMPARE(record->rtt_sum, std::int64_t(65535));
    }

    // The sum of a long-lived socket's round trips does not wrap.
    void theSumHoldsManyMeasurements()
    {
        const auto socket = engineSocket();
        sockets->onSocketCreated(startup(1, socket));
        // 40000 times 60000 is 2400000000, above the signed 32-bit limit of 2147483647. The cast
        // below widens the first factor so that the expected product does not overflow either.
        for (int i = 0; i < 40000; ++i)
            sockets->onSocketRttMeasured(socket, 60000);
        QCOMPARE(sockets->connectionSockets(1).at(0)->rtt_sum, std::int64_t(40000) * 60000);
    }

    // Reports for a socket without a record change nothing and say nothing.
    void reportsOfUnknownSocketsAreIgnored()
    {
        QSignalSpy closed(sockets.get(), &BridgeSockets::socket_closed);
        const auto known = engineSocket();
        sockets->onSocketCreated(startup(5, known));
        const auto stranger = engineSocket(4);
        // The stranger's reports go ahead of the known socket's close, so they have been handled
        // when that close arrives, and a count of one shows they raised no signal.
        QVERIFY(testing::raise_socket_rtt_measured(stranger, 20));
        QVERIFY(testing::raise_socket_closed(stranger));
        QVERIFY(testing::raise_socket_closed(known));
        QTRY_COMPARE(closed.size(), 1);
        QVERIFY(testing::raise_socket_closed(known)); // already closed
        // A signal that must not come cannot be waited for, so this gives a late one the chance to
        // show up.
        QVERIFY(nothingMoreArrives(closed));
        QCOMPARE(closed.first().first().value<std::shared_ptr<Socket>>()->rtt_count, std::uint64_t(0));
    }

    // A second creation report for one engine socket replaces the record without a close.
    void aSecondCreationReplacesTheRecord()
    {
        QSignalSpy created(sockets.get(), &BridgeSockets::socket_created);
        QSignalSpy closed(sockets.get(), &BridgeSockets::socket_closed);
        const auto socket = engineSocket();
        sockets->onSocketCreated(startup(7, socket));
        // Makes the old record's count nonzero, so the zero checked at the end proves a fresh
        // record rather than an updated one.
        sockets->onSocketRttMeasured(socket, 30);
        sockets->onSocketCreated(startup(8, socket, 2));
        QCOMPARE(created.size(), 2);
        QCOMPARE(closed.size(), 0);
        QCOMPARE(sockets->sockets().size(), 1);
        QVERIFY(sockets->connectionSockets(7).empty());
        const auto record = sockets->connectionSockets(8).at(0);
        QCOMPARE(record->protocol, 2u);
        QCOMPARE(record->rtt_count, std::uint64_t(0));
    }

    void connectionSocketsListsOnlyLiveSocketsOfTheConnection()
    {
        const auto a = engineSocket(1), b = engineSocket(2), c = engineSocket(3);
        sockets->onSocketCreated(startup(10, a));
        sockets->onSocketCreated(startup(10, b));
        sockets->onSocketCreated(startup(11, c));
        QCOMPARE(sockets->connectionSockets(10).size(), std::size_t(2));
        QVERIFY(sockets->connectionSockets(12).empty());
        // Sockets a and b share connection 10, so closing a must leave exactly b; c on connection
        // 11 shows that the list is filtered.
        sockets->onSocketClosed(a);
        const auto left = sockets->connectionSockets(10);
        QCOMPARE(left.size(), std::size_t(1));
        QCOMPARE(left.front()->bridge_pool_socket, b);
    }

    // The engine's stop reports every live socket closed: the records close and leave the map;
    // a socket closed before is not closed twice.
    void aStopOfTheEngineClosesEverySocket()
    {
        QSignalSpy created(sockets.get(), &BridgeSockets::socket_created);
        QSignalSpy closed(sockets.get(), &BridgeSockets::socket_closed);
        const auto a = engineSocket(1), b = engineSocket(2), early = engineSocket(3);
        QVERIFY(testing::raise_socket_created(startup(20, a)));
        QVERIFY(testing::raise_socket_created(startup(21, b)));
        QVERIFY(testing::raise_socket_created(startup(21, early)));
        QVERIFY(testing::raise_socket_closed(early));
        // Waiting here fixes the early socket's close at index 0, so the closes caused by the stop
        // can be checked at 1 and 2.
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(created.size(), 3);
        engine->stop();
        QTRY_COMPARE(closed.size(), 3);
        QCOMPARE(closed.at(1).first().value<std::shared_ptr<Socket>>()->bridge_pool_socket, a);
        QCOMPARE(closed.at(2).first().value<std::shared_ptr<Socket>>()->bridge_pool_socket, b);
        QVERIFY(sockets->sockets().isEmpty());
        QVERIFY(sockets->connectionSockets(21).empty());
        QVERIFY(nothingMoreArrives(closed));
    }

    // Reports still on their way when the object goes are dropped.
    void reportsAfterTheObjectWentAreDropped()
    {
        QPointer<BridgeSockets> gone = sockets.get();
        // No events are processed between this report and the reset, so it is still queued when
        // its receiver is destroyed. The stop then adds reports with no receiver left, and
        // draining the queue must run without touching the destroyed object.
        QVERIFY(testing::raise_socket_created(startup(3, engineSocket())));
        sockets.reset();
        engine->stop();
        drainPostedEvents();
        QVERIFY(!gone);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file;
// without it the class's meta-object code would be missing at link time.
QUORVAN_FAKE_APP_TEST(tst_bridgesockets, TestBridgeSockets)
#include "tst_bridgesockets.moc"
