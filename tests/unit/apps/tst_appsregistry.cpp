// The apps registry on a real storage.db: the games it builds, their community servers and tool
// apps, every choice written as a row at once and restored by the next load without writing.
#include "apps/appsregistry.h"
#include "apps/overwatch.h"
#include "gamerecord.h"
#include "storage/communityserver.h"
#include "storage/diskstorage.h"
#include "tests/support/fakeapptestmain.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempdatadir.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <map>
#include <memory>
#include <mutex>

using didezerura::QUORVAN_CONTINENT;

namespace {

// These numbers return in the expected texts below: the stored alias EU has to restore as
// "continent 4" and NA as "continent 1".
constexpr QUORVAN_CONTINENT EU = 4, NA = 1, AS = 8, OC = 32;

// Each id in the list becomes a link object of its own. Nothing is checked here, so a test can
// freely make a record with an absent game, a repeated id or broken rules.
std::shared_ptr<didezerura::CommunityServerRecord> serverRecord(std::uint32_t id, std::uint32_t appId,
                                                                const std::string &rules = "proxify { file: cs.exe; }",
                                                                std::vector<std::int32_t> finals = {})
{
    auto record = std::make_shared<didezerura::CommunityServerRecord>();
    record->id = id;
    record->app_id = appId;
    record->name = "Server " + std::to_string(id);
    record->rules_text = rules;
    for (const std::int32_t finalServer : finals) {
        auto link = std::make_shared<didezerura::FinalServerLink>();
        link->final_server_id = finalServer;
        record->final_servers.push_back(link);
    }
    return record;
}

} // namespace

class TestAppsRegistry : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDataDir> home_;
    // Declared after the data directory, so it is destroyed first and the database is closed
    // before its directory is removed.
    std::unique_ptr<DiskStorage> store_;

    DiskStorage &store() { return *store_; }

    // A failed statement ends the whole program. A QVERIFY here would only return from the helper,
    // and the test would run on with rows it did not expect.
    void sql(const QString &statement)
    {
        std::lock_guard lock(store().mutex());
        QSqlQuery query(store().database());
        if (!query.exec(statement))
            qFatal("statement failed: %s", qPrintable(statement));
    }

    // The rows of the game as "name=value", sorted by name.
    QStringList rows(std::int32_t appId)
    {
        std::lock_guard lock(store().mutex());
        QSqlQuery query(store().database());
        // The sorting makes the result comparable with a literal list whatever the order of
        // writing. A game without rows gives an empty list.
        query.exec(QStringLiteral("SELECT property_name, property_value FROM apps WHERE id=%1 ORDER BY property_name")
                       .arg(appId));
        QStringList result;
        while (query.next())
            result << query.value(0).toString() + "=" + query.value(1).toString();
        return result;
    }

    int writesSoFar()
    {
        std::lock_guard lock(store().mutex());
        QSqlQuery query(store().database());
        // SQLite counts the rows inserted, updated or deleted through this connection since it was
        // opened. An update that stores the same value counts too, so two equal readings show that
        // nothing was written in between.
        query.exec(QStringLiteral("SELECT total_changes()"));
        return query.next() ? query.value(0).toInt() : -1;
    }

    // Takes rows as "name=value;name=value". Empty parts are skipped, so an empty text stores
    // nothing, which the "nothing stored" row relies on. Only the first two pieces around "=" are
    // used, so a value must contain neither "=" nor ";".
    void storeRows(std::int32_t appId, const QString &rowsText)
    {
        for (const QString &row : rowsText.split(';', Qt::SkipEmptyParts)) {
            const QStringList pair = row.split('=');
            // The lock is taken anew for each row and let go at the end of the round.
            std::lock_guard lock(store().mutex());
            QSqlQuery query(store().database());
            query.prepare(QStringLiteral("INSERT INTO apps (id, property_name, property_value) VALUES (?, ?, ?)"));
            query.addBindValue(appId);
            query.addBindValue(pair.value(0));
            query.addBindValue(pair.value(1));
            if (!query.exec())
                qFatal("cannot store the row");
        }
    }

    // A registry of the test's own, known to the fake application while it lives.
    std::unique_ptr<AppsRegistry> load(const InitialData &data)
    {
        auto registry = std::make_unique<AppsRegistry>(nullptr, nullptr);
        // The registry is announced before the load, so that code run by the load already finds
        // it. The fake gets a plain pointer and the caller keeps the ownership, which is why
        // cleanup() resets it after each test.
        FakeAppServices::current()->setAppsRegistry(registry.get());
        registry->loadApps(data);
        return registry;
    }

    static InitialData catalogue(QList<InitialApp> apps)
    {
        InitialData data;
        data.apps = std::move(apps);
        return data;
    }

private Q_SLOTS:
    // The store is opened once and shared by all tests, so whatever a test leaves in it is cleared
    // by init(). The directory has to exist before the database is opened in it.
    void initTestCase()
    {
        home_ = std::make_unique<TempDataDir>();
        home_->dataDirectory().mkpath(".");
        store_ = std::make_unique<DiskStorage>();
        QString error;
        QVERIFY2(store_->open(home_->dataDirectory(), error), qPrintable(error));
        FakeAppServices::current()->setStorage(store_.get());
    }

    void init()
    {
        auto &services = *FakeAppServices::current();
        // Two servers share the continent EU but differ in group, so a choice by group or alias
        // can be told from one by continent.
        services.finalServers = {{10, "Frankfurt", "fra", "eu-west", "DE", EU, false},
                                 {20, "Chicago", "chi", "us-central", "US", NA, false},
                                 {30, "Tokyo", "tyo", "asia", "JP", AS, false},
                                 {40, "Paris", "par", "eu-west-2", "FR", EU, false}};
        services.errorsShown.clear();
        services.setLoggingOut(false);
        AppsRegistry probe(nullptr, nullptr);
        // Loading an empty catalogue creates the table. Without it the DELETE below would fail on
        // a fresh database and end the program.
        probe.loadApps(InitialData()); // makes the table
        sql("DELETE FROM apps");
        // Marks the Asia check as done, so ordinary loads do not run it. The test of that check
        // sets the flag back itself.
        store().state.oceania_migration_done.set_value(true);
    }

    void cleanup() { FakeAppServices::current()->setAppsRegistry(nullptr); }

    void saveInsertsThenUpdates()
    {
        AppsRegistry registry(nullptr, nullptr);
        // No game is loaded here: a property is stored by game id alone. The second save has to
        // replace the row, since the comparison would also show a second row of the same name.
        registry.saveProperty(3, "overlay", true);
        QCOMPARE(rows(3), QStringList{"overlay=1"});
        registry.saveProperty(3, "overlay", false);
        QCOMPARE(rows(3), QStringList{"overlay=0"});
        registry.resetApp(3);
        QVERIFY(rows(3).isEmpty());
    }

    void choicesAreWrittenAtOnceAndRestoredWithoutWrites()
    {
        InitialData data = catalogue({gameRecord(1, "[launcher] proxify { file: l.exe; }")});
        {
            // This registry ends with the block, so the second load can take the choices only from
            // the stored rows.
            auto registry = load(data);
            App *app = registry->findApp(1);
            QVERIFY(app);
            QVERIFY(rows(1).isEmpty()); // nothing stored: restoring wrote nothing
            // One call accounts for five of the rows compared below: automatic_fs=0 and the alias,
            // country, group and name of server 20.
            app->set_static_fs(20);
            app->enable();
            // The first number is for TCP routes and the second for UDP routes, as the two
            // tcp_connection rows below show.
            QVERIFY(app->set_routes_for_tcp_connection(2, 1));
            app->set_prefer_ipv6_routes(true);
            app->set_proxify_launcher(true);
            app->set_enable_overlay(true);
            app->set_download_from_quorvan_cdn(false);
            // The server is stored by its alias and description, not by its number. The load has
            // to find 20 again from "chi".
            QCOMPARE(rows(1), (QStringList{"automatic_fs=0", "download_from_quorvan_cdn=0", "enabled=1", "fs_alias=chi",
                                           "fs_country=US", "fs_group=us-central", "fs_name=Chicago", "overlay=1",
                                           "prefer_ipv6_routes=1", "proxify_launcher=1", "tcp_connection__tcp_routes=2",
                                           "tcp_connection__udp_routes=1"}));
        }
        // Read after the first registry is gone, so only writes of the second load could raise it.
        const int before = writesSoFar();
        auto registry = load(data);
        App *app = registry->findApp(1);
        QVERIFY(app);
        // Compared before reset() below, which deletes rows and would raise the count.
        QCOMPARE(writesSoFar(), before);
        QCOMPARE(app->static_fs(), std::optional<FS_ID>(20));
        QVERIFY(app->is_enabled());
        QCOMPARE(app->tcp_routes_for_tcp_connection(), 2);
        QCOMPARE(app->udp_routes_for_tcp_connection(), 1);
        QVERIFY(app->prefer_ipv6_routes());
        QVERIFY(app->proxify_launcher());
        QVERIFY(app->overlay_enabled());
        QVERIFY(!app->download_from_quorvan_cdn());

        app->reset();
        QVERIFY(rows(1).isEmpty());
    }

    // Each row gives the stored text, whether the game has regions, and the outcome. Notices are
    // written as "region name/country" or "community name", in the order of the signals.
    void restorePrecedence_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("regions");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("notices");
        QTest::newRow("nothing stored") << "" << false << "undefined" << false << "";
        QTest::newRow("continent") << "enabled=1;automatic_fs=1;automatic_fs_continent=EU" << false << "continent 4"
                                   << true << "";
        // The older row name is accepted in place of automatic_fs. Without an "enabled" row the
        // game stays off, although its choice is restored.
        QTest::newRow("older name of automatic")
            << "use_dynamic_fs=1;automatic_fs_continent=NA" << false << "continent 1" << false << "";
        // The alias is matched by exact case. The choice stays automatic but with continent 0, and
        // the error is logged.
        QTest::newRow("continent in lower case")
            << "automatic_fs=1;automatic_fs_continent=eu" << false << "continent 0" << false << "";
        // Three choices are stored at once, and the community server wins over both the continent
        // and the alias.
        QTest::newRow("community server first")
            << "enabled=1;community_server_id=5;automatic_fs=1;automatic_fs_continent=EU;fs_alias=fra" << false
            << "community 5" << true << "";
        // Server 6 is not in the catalogue. The game loses its choice and is switched off despite
        // enabled=1, and the notice uses the stored name, since there is no record to take one
        // from.
        QTest::newRow("community server gone") << "enabled=1;community_server_id=6;community_server_name=Old" << false
                                               << "undefined" << false << "community Old";
        QTest::newRow("region") << "enabled=1;automatic_fs=1;automatic_fs_region_id=11" << true << "region 11" << true
                                << "";
        // The notice comes although the game is not enabled. No country is stored with a region,
        // so the part after the slash is empty.
        QTest::newRow("region gone") << "automatic_fs=1;automatic_fs_region_id=12;automatic_fs_region_name=Gone" << true
                                     << "undefined" << false << "region Gone/";
        // The group eu-west leads to server 10, the one server of the game in that group. Server
        // 40 is in eu-west-2 and does not match.
        QTest::newRow("group of the game")
            << "enabled=1;automatic_fs=0;fs_group=eu-west" << false << "static 10" << true << "";
        // Taken alone the group would give server 10, but the alias decides and gives 20.
        QTest::newRow("alias replaces group") << "fs_group=eu-west;fs_alias=chi" << false << "static 20" << false << "";
        // Nothing known matches the group, so the notice can only repeat the stored name and
        // country.
        QTest::newRow("group gone, enabled") << "enabled=1;fs_group=nowhere;fs_name=Old;fs_country=XX" << false
                                             << "undefined" << false << "region Old/XX";
        // Server 30 is known but not offered by this game. The notice takes "Tokyo" and "JP" from
        // the known server, because no name is stored in this row.
        QTest::newRow("alias outside the game, enabled")
            << "enabled=1;fs_alias=tyo" << false << "undefined" << false << "region Tokyo/JP";
        // The same alias is kept without a notice while the game is off. Only an enabled game
        // loses a server outside its list.
        QTest::newRow("alias outside the game, disabled") << "fs_alias=tyo" << false << "static 30" << false << "";
    }
    void restorePrecedence()
    {
        QFETCH(QString, stored);
        QFETCH(bool, regions);
        QFETCH(QString, choice);
        QFETCH(bool, enabled);
        QFETCH(QString, notices);
        // Server 30 is left out on purpose: it makes "tyo" an alias that is known but not offered
        // by the game.
        InitialApp record = gameRecord(1, QString(), {10, 20, 40});
        if (regions)
            record.regions = {regionRecord(10, EU, 0, {10}), regionRecord(11, NA, 0, {20})};
        InitialData data = catalogue({record});
        data.sharedRecords = {serverRecord(5, 1)};
        storeRows(1, stored);

        // Built by hand and not with load(), because the notices are emitted during loadApps and
        // the connections have to be in place before it.
        auto registry = std::make_unique<AppsRegistry>(nullptr, nullptr);
        QStringList seen;
        connect(registry.get(), &AppsRegistry::app_region_not_found, this,
                [&seen](App *, const std::string &name, const std::string &country) {
                    seen << QString::fromStdString("region " + name + "/" + country);
                });
        connect(registry.get(), &AppsRegistry::app_community_server_not_found, this,
                [&seen](App *, const std::string &name) { seen << QString::fromStdString("community " + name); });
        LogCapture log;
        registry->loadApps(data);
        App *app = registry->findApp(1);
        QVERIFY(app);
        QString actual = "undefined";
        switch (app->route_selection_method()) {
        case RouteSelectionMethod::Community:
            actual = QStringLiteral("community %1").arg(app->community_server()->id);
            break;
        case RouteSelectionMethod::Automatic:
            // A missing region id and the id 0 both count as no region, and the continent is shown
            // then.
            actual = app->automatic_fs_region_id().value_or(0)
                         ? QStringLiteral("region %1").arg(*app->automatic_fs_region_id())
                         : QStringLiteral("continent %1").arg(app->automatic_fs_continent());
            break;
        case RouteSelectionMethod::Static: actual = QStringLiteral("static %1").arg(*app->static_fs()); break;
        default: break;
        }
        QCOMPARE(actual, choice);
        QCOMPARE(app->is_enabled(), enabled);
        QCOMPARE(seen.join(','), notices);
        // Some rows must also leave a line in the log. They are recognised by their stored text,
        // so a changed row may silently lose its check.
        if (stored.contains("continent=eu"))
            QVERIFY(log.contains("[App #1] Cannot parse FS continent alias \"eu\"", LogError));
        if (stored.contains("nowhere"))
            QVERIFY(log.contains("No FS-group \"nowhere\" for app #1", LogWarning));
    }

    void routeNumbersAreBroughtIntoRange()
    {
        // For TCP connections 7 comes down to 4 and the 2 UDP routes become 0. For UDP connections
        // the 0 is raised to 1 and 3 stays as it is. Either pair adds up to 4.
        storeRows(1, "tcp_connection__tcp_routes=7;tcp_connection__udp_routes=2;udp_connection__udp_routes=0;"
                     "udp_connection__tcp_routes=3");
        storeRows(2, "tcp_connection__tcp_routes=7");
        InitialData data = catalogue({gameRecord(1), gameRecord(2, QString(), {10}, 6)}); // 2 is no game
        auto registry = load(data);
        App *game = registry->findApp(1);
        QVERIFY(game);
        QCOMPARE(game->tcp_routes_for_tcp_connection(), 4);
        QCOMPARE(game->udp_routes_for_tcp_connection(), 0);
        QCOMPARE(game->tcp_routes_for_udp_connection(), 3);
        QCOMPARE(game->udp_routes_for_udp_connection(), 1);
        // The stored 7 has no effect on an entry that is no game: it reads 0, not the 4 that a
        // game would get.
        QCOMPARE(registry->findApp(2)->tcp_routes_for_tcp_connection(), 0);
    }

    void unknownRowsBecomeProperties()
    {
        // The id 33 makes an Overwatch object, which has accessors for the first two rows. The
        // third has no accessor and is reachable only by its name as a Qt property.
        storeRows(33, "use_specific_ds=1;specific_ds_alias=b;custom=x");
        auto registry = load(catalogue({gameRecord(33)}));
        auto *game = qobject_cast<App *>(registry->findApp(33));
        auto *overwatch = dynamic_cast<Overwatch *>(game);
        QVERIFY(overwatch);
        QVERIFY(overwatch->use_specific_ds());
        QCOMPARE(overwatch->specific_ds_alias(), QString("b"));
        QCOMPARE(game->property("custom").toString(), QString("x"));
    }

    void asiaCheckRunsOnce()
    {
        // Undoes what init() set, so that this load is the one that makes the check.
        store().state.oceania_migration_done.set_value(false);
        storeRows(1, "automatic_fs=1;automatic_fs_continent=AS;enabled=1");
        storeRows(2, "automatic_fs=1;automatic_fs_continent=AS");
        InitialData data = catalogue({gameRecord(1), gameRecord(2), gameRecord(3)});
        auto registry = std::make_unique<AppsRegistry>(nullptr, nullptr);
        FakeAppServices::current()->setAppsRegistry(registry.get());
        // The signal is emitted during the load, so the spy has to be attached first.
        QSignalSpy asia(registry.get(), &AppsRegistry::app_asia_automatic_fs_continent);
        registry->loadApps(data);
        // Two games are affected but the signal comes once, and both are gathered in asiaApps.
        // Game 3 has no stored continent and is left out.
        QCOMPARE(asia.size(), 1);
        QCOMPARE(registry->asiaApps.size(), std::size_t(2));
        // The flag is set by the load itself, before any migration, so the question is not
        // repeated even if the games are never moved.
        QVERIFY(store().state.oceania_migration_done.value().toBool());

        // The counter runs on across the tests of this program, so only its growth is compared.
        const int requests = FakeAppServices::current()->routeMeasurementRequests;
        registry->migrateAsiaToOceania();
        QCOMPARE(FakeAppServices::current()->routeMeasurementRequests, requests + 1); // game 1 is enabled
        QCOMPARE(registry->findApp(1)->automatic_fs_continent(), OC);
        // Game 2 is moved and stored as well. Being disabled only spares it the route measurement.
        QCOMPARE(rows(2), (QStringList{"automatic_fs=1", "automatic_fs_continent=OC"}));

        // Nothing is gathered now: the flag is set, and the rows of both games already say OC.
        auto again = load(data);
        QVERIFY(again->asiaApps.empty());
    }

    void factoryAndFailedGames()
    {
        // The rule text of game 35 never closes its brace, so building that game fails while the
        // four before it succeed.
        InitialData data = catalogue({gameRecord(33), gameRecord(790), gameRecord(1217), gameRecord(34),
                                      gameRecord(35, "proxify { file: a.exe; ")});
        LogCapture log;
        auto registry = load(data);
        // Overwatch2 derives from Overwatch, so a successful cast to the base would not show which
        // of the two was built. The second cast rules out the derived class.
        QVERIFY(dynamic_cast<Overwatch *>(registry->findApp(33)) && !dynamic_cast<Overwatch2 *>(registry->findApp(33)));
        QVERIFY(dynamic_cast<Overwatch2 *>(registry->findApp(790)));
        QVERIFY(dynamic_cast<Overwatch2 *>(registry->findApp(1217)));
        QVERIFY(registry->findApp(34) && !dynamic_cast<Overwatch *>(registry->findApp(34)));
        // A game that cannot be built is left out of the registry and reported, and the load goes
        // on to its end without throwing.
        QVERIFY(!registry->findApp(35));
        const auto &shown = FakeAppServices::current()->errorsShown;
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front().first, QString("Apps registry error"));
        QCOMPARE(shown.front().second, QString("Cannot construct application #35 (Game 35)"));
        QVERIFY(log.contains("[AppFactory] finished with exception: Unterminated statement: proxify", LogError));
        QVERIFY(log.contains("Cannot construct application #35 (Game 35)", LogError));
    }

    void communityServers()
    {
        InitialData data = catalogue({gameRecord(1, QString(), {10})});
        // Of five records two are kept. The second #5 is a duplicate, #6 belongs to a game that is
        // not loaded, and the rules of #7 are unterminated, which leaves #5 and #8.
        data.sharedRecords = {serverRecord(5, 1, "proxify { file: cs.exe; }", {40}), serverRecord(5, 1),
                              serverRecord(6, 2), serverRecord(7, 1, "proxify {"), serverRecord(8, 1)};
        LogCapture log;
        auto registry = load(data);
        QVERIFY(log.contains("[AppsRegistry] Ignoring duplicate community server #5", LogWarning));
        QVERIFY(log.contains("[AppsRegistry] Ignoring community server #6 due to unknown app #2", LogWarning));
        QVERIFY(
            log.contains("[AppsRegistry] Invalid community server 7 rules: Unterminated statement: proxify", LogError));
        QCOMPARE(registry->communityServers.size(), 2);
        App *app = registry->findApp(1);
        QCOMPARE(app->community_servers().size(), std::size_t(2));
        QCOMPARE(registry->findCommunityServer(5)->app, app);
        QVERIFY(registry->findCommunityServer(5)->rules && registry->findCommunityServer(5)->rules->size() == 1);
        QVERIFY(app->file_patterns().count(L"cs.exe"));
        // Server 40 comes from the first record #5, the duplicate having no final servers. So the
        // first record wins, and its servers join the game's own.
        QCOMPARE(app->final_servers(), (std::vector<FS_ID>{10, 40}));
    }

    void toolApps()
    {
        // The command line of the test's own, given back whatever happens.
        struct CommandLineGuard {
            // Read when the guard is created, which has to happen before setCommandLine below
            // replaces the pointer.
            CommandLineInterface *previous = FakeAppServices::current()->commandLine();
            ~CommandLineGuard()
            {
                FakeAppServices::current()->setCommandLine(previous);
                CommandLineInterface::clearForTests();
            }
        } guard;
        CommandLineInterface::clearForTests();
        const char *argv[] = {"quorvan", "--proxify-tools", "Chicago"};
        CommandLineInterface tools(3, argv);
        FakeAppServices::current()->setCommandLine(&tools);
        InitialApp chrome = gameRecord(50);
        // The tools take their id from the game with this display name, so it has to be exactly
        // "Chrome".
        chrome.displayName = "Chrome";
        // Both values are the opposite of what the tools have to show, so a tool that read these
        // rows would fail the checks in the loop.
        storeRows(50, "enabled=0;overlay=1");
        auto registry = load(catalogue({chrome}));
        const QStringList names{"iperf", "iperf3", "curl", "dig", "UDPping", "Quorvan rpm"};
        for (int i = 0; i < names.size(); ++i) {
            // The registry knows the tools by keys from 10000 upwards in the order of the names,
            // while the id inside each of them is the borrowed 50. So key and id differ for a
            // tool.
            App *tool = registry->findApp(10000 + i);
            QVERIFY(tool);
            QCOMPARE(tool->name, names[i]);
            QCOMPARE(tool->id, 50u);
            QCOMPARE(tool->static_fs(), std::optional<FS_ID>(20));
            QVERIFY(tool->is_enabled());
            QVERIFY(!tool->overlay_enabled()); // Chrome's rows are not the tools'
        }
        QVERIFY(registry->findApp(10000)->file_patterns().count(L"iperf.exe"));
        QCOMPARE(rows(50), (QStringList{"enabled=0", "overlay=1"})); // nothing written under the borrowed id

        // Without "Chrome" there is no id to borrow; with an unknown name no server.
        LogCapture log;
        // The command line still asks for tools on Chicago, so only the absent Chrome can keep
        // them from being built.
        auto noChrome = load(catalogue({gameRecord(1)}));
        QVERIFY(!noChrome->findApp(10000));
        CommandLineInterface::clearForTests();
        const char *unknownArgv[] = {"quorvan", "--proxify-tools", "Nowhere"};
        CommandLineInterface unknown(3, unknownArgv);
        FakeAppServices::current()->setCommandLine(&unknown);
        // Chrome is back in this catalogue, so the unknown server name is the only reason left for
        // having no tools.
        auto noServer = load(catalogue({chrome}));
        QVERIFY(!noServer->findApp(10000));
        QVERIFY(log.contains("Could not find FS: Nowhere", LogWarning));
    }

    void logoutInterruptsTheLoad()
    {
        storeRows(1, "overlay=1");
        // Set before the load, so the load stops without keeping even the first game. The next
        // init() takes the flag back.
        FakeAppServices::current()->setLoggingOut(true);
        LogCapture log;
        auto registry = load(catalogue({gameRecord(1), gameRecord(2)}));
        QVERIFY(log.contains("[AppsRegistry] Loading apps interrupted", LogDebug));
        QVERIFY(registry->apps.isEmpty());
    }

    // Last: the store's one notice is used up by it. A store that takes no writes and has no
    // table yet still gives the user the games; the notice says that nothing is kept, in words.
    void aStoreThatTakesNoWritesStillLoadsTheGames()
    {
        // The table has to be dropped before query_only is switched on, since SQLite would then
        // refuse the DROP too.
        sql("DROP TABLE apps");
        sql("PRAGMA query_only=ON");
        QStringList told;
        // The handler holds a reference to a local list, so it is taken off again at the end of
        // the test, before the list goes away.
        store().setWriteFailureHandler([&](const QString &reason) { told << reason; });
        LogCapture log;
        auto registry = load(catalogue({gameRecord(34)}));
        QVERIFY(registry->findApp(34));
        QCOMPARE(told.size(), 1);
        // Only the beginning is compared, because the rest of the message is the reason given for
        // the failure.
        QVERIFY(told.first().startsWith("Cannot create database scheme: "));
        // The user is told through the handler alone. The same text goes to the log, but no error
        // window is opened.
        QVERIFY(FakeAppServices::current()->errorsShown.empty());
        QVERIFY(log.contains("Cannot create database scheme: ", LogError));
        sql("PRAGMA query_only=OFF");
        store().setWriteFailureHandler({});
    }
};

QUORVAN_FAKE_APP_TEST(tst_appsregistry, TestAppsRegistry)
#include "tst_appsregistry.moc"
