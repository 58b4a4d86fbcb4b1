// One connection's details page: tracking starts once, figures refresh from the connection,
// the age stops at its close, and its bridge routes arrive, refresh and turn "Lost" through the
// application's socket announcements.
#include "core/socket.h"
#include "didezerura/geolocation.h"
#include "engine/clientbase.h"
#include "enginehost.h"
#include "modelfixture.h"
#include "models/connectiondetails.h"
#include "models/routesdetailsmodel.h"
#include "proxy/connection.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// The network interface and the bridge server are the same for each socket; only the owning
// connection, the protocol and the IP version vary.
std::shared_ptr<Socket> socketOf(std::uint64_t connection, std::uint32_t protocol, std::uint8_t ipVersion)
{
    auto s = std::make_shared<Socket>();
    s->bridge_pool_socket = std::make_shared<didezerura::BridgePoolSocket>(didezerura::NetworkInterfaceID(1),
                                                                           didezerura::BridgeServerID(101));
    s->connection_id = connection;
    s->protocol = protocol;
    s->ip_version = ipVersion;
    return s;
}

// The engine's table: the loopback range, an address with two empty texts, and the IPv4-mapped
// form of a documentation range, distinct from the plain IPv4 range so that a look-up of the
// wrong family shows.
constexpr const char *GeoTable = R"([
    {"first": "127.0.0.0", "last": "127.0.0.255", "country": "Germany", "city": "Frankfurt am Main"},
    {"first": "127.0.1.7", "last": "127.0.1.7", "country": "", "city": ""},
    {"first": "::ffff:192.0.2.0", "last": "::ffff:192.0.2.255", "country": "Mapped", "city": "Town"},
    {"first": "192.0.2.0", "last": "192.0.2.255", "country": "Plain", "city": "Town"}
])";

} // namespace

class TestConnectionDetails : public QObject {
    Q_OBJECT

    std::shared_ptr<Connection> connection_;
    // What the sockets hook returns for connection 9, and so the routes a details page starts
    // with.
    std::vector<std::shared_ptr<Socket>> sockets_;

private Q_SLOTS:
    // Connection 9 with one socket is the only one the two hooks know; any other id gets null or
    // an empty list. The hooks read the members when they are called, so a test may still change
    // the connection before it sets the id.
    void init()
    {
        connection_ = std::make_shared<Connection>();
        connection_->descriptor = 9;
        connection_->protocol = 4;
        connection_->remote_address = boost::asio::ip::make_address("127.0.0.1");
        connection_->remote_port = 3074;
        sockets_ = {socketOf(9, 2, 4)};
        auto *fake = FakeAppServices::current();
        fake->findConnectionHook = [this](std::uint64_t d) { return d == 9 ? connection_ : nullptr; };
        fake->connectionSocketsHook = [this](std::uint64_t d) {
            return d == 9 ? sockets_ : std::vector<std::shared_ptr<Socket>>{};
        };
    }
    // The hooks capture this test object and the fake services outlive a single test, so both
    // hooks are removed again. Qt Test runs this after a failed test as well.
    void cleanup()
    {
        // Tests without an engine have no host here. In aStoppedEngineHostPlacesNothing the host
        // has been joined already, so join() is called on it a second time.
        if (auto host = FakeAppServices::current()->clientBase())
            host->join();
        FakeAppServices::current()->setClientBase(nullptr);
        didezerura::testing::clear_geolocation_scenario();
        FakeAppServices::current()->findConnectionHook = nullptr;
        FakeAppServices::current()->connectionSocketsHook = nullptr;
    }

    void trackingStartsOnceAndOnlyForALiveConnection()
    {
        LogCapture log;
        ConnectionDetails details;
        QSignalSpy id(&details, &ConnectionDetails::connectionIdChanged);
        QCOMPARE(details.connectionId(), -1);
        // An unknown connection leaves the id at -1 without a signal, so the page can still be
        // given a valid id afterwards.
        details.setConnectionId(5);
        QVERIFY(log.contains("Connection #5 not found", LogWarning));
        QCOMPARE(details.connectionId(), -1);
        QCOMPARE(id.size(), 0);

        details.setConnectionId(9);
        QVERIFY(log.contains("Tracking stats for connection #9", LogInfo));
        QCOMPARE(details.connectionId(), 9);
        QCOMPARE(details.protocol(), QStringLiteral("UDP"));
        QCOMPARE(details.port(), 3074);
        // The socket that already existed is loaded as a route when tracking starts, without any
        // announcement.
        QCOMPARE(details.routes()->rowCount(), 1);

        // Resetting would change the id too, so it is refused once tracking has begun. The spy's
        // total of 1 comes from setConnectionId(9) alone.
        details.resetConnectionId();
        QVERIFY(log.contains("Cannot change connection ID", LogError));
        QCOMPARE(details.connectionId(), 9);
        QCOMPARE(id.size(), 1);
    }

    void figuresFollowTheConnectionAndTheAgeStopsAtItsClose()
    {
        auto now = connection_->created_at;
        ConnectionDetails details;
        // The clock reads the local variable by reference, so moving it forward ages the
        // connection without waiting.
        details.setClock([&now] { return now; });
        connection_->add_ping(30);
        connection_->add_ping(50);
        connection_->upstream_bytes += 1500;
        connection_->downstream_bytes += 4000;
        // Dated to the second before the current one. The check below asks only for a rate above
        // zero and not for an exact figure.
        connection_->downstream_rate.add(4000, ThroughputCounter::currentSecond() - 1);
        // Moved before the id is set, because the figures are read directly after that call: 7
        // seconds give "00:00:07".
        now += 7s;
        details.setConnectionId(9);
        QCOMPARE(details.duration(), QStringLiteral("00:00:07"));
        QCOMPARE(details.minPing(), 30);
        QCOMPARE(details.maxPing(), 50);
        // The mean of the two pings, (30 + 50) / 2.
        QCOMPARE(details.avgPing(), 40);
        QCOMPARE(details.lastPing(), 50);
        // With two pings the jitter is their difference, 50 - 30.
        QCOMPARE(details.jitter(), 20);
        QCOMPARE(details.bytesSent(), 1500u);
        QCOMPARE(details.bytesReceived(), 4000u);
        QVERIFY(details.bytesReceivedPerSecond() > 0u);
        // Only the total of sent bytes was raised, not a rate, so the two figures are shown to be
        // independent.
        QCOMPARE(details.bytesSentPerSecond(), 0u);
        QCOMPARE(details.packetLoss(), 0);

        // Closed 9 seconds after its creation, while the clock then runs on for an hour. The age
        // has to read 00:00:09 and not 01:00:07.
        connection_->closed_at = now + 2s;
        now += 1h;
        QSignalSpy duration(&details, &ConnectionDetails::durationChanged);
        // No call triggers this refresh: the page does it by itself while the event loop runs, so
        // the test waits up to 3 seconds of real time.
        QTRY_COMPARE_WITH_TIMEOUT(duration.size(), 1, 3000);
        QCOMPARE(details.duration(), QStringLiteral("00:00:09"));
    }

    void gameServerIsPlacedByTheEngine_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("ipv4");
        QTest::addColumn<QString>("gameServer");
        // clang-format off
        QTest::newRow("in the table") << "127.0.0.1" << "" << "127.0.0.1 (Germany Frankfurt am Main)";
        // A range that is found but has empty texts still shows both, joined by a space, which
        // differs from the "Unknown" of an address outside the table.
        QTest::newRow("two empty texts") << "127.0.1.7" << "" << "127.0.1.7 ( )";
        QTest::newRow("not in the table") << "127.0.9.9" << "" << "127.0.9.9 (Unknown)";
        // The address shown is the IPv4 one, but the place is looked up with the original IPv6
        // form. A look-up by the IPv4 address would give "Plain Town".
        QTest::newRow("mapped: shown as IPv4, placed as IPv6")
            << "::ffff:192.0.2.10" << "192.0.2.10" << "192.0.2.10 (Mapped Town)";
        QTest::newRow("IPv6 outside the table") << "::1" << "" << "::1 (Unknown)";
        // clang-format on
    }

    void gameServerIsPlacedByTheEngine()
    {
        QFETCH(QString, destination);
        QFETCH(QString, ipv4);
        QFETCH(QString, gameServer);
        std::string error;
        QVERIFY2(didezerura::testing::set_geolocation_scenario(GeoTable, &error), error.c_str());
        const auto host = startEngineHost();
        QVERIFY(host);
        // The engine has to be in place before the id is set, since the text is read straight
        // after that.
        FakeAppServices::current()->setClientBase(host);
        connection_->remote_address = boost::asio::ip::make_address(destination.toStdString());
        // Left unset in the other rows, where the remote address itself is shown.
        if (!ipv4.isEmpty())
            connection_->remote_ipv4 = boost::asio::ip::make_address(ipv4.toStdString());
        ConnectionDetails details;
        details.setConnectionId(9);
        QCOMPARE(details.gameServer(), gameServer);
    }

    void aStoppedEngineHostPlacesNothing()
    {
        QVERIFY(didezerura::testing::set_geolocation_scenario(GeoTable));
        const auto host = startEngineHost();
        QVERIFY(host);
        host->join();
        FakeAppServices::current()->setClientBase(host);
        ConnectionDetails details;
        details.setConnectionId(9);
        QCOMPARE(details.gameServer(), QStringLiteral("127.0.0.1 (Unknown)"));
    }

    // Sockets announced after tracking began are added as routes if they carry this connection's
    // id; the one for connection 10 is ignored, which leaves 2 rows.
    void routesArriveAndTurnLost()
    {
        ConnectionDetails details;
        details.setConnectionId(9);
        AppEvents *events = FakeAppServices::current()->events();
        const auto second = socketOf(9, 4, 6);
        Q_EMIT events->socket_created(second);
        Q_EMIT events->socket_created(socketOf(10, 2, 4)); // another connection's
        RoutesDetailsModel *routes = details.routes();
        QCOMPARE(routes->rowCount(), 2);
        // Row 0 is the socket from init() and row 1 the announced one. The 6 in "UDP6" comes from
        // the IP version, which an IPv4 route does not show.
        QCOMPARE(routes->data(routes->index(0, 2), Qt::DisplayRole), QVariant(QStringLiteral("TCP")));
        QCOMPARE(routes->data(routes->index(1, 2), Qt::DisplayRole), QVariant(QStringLiteral("UDP6")));
        // Set before the announcement, so that whoever handles the signal already finds the socket
        // closed.
        second->closed = true;
        Q_EMIT events->socket_closed(second);
        QCOMPARE(routes->data(routes->index(1, 1), Qt::DisplayRole), QVariant(QStringLiteral("Lost")));
        // Losing one route must not affect the other.
        QVERIFY(routes->isRouteActive(0));
    }
};

QUORVAN_FAKE_APP_TEST(tst_connectiondetails, TestConnectionDetails)
#include "tst_connectiondetails.moc"
