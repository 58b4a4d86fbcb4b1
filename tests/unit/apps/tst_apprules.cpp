// What a game takes from its rule text beside the rule list: defaults, flags, file patterns,
// domain names, DNS redirections, and the report of what the language did not know.
#include "apps/apprules.h"
#include "core/commandlineinterface.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QTest>

#include <stdexcept>

namespace {

// Turns the parsed list into kind names, so one comparison checks how many rules were kept, of
// what kind and in what order. A null list gives the same empty result as an empty one, so a test
// that must tell them apart has to look at the rules pointer itself.
QStringList kinds(const AppRules &rules)
{
    QStringList result;
    if (rules.rules)
        for (const auto &rule : *rules.rules)
            result << QString::fromLatin1(ProxyRule::kind_name(rule->kind));
    return result;
}

// Parses with the switch "verify-proxy-rules-from-ws" set while it lives.
struct VerifySwitch {
    // The parser is a local that ends with this constructor, yet the switch has to last for the
    // whole test. It therefore stays set beyond the parser's life, until clearForTests in the
    // destructor.
    VerifySwitch()
    {
        const char *argv[] = {"quorvan", "--verify-proxy-rules-from-ws"};
        CommandLineInterface parse(2, argv);
    }
    ~VerifySwitch() { CommandLineInterface::clearForTests(); }
};

} // namespace

class TestAppRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The list of shown errors belongs to the one fake application that all tests here share, so
    // it is emptied before each test to let the counts start from zero.
    void init() { FakeAppServices::current()->errorsShown.clear(); }

    void oneDefaultRuleWithRouteKeys()
    {
        try {
            // QFAIL returns from the test and throws nothing, so placing it inside the try block
            // cannot be mistaken for the expected exception.
            parse_app_rules(1, "default { tcp_bridges: 1; }\ndefault { udp_bridges: 2; }", nullptr);
            QFAIL("two default rules with route keys were accepted");
        } catch (const std::logic_error &error) {
            QCOMPARE(std::string(error.what()), std::string("Allow only one default rule"));
        }
        // The second default carries only a file pattern, so it does not count against the limit.
        // Its pattern is gathered while the bridge count of the first default stays 1.
        const AppRules rules = parse_app_rules(1, "default { tcp_bridges: 1; }\ndefault { file: a.exe; }", nullptr);
        QVERIFY(rules.route_options);
        QCOMPARE(rules.route_options->tcp_bridges, 1);
        QCOMPARE(rules.file_patterns, (std::set<std::wstring>{L"a.exe"}));
    }

    void dnsRedirections()
    {
        LogCapture log;
        const AppRules good = parse_app_rules(7, "[dns] redirect *.cdn.example to 192.0.2.10;", nullptr);
        QCOMPARE(good.dns_redirections.size(), std::size_t(1));
        QCOMPARE(good.dns_redirections.front().source_name, std::string("*.cdn.example"));
        // The address is read byte by byte in memory order, so the check holds whatever the byte
        // order of the host: 192 must come first and 10 last.
        const auto *bytes = reinterpret_cast<const unsigned char *>(&good.dns_redirections.front().address);
        QCOMPARE((QList<int>{bytes[0], bytes[1], bytes[2], bytes[3]}), (QList<int>{192, 0, 2, 10}));
        QVERIFY(log.contains("[App #7] DNS redirection rule: *.cdn.example -> 192.0.2.10", LogDebug));

        // The target has to be a numeric address. A name there yields no redirection and one
        // logged error.
        const AppRules bad = parse_app_rules(7, "[dns] redirect a.example to b.example;", nullptr);
        QVERIFY(bad.dns_redirections.empty());
        QVERIFY(log.contains("[App #7] Cannot parse DNS redirection rule: b.example", LogError));
        QCOMPARE(kinds(bad), QStringList{"redirect"}); // the rule stays
    }

    void flagsAndCompaction_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<bool>("proxifyUdp");
        QTest::addColumn<QString>("flags");
        QTest::newRow("tcp only") << "proxify tcp { }" << QStringList{"proxify"} << false << "";
        QTest::newRow("any transport") << "proxify { }" << QStringList{"proxify"} << true << "";
        QTest::newRow("udp") << "proxify udp { }" << QStringList{"proxify"} << true << "";
        // A switched-off rule leaves the list, but its file pattern is still gathered, and it
        // still turns proxify_udp on because it names no transport.
        QTest::newRow("off keeps its patterns only") << "[off] proxify { file: a.exe; }" << QStringList{} << true << "";
        // Neither statement becomes a rule, and without any proxify statement proxify_udp stays
        // false.
        QTest::newRow("definitions and defaults only")
            << "define { x: a.exe; }\ndefault { file: $x; }" << QStringList{} << false << "";
        QTest::newRow("unknown statement removed") << "foo { }\npass { }" << QStringList{"pass"} << false << "";
        QTest::newRow("logging rules") << "logconnection { duration: 10s; }\nlogerror { }"
                                       << QStringList{"log_conn", "log_err"} << false << "conn err";
        QTest::newRow("launcher") << "[launcher enabled] proxify tcp { file: l.exe; }" << QStringList{"proxify"}
                                  << false << "launcher on";
    }
    void flagsAndCompaction()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, kinds);
        QFETCH(bool, proxifyUdp);
        QFETCH(QString, flags);
        const AppRules rules = parse_app_rules(1, text, nullptr);
        // The leading :: is needed because the fetched variable of the same name hides the helper
        // function.
        QCOMPARE(::kinds(rules), kinds);
        QCOMPARE(rules.proxify_udp, proxifyUdp);
        // The flags are joined in a fixed order, so the expected text of a row has to follow it:
        // "conn err", not "err conn".
        QStringList seen;
        if (rules.log_connection)
            seen << "conn";
        if (rules.log_error)
            seen << "err";
        if (rules.launcher_rule)
            seen << "launcher" << (rules.launcher_enabled ? "on" : "off");
        QCOMPARE(seen.join(' '), flags);
        if (text.startsWith("[off]"))
            QCOMPARE(rules.file_patterns, (std::set<std::wstring>{L"a.exe"}));
    }

    void domainNamesAreGathered()
    {
        // The names come from proxify and pass rules alike, and a.example, which is named twice,
        // is kept once.
        const AppRules rules = parse_app_rules(
            1, "proxify { domain_name: a.example, b.example; }\npass { domain_name: a.example; }", nullptr);
        QCOMPARE(rules.domain_names, (std::unordered_set<std::string>{"a.example", "b.example"}));
    }

    void unknownTextsAreShownOnlyWhenAsked()
    {
        const AppRules quiet = parse_app_rules(4, "foo { }", nullptr);
        QVERIFY(FakeAppServices::current()->errorsShown.isEmpty());
        // The list exists although its only statement was unknown, so it can be read without a
        // null check here.
        QVERIFY(quiet.rules->empty());

        VerifySwitch on;
        LogCapture log;
        const AppRules rules = parse_app_rules(4, "foo { }\nproxify { file: a.exe; bar: 1; }", nullptr);
        const auto &shown = FakeAppServices::current()->errorsShown;
        // Two unknown texts from two statements are gathered into a single message, one line each,
        // and not shown one by one.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front().first, QString("Verify proxy rules from WS"));
        QCOMPARE(shown.front().second, QString("Error\r\nApp #4\r\nUnknown rule: foo\r\nUnknown key: bar\r\n"));
        QVERIFY(log.contains("[App #4] Rule was not parsed or parsed incompletely: Unknown rule: foo", LogError));
        // The unknown statement is gone, while the proxify rule survives its unknown key.
        QCOMPARE(rules.rules->size(), std::size_t(1));
        QVERIFY(!rules.rules->front()->errors); // reported, then dropped
    }
};

QUORVAN_FAKE_APP_TEST(tst_apprules, TestAppRules)
#include "tst_apprules.moc"
