// Ping protocols, their precedence and the ping-rule monitor's handling of rules and of the
// network's reachability.

#include "app/quorvanapp.h"
#include "core/account.h"
#include "didezerura/pingprotocols.h"
#include "engine/clientbase.h"
#include "engine/pingprotocolsettings.h"
#include "engine/pingrulemonitor.h"
#include "platform/emulated/emulatednetworkinformation.h"
#include "storage/diskstorage.h"
#include "tests/support/apptestmain.h"
#include "tests/support/engineglobals.h"
#include "tests/support/logcapture.h"
#include "tests/support/networkscenario.h"
#include "tests/support/tempdatadir.h"

#include <QTest>

using didezerura::LowerPingProtocols;
using didezerura::UpperPingProtocols;

namespace {

// "itu" = ICMP true, TCP true, UDP unset ... "-" = no field. Order: ICMP, TCP, UDP, IPv4, IPv6.
PingRule ruleOf(const QString &flags)
{
    PingRule rule;
    // The position in flags picks the field. 't' sets true, '-' leaves the field unset and another
    // character sets false. A short text leaves the remaining fields unset: "-t" sets only useTcp.
    std::optional<bool> *fields[] = {&rule.useIcmp, &rule.useTcp, &rule.useUdp, &rule.useIpv4, &rule.useIpv6};
    for (int i = 0; i < 5 && i < flags.size(); ++i)
        if (flags[i] != '-')
            *fields[i] = flags[i] == 't';
    return rule;
}

// The protocol codes are static and keep their values from one test or row to the next. The user's
// choice always goes back to Auto here, so a test that needs another one has to set it afterwards.
void resetAtomics(int remoteUpper = 0, int remoteLower = 0)
{
    UpperPingProtocols::m_user_protocols = UpperPingProtocols::Auto;
    LowerPingProtocols::m_user_protocols = LowerPingProtocols::Auto;
    UpperPingProtocols::m_remote_protocols = static_cast<UpperPingProtocols::Code>(remoteUpper);
    LowerPingProtocols::m_remote_protocols = static_cast<LowerPingProtocols::Code>(remoteLower);
}

} // namespace

// The emulated network is shared by the tests, so one that changes reachability or metering has to
// put it back for those that follow.
class TestPingRules : public QObject {
    Q_OBJECT

    TempDataDir home;
    // Null until initTestCase has run. The fixture only borrows the pointer and does not delete
    // it.
    DiskStorage *storage = nullptr;
    std::shared_ptr<platform::EmulatedNetworkInformation> network =
        std::make_shared<platform::EmulatedNetworkInformation>();
    std::unique_ptr<platform::ScopedBacking<platform::NetworkInformation>> backing;

private Q_SLOTS:
    void initTestCase()
    {
        // Installed before the application is initialised, so that whatever asks for network
        // information during start-up already meets the emulated one.
        backing = std::make_unique<platform::ScopedBacking<platform::NetworkInformation>>(network);
        storage = NetworkScenario::initApplication();
    }
    // Qt Test calls this before each test function and also before each data row.
    void init() { resetEngineGlobals(); }

    void protocolTexts_data()
    {
        QTest::addColumn<QString>("upperText");
        QTest::addColumn<int>("upper");
        QTest::addColumn<QString>("lowerText");
        QTest::addColumn<int>("lower");
        QTest::addColumn<QString>("display");
        QTest::newRow("auto") << "auto" << 0 << "auto" << 0 << "Automatic/Automatic";
        QTest::newRow("icmp, ipv4") << "icmp" << 1 << "ipv4" << 1 << "ICMP/IPv4";
        QTest::newRow("tcp, both") << "tcp" << 2 << "ipv4_and_ipv6" << 2 << "TCP/IPv4/IPv6";
        QTest::newRow("udp") << "udp" << 3 << "auto" << 0 << "UDP/Automatic";
        QTest::newRow("tcp_udp") << "tcp_udp" << 4 << "ipv4" << 1 << "TCP/UDP/IPv4";
        // Names are matched by exact case. An unknown text is no error; it falls back to 0, the
        // automatic choice.
        QTest::newRow("upper case is unknown") << "TCP" << 0 << "IPv4" << 0 << "Automatic/Automatic";
        QTest::newRow("empty") << "" << 0 << "" << 0 << "Automatic/Automatic";
    }
    void protocolTexts()
    {
        QFETCH(QString, upperText);
        QFETCH(int, upper);
        QFETCH(QString, lowerText);
        QFETCH(int, lower);
        QFETCH(QString, display);
        QCOMPARE(parse_upper_ping_protocol(upperText), upper);
        QCOMPARE(parse_lower_ping_protocol(lowerText), lower);
        QCOMPARE(ping_protocols_display_name(upper, lower), display);
        // The way back from code to name is checked only for codes other than 0, because several
        // texts, such as "TCP" and the empty one, become 0 and cannot be recovered from it.
        if (!upperText.isEmpty() && upper != 0)
            QCOMPARE(upper_ping_protocol_name(upper), upperText);

        // The same texts are now read through the storage. Both settings are written for each row,
        // so nothing of the previous row remains.
        storage->routes.upper_ping_protocols.set_value(upperText);
        storage->routes.lower_ping_protocols.set_value(lowerText);
        QCOMPARE(read_ping_protocols(storage), std::make_pair(upper, lower));
    }

    void unknownCodesCannotBeNamed()
    {
        // Both codes lie just outside the known ranges, which are 0 to 4 for the upper protocol
        // and 0 to 2 for the lower.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, upper_ping_protocol_name(5));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, lower_ping_protocol_name(-1));
        try {
            upper_ping_protocol_name(7);
        } catch (const std::logic_error &e) {
            QCOMPARE(QString(e.what()), QString("Cannot serialize unknown upper ping protocol"));
        }
        // The display name does not throw: the unknown upper code 9 gives an empty text, and the
        // slash stays.
        QCOMPARE(ping_protocols_display_name(9, 1), QString("/IPv4"));
        // Without a storage both choices are automatic.
        QCOMPARE(read_ping_protocols(nullptr), std::make_pair(0, 0));
    }

    void precedence_data()
    {
        QTest::addColumn<int>("userUpper");
        QTest::addColumn<int>("remoteUpper");
        QTest::addColumn<int>("userLower");
        QTest::addColumn<int>("remoteLower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::newRow("all automatic: ICMP over both") << 0 << 0 << 0 << 0 << 1 << 2;
        // The two layers are decided apart. In the upper one the user's 2 wins over the remote 3;
        // in the lower one the user has 0, so the remote 1 applies.
        QTest::newRow("user tcp beats remote udp") << 2 << 3 << 0 << 1 << 2 << 1;
        QTest::newRow("remote decides where the user does not") << 0 << 4 << 1 << 2 << 4 << 1;
    }
    void precedence()
    {
        QFETCH(int, userUpper);
        QFETCH(int, remoteUpper);
        QFETCH(int, userLower);
        QFETCH(int, remoteLower);
        QFETCH(int, upper);
        QFETCH(int, lower);
        // This has to come before the user's codes are set, because it resets them to Auto.
        resetAtomics(remoteUpper, remoteLower);
        UpperPingProtocols::m_user_protocols = static_cast<UpperPingProtocols::Code>(userUpper);
        LowerPingProtocols::m_user_protocols = static_cast<LowerPingProtocols::Code>(userLower);
        QCOMPARE(effective_upper_ping_protocol(), upper);
        QCOMPARE(effective_lower_ping_protocol(), lower);
    }

    // The stored choices reach the static codes when the client base is started. The test
    // therefore stops it, changes the settings and starts it again to see the new values.
    void aNewEngineHostTakesTheUsersProtocols()
    {
        storage->routes.upper_ping_protocols.set_value(QStringLiteral("udp"));
        storage->routes.lower_ping_protocols.set_value(QStringLiteral("ipv4"));
        QuorvanApp *app = QuorvanApp::instance();
        app->initClientBase(false);
        QCOMPARE(int(UpperPingProtocols::m_user_protocols.load()), 3);
        QCOMPARE(int(LowerPingProtocols::m_user_protocols.load()), 1);
        app->stopClientBase();
        storage->routes.upper_ping_protocols.set_value(QStringLiteral("auto"));
        // An erased setting reads as automatic, just like the stored "auto" of the upper protocol.
        storage->routes.lower_ping_protocols.erase();
        app->initClientBase(false);
        QCOMPARE(int(UpperPingProtocols::m_user_protocols.load()), 0);
        QCOMPARE(int(LowerPingProtocols::m_user_protocols.load()), 0);
        app->stopClientBase();
    }

    void applyingRules_data()
    {
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<QString>("log");
        // The previous rule left remote codes 3 and 1, rate limit 10 and threads 1..2.
        QTest::newRow("ICMP over IPv4") << "tff"
                                           "tf"
                                        << true << 1 << 1
                                        << "Applied new ping rule: ICMP/IPv4, rate limit is 50%, threads is 5..15";
        QTest::newRow("TCP and UDP over both")
            << "-tt"
               "tt"
            << true << 4 << 2 << "Applied new ping rule: TCP/UDP/IPv4/IPv6, rate limit is 50%, threads is 5..15";
        // A false by itself chooses nothing, so the result is the same as for unset fields: 0 in
        // both layers.
        QTest::newRow("only TCP false: automatic")
            << "-f-"
               "--"
            << true << 0 << 0 << "Applied new ping rule: Automatic/Automatic, rate limit is 50%, threads is 5..15";
        // TCP and UDP may be combined, as code 4 shows, but ICMP may not be joined with UDP. The
        // expected 3 and 1 are the codes of the previous rule.
        QTest::newRow("ICMP with UDP is refused") << "t-t"
                                                     "t-"
                                                  << false << 3 << 1 << "Bad combination of upper layer ping protocols";
        // The upper half alone is valid and would give code 2, yet 3 is expected: both layers must
        // pass before either is stored.
        QTest::newRow("IPv6 without IPv4 is refused")
            << "-t-"
               "-t"
            << false << 3 << 1 << "Bad combination of lower layer ping protocols.";
    }
    void applyingRules()
    {
        QFETCH(QString, flags);
        QFETCH(bool, applied);
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(QString, log);
        PingRuleMonitor monitor(std::nullopt, nullptr);
        // "--tt-" is UDP over IPv4, codes 3 and 1. No row that is applied ends with this pair, so
        // a rule that was ignored cannot look like one that was applied.
        PingRule previous = ruleOf("--t"
                                   "t-");
        previous.rateLimit = 10;
        previous.threadsMin = 1;
        previous.threadsMax = 2;
        QVERIFY(monitor.apply_ping_rule(previous));

        PingRule rule = ruleOf(flags);
        rule.rateLimit = 50;
        rule.threadsMin = 5;
        rule.threadsMax = 15;
        LogCapture capture;
        QCOMPARE(monitor.apply_ping_rule(rule), applied);
        QVERIFY2(capture.contains(log.toStdString()), qPrintable(capture.texts().join('\n')));
        QCOMPARE(int(UpperPingProtocols::m_remote_protocols.load()), upper);
        QCOMPARE(int(LowerPingProtocols::m_remote_protocols.load()), lower);
        // A refused rule leaves everything as the previous one set it.
        QCOMPARE(monitor.rateLimit, std::optional<std::int32_t>(applied ? 50 : 10));
        QCOMPARE(monitor.threadsMax, std::optional<std::int32_t>(applied ? 15 : 2));
    }

    void anEmptyRuleClearsTheLimits()
    {
        PingRule first;
        first.rateLimit = 30;
        // Only the lower thread limit is given, and the log line expected below then has no part
        // about threads.
        first.threadsMin = 2;
        first.pingOnlyBridgesInFsContinent = true;
        LogCapture capture;
        PingRuleMonitor monitor(first, nullptr);
        QVERIFY(capture.contains(
            "Flag 'Ping bridges in FS continent only' is not processed yet due to unclear requirements", LogWarning));
        QVERIFY(
            capture.contains("Applied new ping rule: Automatic/Automatic, rate limit is 30%, ping bridges only in FS "
                             "continent"));
        // A rule with no fields is valid and is applied. Limits it does not name become unset
        // instead of keeping the values of the rule before.
        QVERIFY(monitor.apply_ping_rule(PingRule()));
        QVERIFY(!monitor.rateLimit && !monitor.threadsMin && !monitor.threadsMax);
        QVERIFY(!monitor.pingOnlyBridgesInFsContinent);
    }

    void theInitialRule()
    {
        // The capture has to exist before the monitors, because the constructor is what applies
        // the initial rule and logs the outcome.
        LogCapture capture;
        PingRuleMonitor without(std::nullopt, nullptr);
        QVERIFY(capture.contains("Initial ping rule is not defined", LogDebug));
        // "tt" asks for ICMP and TCP together, a refused combination. The constructor logs the
        // error and still leaves a usable object.
        PingRuleMonitor refused(ruleOf("tt"), nullptr);
        QVERIFY(capture.contains("Cannot apply initial ping rule", LogError));
    }

    void onlyOnlineAsksForARule()
    {
        QuorvanApp *app = QuorvanApp::instance();
        auto account = std::make_shared<Account>();
        account->token = QStringLiteral("token");
        app->setAccount(account);
        PingRuleMonitor monitor(std::nullopt, nullptr);
        LogCapture capture;
        // Disconnected comes last, so the later step to Online is a real change of state.
        for (const auto state : {QNetworkInformation::Reachability::Local, QNetworkInformation::Reachability::Site,
                                 QNetworkInformation::Reachability::Disconnected})
            network->setReachability(state);
        QVERIFY(!capture.contains("Load ping rule for unlimited connection...", LogDebug));

        // Online, but nobody knows a web service yet: nothing can be sent.
        network->setMetered(true);
        network->setReachability(QNetworkInformation::Reachability::Online);
        QVERIFY(capture.contains("Load ping rule for metered connection...", LogDebug));
        QVERIFY(capture.contains("Cannot request new ping rule", LogError));

        // With the account gone, the network leaves Online and returns, which makes the monitor
        // ask once more and fail at an earlier step.
        app->setAccount(nullptr);
        network->setReachability(QNetworkInformation::Reachability::Disconnected);
        network->setReachability(QNetworkInformation::Reachability::Online);
        QVERIFY(capture.contains("Account is not defined", LogError));
        network->setReachability(QNetworkInformation::Reachability::Disconnected);
        network->setMetered(false);
    }

    void withoutNetworkInformationTheInitialRuleStillApplies()
    {
        QuorvanApp *app = QuorvanApp::instance();
        // Without an application instance the monitor has nowhere to get network information from.
        // The pointer is kept so that the instance can be put back for later tests.
        QuorvanApp::setInstance(nullptr);
        LogCapture capture;
        {
            PingRule rule = ruleOf("-t");
            rule.rateLimit = 40;
            rule.threadsMin = 5;
            rule.threadsMax = 15;
            PingRuleMonitor monitor(rule, nullptr);
            QCOMPARE(monitor.rateLimit, std::optional<std::int32_t>(40));
            QCOMPARE(monitor.threadsMin, std::optional<std::int32_t>(5));
            QCOMPARE(monitor.threadsMax, std::optional<std::int32_t>(15));
            // Only the re-fetch on reachability changes needs network information.
            QVERIFY(!monitor.request_ping_rule());
        }
        QuorvanApp::setInstance(app);
        QVERIFY(
            capture.contains("Ping rules will not be updated because network information is not available", LogError));
        QVERIFY(capture.contains("Global app context is not created", LogError));
        // The remote protocol is static, so it can still be read after the monitor is gone. "-t"
        // had set TCP.
        QCOMPARE(int(UpperPingProtocols::m_remote_protocols.load()), int(UpperPingProtocols::Tcp));
    }
};

QUORVAN_APP_TEST(tst_pingrules, TestPingRules)
#include "tst_pingrules.moc"
