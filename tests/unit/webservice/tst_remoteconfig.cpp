// The remote configuration against the local services: the reply parsed into the values the
// client reads and into the stored banners, each key's bad values, the failure with the event
// that tells how far the failing request got, and a fetch with no known web service.

#include "servicesfixture.h"

#include "app/quorvanapp.h"
#include "tests/support/apptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/unit/system/diagnosticssink.h"
#include "webservice/mixpanelclient.h"
#include "webservice/remoteconfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QSignalSpy>

using ServicesFixture = ServicesFixtureOn<QuorvanApp>;

using devservices::AccountEndpoints;
using devservices::Fault;

namespace {

QJsonObject entry(const QString &key, const QJsonValue &value)
{
    return QJsonObject{{"key", key}, {"value", value}};
}

QString text(const QJsonValue &value)
{
    return value.isObject() ? QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact))
                            : QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
}

} // namespace

class TestRemoteConfig : public QObject {
    Q_OBJECT

    std::unique_ptr<ServicesFixture> f;
    DiagnosticsSink diagnostics;

    // Fetches through the application, as the network-map start does, and waits for the end.
    RemoteConfig *fetch()
    {
        QuorvanApp *app = QuorvanApp::instance();
        app->createRemoteConfig();
        RemoteConfig *config = app->remoteConfig();
        QSignalSpy available(config, &RemoteConfig::remote_config_available);
        QSignalSpy failed(config, &RemoteConfig::remote_config_failed);
        if (!QTest::qWaitFor([&] { return available.size() + failed.size() > 0; }, 20000))
            QTest::qFail("The remote configuration never ended", __FILE__, __LINE__);
        return config;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(diagnostics.start()); }

    void init()
    {
        f = std::make_unique<ServicesFixture>();
        f->signIn();
        f->storage->state.remote_banners.erase();
    }
    void cleanup()
    {
        if (RemoteConfig *config = QuorvanApp::instance()->remoteConfig())
            delete config;
        f.reset();
    }

    void theServedConfigurationFillsTheValuesAndTheStoredBanners()
    {
        LogCapture log;
        RemoteConfig *config = fetch();
        QVERIFY(config->received);
        QCOMPARE(config->default_method, QString("nfsdk"));
        QVERIFY(config->homepage_newsblog_json.startsWith("[{\"title\":\"Season 3 servers are live\""));
        QVERIFY(config->remote_banners_json.contains(f->services->baseUrl() + "/cdn-banners/welcome-"));
        QCOMPARE(config->redirect_login_apps.value("DE"), (QList<qint32>{1, 5}));
        QCOMPARE(config->redirect_login_apps.value("BR"), (QList<qint32>{2}));
        QCOMPARE(config->overlay_apps, (QList<qint32>{1, 2, 3, 4}));
        QCOMPARE(f->storage->state.remote_banners.value().toString(), config->remote_banners_json);
        QVERIFY(log.contains("[RemoteConfig] Fetching...", LogDebug));
        QVERIFY(log.contains("[RemoteConfig] Configuration received", LogDebug));
        QVERIFY(log.contains("[RemoteConfig] Redirect login DE -> 2 apps", LogDebug));

        // The diagnostics channel gets the keys, with the two long texts left out.
        const QStringList records = diagnostics.records("remote_config");
        QCOMPARE(records.size(), 1);
        const QJsonObject sent = QJsonDocument::fromJson(records[0].toUtf8()).object();
        QCOMPARE(sent.value("win_default_method").toString(), QString("nfsdk"));
        QCOMPARE(sent.value("win_homepage_newsblog").toString(), QString("..."));
        QCOMPARE(sent.value("win_remote_banners").toString(), QString("..."));
        QVERIFY(sent.value("win_redirect_login").toString().contains("country_config"));
        QVERIFY(sent.value("win_overlay").toString().contains("overlay_config"));

        QCOMPARE(f->services->requests(AccountEndpoints::RemoteConfigPath).size(), 1);
        const auto request = f->services->requests(AccountEndpoints::RemoteConfigPath).first().request;
        QCOMPARE(request.query.queryItemValue("platform"), QString("win64"));
        QCOMPARE(request.header(AccountEndpoints::ClientKeyHeader), QByteArray(AccountEndpoints::ClientKey));

        // The account's country decides, letter case included; no account, no redirection.
        QVERIFY(config->is_app_enabled_for_country(5));
        QVERIFY(!config->is_app_enabled_for_country(2));
        QVERIFY(QuorvanApp::instance()->account());
        QuorvanApp::instance()->account()->countryCode = "de";
        QVERIFY(!config->is_app_enabled_for_country(5));
        QuorvanApp::instance()->setAccount(nullptr);
        QVERIFY(!config->is_app_enabled_for_country(5));
        QVERIFY(config->is_overlay_enabled_for_app(3));
        QVERIFY(config->is_overlay_enabled_for_app(4));
        QVERIFY(!config->is_overlay_enabled_for_app(5));
        QCOMPARE(config->overlay_executables, (QList<QPair<qint32, QString>>{{4, "pockettactics"}}));
    }

    // An overlay entry may name the executable of its apps: a bare file name, kept as written.
    void anOverlayEntryMayNameItsExecutable()
    {
        const QJsonArray served = f->endpoints().remoteConfig();
        f->endpoints().setRemoteConfig(QJsonArray{entry(
            "win_overlay",
            text(QJsonObject{{"overlay_config",
                              QJsonArray{QJsonObject{{"apps", QJsonArray{4, 6}}, {"executable", "PocketTactics.exe"}},
                                         QJsonObject{{"apps", QJsonArray{7}}, {"executable", "../bin/game"}},
                                         QJsonObject{{"apps", QJsonArray{8}}, {"executable", "C:\\Games\\TL.exe"}},
                                         QJsonObject{{"apps", QJsonArray{9}}, {"executable", 3}},
                                         QJsonObject{{"apps", QJsonArray{10}}}}}}))});
        RemoteConfig *config = fetch();
        f->endpoints().setRemoteConfig(served);
        QCOMPARE(config->overlay_apps, (QList<qint32>{4, 6, 7, 8, 9, 10}));
        QCOMPARE(config->overlay_executables,
                 (QList<QPair<qint32, QString>>{{4, "PocketTactics.exe"}, {6, "PocketTactics.exe"}}));
    }

    void badValues_data()
    {
        QTest::addColumn<QJsonArray>("entries");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("banners");
        QTest::addColumn<QString>("redirect"); // "country:ids;..." sorted by country
        QTest::addColumn<QList<qint32>>("overlay");

        // clang-format off
        QTest::newRow("no entries at all") << QJsonArray{} << "" << "" << "" << QList<qint32>{};
        QTest::newRow("texts that are no strings")
            << QJsonArray{entry("win_default_method", 1), entry("win_remote_banners", QJsonArray{1}),
                          entry("win_homepage_newsblog", QJsonValue::Null)}
            << "" << "" << "" << QList<qint32>{};
        QTest::newRow("unknown keys and other letter case")
            << QJsonArray{entry("WIN_DEFAULT_METHOD", "winpkf"), entry("mac_default_method", "winpkf")} << "" << ""
            << "" << QList<qint32>{};
        QTest::newRow("entries that are no objects")
            << QJsonArray{"win_default_method", 3, QJsonArray{}} << "" << "" << "" << QList<qint32>{};
        QTest::newRow("the last of a key wins")
            << QJsonArray{entry("win_default_method", "winpkf"), entry("win_default_method", "NFSDK")} << "NFSDK" << ""
            << "" << QList<qint32>{};
        QTest::newRow("ids that are no positive integers")
            << QJsonArray{entry("win_redirect_login",
                                text(QJsonObject{{"country_config",
                                                  QJsonArray{QJsonObject{{"country", "BR"}, {"apps", QJsonArray{5, 0, -2, "7", 2.5}}},
                                                             QJsonObject{{"country", "FR"}, {"apps", QJsonArray{0, "1"}}},
                                                             QJsonObject{{"country", ""}, {"apps", QJsonArray{9}}},
                                                             QJsonObject{{"apps", QJsonArray{9}}}}}})),
                          entry("win_overlay",
                                text(QJsonObject{{"overlay_config", QJsonArray{QJsonObject{{"apps", QJsonArray{4, -1, "4"}}},
                                                                               QJsonObject{{"apps", 7}}, 8}}}))}
            << "" << "" << "BR:5" << QList<qint32>{4};
        QTest::newRow("a country listed twice keeps its last list")
            << QJsonArray{entry("win_redirect_login",
                                text(QJsonObject{{"country_config", QJsonArray{QJsonObject{{"country", "BR"}, {"apps", QJsonArray{1}}},
                                                                               QJsonObject{{"country", "BR"}, {"apps", QJsonArray{2, 3}}}}}}))}
            << "" << "" << "BR:2,3" << QList<qint32>{};
        QTest::newRow("documents that are no JSON or not objects")
            << QJsonArray{entry("win_redirect_login", "{not json"), entry("win_overlay", text(QJsonArray{1, 2}))} << "" << ""
            << "" << QList<qint32>{};
        QTest::newRow("documents given as JSON instead of text")
            << QJsonArray{entry("win_redirect_login", QJsonObject{{"country_config", QJsonArray{}}}),
                          entry("win_overlay", QJsonArray{QJsonObject{{"apps", QJsonArray{1}}}})}
            << "" << "" << "" << QList<qint32>{};
        QTest::newRow("members of the wrong kind")
            << QJsonArray{entry("win_redirect_login", text(QJsonObject{{"country_config", "BR"}})),
                          entry("win_overlay", text(QJsonObject{{"overlay_config", QJsonObject{{"apps", QJsonArray{1}}}}}))}
            << "" << "" << "" << QList<qint32>{};
        QTest::newRow("a banners text is kept unparsed")
            << QJsonArray{entry("win_remote_banners", "not even JSON")} << "" << "not even JSON" << "" << QList<qint32>{};
        // clang-format on
    }
    void badValues()
    {
        QFETCH(QJsonArray, entries);
        QFETCH(QString, method);
        QFETCH(QString, banners);
        QFETCH(QString, redirect);
        QFETCH(QList<qint32>, overlay);
        f->storage->state.remote_banners.set_value("[{\"key\":\"old\"}]");
        const QJsonArray served = f->endpoints().remoteConfig();
        f->endpoints().setRemoteConfig(entries);
        RemoteConfig *config = fetch();
        f->endpoints().setRemoteConfig(served);

        QVERIFY(config->received);
        QCOMPARE(config->default_method, method);
        QCOMPARE(config->remote_banners_json, banners);
        QStringList countries;
        for (auto it = config->redirect_login_apps.cbegin(); it != config->redirect_login_apps.cend(); ++it) {
            QStringList ids;
            for (qint32 id : it.value())
                ids << QString::number(id);
            countries << it.key() + ":" + ids.join(',');
        }
        countries.sort();
        QCOMPARE(countries.join(';'), redirect);
        QCOMPARE(config->overlay_apps, overlay);
        // A configuration without banners clears the stored ones.
        QCOMPARE(f->storage->state.remote_banners.value().toString(), banners);
    }

    void aBodyThatIsNoObjectCountsAsReceivedAndEmpty()
    {
        f->services->addFault(AccountEndpoints::RemoteConfigPath, Fault::malformedJson());
        f->storage->state.remote_banners.set_value("[{\"key\":\"old\"}]");
        RemoteConfig *config = fetch();
        QVERIFY(config->received);
        QVERIFY(config->default_method.isEmpty());
        QCOMPARE(f->storage->state.remote_banners.value().toString(), QString());
    }

    // Two attempts answered 503, the third stalls until the time budget ends: the event
    // describes the third, not the second.
    void aFailedFetchReportsTheFailingRequest()
    {
        auto *analytics = new MixpanelClient(QuorvanApp::instance());
        QuorvanApp::instance()->setAnalyticsClient(analytics);
        f->storage->state.remote_banners.set_value("[{\"key\":\"old\"}]");
        f->services->addFault(AccountEndpoints::RemoteConfigPath, Fault::statusCode(503, 2));
        f->services->addFault(AccountEndpoints::RemoteConfigPath, Fault::stallForever());

        LogCapture log;
        auto *config = new RemoteConfig(QuorvanApp::instance());
        config->timing.attempt = std::chrono::seconds(30);
        config->timing.pauseUnit = std::chrono::milliseconds(10);
        // Room for the two answered attempts however busy the machine; the third uses up the rest.
        config->timing.budget = std::chrono::milliseconds(2000);
        QSignalSpy failed(config, &RemoteConfig::remote_config_failed);
        QSignalSpy available(config, &RemoteConfig::remote_config_available);
        config->fetch();
        config->fetch(); // one fetch only
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QCOMPARE(available.size(), 0);
        QCOMPARE(f->services->requests(AccountEndpoints::RemoteConfigPath).size(), 3);
        QVERIFY(!config->received);
        QVERIFY(log.contains("[RemoteConfig] Fetch failed: ", LogError));
        // The stored banners of the last configuration stay.
        QCOMPARE(f->storage->state.remote_banners.value().toString(), QString("[{\"key\":\"old\"}]"));

        analytics->send_events(0);
        QTRY_COMPARE(f->endpoints().analyticsBatches().size(), 1);
        const QJsonArray events = f->endpoints().analyticsBatches().first().value("app_events").toArray();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0].toObject().value("name").toString(), QString("remote_config_fetch_failed"));
        const QJsonObject props = events[0].toObject().value("props").toObject();
        QCOMPARE(props.keys(),
                 (QStringList{"bytes_received", "bytes_tot", "error", "error_str", "has_banners_cache", "state"}));
        // Sent and never answered (an abort reports empty progress): no status, unlike the
        // attempts before it.
        QVERIFY2(QStringList({"request_sent", "response_started"}).contains(props.value("state").toString()),
                 qPrintable(props.value("state").toString()));
        QCOMPARE(props.value("error").toString(), QString::number(QNetworkReply::OperationCanceledError));
        QCOMPARE(props.value("has_banners_cache").toString(), QString("true"));
        delete config;
        QuorvanApp::instance()->setAnalyticsClient(nullptr);
        delete analytics;
    }

    void withoutAKnownWebServiceTheFailureComesLater()
    {
        QuorvanApp::instance()->setWebServiceEndpoints({});
        LogCapture log;
        RemoteConfig config;
        QSignalSpy failed(&config, &RemoteConfig::remote_config_failed);
        config.fetch();
        QCOMPARE(failed.size(), 0); // never from inside fetch()
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(log.contains("[RemoteConfig] Fetch failed: WS Endpoints not defined", LogError));
        QVERIFY(!config.received);
    }
};

QUORVAN_APP_TEST(tst_remoteconfig, TestRemoteConfig)
#include "tst_remoteconfig.moc"
