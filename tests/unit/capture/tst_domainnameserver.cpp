// The domain-name server's shared address records and the game redirector's registration and
// reply table.
#include "capture/domainnameserver.h"
#include "capture/domaintree.h"
#include "capture/gameredirector.h"
#include "platform/emulated/emulatednativeentrypoints.h"
#include "tests/support/logcapture.h"
#include "tests/support/quietperiod.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <arpa/inet.h>

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>

namespace {

using boost::asio::ip::make_address;

struct Answer {
    std::vector<std::uint8_t> owner;
    std::uint16_t type;
    std::uint16_t rdlength;
    std::vector<std::uint8_t> rdata;
};

// A response to one question of class IN with the answers given (class IN, TTL 60).
QByteArray dns(const std::vector<const char *> &labels, std::uint16_t qtype, const std::vector<Answer> &answers)
{
    std::vector<std::uint8_t> message{0x12, 0x34, 0x81, 0x80, 0, 1, 0, static_cast<std::uint8_t>(answers.size()),
                                      0,    0,    0,    0};
    for (const char *label : labels) {
        message.push_back(static_cast<std::uint8_t>(std::strlen(label)));
        message.insert(message.end(), label, label + std::strlen(label));
    }
    message.insert(message.end(), {0, static_cast<std::uint8_t>(qtype >> 8), static_cast<std::uint8_t>(qtype), 0, 1});
    for (const Answer &answer : answers) {
        message.insert(message.end(), answer.owner.begin(), answer.owner.end());
        message.insert(message.end(),
                       {static_cast<std::uint8_t>(answer.type >> 8), static_cast<std::uint8_t>(answer.type), 0, 1, 0, 0,
                        0, 60, static_cast<std::uint8_t>(answer.rdlength >> 8),
                        static_cast<std::uint8_t>(answer.rdlength)});
        message.insert(message.end(), answer.rdata.begin(), answer.rdata.end());
    }
    return QByteArray(reinterpret_cast<const char *>(message.data()), static_cast<int>(message.size()));
}

} // namespace

class TestDomainNameServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void templates_data()
    {
        QTest::addColumn<QString>("domainTemplate");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain name") << "games.example" << true;
        QTest::newRow("subdomains") << "*.games.example" << true;
        QTest::newRow("lone asterisk") << "*" << false;
        QTest::newRow("asterisk and dot") << "*." << false;
        QTest::newRow("asterisk inside") << "a.*.example" << false;
        QTest::newRow("two wildcards") << "*.*.example" << false;
        QTest::newRow("double asterisk label") << "**.example" << false;
        QTest::newRow("asterisk in a later label") << "*.a*.example" << false;
        QTest::newRow("asterisk within the first label") << "eu*.games.example" << false;
    }
    void templates()
    {
        QFETCH(QString, domainTemplate);
        QFETCH(bool, accepted);
        auto server = std::make_shared<DomainNameServer>();
        LogCapture log;
        const auto first = server->addDomainTemplate(domainTemplate.toStdString());
        const auto again = server->addDomainTemplate(domainTemplate.toStdString());
        QCOMPARE(bool(first), accepted);
        QCOMPARE(first, again); // every holder of a template shares its record
        QCOMPARE(log.contains("Asterisk (*) in domain name template may be used only for subdomains", LogError),
                 !accepted);
    }

    void wildcardAndNameHaveTheirOwnRecords()
    {
        auto server = std::make_shared<DomainNameServer>();
        const auto name = server->addDomainTemplate("games.example");
        const auto wildcard = server->addDomainTemplate("*.games.example");
        QVERIFY(name && wildcard);
        QVERIFY(name != wildcard);
        name->add(make_address("192.0.2.7"));
        QVERIFY(!wildcard->holds(make_address("192.0.2.7")));
    }

    void recordKeepsTheFamiliesApart_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("held");
        QTest::newRow("learnt IPv4") << "192.0.2.7" << true;
        QTest::newRow("other IPv4") << "192.0.2.8" << false;
        QTest::newRow("learnt IPv6") << "2001:db8::7" << true;
        QTest::newRow("IPv4-mapped form of a learnt IPv4") << "::ffff:192.0.2.7" << false;
        QTest::newRow("IPv6 with the IPv4's bytes at the end") << "::c000:207" << false;
        QTest::newRow("unspecified") << "0.0.0.0" << false;
    }
    void recordKeepsTheFamiliesApart()
    {
        QFETCH(QString, address);
        QFETCH(bool, held);
        domain_name_server::SniffedRecord record;
        record.add(make_address("192.0.2.7"));
        record.add(make_address("2001:db8::7"));
        record.add(make_address("2001:db8::7"));
        QCOMPARE(record.ipv4.size(), std::size_t(1));
        QCOMPARE(record.ipv6.size(), std::size_t(1));
        QCOMPARE(record.holds(make_address(address.toStdString())), held);
    }

    void ipv4IsKeptAsInThePacket()
    {
        domain_name_server::SniffedRecord record;
        record.add(make_address("192.0.2.7"));
        QVERIFY(record.holds_ipv4(inet_addr("192.0.2.7")));
        QVERIFY(!record.holds_ipv4(ntohl(inet_addr("192.0.2.7"))));
    }

    void treeFinds_data()
    {
        QTest::addColumn<QStringList>("templates");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found"); // the template whose record is found; empty: none
        const QStringList wildcard{"*.games.example"};
        // clang-format off
        QTest::newRow("subdomain") << wildcard << "eu.games.example" << "*.games.example";
        QTest::newRow("two labels deep") << wildcard << "a.b.games.example" << "*.games.example";
        QTest::newRow("the name itself") << wildcard << "games.example" << "";
        // clang-format on
        const QStringList both{"*.games.example", "eu.games.example"};
        // clang-format off
        QTest::newRow("exact wins") << both << "eu.games.example" << "eu.games.example";
        QTest::newRow("wildcard beside exact") << both << "us.games.example" << "*.games.example";
        // clang-format on
        // The exact label "eu" is followed; there is no going back to the wildcard above it.
        const QStringList deep{"*.games.example", "a.eu.games.example"};
        // clang-format off
        QTest::newRow("no backtracking") << deep << "b.eu.games.example" << "";
        QTest::newRow("case matters") << QStringList{"games.example"} << "Games.Example" << "";
        QTest::newRow("trailing dot never found") << QStringList{"games.example."} << "games.example" << "";
        QTest::newRow("empty label never found") << QStringList{"a..example"} << "a.example" << "";
        // clang-format on
    }
    void treeFinds()
    {
        QFETCH(QStringList, templates);
        QFETCH(QString, name);
        QFETCH(QString, found);
        DomainTree<int> tree;
        std::map<std::string, std::shared_ptr<int>> records;
        for (const QString &text : templates)
            records[text.toStdString()] = tree.add(text.toStdString());
        const std::string nameText = name.toStdString();
        std::vector<std::string_view> labels;
        for (std::size_t start = 0;;) {
            const std::size_t dot = nameText.find('.', start);
            labels.emplace_back(std::string_view(nameText).substr(start, dot - start));
            if (dot == std::string::npos)
                break;
            start = dot + 1;
        }
        const std::shared_ptr<int> record = tree.find(labels);
        if (found.isEmpty())
            QVERIFY(!record);
        else
            QCOMPARE(record, records.at(found.toStdString()));
    }

    void sniffer_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("sourcePort");
        QTest::addColumn<QStringList>("learnt");
        const Answer a7{{0xc0, 0x0c}, 1, 4, {192, 0, 2, 7}};
        const Answer cname{{0xc0, 0x0c}, 5, 6, {3, 'c', 'd', 'n', 0xc0, 0x0c}};
        QTest::newRow("A") << dns({"games", "example"}, 1, {a7}) << 53 << QStringList{"192.0.2.7"};
        QTest::newRow("from another port") << dns({"games", "example"}, 1, {a7}) << 5353 << QStringList{};
        QByteArray query = dns({"games", "example"}, 1, {a7});
        query[2] = 0x01; // QR clear
        QTest::newRow("a query") << query << 53 << QStringList{};
        QTest::newRow("header only") << dns({"games", "example"}, 1, {}).left(12) << 53 << QStringList{};
        QTest::newRow("other name") << dns({"news", "example"}, 1, {a7}) << 53 << QStringList{};
        QTest::newRow("CNAME then A") << dns({"games", "example"}, 1, {cname, {{0xc0, 0x2b}, 1, 4, {192, 0, 2, 9}}})
                                      << 53 << QStringList{"192.0.2.9"};
        QTest::newRow("RDLENGTH 5 skipped, next read")
            << dns({"games", "example"}, 1, {{{0xc0, 0x0c}, 1, 5, {1, 2, 3, 4, 5}}, a7}) << 53
            << QStringList{"192.0.2.7"};
        // An owner name written out, not compressed: not two bytes long.
        QTest::newRow("uncompressed owner")
            << dns({"games", "example"}, 1,
                   {{{5, 'g', 'a', 'm', 'e', 's', 7, 'e', 'x', 'a', 'm', 'p', 'l', 'e', 0}, 1, 4, {192, 0, 2, 8}}})
            << 53 << QStringList{"192.0.2.8"};
        QTest::newRow("AAAA") << dns(
            {"games", "example"}, 28,
            {{{0xc0, 0x0c}, 28, 16, {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}})
                              << 53 << QStringList{"2001:db8::1"};
        QTest::newRow("the same twice") << dns({"games", "example"}, 1, {a7, a7}) << 53 << QStringList{"192.0.2.7"};
        QByteArray cut = dns({"games", "example"}, 1, {a7, a7});
        cut[7] = 3; // claims a third answer that is not there
        QTest::newRow("more answers claimed than held") << cut << 53 << QStringList{"192.0.2.7"};
        QByteArray past = dns({"games", "example"}, 1, {a7});
        past[past.size() - 5] = 9; // RDLENGTH past the end
        QTest::newRow("RDLENGTH past the end") << past << 53 << QStringList{};
    }
    void sniffer()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, sourcePort);
        QFETCH(QStringList, learnt);
        auto server = std::make_shared<DomainNameServer>();
        const auto record = server->addDomainTemplate("games.example");
        ConnectionInfo connection(17, 50000, static_cast<std::uint16_t>(sourcePort), make_address("127.0.0.1"),
                                  make_address("127.0.0.53"));
        PacketVerdict verdict;
        UdpPacketFilter &filter = *server;
        // Exactly the message's bytes, so that a read past them is caught by the sanitizers.
        std::vector<std::uint8_t> bytes(message.begin(), message.end());
        filter.filter_inbound(verdict, connection, bytes);
        QVERIFY(!verdict);
        QCOMPARE(int(record->ipv4.size() + record->ipv6.size()), learnt.size());
        for (const QString &address : learnt)
            QVERIFY2(record->holds(make_address(address.toStdString())), qPrintable(address));
    }

    void resolverKeepsNamesResolved()
    {
        std::atomic<std::uint64_t> clock{1000};
        std::mutex mutex;
        std::map<std::string, int> asked;
        std::atomic<std::uint32_t> answer{inet_addr("127.0.0.7")};
        DomainNameServer::Options options;
        options.now = [&clock] { return clock.load(); };
        options.resolve = [&](const std::string &name) -> std::optional<std::uint32_t> {
            std::lock_guard lock(mutex);
            ++asked[name];
            if (name == "broken.example")
                return std::nullopt;
            return answer.load();
        };
        options.retry_delay = std::chrono::milliseconds(20);
        auto server = std::make_shared<DomainNameServer>(options);
        auto asks = [&](const std::string &name) {
            std::lock_guard lock(mutex);
            return asked[name];
        };
        auto address = [](const std::shared_ptr<domain_name_server::SimpleRecord> &record) {
            std::lock_guard lock(record->mutex);
            return record->has_address ? record->address : 0u;
        };
        const auto first = server->addDomainName("relay.example");
        const auto second = server->addDomainName("relay.example");
        auto dropped = server->addDomainName("gone.example");
        dropped.reset();
        QTRY_COMPARE(address(first), std::uint32_t(inet_addr("127.0.0.7")));
        QTRY_COMPARE(address(second), std::uint32_t(inet_addr("127.0.0.7")));
        {
            std::lock_guard lock(first->mutex);
            QCOMPARE(first->expires, clock.load() + DomainNameServer::ResolvedLifetime);
        }
        const auto broken = server->addDomainName("broken.example");
        QTRY_VERIFY(asks("broken.example") >= 2); // retried
        QVERIFY(!broken->has_address);
        // The resolver may have taken the dropped name before the drop (a busy machine runs it
        // between the two calls): once at most, and never again after it.
        const int goneAsks = asks("gone.example");
        QVERIFY2(goneAsks <= 1, qPrintable(QString("a dropped name was asked %1 times").arg(goneAsks)));
        // Nothing is asked again before the three hours are up ...
        answer = inet_addr("127.0.0.8");
        const int before = asks("relay.example");
        server->recheck();
        QVERIFY(staysTrue([&] { return asks("relay.example") == before; }));
        // ... and after them both registrations get the new address.
        clock += DomainNameServer::ResolvedLifetime + 1;
        server->recheck();
        QTRY_COMPARE(address(first), std::uint32_t(inet_addr("127.0.0.8")));
        QTRY_COMPARE(address(second), std::uint32_t(inet_addr("127.0.0.8")));
        QCOMPARE(asks("gone.example"), goneAsks);
        server->stopResolver();
        server->stopResolver();
    }

    void stopWithoutResolver()
    {
        auto server = std::make_shared<DomainNameServer>();
        server->stopResolver();
        server->stopResolver();
    }

    void createdServerFlushesTheSystemCache()
    {
        auto entryPoints = std::make_shared<platform::EmulatedNativeEntryPoints>();
        int flushes = 0;
        entryPoints->dnsFlushResolverCache_ = [&flushes] { return ++flushes > 0; };
        platform::ScopedBacking<platform::NativeEntryPoints> backing(entryPoints);
        auto server = std::make_shared<DomainNameServer>();
        QCOMPARE(flushes, 1);
    }

    void redirectorRegistersOnce()
    {
        std::atomic<int> resolutions{0};
        DomainNameServer::Options options;
        options.resolve = [&resolutions](const std::string &) -> std::optional<std::uint32_t> {
            ++resolutions;
            return inet_addr("127.0.0.9");
        };
        auto server = std::make_shared<DomainNameServer>(options);
        GameRedirector redirector("Game", "*.games.example", "relay.example");
        std::uint32_t redirect = 0x01020304;
        QVERIFY(!redirector.find_redirect(inet_addr("192.0.2.7"), redirect));
        redirector.update(*server);
        QVERIFY(redirector.is_registered());
        redirector.update(*server); // changes nothing
        QTRY_COMPARE(resolutions.load(), 1);
        // Before an answer names the server nothing is redirected.
        QVERIFY(!redirector.find_redirect(inet_addr("192.0.2.7"), redirect));
        QCOMPARE(redirect, std::uint32_t(0x01020304));
        server->addDomainTemplate("*.games.example")->add(make_address("192.0.2.7"));
        QVERIFY(redirector.find_redirect(inet_addr("192.0.2.7"), redirect));
        QCOMPARE(redirect, std::uint32_t(inet_addr("127.0.0.9")));
        QVERIFY(!redirector.find_redirect(inet_addr("192.0.2.8"), redirect));
        // A reset and a new update share the sniffed record and resolve the destination again.
        redirector.reset();
        QVERIFY(!redirector.is_registered());
        redirector.update(*server);
        QTRY_COMPARE(resolutions.load(), 2);
        QTRY_VERIFY(redirector.find_redirect(inet_addr("192.0.2.7"), redirect));
        server->stopResolver();
        // A rejected template registers but never redirects.
        GameRedirector rejected("Game", "a.*.example", "relay.example");
        rejected.update(*server);
        QVERIFY(rejected.is_registered());
        QVERIFY(!rejected.find_redirect(inet_addr("192.0.2.7"), redirect));
    }

    void replyTable_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("server");
        QTest::newRow("recorded pair") << "198.51.100.1" << 5000 << "192.0.2.8";
        QTest::newRow("other port of the target") << "198.51.100.1" << 5001 << "";
        QTest::newRow("the same port in host order") << "198.51.100.1" << int(ntohs(5000)) << "";
        QTest::newRow("never a target") << "198.51.100.2" << 5000 << "";
        QTest::newRow("the game server itself") << "192.0.2.7" << 5000 << "";
        QTest::newRow("second target") << "198.51.100.9" << 6000 << "192.0.2.7";
    }
    void replyTable()
    {
        QFETCH(QString, source);
        QFETCH(int, port);
        QFETCH(QString, server);
        GameRedirector redirector("Game", "games.example", "relay.example");
        redirector.record_nat(inet_addr("192.0.2.7"), 5000, inet_addr("198.51.100.1"));
        redirector.record_nat(inet_addr("192.0.2.8"), 5000, inet_addr("198.51.100.1")); // the later one counts
        redirector.record_nat(inet_addr("192.0.2.7"), 6000, inet_addr("198.51.100.9"));
        std::uint32_t found = 0;
        const bool hit =
            redirector.find_nat(inet_addr(source.toLatin1().constData()), static_cast<std::uint16_t>(port), found);
        QCOMPARE(hit, !server.isEmpty());
        if (hit)
            QCOMPARE(found, std::uint32_t(inet_addr(server.toLatin1().constData())));
    }
};

QUORVAN_TEST_GUILESS(tst_domainnameserver, TestDomainNameServer)
#include "tst_domainnameserver.moc"
