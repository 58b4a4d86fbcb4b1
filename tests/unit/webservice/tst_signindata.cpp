// How the engine's start callbacks fill the sign-in data, called directly as the engine thread
// would call them.

#include "controllers/logincontroller.h"
#include "core/datacenters.h"
#include "core/initialdata.h"
#include "didezerura/didezerura.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"

#include <QTest>

using namespace didezerura;

namespace {

std::shared_ptr<ApplicationRecord> application(std::uint32_t id, std::vector<std::uint32_t> datacenters)
{
    auto record = std::make_shared<ApplicationRecord>();
    record->id = id;
    record->category = "Shooter";
    record->name = "Demo Arena";
    record->tags = "fps,competitive";
    record->icon_url = "https://127.0.0.1/icon.png";
    record->icon_hash = "abc";
    record->final_servers = {std::make_shared<FinalServerLink>(FinalServerLink{201}),
                             std::make_shared<FinalServerLink>(FinalServerLink{202})};
    record->datacenter_ids = std::move(datacenters);
    record->regions = {ApplicationRegion{1, "Europe", 4, std::nullopt, {201}, {5}},
                       ApplicationRegion{2, "Asia", 8, 0, {202}, {}}};
    record->rules = "proxify udp { }";
    record->created_at = 1700000000;
    return record;
}

DatacenterRecord datacenter(std::uint32_t id)
{
    DatacenterRecord record;
    record.id = id;
    return record;
}

} // namespace

class TestSignInData : public QObject {
    Q_OBJECT

    StartContext context{QSharedPointer<InitialData>::create(), nullptr};
    InitialData &data() { return *context.initialData; }

private Q_SLOTS:
    void init() { context.initialData = QSharedPointer<InitialData>::create(); }

    void userFactsTakeEveryTextAndAlwaysTheUserId()
    {
        const std::string email = "demo@quorvan.test", json = R"({"token":"t"})", country = "DE";
        SignInRecord record;
        record.email = Utf8Text::of(email);
        record.account_json = Utf8Text::of(json);
        record.country_code = Utf8Text::of(country);
        // A null pointer with a length and a pointer with length zero are both empty texts.
        record.city = Utf8Text{nullptr, 12};
        record.region = Utf8Text{country.data(), 0};
        record.user_id = 0;
        LoginController::on_initial_data_received(&record, &context);

        QCOMPARE(data().email, QString("demo@quorvan.test"));
        QCOMPARE(data().userJson, QString(R"({"token":"t"})"));
        QCOMPARE(data().countryCode, QString("DE"));
        QVERIFY(data().city.isEmpty());
        QVERIFY(data().region.isEmpty());
        QCOMPARE(data().userId, std::optional<std::int32_t>(0));
        QVERIFY(!data().pingRule);

        PingRule rule;
        rule.use_icmp = true;
        rule.rate_limit = 50;
        record.ping_rule = &rule;
        LoginController::on_initial_data_received(&record, &context);
        QVERIFY(data().pingRule);
        QCOMPARE(data().pingRule->useIcmp, std::optional<bool>(true));
        QCOMPARE(data().pingRule->rateLimit, std::optional<std::int32_t>(50));
        QVERIFY(!data().pingRule->useTcp);
    }

    void serversAndCitiesKeepTheEngineOrderAndTheFirstCityOfAnId()
    {
        const std::string first = "Frankfurt", second = "Paris", code = "DE";
        CityRecord city{7, Utf8Text::of(first), Utf8Text::of(code), 4};
        LoginController::on_city_received(&city, &context);
        city.name = Utf8Text::of(second);
        LoginController::on_city_received(&city, &context);
        QCOMPARE(data().cities.size(), std::size_t(1));
        QCOMPARE(data().cities.at(7).name, QString("Frankfurt"));
        QCOMPARE(data().cities.at(7).secondName, QString("DE"));
        QCOMPARE(data().cities.at(7).continent, QUORVAN_CONTINENT(4));

        const std::string name = "Frankfurt 1";
        for (int id : {102, 101}) {
            BridgeServerRecord bridge;
            bridge.id = id;
            bridge.name = Utf8Text::of(name);
            bridge.ipv4 = IpAddressSlot::v4(0x7F00000B);
            bridge.tcp_port = 40100;
            bridge.udp_port = 40101;
            bridge.tag = "fra-1";
            bridge.continent = 4;
            LoginController::on_bridge_server_received(&bridge, &context);
        }
        QCOMPARE(data().bridgeServers.size(), 2);
        QVERIFY(data().bridgeServers.capacity() >= 800);
        const InitialBridgeServer &bridge = data().bridgeServers.at(0);
        QCOMPARE(bridge.id, 102);
        QCOMPARE(bridge.ipv4.family, 4);
        QCOMPARE(bridge.ipv4.v4(), 0x7F00000Bu);
        QCOMPARE(bridge.ipv6.family, 0);
        QCOMPARE(bridge.value1, quint16(40100));
        QCOMPARE(bridge.value2, quint16(40101));
        QCOMPARE(bridge.text, std::string("fra-1"));
        QCOMPARE(bridge.flag, quint8(4));

        FinalServerRecord server{201, Utf8Text::of(first), "fra", "eu-central", "DE", 4, 1};
        LoginController::on_final_server_received(&server, &context);
        QVERIFY(data().finalServers.capacity() >= 300);
        QCOMPARE(data().finalServers.size(), 1);
        const InitialFinalServer &final = data().finalServers.at(0);
        QCOMPARE(final.name, QString("Frankfurt"));
        QCOMPARE(final.alias, std::string("fra"));
        QCOMPARE(final.group, std::string("eu-central"));
        QCOMPARE(final.countryCode, std::string("DE"));
        QCOMPARE(final.cdn, quint8(1));
    }

    void gamesResolveOnlyDeliveredDatacenters()
    {
        LogCapture log;
        const DatacenterRecord five = datacenter(5);
        LoginController::on_datacenter_received(&five, &context);
        const auto record = application(3, {5, 9});
        LoginController::on_application_received(record, &context);

        QCOMPARE(data().apps.size(), 1);
        QVERIFY(data().apps.capacity() >= 1500);
        const InitialApp &app = data().apps.at(0);
        QCOMPARE(app.engineApp.get(), record.get());
        QCOMPARE(app.id, 3);
        QCOMPARE(app.tags, QString("fps,competitive"));
        QCOMPARE(app.displayName, QString("Demo Arena"));
        QCOMPARE(app.category, QString("Shooter"));
        QCOMPARE(app.iconPath, QString("https://127.0.0.1/icon.png"));
        QCOMPARE(app.iconHash, QString("abc"));
        QCOMPARE(app.finalServerIds, (std::vector<std::uint32_t>{201, 202}));
        QCOMPARE(app.datacenters.size(), std::size_t(1));
        QCOMPARE(app.datacenters.at(0)->id, 5u);
        QCOMPARE(app.datacenters.at(0).get(), data().datacenters->find(5).get());
        QVERIFY(log.contains("[App #3] Datacenter #9 not found", LogError));
        QCOMPARE(app.regions.size(), std::size_t(2));
        QCOMPARE(app.regions.at(0).value1, 4);
        QCOMPARE(app.regions.at(0).value2, 2); // unset
        QCOMPARE(app.regions.at(1).value2, 0);
        QCOMPARE(app.regions.at(0).ids1, std::vector<std::int32_t>{201});
        QCOMPARE(app.regions.at(0).ids2, std::vector<std::int32_t>{5});
        QCOMPARE(app.rules, QString("proxify udp { }"));
        QCOMPARE(app.createdAt, std::int64_t(1700000000));

        auto community = std::make_shared<CommunityServerRecord>();
        community->id = 77;
        LoginController::on_shared_record_received(community, &context);
        QCOMPARE(data().sharedRecords.size(), 1);
        QCOMPARE(data().sharedRecords.at(0).get(), community.get());
    }

    void aGameWithoutDatacentersKeepsWhatItHad()
    {
        LogCapture log;
        data().datacenters.reset();
        LoginController::on_application_received(application(4, {5}), &context);
        QVERIFY(log.contains("Assetion failed: Datacenters are not defined", LogError));
        QCOMPARE(data().apps.size(), 1);
        QCOMPARE(data().apps.at(0).displayName, QString("Demo Arena"));
        QVERIFY(data().apps.at(0).regions.empty());
        QVERIFY(data().apps.at(0).rules.isEmpty());
    }

    void callbacksWithoutContextOnlyLog()
    {
        LogCapture log;
        StartContext empty{nullptr, nullptr};
        const std::string name = "x";
        CityRecord city{1, Utf8Text::of(name), {}, 0};
        LoginController::on_city_received(&city, nullptr);
        QVERIFY(log.contains("Context (initial data) is not defined for city", LogError));
        BridgeServerRecord bridge;
        LoginController::on_bridge_server_received(&bridge, &empty);
        LoginController::on_start_completed(Error(), nullptr);
        const auto lines = log.lines();
        QCOMPARE(
            std::count_if(lines.begin(), lines.end(),
                          [](const LogCapture::Line &l) { return l.text == "Context (initial data) is not defined"; }),
            2);
    }

    void aStartCompletingAfterItsControllerWentOnlyLogsAndFreesTheData()
    {
        LogCapture log;
        auto *controller = new LoginController;
        auto *dangling = new StartContext{QSharedPointer<InitialData>::create(), controller};
        const QWeakPointer<InitialData> weak = dangling->initialData;
        delete controller;
        LoginController::on_start_completed(Error(), dangling);
        QVERIFY(log.contains("Initiator of the start does not exist", LogError));
        QVERIFY(weak.isNull());
    }

    void copiesShareTheListsAndTheDatacenters()
    {
        const DatacenterRecord five = datacenter(5);
        LoginController::on_datacenter_received(&five, &context);
        LoginController::on_application_received(application(3, {5}), &context);
        InitialData copy(data());
        QCOMPARE(copy.apps.constData(), data().apps.constData());
        copy.datacenters->add(datacenter(6));
        QVERIFY(data().datacenters->find(6));

        // The sign-in result travels as a queued signal argument.
        QVERIFY(QMetaType::fromType<QSharedPointer<InitialData>>().isRegistered());
        QString text;
        QDebug(&text) << context.initialData;
        QVERIFY(text.startsWith("QSharedPointer("));
    }
};

QUORVAN_APP_TEST(tst_signindata, TestSignInData)
#include "tst_signindata.moc"
