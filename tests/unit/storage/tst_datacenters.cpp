// Continent codes and the datacenter records of a sign-in.
#include "storage/continentcodes.h"
#include "core/datacenters.h"
#include "tests/support/testgroup.h"

#include <QtEndian>
#include <QTest>

class TestDatacenters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fromCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("value");
        QTest::newRow("NA") << "NA" << 1;
        QTest::newRow("SA") << "SA" << 2;
        QTest::newRow("EU") << "EU" << 4;
        QTest::newRow("AS") << "AS" << 8;
        QTest::newRow("AF") << "AF" << 16;
        QTest::newRow("OC") << "OC" << 32;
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
        QTest::newRow("two bits") << 12 << "";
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
        for (int bit = 0; bit < 6; ++bit) {
            const auto value = static_cast<didezerura::QUORVAN_CONTINENT>(1 << bit);
            QCOMPARE(continentFromCode(continentToCode(value)), value);
        }
    }

    void datacenterWithoutRangesKeepsTheEmptyBounds()
    {
        Datacenters set;
        const std::string frankfurt = "Frankfurt";
        didezerura::DatacenterRecord record;
        record.id = 7;
        record.name = didezerura::Utf8Text::of(frankfurt);
        set.add(record);
        const auto dc = set.find(7);
        QVERIFY(dc);
        QCOMPARE(dc->first_address, 0xFFFFFFFFu);
        QCOMPARE(dc->last_address, 0u);
        QVERIFY(dc->ranges.empty());
        QCOMPARE(dc->name, std::string("Frankfurt"));
        QVERIFY(!set.find(8));
    }

    void rangesGiveTheBoundsAndValuesPassThrough()
    {
        Datacenters set;
        didezerura::DatacenterRecord record;
        record.id = 3;
        record.provider_id = 0xABCD;
        // 127.1.2.0/24 and 127.0.0.0/16, host byte order.
        record.ranges = {{0xFFFFFF00u, 0x7F010200u}, {0xFFFF0000u, 0x7F000000u}};
        record.probe_address = 0x7F010203u;
        record.probe_method = 3;
        record.probe_port = 443;
        record.metadata = std::vector<std::uint8_t>{1, 2, 3};
        set.add(record);

        const auto dc = set.find(3);
        QVERIFY(dc);
        QCOMPARE(dc->first_address, 0x7F000000u);
        QCOMPARE(dc->last_address, 0x7F0102FFu);
        QCOMPARE(dc->ranges.size(), size_t(2));
        QCOMPARE(dc->ranges[0].first, 0xFFFFFF00u);
        QCOMPARE(dc->ranges[0].second, 0x7F010200u);
        QCOMPARE(dc->engine_value, 0xABCDu);
        QCOMPARE(dc->address, qToBigEndian(0x7F010203u));
        QCOMPARE(dc->address_value, 3u);
        QVERIFY(dc->is_pingable());
        QCOMPARE(dc->address_short, quint16(443));
        QCOMPARE(dc->extra, (std::vector<std::uint8_t>{1, 2, 3}));

    }

    void aSecondRecordWithTheSameIdReplacesTheFirst()
    {
        Datacenters set;
        didezerura::DatacenterRecord record;
        const std::string oldName = "old", newName = "new";
        record.id = 5;
        record.name = didezerura::Utf8Text::of(oldName);
        set.add(record);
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
