#include "capture/filterrules.h"
#include "core/commandlineinterface.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <arpa/inet.h>

#include <bit>
#include <vector>

namespace {

const QStringList ReservedRanges = {
    "0.0.0.0/8",      "10.0.0.0/8",         "100.64.0.0/10",  "127.0.0.0/8",    "169.254.0.0/16",
    "172.16.0.0/12",  "192.0.0.0/24",       "192.0.2.0/24",   "192.88.99.0/24", "192.168.0.0/16",
    "198.18.0.0/15",  "198.51.100.0/24",    "203.0.113.0/24", "224.0.0.0/4",    "233.252.0.0/24",
    "240.0.0.0/4",    "255.255.255.255/32", "::/128",         "::1/128",        "::ffff:127.0.0.1/128",
    "64:ff9b:1::/48", "100::/64",           "2001:0000::/32", "2001:20::/28",   "2001:db8::/32",
    "2002::/16",      "fc00::/7",           "fe80::/10",      "ff00::/8",
};

// The table's reserved subnets in the system's canonical text.
const QStringList TableSubnets = {
    "0.0.0.0/8",      "10.0.0.0/8",        "100.64.0.0/10",   "127.0.0.0/8",    "169.254.0.0/16",     "172.16.0.0/12",
    "192.0.0.0/24",   "192.0.2.0/24",      "192.88.99.0/24",  "192.168.0.0/16", "198.18.0.0/15",      "198.51.100.0/24",
    "203.0.113.0/24", "224.0.0.0/4",       "233.252.0.0/24",  "240.0.0.0/4",    "255.255.255.255/32", "::/128",
    "::1/128",        "::ffff:0.0.0.0/96", "::ffff:0:0:0/96", "64:ff9b::/96",   "64:ff9b:1::/48",     "100::/64",
    "2001::/32",      "2001:20::/28",      "2001:db8::/32",   "2002::/16",      "fc00::/7",           "fe80::/10",
    "ff00::/8",
};

QStringList texts(const std::vector<std::string> &ranges)
{
    QStringList out;
    for (const auto &range : ranges)
        out << QString::fromStdString(range);
    return out;
}

// "address/length" of an entry's subnet; the mask must be a run of leading ones.
QString subnetText(const StaticFilterFields &entry)
{
    const bool v6 = entry.network_selector == FilterSelectorIpv6;
    int length = 0;
    bool ended = false;
    for (int i = 0; i < (v6 ? 16 : 4); ++i) {
        const int ones = std::countl_one(entry.mask[i]);
        if (ended && entry.mask[i] != 0)
            return QStringLiteral("bad mask");
        if (ones < 8)
            ended = true;
        length += ones;
    }
    char text[INET6_ADDRSTRLEN];
    ::inet_ntop(v6 ? AF_INET6 : AF_INET, entry.address.data(), text, sizeof text);
    return QStringLiteral("%1/%2").arg(QString::fromLatin1(text)).arg(length);
}

QStringList subnetsOf(const std::vector<StaticFilterFields> &table)
{
    QStringList out;
    for (const auto &entry : table) {
        if (entry.ip_valid_fields == FilterValidDestination)
            out << subnetText(entry);
    }
    return out;
}

void parseCommandLine(std::vector<const char *> arguments)
{
    arguments.insert(arguments.begin(), "quorvan");
    CommandLineInterface::clearForTests();
    CommandLineInterface cli(int(arguments.size()), arguments.data());
}

} // namespace

class TestFilterRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { CommandLineInterface::clearForTests(); }

    void reservedRanges()
    {
        LogCapture log;
        const auto ranges = reserved_address_ranges({});
        QCOMPARE(ranges.size(), std::size_t(29));
        QCOMPARE(texts(ranges), ReservedRanges);
        QVERIFY(log.lines().empty());
    }

    void reservedRangesWithoutPrivate192()
    {
        LogCapture log;
        ReservedRangeOptions options;
        options.dont_ignore_192_168 = true;
        const auto ranges = reserved_address_ranges(options);
        QCOMPARE(ranges.size(), std::size_t(28));
        QStringList expected = ReservedRanges;
        expected.removeAll("192.168.0.0/16");
        QCOMPARE(texts(ranges), expected);
        QCOMPARE(log.texts(), QStringList{"[Proxy] Do not ignore 192.168.0.0/16"});
    }

    void narrowedLoopback()
    {
        LogCapture log;
        ReservedRangeOptions options;
        options.narrow_127 = true;
        const auto ranges = reserved_address_ranges(options);
        QCOMPARE(ranges.size(), std::size_t(29));
        QCOMPARE(QString::fromStdString(ranges[3]), QStringLiteral("127.0.0.0/24"));
        QVERIFY(log.contains("[Proxy] Do not ignore 127.0.0.0/8 above 127.0.0.0/24", LogDebug));
        const auto table = winpkf_filter_table(options);
        QCOMPARE(subnetText(table[3]), QStringLiteral("127.0.0.0/24"));
        QCOMPARE(log.lines().size(), std::size_t(2)); // once for each of the two tables
    }

    void switchesFromTheCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("dontIgnore192");
        QTest::addColumn<bool>("narrow127");
        QTest::addColumn<bool>("warned");
        QTest::newRow("none") << QStringList{} << false << false << false;
        QTest::newRow("192") << QStringList{"--dont-ignore-19216800"} << true << false << false;
        QTest::newRow("127 without dev") << QStringList{"--dont-ignore-127"} << false << false << true;
        QTest::newRow("127 with dev") << QStringList{"--dont-ignore-127", "--dev"} << false << true << false;
        QTest::newRow("dev alone") << QStringList{"--dev"} << false << false << false;
    }

    void switchesFromTheCommandLine()
    {
        QFETCH(QStringList, arguments);
        std::vector<std::string> owned;
        for (const QString &argument : arguments)
            owned.push_back(argument.toStdString());
        std::vector<const char *> raw;
        for (const auto &argument : owned)
            raw.push_back(argument.c_str());
        parseCommandLine(raw);
        LogCapture log;
        const ReservedRangeOptions options = ReservedRangeOptions::from_command_line();
        QTEST(options.dont_ignore_192_168, "dontIgnore192");
        QTEST(options.narrow_127, "narrow127");
        QTEST(log.contains("[Proxy] dont-ignore-127 is honoured only with dev; 127.0.0.0/8 stays ignored", LogWarning),
              "warned");
    }

    void nfRuleList_data()
    {
        QTest::addColumn<bool>("notifications");
        QTest::newRow("notifications on") << true;
        QTest::newRow("notifications off") << false;
    }

    void nfRuleList()
    {
        QFETCH(bool, notifications);
        const auto rules = nf_filter_rules(notifications);
        QCOMPARE(rules.size(), std::size_t(notifications ? 11 : 10));
        std::size_t at = 0;
        if (notifications) {
            NfRuleFields everything;
            everything.filtering_flag = 384;
            QVERIFY(rules[0] == everything);
            at = 1;
        }
        const NfRuleFields &loopback4 = rules[at];
        QCOMPARE(loopback4.ip_family, NfFamilyIpv4);
        QCOMPARE(loopback4.filtering_flag, NfRuleAllow);
        QCOMPARE(loopback4.remote_ip_address[0], std::uint8_t(127));
        QCOMPARE(loopback4.remote_ip_address[3], std::uint8_t(1));
        const NfRuleFields &loopback6 = rules[at + 1];
        QCOMPARE(loopback6.ip_family, NfFamilyIpv6);
        QCOMPARE(loopback6.remote_ip_address[15], std::uint8_t(1));
        const std::vector<std::wstring> allowed = {L"fc24.exe", L"eacefsubprocess.exe", L"eaanticheat.installer.exe",
                                                   L"eaanticheat.gameservicelauncher.exe",
                                                   L"eaanticheat.gameservice.exe"};
        for (std::size_t i = 0; i < allowed.size(); ++i) {
            const NfRuleFields &rule = rules[at + 2 + i];
            QVERIFY(rule.process_name == allowed[i]);
            QCOMPARE(rule.protocol, std::uint8_t(6));
            QCOMPARE(rule.direction, NfDirectionOut);
            QCOMPARE(rule.filtering_flag, NfRuleAllow);
        }
        const NfRuleFields &connects = rules[at + 7];
        QCOMPARE(connects.protocol, std::uint8_t(6));
        QCOMPARE(connects.direction, NfDirectionOut);
        QCOMPARE(connects.filtering_flag, std::uint32_t(16));
        QVERIFY(connects.process_name.empty());
        QCOMPARE(rules[at + 8].protocol, std::uint8_t(17));
        QCOMPARE(rules[at + 8].direction, NfDirectionOut);
        QCOMPARE(rules[at + 8].filtering_flag, std::uint32_t(2));
        QCOMPARE(rules[at + 9].direction, NfDirectionIn);
        QCOMPARE(rules[at + 9].filtering_flag, std::uint32_t(2));
    }

    void winpkfTable()
    {
        const auto table = winpkf_filter_table({});
        QCOMPARE(table.size(), std::size_t(36));
        QCOMPARE(subnetsOf(table), TableSubnets);
        for (std::size_t i = 0; i < 31; ++i) {
            QCOMPARE(table[i].direction_flags, FilterDirectionOut);
            QCOMPARE(table[i].action, FilterActionPass);
            QCOMPARE(table[i].valid_fields, FilterValidNetworkLayer);
            QCOMPARE(table[i].network_selector, i < 17 ? FilterSelectorIpv4 : FilterSelectorIpv6);
            QCOMPARE(table[i].address_type, FilterAddressSubnet);
        }
        const std::pair<std::uint32_t, std::uint8_t> redirected[] = {
            {FilterSelectorIpv4, 6}, {FilterSelectorIpv6, 6}, {FilterSelectorIpv4, 17}, {FilterSelectorIpv6, 17}};
        for (std::size_t i = 0; i < 4; ++i) {
            const StaticFilterFields &entry = table[31 + i];
            QCOMPARE(entry.direction_flags, std::uint32_t(3));
            QCOMPARE(entry.action, std::uint32_t(5));
            QCOMPARE(entry.valid_fields, FilterValidNetworkLayer);
            QCOMPARE(entry.ip_valid_fields, FilterValidProtocol);
            QCOMPARE(entry.network_selector, redirected[i].first);
            QCOMPARE(entry.protocol, redirected[i].second);
        }
        StaticFilterFields rest;
        rest.direction_flags = 3;
        rest.action = FilterActionPass;
        QVERIFY(table.back() == rest);
    }

    void winpkfTableWithoutPrivate192()
    {
        LogCapture log;
        ReservedRangeOptions options;
        options.dont_ignore_192_168 = true;
        const auto table = winpkf_filter_table(options);
        QCOMPARE(table.size(), std::size_t(35));
        QVERIFY(!subnetsOf(table).contains("192.168.0.0/16"));
        QCOMPARE(log.texts(), QStringList{"[Proxy] Do not ignore 192.168.0.0/16"});
    }
};

QUORVAN_TEST_GUILESS(tst_filterrules, TestFilterRules)
#include "tst_filterrules.moc"
