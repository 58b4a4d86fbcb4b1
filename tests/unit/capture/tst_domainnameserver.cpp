// The domain-name server's shared address records and the game redirector's registration and
// reply table.
#include "capture/domainnameserver.h"
#include "capture/gameredirector.h"
#include "platform/emulated/emulatednativeentrypoints.h"
#include "tests/support/logcapture.h"

#include <QTest>

#include <arpa/inet.h>

#include <cstring>

namespace {

using boost::asio::ip::make_address;

// A DNS response "games.example A 192.0.2.7" as a resolver sends it from port 53.
std::vector<std::uint8_t> dnsAnswer()
{
    std::vector<std::uint8_t> message{0x12, 0x34, 0x81, 0x80, 0, 1, 0, 1, 0, 0, 0, 0};
    for (const char *label : {"games", "example"}) {
        message.push_back(static_cast<std::uint8_t>(std::strlen(label)));
        message.insert(message.end(), label, label + std::strlen(label));
    }
    const std::uint8_t tail[] = {0, 0, 1, 0, 1, 0xc0, 0x0c, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4, 192, 0, 2, 7};
    message.insert(message.end(), std::begin(tail), std::end(tail));
    return message;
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

    void learnsNothingAndPassesAnswers()
    {
        auto server = std::make_shared<DomainNameServer>();
        const auto record = server->addDomainTemplate("games.example");
        ConnectionInfo connection(17, 50000, 53, make_address("192.0.2.2"), make_address("192.0.2.53"));
        const auto answer = dnsAnswer();
        PacketVerdict verdict;
        UdpPacketFilter &filter = *server;
        filter.filter_inbound(verdict, connection, answer);
        QVERIFY(!verdict);
        QVERIFY(record->ipv4.empty());
        const auto resolved = server->addDomainName("relay.example");
        QCOMPARE(resolved->name, std::string("relay.example"));
        QVERIFY(!resolved->has_address);
        QVERIFY(resolved != server->addDomainName("relay.example")); // one record per registration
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

    void redirectorStaysUnregistered()
    {
        auto server = std::make_shared<DomainNameServer>();
        GameRedirector redirector("Game", "*.games.example", "relay.example");
        QCOMPARE(redirector.app_name, std::string("Game"));
        QCOMPARE(redirector.source_domain, std::string("*.games.example"));
        QCOMPARE(redirector.destination_domain, std::string("relay.example"));
        redirector.update(*server);
        QVERIFY(!redirector.is_registered());
        redirector.reset();
        redirector.update(*server);
        QVERIFY(!redirector.is_registered());
        std::uint32_t redirect = 0x01020304;
        QVERIFY(!redirector.find_redirect(inet_addr("192.0.2.7"), redirect));
        QCOMPARE(redirect, std::uint32_t(0x01020304)); // untouched without an answer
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
        const bool hit = redirector.find_nat(inet_addr(source.toLatin1().constData()), static_cast<std::uint16_t>(port),
                                             found);
        QCOMPARE(hit, !server.isEmpty());
        if (hit)
            QCOMPARE(found, std::uint32_t(inet_addr(server.toLatin1().constData())));
    }
};

QTEST_GUILESS_MAIN(TestDomainNameServer)
#include "tst_domainnameserver.moc"
