// Rule texts compiled into rules, and the failures of the language with their place in the text.
#include "apps/parseproxyrules.h"
#include "apps/ruleexpression.h"
#include "apps/ruletexterror.h"
#include "core/datacenters.h"
#include "ruledescription.h"
#include "tests/support/logcapture.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <stdexcept>

namespace {

std::shared_ptr<Datacenters> twoDatacenters()
{
    auto set = std::make_shared<Datacenters>();
    for (const std::uint32_t id : {12u, 13u}) {
        auto dc = std::make_shared<Datacenter>();
        dc->id = id;
        set->map[id] = dc;
    }
    return set;
}

QString compile(const QString &text)
{
    return describeRules(*parse_proxy_rules(text, twoDatacenters()));
}

} // namespace

class TestParseProxyRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void compiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rules");
        // clang-format off
        QTest::newRow("empty") << "" << "";
        QTest::newRow("only blanks and lines") << " \r\n\t\n" << "";
        QTest::newRow("commented statement") << "// pass { }" << "";
        QTest::newRow("comment after a statement") << "proxify { file: a.exe; } // note" << "proxify file=[a.exe]";
        QTest::newRow("comment inside a value") << "proxify { file: a.exe// b.exe;\n; }" << "proxify file=[a.exe]";
        QTest::newRow("case folded") << "PROXIFY { File: Game.EXE; }" << "proxify file=[game.exe]";
        QTest::newRow("escaped blank") << "proxify { file: my\\ game.exe; }" << "proxify file=[my game.exe]";
        QTest::newRow("blanks dropped") << "proxify { file: My Game.exe; }" << "proxify file=[mygame.exe]";
        QTest::newRow("value over two lines") << "proxify { file: a.exe,\n b-x64.exe; }" << "proxify file=[a.exe|b-x64.exe]";
        QTest::newRow("second file key replaces") << "proxify { file: a.exe; file: b.exe; }" << "proxify file=[b.exe]";
        QTest::newRow("empty file value") << "proxify { file: ; }" << "proxify file=[]";
        QTest::newRow("wildcard") << "proxify { file: demo*.exe; }" << "proxify file=[demo*.exe]";
        QTest::newRow("domain names append") << "pass { domain_name: a.example; domain_name: b.example, c.example; }"
                                             << "pass domain=[a.example|b.example|c.example]";
        QTest::newRow("redirect with attributes") << "[cdn] [dns] redirect a.example to 192.0.2.1;"
                                                  << "redirect [cdn] [dns] a.example->192.0.2.1";
        QTest::newRow("redirect of a template") << "redirect *.cdn-1.example to b.example;"
                                                << "redirect *.cdn-1.example->b.example";
        QTest::newRow("carriage return before to") << "redirect a.example\rto b.example;" << "redirect a.example->b.example";
        QTest::newRow("empty attribute group") << "[] pass { }" << "pass";
        QTest::newRow("off") << "[off] proxify { }" << "proxify [off]";
        QTest::newRow("launcher enabled") << "[launcher enabled] proxify { }" << "proxify [launcher enabled]";
        QTest::newRow("launcher") << "[launcher] proxify { }" << "proxify [launcher]";
        QTest::newRow("attributes on their own lines") << "[cdn]\n[off]\nredirect a to b;\n" << "redirect [off] [cdn] a->b";
        QTest::newRow("header") << "pass tcp ipv6 { }" << "pass ipv6 tcp";
        QTest::newRow("header the other way round") << "drop ipv4 udp { }" << "drop ipv4 udp";
        QTest::newRow("bridge clauses") << "proxify tcp via 2 tcp and 1 udp { }" << "proxify tcp via tcp2 udp1";
        QTest::newRow("count of many digits") << "proxify via 000000000000000000001 tcp { }" << "proxify via tcp1";
        QTest::newRow("and after a clause") << "proxify via 2 tcp and 3 udp { }" << "proxify via tcp2 udp3";
        QTest::newRow("transport after a clause") << "proxify via 1 icmp udp { }" << "proxify udp via icmp1";
        QTest::newRow("unknown statement") << "block { anything: at all; }" << "unknown error=Unknown rule: block";
        QTest::newRow("unknown key") << "pass { colour: red; file: a.exe; }" << "pass file=[a.exe] error=Unknown key: colour";
        QTest::newRow("ports")
            << "pass { remote_port: 80, 443, 27000-27100 except (27015, 27020), from 50000; }"
            << "pass rport=80,443,27000-27100^27015^27020,50000-65535";
        QTest::newRow("local and remote ports") << "pass { local_port: to 1024 except 0; remote_port: 1; remote_port: 2; }"
                                                << "pass rport=1,2 lport=0-1024^0";
        QTest::newRow("all datacenters") << "pass { remote_dc: all; }" << "pass dc=all";
        QTest::newRow("datacenters") << "pass { remote_dc: 13, 12; }" << "pass dc=13,12";
        QTest::newRow("later datacenters replace") << "pass { remote_dc: all; remote_dc: 12; }" << "pass dc=12";
        QTest::newRow("defaults")
            << "default { tcp_bridges: 2; udp_bridges: 1; icmp_bridges: 3; icmp_bridges: 4; "
               "tcp_connection_routes: 2 tcp, 1 udp; udp_connection_routes: 1 udp; semi_auto_fs: true; }"
            << "default routes(tcp_bridges=2 udp_bridges=1 tcp_connection=2+1 udp_connection=0+1 icmp_bridges=4 "
               "semi_auto_fs=true)";
        QTest::newRow("bridges without a number") << "default { tcp_bridges: ; }" << "default routes(tcp_bridges=0)";
        QTest::newRow("protocol named twice") << "default { tcp_connection_routes: 2 tcp, 3 tcp; }"
                                              << "default routes(tcp_connection=3+0)";
        QTest::newRow("default without route keys") << "default { file: a.exe; }" << "default file=[a.exe]";
        QTest::newRow("log connection") << "logconnection udp { duration: 2h; }" << "logconnection udp duration=7200";
        QTest::newRow("later duration replaces") << "logconnection { duration: 45s; duration: 10m; }"
                                                 << "logconnection duration=600";
        QTest::newRow("largest duration") << "logconnection { duration: 4294967295h; }"
                                          << "logconnection duration=15461882262000";
        QTest::newRow("log error") << "logerror { }" << "logerror";
        QTest::newRow("force region") << "forceregion { name: Frankfurt, x; alias: eu\\ 1; }"
                                      << "forceregion name=frankfurt alias=eu 1";
        QTest::newRow("variables")
            << "define { a: x, y; } define { a: z; } define { b: $a, w; } pass { file: $b; }"
            << "define / define / define / pass file=[x|y|z|w]";
        QTest::newRow("variable referring to itself")
            << "define { a: x; } define { a: $a, $a; } pass { file: $a; }" << "define / define / pass file=[x|x|x|x]";
        QTest::newRow("text before a reference is dropped")
            << "define { a: x; b: pre$a; } pass { file: $b; }" << "define / pass file=[x]";
        QTest::newRow("reference inside a value")
            << "define { v: a, b; } pass { file: game$v.exe; }" << "define / pass file=[a|b.exe]";
        QTest::newRow("variable of datacenters") << "define { dcs: 12, all; } pass { remote_dc: $dcs; }"
                                                 << "define / pass dc=all dc=12";
        QTest::newRow("closing brace without body") << "pass }" << "pass";
        QTest::newRow("definition without colon") << "define { a x; } pass { file: $a; }" << "define / pass file=[x]";
        QTest::newRow("text before the colon") << "define { a b: c; } pass { file: $a; }" << "define / pass file=[bc]";
        QTest::newRow("everything in one text")
            << "default { tcp_bridges: 1; }\n[launcher] proxify udp via 1 udp { file: a.exe; }\npass { }\n"
               "redirect x to y;\nlogerror { }\n"
            << "default routes(tcp_bridges=1) / proxify udp [launcher] via udp1 file=[a.exe] / pass / redirect x->y / logerror";
        // clang-format on
    }
    void compiles()
    {
        QFETCH(QString, text);
        QFETCH(QString, rules);
        try {
            QCOMPARE(compile(text), rules);
        } catch (const std::exception &e) {
            QFAIL(qPrintable(QString("unexpected failure: ") + e.what()));
        }
    }

    void fails_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        const QString arg = "invalid_argument";
        const QString logic = "logic_error";
        const QString runtime = "runtime_error";
        QTest::newRow("hash") << "#" << arg << "Cannot parse token: #" << 1 << 1;
        QTest::newRow("no braces") << "pass;" << arg << "Cannot parse token: ;" << 1 << 5;
        QTest::newRow("stray closing brace") << "foo { a { } }" << arg << "Cannot parse token: }" << 1 << 13;
        QTest::newRow("second transport")
            << "pass tcp udp { }" << arg << "Protocol has been already defined" << 1 << 10;
        QTest::newRow("second IP version")
            << "pass ipv4 ipv6 { }" << arg << "IP version has been already defined" << 1 << 11;
        QTest::newRow("unknown header word") << "pass tls { }" << arg << "Cannot parse token: tls" << 1 << 6;
        QTest::newRow("second via") << "proxify via 2 tcp via 3 udp { }" << arg
                                    << "Number of bridges has been already defined" << 1 << 23;
        QTest::newRow("unknown bridge protocol")
            << "proxify via 2 sctp { }" << arg << "Unknown bridge protocol: sctp" << 1 << 15;
        QTest::newRow("count over 255") << "proxify via 300 tcp { }" << arg << "Cannot convert to 8-bit unsigned" << 1
                                        << 13;
        QTest::newRow("count outside a clause") << "proxify 2 tcp { }" << arg << "Cannot parse token: 2" << 1 << 9;
        QTest::newRow("cut clause") << "proxify via { }" << arg << "Cannot parse token: {" << 1 << 13;
        QTest::newRow("clause without protocol") << "proxify via 2 { }" << arg << "Cannot parse token: {" << 1 << 15;
        QTest::newRow("two attributes in one group")
            << "[cdn dns] pass { }" << arg << "Cannot parse token: dns" << 1 << 6;
        QTest::newRow("unknown attribute") << "[fast] pass { }" << arg << "Cannot parse token: fast" << 1 << 2;
        QTest::newRow("attribute twice") << "[cdn][cdn] redirect a.example to b.example;" << logic
                                         << "The rule already has attribute `cdn`" << 1 << 12;
        QTest::newRow("dns twice") << "[dns]\n[dns] pass { }" << logic << "The rule already has attribute `dns`" << 2
                                   << 7;
        QTest::newRow("launcher twice") << "[launcher][launcher enabled] pass { }" << logic
                                        << "The rule already has attribute `launcher`" << 1 << 30;
        QTest::newRow("destination after a line feed")
            << "redirect a.example\nto b.example;" << arg << "Destination domain name is not defined" << 2 << 13;
        QTest::newRow("no source") << "redirect to b;" << arg << "Source domain name is not defined" << 1 << 14;
        QTest::newRow("log connection without duration")
            << "pass { }\nlogconnection { file: a.exe; }" << arg << "Rule logconnection must have duration" << 2 << 1;
        QTest::newRow("undefined variable")
            << "define { c: $nope; }" << runtime << "Variable `$nope` is undefined" << 1 << 13;
        QTest::newRow("undefined bare dollar")
            << "pass { file: $; }" << runtime << "Variable `$` is undefined" << 1 << 14;
        QTest::newRow("second colon in a definition")
            << "define { a: x:y; }" << arg << "Cannot parse token: :" << 1 << 14;
        QTest::newRow("key without colon") << "pass {\n  file a.exe; }" << arg << "Cannot parse token: a" << 2 << 8;
        QTest::newRow("item not a word") << "pass { 5: a; }" << arg << "Cannot parse token: 5" << 1 << 8;
        QTest::newRow("datacenter not a number")
            << "pass { remote_dc: eu; }" << arg << "Bad datacenter ID: eu" << 1 << 19;
        QTest::newRow("datacenter over 32 bits")
            << "pass { remote_dc: 4294967296; }" << arg << "Bad datacenter ID: 4294967296" << 1 << 19;
        QTest::newRow("datacenter of many digits") << "pass { remote_dc: 99999999999999999999999; }" << arg
                                                   << "Bad datacenter ID: 99999999999999999999999" << 1 << 19;
        QTest::newRow("datacenter dash") << "pass { remote_dc: 1-2; }" << arg << "Cannot parse token: -" << 1 << 20;
        QTest::newRow("address range with dash")
            << "pass { remote_ip: 10.0.0.1-10.0.0.9; }" << arg << "Cannot parse token: -" << 1 << 27;
        QTest::newRow("bad address") << "pass { remote_ip: 10.0.0.300; }" << arg << "Bad IP-range: 10.0.0.300" << 1
                                     << 29;
        QTest::newRow("bad address before a comma")
            << "pass { remote_ip: 1.2.3.4/33, 10.0.0.0/8; }" << arg << "Bad IP-range: 1.2.3.4/33" << 1 << 29;
        QTest::newRow("port over 16 bits")
            << "pass { local_port: 70000; }" << arg << "Cannot convert port to 16-bit unsigned" << 1 << 20;
        QTest::newRow("port of many digits") << "pass { remote_port: 1-99999999999999999999999; }" << arg
                                             << "Cannot convert port to 16-bit unsigned" << 1 << 23;
        QTest::newRow("open port range") << "pass { remote_port: 80-; }" << arg << "Cannot parse token: ;" << 1 << 24;
        QTest::newRow("empty ports") << "pass { remote_port: ; }" << arg << "Cannot parse token: ;" << 1 << 21;
        QTest::newRow("except without port")
            << "pass { remote_port: 1-9 except; }" << arg << "Cannot parse token: ;" << 1 << 31;
        QTest::newRow("second bridge number")
            << "default { tcp_bridges: 2 3; }" << arg << "Number of bridge has been already defined" << 1 << 26;
        QTest::newRow("two TCP bridge keys") << "pass { }\ndefault { tcp_bridges: 1; tcp_bridges: 2; }" << logic
                                             << "Allow only one default value for number of TCP bridges" << 2 << 1;
        QTest::newRow("two UDP bridge keys") << "default { udp_bridges: 1; udp_bridges: 2; }" << logic
                                             << "Allow only one default value for number of UDP bridges" << 1 << 1;
        QTest::newRow("routes without number")
            << "default { tcp_connection_routes: tcp; }" << arg << "Number of bridges has not been defined" << 1 << 34;
        QTest::newRow("routes of unknown protocol")
            << "default { tcp_connection_routes: 2 sctp; }" << arg << "Unknown protocol" << 1 << 36;
        QTest::newRow("routes with two numbers") << "default { udp_connection_routes: 2 3 tcp; }" << arg
                                                 << "Number of bridges has been already defined" << 1 << 36;
        QTest::newRow("routes empty") << "default { tcp_connection_routes: ; }" << logic
                                      << "No connection routes defined" << 1 << 1;
        QTest::newRow("TCP routes twice") << "default { tcp_connection_routes: 1 tcp; tcp_connection_routes: 2 tcp; }"
                                          << logic << "TCP connection routes has been already defined" << 1 << 1;
        QTest::newRow("UDP routes twice") << "default { udp_connection_routes: 1 tcp; udp_connection_routes: 2 tcp; }"
                                          << logic << "UDP connection routes has been already defined" << 1 << 1;
        QTest::newRow("bad boolean") << "default { semi_auto_fs: yes; }" << arg << "Invalid boolean value: yes" << 1
                                     << 25;
        QTest::newRow("duration missing")
            << "logconnection { duration: ; }" << logic << "No duration to export" << 1 << 1;
        QTest::newRow("duration over 32 bits")
            << "logconnection { duration: 4294967296s; }" << arg << "Cannot convert to 32-bit unsigned" << 1 << 27;
        QTest::newRow("duration as a number")
            << "logconnection { duration: 30; }" << arg << "Cannot parse token: 30" << 1 << 27;
        QTest::newRow("two asterisks") << "pass { file: *a*; }" << logic
                                       << "Multiple asterisk (*) is not supported: *a*" << 1 << 1;
        QTest::newRow("cut drop") << "pass { }\ndrop {" << arg << "Unterminated statement: drop" << 2 << 1;
        QTest::newRow("cut value") << "proxify { file: a.exe" << arg << "Unterminated statement: proxify" << 1 << 1;
        QTest::newRow("cut redirect") << "  redirect a to b" << arg << "Unterminated statement: redirect" << 1 << 3;
        QTest::newRow("cut unknown statement") << "foo { x" << arg << "Unterminated statement: foo" << 1 << 1;
        QTest::newRow("cut header") << "pass tcp" << arg << "Unterminated statement: pass" << 1 << 1;
        QTest::newRow("unknown key eats the brace")
            << "pass { colour: red }" << arg << "Unterminated statement: pass" << 1 << 1;
        QTest::newRow("trailing attribute") << "pass { }\n  [cdn]" << arg << "Attribute without statement" << 2 << 3;
        QTest::newRow("trailing empty attribute") << "[]" << arg << "Attribute without statement" << 1 << 1;
        QTest::newRow("cut attribute") << "[launcher" << arg << "Attribute without statement" << 1 << 1;
        QTest::newRow("columns count characters")
            << QString::fromUtf8("// 😀\n😀 pass") << arg << QString::fromUtf8("Cannot parse token: 😀") << 2 << 1;
    }
    void fails()
    {
        QFETCH(QString, text);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(int, line);
        QFETCH(int, column);
        try {
            compile(text);
            QFAIL("the text compiled");
        } catch (const std::exception &e) {
            QString caught;
            if (dynamic_cast<const std::invalid_argument *>(&e))
                caught = "invalid_argument";
            else if (dynamic_cast<const std::logic_error *>(&e))
                caught = "logic_error";
            else if (dynamic_cast<const std::runtime_error *>(&e))
                caught = "runtime_error";
            QCOMPARE(caught, kind);
            QCOMPARE(QString::fromUtf8(e.what()), message);
            const auto *position = rule_text_position(e);
            QVERIFY(position);
            QCOMPARE(int(position->line()), line);
            QCOMPARE(int(position->column()), column);
        }
    }

    // Memory follows the nodes and items a text builds; a huge text stops at the budget.
    void textsHaveAnElementBudget_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("tail");
        // clang-format off
        QTest::newRow("statements") << "pass { }\n" << "" << "";
        QTest::newRow("attribute groups") << "[off]" << "" << "pass { }";
        QTest::newRow("port ranges") << "1," << "pass { remote_port: " << "2; }";
        QTest::newRow("excepted ports") << "1," << "pass { remote_port: 0-9 except (" << "2); }";
        QTest::newRow("file names") << "a," << "pass { file: " << "b; }";
        QTest::newRow("datacenters") << "all," << "pass { remote_dc: " << "all; }";
        QTest::newRow("address ranges") << "1.2.3.4," << "pass { remote_ip: " << "1.2.3.4; }";
        // clang-format on
    }
    void textsHaveAnElementBudget()
    {
        QFETCH(QString, unit);
        QFETCH(QString, head);
        QFETCH(QString, tail);
        QVERIFY(parse_proxy_rules(head + unit.repeated(1000) + tail, nullptr));
        const QString text = head + unit.repeated(int(RuleParseContext::maxElements) + 1) + tail;
        try {
            parse_proxy_rules(text, nullptr);
            QFAIL("the text compiled");
        } catch (const std::invalid_argument &e) {
            QCOMPARE(QString(e.what()), "Rule text is too large");
            QVERIFY(rule_text_position(e));
        }
    }

    void addressRangesOfBothFamilies()
    {
        const auto rules = parse_proxy_rules(
            "define { v: 192.0.2.0/24; } pass { remote_ip: 10.0.0.0/8, 2001:DB8::/32, $v; }", nullptr);
        QCOMPARE(rules->size(), std::size_t(2));
        const auto &ranges = rules->at(1)->remote_ranges;
        QVERIFY(ranges);
        using boost::asio::ip::make_address;
        QVERIFY(ranges->find(make_address("10.1.2.3")));
        QVERIFY(ranges->find(make_address("192.0.2.200")));
        QVERIFY(ranges->find(make_address("2001:db8::1")));
        QVERIFY(!ranges->find(make_address("11.0.0.1")));
        QVERIFY(!ranges->find(make_address("2001:db9::1")));
    }

    void unknownDatacentersAreLoggedAndSkipped()
    {
        LogCapture log;
        const auto rules = parse_proxy_rules("pass { remote_dc: 12, 999999; }", twoDatacenters());
        QCOMPARE(describeRules(*rules), "pass dc=12");
        QVERIFY(log.contains("Datacenter #999999 not found", LogError));
    }

    void datacentersMustBeGivenForIds()
    {
        QCOMPARE(describeRules(*parse_proxy_rules("pass { remote_dc: all; }", nullptr)), "pass dc=all");
        try {
            parse_proxy_rules("pass { remote_dc: 12; }", nullptr);
            QFAIL("compiled without datacenters");
        } catch (const std::logic_error &e) {
            QCOMPARE(QString(e.what()), "Datacenterts is undefined");
        }
    }

    void badUtf8BecomesTheReplacementCharacter()
    {
        const auto rules = parse_proxy_rules(QString::fromUtf8("proxify { file: a\xff\xfe.exe; }"), nullptr);
        QCOMPARE(rules->size(), std::size_t(1));
        QCOMPARE(rules->front()->file_patterns.size(), std::size_t(1));
        QCOMPARE(rules->front()->file_patterns.front().text(), std::wstring(L"a\uFFFD\uFFFD.exe"));
    }

    // Each definition doubles the variable: 16 doublings reach the 65,536 values a parse may
    // hold, the 17th stops the parse instead of filling the memory.
    void variablesHaveABudget()
    {
        QString withinBudget = "define { a: x; }\n";
        for (int i = 0; i < 16; ++i)
            withinBudget += "define { a: $a; }\n";
        const auto rules = parse_proxy_rules(withinBudget + "pass { file: $a; }", nullptr);
        QCOMPARE(rules->back()->file_patterns.size(), std::size_t(65536));

        const QString text = withinBudget + "define { a: $a; }\n";
        try {
            parse_proxy_rules(text, nullptr);
            QFAIL("doubling went on");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QString(e.what()), "Too many variable values");
            const auto *position = rule_text_position(e);
            QVERIFY(position);
            QCOMPARE(int(position->line()), 18);
            QCOMPARE(int(position->column()), 13);
        }

        // Long values run out of their character budget long before the value count.
        QString longValue = "define { a: " + QString(1 << 20, 'x') + "; }\n";
        for (int i = 0; i < 20; ++i)
            longValue += "pass { domain_name: $a; }\n";
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, parse_proxy_rules(longValue, nullptr));
    }
};

QUORVAN_TEST_GUILESS(tst_parseproxyrules, TestParseProxyRules)
#include "tst_parseproxyrules.moc"
