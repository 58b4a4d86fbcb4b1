#include "apps/app.h"
#include "apps/proxyrule.h"
#include "capture/connectioninfo.h"
#include "core/initialdata.h"
#include "proxy/localserver.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"

#include <QTest>

using boost::asio::ip::make_address;

namespace {

std::unique_ptr<App> makeApp(const QString &rules = {})
{
    InitialApp info;
    info.id = 7;
    info.displayName = QStringLiteral("Game");
    info.rules = rules;
    return std::make_unique<App>(info, nullptr, nullptr);
}

} // namespace

class TestConnectionArgs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void finalServerChoice_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::newRow("automatic") << "auto" << 0 << 0;
        QTest::newRow("continent") << "continent" << 3 << 4;
        QTest::newRow("static") << "static" << 1 << 42;
    }

    void finalServerChoice()
    {
        QFETCH(QString, choice);
        QFETCH(int, kind);
        QFETCH(int, value);
        auto app = makeApp();
        if (choice == "auto")
            app->set_dynamic_fs_continent(0);
        else if (choice == "continent")
            app->set_dynamic_fs_continent(4);
        else
            app->set_static_fs(42);
        app->set_prefer_ipv6_routes(true);
        QVERIFY(app->set_routes_for_tcp_connection(2, 1));
        ProxyConnOwner owner{4242, L"g\u00e4me.exe", {}};
        ProxyRule rule;
        rule.kind = ProxyRule::Proxify;
        const auto args = make_create_connection_args(app.get(), &rule, true, make_address("127.0.0.9"), 27015, &owner);
        QVERIFY(args);
        QCOMPARE(static_cast<int>(args->final_server_choice_kind), kind);
        QCOMPARE(static_cast<int>(args->final_server_choice), value);
        QCOMPARE(args->transport, didezerura::ConnectionTransportTcp);
        QCOMPARE(args->destination_version, 4u);
        QCOMPARE(args->destination(), make_address("127.0.0.9"));
        QCOMPARE(args->destination_port, 27015);
        QCOMPARE(args->route_flags, didezerura::RouteFlagPreferIpv6Routes);
        QCOMPARE(args->app_identity.index(), 0u);
        QCOMPARE(std::get<0>(args->app_identity), 7u);
        QCOMPARE(args->tcp_route_count, 2u);
        QCOMPARE(args->udp_route_count, 1u);
        QVERIFY(args->process_information);
        QCOMPARE(args->process_information->pid, 4242u);
        QCOMPARE(args->process_information->name, std::string("g\xc3\xa4me.exe"));
    }

    void withoutFinalServerNothingIsMade()
    {
        auto app = makeApp();
        LogCapture log;
        ProxyRule rule;
        QVERIFY(!make_create_connection_args(app.get(), &rule, false, make_address("::1"), 53, nullptr));
        QVERIFY(log.contains("[Proxy] Static FS ID is undefined for app #7", LogError));
    }

    void ipv6Destination()
    {
        auto app = makeApp();
        app->set_dynamic_fs_continent(0);
        ProxyRule rule;
        const auto args = make_create_connection_args(app.get(), &rule, false, make_address("::1"), 53, nullptr);
        QVERIFY(args);
        QCOMPARE(args->transport, didezerura::ConnectionTransportUdp);
        QCOMPARE(args->destination_version, 6u);
        QCOMPARE(args->destination(), make_address("::1"));
    }

    void reportLifetime_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<int>("lifetime"); // -1: none
        QTest::newRow("no logconnection rule") << "proxify { }" << 6 << "127.0.0.9" << -1;
        QTest::newRow("any connection") << "logconnection { duration: 45s; }" << 6 << "127.0.0.9" << 45;
        QTest::newRow("first match wins")
            << "logconnection udp { duration: 2m; }\nlogconnection { duration: 30s; }" << 17 << "127.0.0.9" << 120;
        QTest::newRow("other transport skipped")
            << "logconnection udp { duration: 2m; }\nlogconnection { duration: 30s; }" << 6 << "127.0.0.9" << 30;
        QTest::newRow("only transport rules") << "logconnection udp { duration: 2m; }" << 6 << "::1" << -1;
    }

    void reportLifetime()
    {
        QFETCH(QString, rules);
        QFETCH(int, protocol);
        QFETCH(QString, remote);
        QFETCH(int, lifetime);
        auto app = makeApp(rules);
        const ConnectionInfo info(static_cast<std::uint8_t>(protocol), 50000, 27015, make_address("127.0.0.1"),
                                  make_address(remote.toStdString()));
        const std::optional<std::int64_t> found = find_report_lifetime(app.get(), info, L"game.exe");
        QCOMPARE(found.value_or(-1), static_cast<std::int64_t>(lifetime));
    }
};

QUORVAN_FAKE_APP_TEST(tst_connectionargs, TestConnectionArgs)

#include "tst_connectionargs.moc"
