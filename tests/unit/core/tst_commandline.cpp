/*
 * Checks how argument lists become option values and process-wide switches. Each test passes its
 * options to parse(), which clears the shared state, puts a program name in front and returns the
 * parsed object. Values are read from that object, while has() and isLoggingEnabled() are static
 * and answer from shared state, so parse() has to run before they are asked. Unusable options are
 * expected to end in a std::runtime_error.
 */
#include "core/commandlineinterface.h"
#include "tests/support/testgroup.h"

#include <QTest>

namespace {
CommandLineInterface parse(const std::vector<std::string> &args)
{
    // The switches are queried through static calls, so without this reset an option from an
    // earlier test could still be reported as given.
    CommandLineInterface::clearForTests();
    std::vector<const char *> argv{"quorvan"};
    // The pointers borrow the strings in args, so the loop goes by reference; a copy per turn
    // would leave each pointer dangling.
    for (const auto &a : args)
        argv.push_back(a.c_str());
    // The count includes the program name: parse({"--dev"}) passes 2.
    return CommandLineInterface(static_cast<int>(argv.size()), argv.data());
}
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noArguments()
    {
        const auto cli = parse({});
        // The local object cli does not hide the namespace cli, because lookup of a name before ::
        // passes over variables.
        for (const char *name : {cli::logging, cli::diagnostics, cli::dev, cli::minimized, cli::debugBanners})
            QVERIFY(!CommandLineInterface::has(name));
        QVERIFY(!CommandLineInterface::isLoggingEnabled());
        QVERIFY(cli.ws.empty() && cli.diagnostics.empty() && cli.verify_proxy_rule.empty());
    }

    void switchesAndValues()
    {
        // Mixes both spellings, "--ws value" and "--eventservice=value", so that either form is
        // seen to fill its field.
        const auto cli = parse({"--logging", "--log-to-console", "--ws", "127.0.0.9", "--eventservice=es.local:81",
                                "--bs-to-use=1,2,3", "--use-server-git-branch", "feature-a,fix-b",
                                "--add-server-git-branch=x", "--portalapi=p:1", "--verify-proxy-rule=rules.txt",
                                "--proxify-tools=fs-01", "--dont-ignore-19216800", "--skip-update"});
        QVERIFY(CommandLineInterface::isLoggingEnabled());
        QVERIFY(CommandLineInterface::has(cli::logToConsole));
        QVERIFY(CommandLineInterface::has(cli::dontIgnore19216800));
        QVERIFY(CommandLineInterface::has(cli::skipUpdate));
        QVERIFY(!CommandLineInterface::has(cli::minimized));
        QCOMPARE(cli.ws, std::string("127.0.0.9"));
        QCOMPARE(cli.eventservice, std::string("es.local:81"));
        // A comma list stays one string here; the parser does not split it.
        QCOMPARE(cli.bs_to_use, std::string("1,2,3"));
        QCOMPARE(cli.use_server_git_branch, std::string("feature-a,fix-b"));
        QCOMPARE(cli.add_server_git_branch, std::string("x"));
        QCOMPARE(cli.portalapi, std::string("p:1"));
        QCOMPARE(cli.verify_proxy_rule, std::string("rules.txt"));
        QCOMPARE(cli.proxify_tools, std::string("fs-01"));
    }

    void diagnosticsValueIsOptional()
    {
        auto bare = parse({"--diagnostics"});
        QVERIFY(CommandLineInterface::has(cli::diagnostics));
        // A bare option leaves the same empty string as an absent one, so only has() tells the two
        // apart.
        QCOMPARE(bare.diagnostics, std::string());
        auto valued = parse({"--diagnostics=127.0.0.1:9000"});
        QCOMPARE(valued.diagnostics, std::string("127.0.0.1:9000"));
    }

    void localServicesFollowTheWebServiceInDeveloperMode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("builtIn");
        QTest::addColumn<QString>("reached");
        const QString authorize = QStringLiteral("https://127.0.0.1:44343/oauth2/authorize");
        // Only the host and port give way to the --ws value; the path /oauth2/authorize is kept.
        QTest::newRow("moved") << QStringList{"--dev", "--ws", "127.0.0.1:5001"} << authorize
                               << QStringLiteral("https://127.0.0.1:5001/oauth2/authorize");
        QTest::newRow("the bare address")
            << QStringList{"--dev", "--ws", "127.0.0.1:5001"} << QStringLiteral("https://127.0.0.1:44343")
            << QStringLiteral("https://127.0.0.1:5001");
        QTest::newRow("not developer mode") << QStringList{"--ws", "127.0.0.1:5001"} << authorize << authorize;
        QTest::newRow("no web service named") << QStringList{"--dev"} << authorize << authorize;
        // 443431 begins with 44343, so a plain prefix match would rewrite this address. The port
        // has to end where the match ends.
        QTest::newRow("not the local services")
            << QStringList{"--dev", "--ws", "127.0.0.1:5001"} << QStringLiteral("https://127.0.0.1:443431/x")
            << QStringLiteral("https://127.0.0.1:443431/x");
        // A --ws value with a path cannot stand in for host and port, so the address stays as
        // built in.
        QTest::newRow("not a host") << QStringList{"--dev", "--ws", "h:1/path"} << authorize << authorize;
    }
    void localServicesFollowTheWebServiceInDeveloperMode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, builtIn);
        QFETCH(QString, reached);
        std::vector<std::string> texts;
        for (const QString &argument : arguments)
            texts.push_back(argument.toStdString());
        const auto cli = parse(texts);
        QCOMPARE(QString::fromStdString(cli.localServicesAddress(builtIn.toStdString())), reached);
    }

    void badCommandLines_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{"--bogus"};
        QTest::newRow("missing value") << QStringList{"--ws"};
        // A switch takes no value, so "=yes" is an error and is not ignored.
        QTest::newRow("value for a switch") << QStringList{"--logging=yes"};
    }
    void badCommandLines()
    {
        QFETCH(QStringList, args);
        std::vector<std::string> list;
        for (const auto &a : args)
            list.push_back(a.toStdString());
        try {
            parse(list);
            // Reached only when parse() returns normally; QFAIL then records the failure and
            // leaves the function.
            QFAIL("accepted");
        } catch (const std::runtime_error &e) {
            // Just the prefix is compared, since the rest of the message depends on the row.
            QVERIFY2(QString::fromUtf8(e.what()).startsWith("Failed to parse command-line arguments: "), e.what());
        }
    }
};

QUORVAN_TEST_GUILESS(tst_commandline, TestCommandLine)
#include "tst_commandline.moc"
