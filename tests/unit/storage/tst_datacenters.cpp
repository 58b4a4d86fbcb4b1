// Continent codes and the datacenter records of a sign-in.
#include "core/datacenters.h"
#include "storage/continentcodes.h"
#include "tests/support/testgroup.h"

#include <QTest>
#include <QtEndian>

// Covers two separate things: the mapping between continent codes and single-bit values, and how
// Datacenters::add() turns a sign-in record into a Datacenter that find() returns.
class TestDatacenters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fromCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("value");
        // Each continent has one bit of its own, from 1 up to 32, so the values can be combined
        // into a mask. 0 stands for a text that is no code.
        QTest::newRow("NA") << "NA" << 1;
        QTest::newRow("SA") << "SA" << 2;
        QTest::newRow("EU") << "EU" << 4;
        QTest::newRow("AS") << "AS" << 8;
        QTest::newRow("AF") << "AF" << 16;
        QTest::newRow("OC") << "OC" << 32;
        // The match is exact in case and length: neither "oc" nor "OCE" is accepted for OC.
        QTest::newRow("lower case") << "oc" << 0;
        QTest::newRow("mixed case") << "Eu" << 0;
        QTest::newRow("three letters") << "OCE" << 0;
        QTest::newRow("one letter") << "O" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown") << "AN" << 0;
    }
    void fromCode()
    {
        QFETCH(QString, code);
        QFETCH(int, value);
        QCOMPARE(int(continentFromCode(code.toStdString())), value);
    }

    void toCode_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("code");
        QTest::newRow("1") << 1 << "NA";
        QTest::newRow("2") << 2 << "SA";
        QTest::newRow("4") << 4 << "EU";
        QTest::newRow("8") << 8 << "AS";
        QTest::newRow("16") << 16 << "AF";
        QTest::newRow("32") << 32 << "OC";
        QTest::newRow("none") << 0 << "";
        // 12 is 4 + 8, EU and AS together. A code names one continent, so a combination gives an
        // empty text instead of the first match.
        QTest::newRow("two bits") << 12 << "";
        // 64 is a single bit too, but lies just above 32, the highest one in use.
        QTest::newRow("unused bit") << 64 << "";
        QTest::newRow("all") << 255 << "";
    }
    void toCode()
    {
        QFETCH(int, value);
        QFETCH(QString, code);
        QCOMPARE(QString::fromStdString(continentToCode(static_cast<didezerura::QUORVAN_CONTINENT>(value))), code);
    }

    void everyCodeRoundTrips()
    {
        // Shifts 0 to 5 give 1, 2, 4, 8, 16 and 32, the six values that have a code.
        for (int bit = 0; bit < 6; ++bit) {
            const auto value = static_cast<didezerura::QUORVAN_CONTINENT>(1 << bit);
            QCOMPARE(continentFromCode(continentToCode(value)), value);
        }
    }

    void datacenterWithoutSubnetsKeepsTheEmptyBounds()
    {
        Datacenters set;
        const std::string frankfurt = "Frankfurt";
        didezerura::DatacenterRecord record;
        record.id = 7;
        record.name = didezerura::Utf8Text::of(frankfurt);
        set.add(record);
        const auto dc = set.find(7);
        QVERIFY(dc);
        // The bounds start inverted, the minimum at the top of the range and the maximum at 0, so
        // that the first subnet would replace both. Without subnets they stay that way and no
        // address lies between them.
        QCOMPARE(dc->min_address, 0xFFFFFFFFu);
        QCOMPARE(dc->max_address, 0u);
        QVERIFY(dc->subnets.empty());
        QCOMPARE(dc->name, std::string("Frankfurt"));
        QVERIFY(!dc->has_ping_target());
        // An id that was not added gives an empty result, so callers have to test it before use.
        QVERIFY(!set.find(8));
    }

    void subnetsGiveTheBoundsAndValuesPassThrough()
    {
        Datacenters set;
        didezerura::DatacenterRecord record;
        record.id = 3;
        record.provider_id = 41;
        // 127.0.1.0/24 and 127.2.0.0/16, host byte order.
        record.ranges = {{0xFFFFFF00u, 0x7F000100u}, {0xFFFF0000u, 0x7F020000u}};
        record.probe_address = 0x7F000001u;
        record.probe_method = 3;
        record.probe_port = 443;
        record.metadata = std::vector<std::uint8_t>{1, 2, 3};
        set.add(record);

        const auto dc = set.find(3);
        QVERIFY(dc);
        // The minimum is the lowest network address, 127.0.1.0. The maximum is the last address of
        // the highest subnet: 0x7F020000 with the host bits 0x0000FFFF set gives 0x7F02FFFF, or
        // 127.2.255.255.
        QCOMPARE(dc->min_address, 0x7F000100u);
        QCOMPARE(dc->max_address, 0x7F02FFFFu);
        QCOMPARE(dc->subnets.size(), size_t(2));
        // The subnets keep the order of the record, and the first number of each range is the
        // mask, the second the address.
        QCOMPARE(dc->subnets[1].mask, 0xFFFF0000u);
        QCOMPARE(dc->subnets[1].address, 0x7F020000u);
        // The record's provider_id arrives under another name, city_id.
        QCOMPARE(dc->city_id, 41);
        // The ping address reads 127, 0, 0, 1 in memory order.
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(&dc->ping_address);
        // The record gave 0x7F000001 in host order. Comparing bytes instead of the number proves
        // the conversion to network order whatever the machine's own order is.
        QCOMPARE((std::vector<std::uint8_t>(bytes, bytes + 4)), (std::vector<std::uint8_t>{127, 0, 0, 1}));
        QCOMPARE(dc->ping_method, 3);
        QCOMPARE(dc->ping_port, quint16(443));
        QCOMPARE(dc->ping_payload, (std::vector<std::uint8_t>{1, 2, 3}));
        QVERIFY(dc->has_ping_target());
    }

    void pingTarget_data()
    {
        QTest::addColumn<quint32>("address");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("payload");
        QTest::addColumn<bool>("target");
        QTest::newRow("no address") << 0u << 1 << 0 << false << false;
        // The address only has to be non-zero. Method 1 needs nothing else, method 2 also needs a
        // port, and method 3 was given a payload in its accepted case.
        QTest::newRow("ICMP, any port") << 0x0100007Fu << 1 << 0 << false << true;
        QTest::newRow("TCP without port") << 0x0100007Fu << 2 << 0 << false << false;
        QTest::newRow("TCP") << 0x0100007Fu << 2 << 80 << false << true;
        QTest::newRow("UDP without payload") << 0x0100007Fu << 3 << 53 << false << false;
        QTest::newRow("UDP") << 0x0100007Fu << 3 << 53 << true << true;
        // Address, port and payload are all there, so the unknown method alone is what rules the
        // target out.
        QTest::newRow("method 4") << 0x0100007Fu << 4 << 53 << true << false;
    }
    void pingTarget()
    {
        QFETCH(quint32, address);
        QFETCH(int, method);
        QFETCH(int, port);
        QFETCH(bool, payload);
        QFETCH(bool, target);
        Datacenter dc;
        dc.ping_address = address;
        dc.ping_method = method;
        dc.ping_port = static_cast<std::uint16_t>(port);
        if (payload)
            dc.ping_payload = {0x01};
        QCOMPARE(dc.has_ping_target(), target);
    }

    void aSecondRecordWithTheSameIdReplacesTheFirst()
    {
        Datacenters set;
        didezerura::DatacenterRecord record;
        const std::string oldName = "old", newName = "new";
        record.id = 5;
        record.name = didezerura::Utf8Text::of(oldName);
        set.add(record);
        // Held across the second add() to show that replacing a record does not alter or free the
        // object an earlier find() returned: a reader keeps a consistent old record while new
        // lookups see the new one.
        const auto before = set.find(5);
        record.name = didezerura::Utf8Text::of(newName);
        set.add(record);
        QCOMPARE(set.map.size(), size_t(1));
        QCOMPARE(set.find(5)->name, std::string("new"));
        QCOMPARE(before->name, std::string("old"));
    }
};

QUORVAN_TEST_GUILESS(tst_datacenters, TestDatacenters)
#include "tst_datacenters.moc"
