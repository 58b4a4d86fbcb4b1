// The bridge routes of one connection: a row per socket with its server, state, protocol, age,
// bytes and round trips; a closed route reads "Lost" and keeps its last figures.
#include "core/initialdata.h"
#include "core/socket.h"
#include "didezerura/steadyclock.h"
#include "engine/bridgeserver.h"
#include "models/routesdetailsmodel.h"
#include "tests/support/fakeapptestmain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

std::shared_ptr<Socket> socket(std::uint32_t protocol, std::uint8_t ipVersion, const char *bridgeName = nullptr)
{
    auto s = std::make_shared<Socket>();
    s->bridge_pool_socket = std::make_shared<didezerura::BridgePoolSocket>(didezerura::NetworkInterfaceID(1),
                                                                           didezerura::BridgeServerID(101));
    s->protocol = protocol;
    s->ip_version = ipVersion;
    if (bridgeName) {
        InitialBridgeServer record;
        record.id = 101;
        record.name = QString::fromLatin1(bridgeName);
        record.ipv4.family = 4;
        record.ipv4.address = {127, 0, 0, 1};
        s->bridge_server = std::make_shared<BridgeServer>(record);
    }
    return s;
}

void sample(Socket &s, std::int32_t rtt)
{
    s.min_rtt = std::min(s.min_rtt, rtt);
    s.max_rtt = std::max(s.max_rtt, rtt);
    ++s.rtt_count;
    s.rtt_sum += rtt;
    s.last_rtt = static_cast<std::uint32_t>(rtt);
}

} // namespace

class TestRoutesDetailsModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void elapsedTime_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("7") << qint64(7) << "00:00:07";
        QTest::newRow("86399") << qint64(86399) << "23:59:59";
        QTest::newRow("90061") << qint64(90061) << "1 days, 01:01:01";
        QTest::newRow("2 days") << qint64(2 * 86400 + 3 * 3600 + 4 * 60 + 5) << "2 days, 03:04:05";
    }
    void elapsedTime()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(formatElapsedTime(seconds)), text);
    }

    void protocolText_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("ipVersion");
        QTest::addColumn<QString>("text");
        QTest::newRow("TCP") << 2 << 4 << "TCP";
        QTest::newRow("UDP6") << 4 << 6 << "UDP6";
        QTest::newRow("ICMP") << 1 << 4 << "ICMP";
        QTest::newRow("unknown") << 3 << 4 << "";
        QTest::newRow("unknown over 6") << 3 << 6 << "6";
    }
    void protocolText()
    {
        QFETCH(int, protocol);
        QFETCH(int, ipVersion);
        QFETCH(QString, text);
        RoutesDetailsModel model;
        model.addRoute(socket(static_cast<std::uint32_t>(protocol), static_cast<std::uint8_t>(ipVersion)));
        QCOMPARE(model.data(model.index(0, 2), Qt::DisplayRole).toString(), text);
    }

    void routesRefreshUntilTheyAreLost()
    {
        RoutesDetailsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.columnCount(), 11);
        QCOMPARE(model.rowCount(model.index(0, 0)), 0);

        const auto named = socket(2, 4, "Bridge Amsterdam");
        const auto unnamed = socket(4, 6);
        // Half a second back, so that the moments the test itself takes never reach a whole second.
        named->started_ms = unnamed->started_ms = didezerura::quorvan_steady_clock_now_ms() - 500;
        model.addRoute(named);
        model.addRoute(unnamed);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.getRouteName(0), QStringLiteral("Bridge Amsterdam"));
        QCOMPARE(model.getRouteName(1), QString());
        QCOMPARE(model.getRouteName(2), QString());
        QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole), QVariant(QStringLiteral("Established")));
        QVERIFY(model.isRouteActive(0));

        sample(*named, 30);
        sample(*named, 40); // mean 35, latest 40
        named->bridge_pool_socket->add_bytes_sent(1000);
        named->bridge_pool_socket->add_bytes_received(2500);
        // Samples without a latest value: no jitter, last ping stays 0.
        unnamed->rtt_count = 1;
        unnamed->rtt_sum = 50;
        unnamed->min_rtt = unnamed->max_rtt = 50;
        didezerura::testing::advance_steady_clock(7s);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.refresh();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), model.index(0, 3));
        QCOMPARE(changed[0][1].toModelIndex(), model.index(1, 10));
        const auto cell = [&](int row, int column) { return model.data(model.index(row, column), Qt::DisplayRole); };
        QCOMPARE(cell(0, 3), QVariant(QStringLiteral("00:00:07")));
        QCOMPARE(cell(0, 4).toULongLong(), 1000ull);
        QCOMPARE(cell(0, 5).toULongLong(), 2500ull);
        QCOMPARE(cell(0, 6), QVariant(5));
        QCOMPARE(cell(0, 7), QVariant(35));
        QCOMPARE(cell(0, 8), QVariant(30));
        QCOMPARE(cell(0, 9), QVariant(40));
        QCOMPARE(cell(0, 10), QVariant(40));
        QCOMPARE(cell(1, 6), QVariant(0));
        QCOMPARE(cell(1, 7), QVariant(50));
        QCOMPARE(cell(1, 10), QVariant(0));
        QVERIFY(!cell(0, 11).isValid());
        QCOMPARE(model.data(model.index(0, 0), RoutesDetailsModel::Established), QVariant(true));

        named->closed = true;
        didezerura::testing::advance_steady_clock(3s);
        model.onSocketClosed(named);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[1][0].toModelIndex(), model.index(0, 1));
        QCOMPARE(cell(0, 1), QVariant(QStringLiteral("Lost")));
        QCOMPARE(cell(0, 3), QVariant(QStringLiteral("00:00:10")));
        QVERIFY(!model.isRouteActive(0));
        QVERIFY(!model.getSamplesGenerator(0));
        QCOMPARE(model.data(model.index(0, 5), RoutesDetailsModel::Established), QVariant(false));

        // The lost route keeps its figures; the open one goes on.
        didezerura::testing::advance_steady_clock(5s);
        model.refresh();
        QCOMPARE(cell(0, 3), QVariant(QStringLiteral("00:00:10")));
        QCOMPARE(cell(1, 3), QVariant(QStringLiteral("00:00:15")));

        // A close of a socket without a row changes nothing.
        model.onSocketClosed(socket(2, 4));
        QCOMPARE(changed.size(), 3);
    }
};

QUORVAN_FAKE_APP_TEST(tst_routesdetailsmodel, TestRoutesDetailsModel)
#include "tst_routesdetailsmodel.moc"
