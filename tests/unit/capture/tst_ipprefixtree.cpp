// Sets of IPv4 and IPv6 prefixes: the texts they accept, longest-prefix lookups, copies.
#include "capture/ipprefixtree.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <random>
#include <vector>

namespace {

boost::asio::ip::address ip(const char *text)
{
    return boost::asio::ip::make_address(text);
}

} // namespace

class TestIpPrefixTree : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addResults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        QTest::newRow("IPv4 prefix") << "10.0.0.0/8" << 0;
        QTest::newRow("IPv4 address") << "192.0.2.1" << 0;
        QTest::newRow("one part") << "10" << 0;
        QTest::newRow("leading zero") << "0255.1.1.1" << 0;
        QTest::newRow("length with blanks and sign") << "10.0.0.0/ +8" << 0;
        QTest::newRow("length without digits") << "1.2.3.4/x" << 0;
        QTest::newRow("IPv6 prefix") << "2001:db8::/32" << 0;
        QTest::newRow("IPv6 with IPv4 tail") << "::ffff:127.0.0.1/128" << 0;
        QTest::newRow("empty length") << "1.2.3.4/" << 2;
        QTest::newRow("second slash") << "1.2.3.4/24/1" << 2;
        QTest::newRow("IPv4 too long") << "1.2.3.4/33" << 2;
        QTest::newRow("negative length") << "1.2.3.4/-1" << 2;
        QTest::newRow("huge length") << "1.2.3.4/99999999999999999999" << 2;
        QTest::newRow("IPv6 too long") << "::/129" << 2;
        QTest::newRow("byte over 255") << "256.1.1.1" << 2;
        QTest::newRow("fifth part") << "1.2.3.4.5" << 2;
        QTest::newRow("empty part") << "1..2" << 2;
        QTest::newRow("trailing dot") << "1.2.3." << 2;
        QTest::newRow("blank") << "1.2.3.4 " << 2;
        QTest::newRow("empty") << "" << 2;
        QTest::newRow("bad IPv6") << "2001:db8:::1" << 2;
        QTest::newRow("IPv6 scope") << "fe80::1%eth0" << 2;
        QTest::newRow("address part of 1024 characters") << QString(1021, '1') + "::" + "1" << 2;
    }
    void addResults()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        IpPrefixTree tree;
        QCOMPARE(int(tree.add(text.toStdString())), result);
        QCOMPARE(tree.empty(), result != 0);
    }

    void aTextWithANulCharacterDoesNotParse()
    {
        IpPrefixTree tree;
        QCOMPARE(int(tree.add(std::string_view("10.0.0.1\0x", 10))), 2);
        QCOMPARE(int(tree.add(std::string_view("::1\0", 4))), 2);
        QVERIFY(tree.empty());
    }

    void samePrefixWrittenTwoWays()
    {
        IpPrefixTree tree;
        QCOMPARE(int(tree.add("10.1.2.3/8", 5)), 0);
        QCOMPARE(int(tree.add("10.0.0.0/8", 6)), 1);
        std::uint64_t data = 0;
        QVERIFY(tree.find(ip("10.200.0.1"), &data));
        QCOMPARE(data, std::uint64_t(5));
        QCOMPARE(int(tree.add("10.0.0.0/8", 7, true)), 1);
        QVERIFY(tree.find(ip("10.200.0.1"), &data));
        QCOMPARE(data, std::uint64_t(7));
    }

    void longestPrefixWins_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("data"); // 0: not found
        QTest::newRow("inside /16") << "10.1.2.3" << 16;
        QTest::newRow("inside /8 only") << "10.2.0.1" << 8;
        QTest::newRow("host route") << "10.1.2.4" << 32;
        QTest::newRow("outside") << "11.0.0.1" << 0;
        QTest::newRow("0.0.0.0/8 low end") << "0.0.0.0" << 100;
        QTest::newRow("0.0.0.0/8 high end") << "0.255.255.255" << 100;
        QTest::newRow("after 0.0.0.0/8") << "1.0.0.0" << 0;
        QTest::newRow("one part is a /32") << "10.0.0.0" << 8;
        QTest::newRow("IPv6 /32") << "2001:db8:1::5" << 600;
        QTest::newRow("IPv6 /48") << "2001:db8:ffff::5" << 648;
        QTest::newRow("IPv6 outside") << "2001:db9::1" << 0;
        QTest::newRow("mapped IPv6 only in the IPv6 set") << "::ffff:127.0.0.1" << 700;
        QTest::newRow("IPv4 never in the IPv6 set") << "127.0.0.1" << 0;
    }
    void longestPrefixWins()
    {
        QFETCH(QString, address);
        QFETCH(int, data);
        IpPrefixTree tree;
        QCOMPARE(int(tree.add("10.0.0.0/8", 8)), 0);
        QCOMPARE(int(tree.add("10.1.0.0/16", 16)), 0);
        QCOMPARE(int(tree.add("10.1.2.4", 32)), 0);
        QCOMPARE(int(tree.add("0.0.0.0/8", 100)), 0);
        QCOMPARE(int(tree.add("2001:db8::/32", 600)), 0);
        QCOMPARE(int(tree.add("2001:db8:ffff::/48", 648)), 0);
        QCOMPARE(int(tree.add("::ffff:127.0.0.1/128", 700)), 0);
        std::uint64_t found = 0;
        QCOMPARE(tree.find(ip(address.toLatin1().constData()), &found), data != 0);
        QCOMPARE(found, std::uint64_t(data));
    }

    void zeroLengthCoversEveryAddressOfItsFamily()
    {
        IpPrefixTree tree;
        QCOMPARE(int(tree.add("1.2.3.4/0")), 0);
        QCOMPARE(int(tree.add("5.6.7.8/x")), 1);
        QVERIFY(tree.find(ip("0.0.0.0")));
        QVERIFY(tree.find(ip("255.255.255.255")));
        QVERIFY(!tree.find(ip("::1")));
    }

    void lookupsCreateNoTrie()
    {
        const IpPrefixTree tree;
        QVERIFY(!tree.find(ip("10.0.0.1")));
        QVERIFY(!tree.find(ip("::1")));
        QVERIFY(tree.empty());
        IpPrefixTree onlyIpv6;
        onlyIpv6.add("::/0");
        QVERIFY(!onlyIpv6.find(ip("10.0.0.1")));
        QVERIFY(onlyIpv6.find(ip("10::1")));
        onlyIpv6.clear();
        QVERIFY(onlyIpv6.empty());
        QVERIFY(!onlyIpv6.find(ip("10::1")));
    }

    void copiesAndMovesAreIndependent()
    {
        IpPrefixTree source;
        source.add("10.0.0.0/8", 1);
        source.add("2001:db8::/32", 2);

        IpPrefixTree target;
        target.add("192.0.2.0/24", 3);
        QVERIFY(target.copy_from(source));
        QVERIFY(target.find(ip("192.0.2.9")));
        QVERIFY(!target.copy_from(target));

        IpPrefixTree assigned;
        assigned.add("198.51.100.0/24");
        assigned = target;
        QVERIFY(!assigned.find(ip("198.51.100.1")));
        QVERIFY(assigned.find(ip("192.0.2.9")));
        std::uint64_t data = 0;
        QVERIFY(assigned.find(ip("2001:db8::1"), &data));
        QCOMPARE(data, std::uint64_t(2));

        IpPrefixTree moved(std::move(source));
        QVERIFY(source.empty());
        QVERIFY(moved.find(ip("10.9.9.9")));
        source.add("203.0.113.0/24");
        QVERIFY(!moved.find(ip("203.0.113.1")));

        {
            IpPrefixTree temporary(assigned);
            temporary.add("203.0.113.0/24");
        }
        QVERIFY(!assigned.find(ip("203.0.113.1")));
        QVERIFY(assigned.find(ip("10.0.0.1")));
    }

    // Random prefixes of both families against a plain scan for the longest covering prefix:
    // every insert shape of the trie (child, new parent, branching entry) gets exercised.
    void agreesWithAPlainScan()
    {
        std::mt19937 random(20240611);
        for (const bool v6 : {false, true}) {
            const int bits = v6 ? 128 : 32;
            struct Stored {
                std::array<std::uint8_t, 16> bytes;
                int length;
                std::uint64_t data;
            };
            std::vector<Stored> stored;
            IpPrefixTree tree;
            // Few distinct leading bytes so that prefixes nest and branch often.
            auto randomBytes = [&] {
                std::array<std::uint8_t, 16> bytes{};
                for (auto &b : bytes)
                    b = static_cast<std::uint8_t>(random() % 4 == 0 ? random() : (random() % 2) * 0x80);
                return bytes;
            };
            auto covers = [&](const Stored &s, const std::array<std::uint8_t, 16> &address) {
                for (int bit = 0; bit < s.length; ++bit) {
                    const std::uint8_t mask = 0x80 >> (bit % 8);
                    if ((s.bytes[bit / 8] & mask) != (address[bit / 8] & mask))
                        return false;
                }
                return true;
            };
            auto toAddress = [&](const std::array<std::uint8_t, 16> &bytes) {
                if (v6)
                    return boost::asio::ip::address(boost::asio::ip::address_v6(bytes));
                return boost::asio::ip::address(boost::asio::ip::address_v4({bytes[0], bytes[1], bytes[2], bytes[3]}));
            };
            for (int i = 0; i < 400; ++i) {
                Stored s{randomBytes(), int(random() % (bits + 1)), std::uint64_t(i + 1)};
                const auto text = toAddress(s.bytes).to_string() + "/" + std::to_string(s.length);
                bool duplicate = false;
                for (const auto &other : stored)
                    duplicate = duplicate || (other.length == s.length && covers(other, s.bytes));
                QCOMPARE(int(tree.add(text, s.data)), duplicate ? 1 : 0);
                if (!duplicate)
                    stored.push_back(s);
            }
            for (int i = 0; i < 2000; ++i) {
                const auto address = randomBytes();
                const Stored *best = nullptr;
                for (const auto &s : stored)
                    if (covers(s, address) && (!best || s.length > best->length))
                        best = &s;
                std::uint64_t data = 0;
                const bool found = tree.find(toAddress(address), &data);
                QCOMPARE(found, best != nullptr);
                if (best)
                    QCOMPARE(data, best->data);
            }
        }
    }
};

QUORVAN_TEST_GUILESS(tst_ipprefixtree, TestIpPrefixTree)
#include "tst_ipprefixtree.moc"
