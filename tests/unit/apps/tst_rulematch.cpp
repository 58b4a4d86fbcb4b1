// Which rule of a game applies to a connection, and the small records the packet path reads.
#include "apps/parseproxyrules.h"
#include "apps/ruleindex.h"
#include "apps/rulematch.h"
#include "capture/connectioninfo.h"
#include "core/datacenters.h"
#include "platform/nfapi.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <arpa/inet.h>

#include <cstring>
#include <random>
#include <tuple>

using boost::asio::ip::make_address;

namespace {

std::shared_ptr<Datacenter> datacenter(std::uint32_t id, std::uint32_t first, std::uint32_t last,
                                       std::vector<Datacenter::Subnet> blocks)
{
    auto dc = std::make_shared<Datacenter>();
    dc->id = id;
    dc->min_address = first;
    dc->max_address = last;
    dc->subnets = std::move(blocks);
    return dc;
}

constexpr std::uint32_t v4(unsigned a, unsigned b, unsigned c, unsigned d)
{
    return (a << 24) | (b << 16) | (c << 8) | d;
}

class FakeGame final : public RuleMatchScope {
public:
    bool launcherOn = false;
    std::vector<std::shared_ptr<Datacenter>> datacenters;
    std::map<std::string, std::vector<boost::asio::ip::address>> learnt;

    bool launcher_redirection_on() const override { return launcherOn; }
    bool learnt_address(const std::string &name, const boost::asio::ip::address &address) const override
    {
        const auto it = learnt.find(name);
        return it != learnt.end() && std::find(it->second.begin(), it->second.end(), address) != it->second.end();
    }
    const std::vector<std::shared_ptr<Datacenter>> &game_datacenters() const override { return datacenters; }
};

const char *const gameRules = R"(
pass udp { remote_port: 53; }
[launcher] proxify { file: launcher.exe; }
drop ipv6 { file: game.exe; remote_ip: 2001:db8::/32; }
logerror { }
proxify tcp { file: game*.exe; remote_port: 443; local_port: 50000-50010 except 50005; }
pass { file: game.exe; domain_name: cdn.example; }
proxify { file: game.exe; remote_dc: 12; }
proxify udp { file: game.exe; remote_dc: all; }
pass ipv4 { file: game.exe; remote_ip: 10.0.0.0/8; }
logconnection { file: other.exe; duration: 30s; }
)";

} // namespace

class TestRuleMatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstApplyingRule_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<int>("remotePort");
        QTest::addColumn<int>("localPort");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("launcherOn");
        QTest::addColumn<int>("rule"); // index in the list, -1 for none
        QTest::newRow("UDP to port 53 from any program")
            << 17 << "192.0.2.1" << 53 << 40000 << "other.exe" << false << 0;
        QTest::newRow("TCP to port 53 goes past that rule")
            << 6 << "192.0.2.1" << 53 << 40000 << "other.exe" << false << 9;
        QTest::newRow("launcher rule while redirection is off")
            << 6 << "203.0.113.1" << 80 << 40000 << "launcher.exe" << false << -1;
        QTest::newRow("launcher rule while redirection is on")
            << 6 << "203.0.113.1" << 80 << 40000 << "launcher.exe" << true << 1;
        QTest::newRow("IPv6 inside the range") << 6 << "2001:db8::5" << 80 << 40000 << "game.exe" << false << 2;
        QTest::newRow("IPv6 skips remote_dc") << 6 << "2001:db9::5" << 80 << 40000 << "game.exe" << false << 6;
        QTest::newRow("local port in range") << 6 << "198.51.100.200" << 443 << 50004 << "game-x64.exe" << false << 4;
        QTest::newRow("local port excepted") << 6 << "198.51.100.200" << 443 << 50005 << "game-x64.exe" << false << -1;
        QTest::newRow("local port outside") << 6 << "198.51.100.200" << 443 << 50011 << "game-x64.exe" << false << -1;
        QTest::newRow("other remote port") << 6 << "198.51.100.200" << 80 << 50004 << "game-x64.exe" << false << -1;
        QTest::newRow("address learnt for the name") << 6 << "198.51.100.7" << 80 << 40000 << "game.exe" << false << 5;
        QTest::newRow("IPv6 address learnt for the name")
            << 6 << "2001:db7::1" << 80 << 40000 << "game.exe" << false << 5;
        QTest::newRow("address not learnt") << 6 << "198.51.100.8" << 80 << 40000 << "game.exe" << false << -1;
        QTest::newRow("datacenter of the rule") << 6 << "203.0.113.9" << 80 << 40000 << "game.exe" << false << 6;
        // Both ends of the datacenter's range are in it; the address past its end is not.
        QTest::newRow("datacenter's last address") << 6 << "203.0.113.255" << 80 << 40000 << "game.exe" << false << 6;
        QTest::newRow("past the datacenter's last address")
            << 6 << "203.0.114.0" << 80 << 40000 << "game.exe" << false << -1;
        QTest::newRow("last address of any datacenter of the game")
            << 17 << "192.0.2.255" << 9000 << 40000 << "game.exe" << false << 7;
        QTest::newRow("datacenter through mapped IPv6")
            << 6 << "::ffff:203.0.113.9" << 80 << 40000 << "game.exe" << false << 6;
        QTest::newRow("any datacenter of the game") << 17 << "192.0.2.77" << 9000 << 40000 << "game.exe" << false << 7;
        QTest::newRow("outside the game's datacenters")
            << 17 << "192.0.3.1" << 9000 << 40000 << "game.exe" << false << -1;
        QTest::newRow("IPv4 range") << 6 << "10.2.3.4" << 80 << 40000 << "game.exe" << false << 8;
        // The stored family decides the IP-version bit; its IPv4 form is what the ranges see.
        QTest::newRow("mapped IPv6 is not an IPv4 connection")
            << 6 << "::ffff:10.2.3.4" << 80 << 40000 << "game.exe" << false << -1;
        QTest::newRow("unknown remote skips ranges and datacenters")
            << 6 << "0.0.0.0" << 80 << 40000 << "game.exe" << false << 6;
        QTest::newRow("log connection rule") << 6 << "192.0.2.1" << 80 << 40000 << "other.exe" << false << 9;
        QTest::newRow("file of no rule") << 6 << "10.0.0.1" << 80 << 40000 << "stranger.exe" << false << -1;
    }
    void firstApplyingRule()
    {
        QFETCH(int, protocol);
        QFETCH(QString, remote);
        QFETCH(int, remotePort);
        QFETCH(int, localPort);
        QFETCH(QString, file);
        QFETCH(bool, launcherOn);
        QFETCH(int, rule);

        auto datacenters = std::make_shared<Datacenters>();
        datacenters->map[12] =
            datacenter(12, v4(203, 0, 113, 0), v4(203, 0, 113, 255), {{0xFFFFFF00u, v4(203, 0, 113, 0)}});
        datacenters->map[13] = datacenter(13, v4(192, 0, 2, 0), v4(192, 0, 2, 255), {{0xFFFFFF00u, v4(192, 0, 2, 0)}});
        const auto rules = parse_proxy_rules(gameRules, datacenters);
        QCOMPARE(rules->size(), std::size_t(10));

        FakeGame game;
        game.launcherOn = launcherOn;
        game.datacenters = {datacenters->map[12], datacenters->map[13]};
        game.learnt["cdn.example"] = {make_address("198.51.100.7"), make_address("2001:db7::1")};

        const ConnectionInfo connection(std::uint8_t(protocol), std::uint16_t(localPort), std::uint16_t(remotePort),
                                        make_address("192.168.1.10"), make_address(remote.toStdString()));
        const auto matched = match_rule(*rules, connection, file.toStdWString(), game);
        const int index = matched ? int(std::find(rules->begin(), rules->end(), matched) - rules->begin()) : -1;
        QCOMPARE(index, rule);
    }

    // Random rule lists and connections: the index must name the same first rule as the walk,
    // whether a rule's ports are indexed, too wide to index or absent.
    void indexFindsWhatTheWalkFinds()
    {
        std::mt19937 random(7);
        auto pick = [&](std::initializer_list<const char *> options) {
            return QString(*(options.begin() + random() % options.size()));
        };
        auto port = [&] {
            const int ports[] = {0, 1, 2, 3, 5, 8, 13, 21, 34, 40, 4000, 65534, 65535};
            return QString::number(ports[random() % std::size(ports)]);
        };
        auto ranges = [&] {
            QStringList list;
            const int count = 1 + int(random() % 3);
            for (int i = 0; i < count; ++i) {
                switch (random() % 5) {
                case 0: list << port(); break;
                case 1: list << port() + "-" + port(); break;
                case 2: list << "from " + port(); break;
                case 3: list << "to " + port(); break;
                default: list << port() + "-" + port() + " except (" + port() + ", " + port() + ")"; break;
                }
            }
            return list.join(", ");
        };
        FakeGame game;
        game.launcherOn = true;
        game.learnt["a.example"] = {make_address("10.1.1.1")};
        for (int round = 0; round < 80; ++round) {
            QString text;
            for (int i = 0; i < 12; ++i) {
                const QString kind = pick({"proxify", "pass", "drop", "logconnection", "logerror", "forceregion"});
                text += kind + " " + pick({"", "tcp", "udp"}) + " " + pick({"", "ipv4", "ipv6"}) + " { ";
                if (random() % 8)
                    text += "remote_port: " + ranges() + "; ";
                if (random() % 4 == 0)
                    text += "local_port: " + ranges() + "; ";
                if (random() % 2)
                    text += "file: " + pick({"game.exe", "game*", "*.dll", "none.exe"}) + "; ";
                if (random() % 5 == 0)
                    text += "remote_ip: " + pick({"10.0.0.0/8", "2001:db8::/32", "192.0.2.0/24, ::/0"}) + "; ";
                if (random() % 7 == 0)
                    text += "domain_name: a.example; ";
                if (kind == "logconnection")
                    text += "duration: 1s; ";
                text += "}\n";
            }
            const auto rules = parse_proxy_rules(text, nullptr);
            const RuleIndex index(rules);
            for (int i = 0; i < 100; ++i) {
                const ConnectionInfo connection(
                    std::uint8_t(pick({"6", "17", "1"}).toInt()), port().toUShort(), port().toUShort(),
                    make_address("192.168.1.10"),
                    make_address(
                        pick({"10.1.1.1", "192.0.2.1", "2001:db8::1", "::ffff:10.1.1.1", "0.0.0.0"}).toStdString()));
                const std::wstring file = pick({"game.exe", "x.dll", "other.exe"}).toStdWString();
                const auto walked = match_rule(*rules, connection, file, game);
                const auto indexed = index.match(connection, file, game);
                if (walked != indexed)
                    QFAIL(qPrintable(
                        QString("the index disagrees on %1 for %2 in:\n%3")
                            .arg(QString::fromStdString(connection.to_string()), QString::fromStdWString(file), text)));
            }
        }
        const RuleIndex empty(nullptr);
        QVERIFY(!empty.match(ConnectionInfo(6, 1, 2, make_address("::"), make_address("::1")), L"a", game));
    }

    void emptyListMatchesNothing()
    {
        FakeGame game;
        QVERIFY(
            !match_rule({}, ConnectionInfo(6, 1, 2, make_address("10.0.0.1"), make_address("10.0.0.2")), L"a", game));
    }

    void datacenterAddressTest_data()
    {
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<quint32>("address");
        QTest::addColumn<bool>("holds");
        QTest::newRow("whole-address block 0: any address of the span")
            << 0xFFFFFFFFu << 0u << v4(10, 0, 0, 77) << true;
        QTest::newRow("whole-address block 0: not outside the span") << 0xFFFFFFFFu << 0u << v4(10, 0, 1, 0) << false;
        QTest::newRow("whole-address block: that address") << 0xFFFFFFFFu << v4(10, 0, 0, 5) << v4(10, 0, 0, 5) << true;
        QTest::newRow("whole-address block: another address")
            << 0xFFFFFFFFu << v4(10, 0, 0, 5) << v4(10, 0, 0, 6) << false;
        QTest::newRow("masked block") << 0xFFFFFFF0u << v4(10, 0, 0, 16) << v4(10, 0, 0, 31) << true;
        QTest::newRow("masked block, other address") << 0xFFFFFFF0u << v4(10, 0, 0, 16) << v4(10, 0, 0, 32) << false;
        QTest::newRow("low end of the span") << 0xFFFFFF00u << v4(10, 0, 0, 0) << v4(10, 0, 0, 0) << true;
        QTest::newRow("below the span") << 0xFF000000u << v4(10, 0, 0, 0) << v4(9, 255, 255, 255) << false;
    }
    void datacenterAddressTest()
    {
        QFETCH(quint32, mask);
        QFETCH(quint32, value);
        QFETCH(quint32, address);
        QFETCH(bool, holds);
        const auto dc = datacenter(1, v4(10, 0, 0, 0), v4(10, 0, 0, 255), {{mask, value}});
        QCOMPARE(datacenter_holds(*dc, address), holds);
    }

    void kindNames()
    {
        const std::vector<std::string> expected = {"default",  "define",  "proxify", "drop",    "pass",   "redirect",
                                                   "log_conn", "log_err", "unknown", "unknown", "unknown"};
        for (int kind = 0; kind <= 10; ++kind)
            QCOMPARE(std::string(ProxyRule::kind_name(kind)), expected[std::size_t(kind)]);
        QCOMPARE(std::string(ProxyRule::kind_name(-1)), std::string("unknown"));
    }

    void bridgeRouteTotals_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("tcp");
        QTest::addColumn<int>("udp");
        QTest::addColumn<int>("icmp");
        QTest::addColumn<int>("total");
        QTest::newRow("TCP given, UDP not") << int(BridgeRoutes::TcpGiven) << 2 << 5 << 0 << 2;
        QTest::newRow("nothing given") << 0 << 2 << 5 << 1 << 0;
        QTest::newRow("all given") << 7 << 1 << 2 << 3 << 6;
        QTest::newRow("no wrap past 255") << 3 << 200 << 100 << 0 << 255;
        QTest::newRow("256 is not 0") << 3 << 128 << 128 << 0 << 255;
    }
    void bridgeRouteTotals()
    {
        QFETCH(int, flags);
        QFETCH(int, tcp);
        QFETCH(int, udp);
        QFETCH(int, icmp);
        QFETCH(int, total);
        BridgeRoutes routes;
        routes.flags = std::uint8_t(flags);
        routes.tcp = std::uint8_t(tcp);
        routes.udp = std::uint8_t(udp);
        routes.icmp = std::uint8_t(icmp);
        QCOMPARE(int(routes.total()), total);
    }

    void connectionIdentity()
    {
        const ConnectionInfo mapped(17, 50000, 6250, make_address("192.168.1.10"), make_address("::ffff:198.51.100.7"));
        QCOMPARE(mapped.dst_address_v4, make_address("198.51.100.7"));
        QCOMPARE(mapped.src_port_net, std::uint16_t(htons(50000)));
        QCOMPARE(mapped.dst_port_net, std::uint16_t(htons(6250)));
        QCOMPARE(ConnectionInfo(6, 1, 2, make_address("::"), make_address("::1")).dst_address_v4,
                 make_address("0.0.0.0"));
        QCOMPARE(ConnectionInfo(6, 1, 2, make_address("::"), make_address("10.0.0.1")).dst_address_v4,
                 make_address("0.0.0.0"));
        QCOMPARE(ConnectionInfo(17, 50000, 6250, make_address("192.168.1.10"), make_address("203.0.113.5")).to_string(),
                 std::string("[UDP] 192.168.1.10:50000 -> 203.0.113.5:6250"));
        QCOMPARE(ConnectionInfo(47, 1, 2, make_address("::1"), make_address("2001:db8::1")).to_string(),
                 std::string("[?] ::1:1 -> 2001:db8::1:2"));
        QCOMPARE(effective_remote_address(mapped), make_address("198.51.100.7"));
        QCOMPARE(effective_remote_address(ConnectionInfo(6, 1, 2, make_address("::"), make_address("::"))),
                 make_address("0.0.0.0"));

        // A UDP socket of the redirection driver has no remote end: the unspecified address of
        // the socket's own family, port 0.
        for (const auto &[family, local, remote] : std::vector<std::tuple<std::uint16_t, std::string, std::string>>{
                 {platform::nf::AfInet, "192.168.1.10", "0.0.0.0"}, {platform::nf::AfInet6, "2001:db8::10", "::"}}) {
            platform::nf::UdpConnInfo socket;
            socket.ipFamily = family;
            socket.localAddress.setFamily(family);
            const std::uint16_t port = htons(50000);
            std::memcpy(socket.localAddress.bytes.data() + 2, &port, 2);
            const auto bytes = make_address(local);
            if (bytes.is_v4())
                std::memcpy(socket.localAddress.bytes.data() + 4, bytes.to_v4().to_bytes().data(), 4);
            else
                std::memcpy(socket.localAddress.bytes.data() + 8, bytes.to_v6().to_bytes().data(), 16);
            const ConnectionInfo udp = ConnectionInfo::from_nf_udp_conn_info(socket);
            QCOMPARE(udp.protocol, std::uint8_t(17));
            QCOMPARE(udp.src_address, make_address(local));
            QCOMPARE(udp.src_port, std::uint16_t(50000));
            QCOMPARE(udp.dst_address, make_address(remote));
            QCOMPARE(udp.dst_address.is_v6(), family == platform::nf::AfInet6);
            QCOMPARE(udp.dst_port, std::uint16_t(0));
            QCOMPARE(udp.dst_port_net, std::uint16_t(0));
        }
    }
};

QUORVAN_TEST_GUILESS(tst_rulematch, TestRuleMatch)
#include "tst_rulematch.moc"
