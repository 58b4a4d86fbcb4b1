#include "appsregistry.h"

#include "appfactory.h"

#include "core/appservices.h"
#include "core/commandlineinterface.h"
#include "core/datacenters.h"
#include "core/initialdata.h"
#include "core/log.h"
#include "core/protectedliteral.h"
#include "storage/communityserver.h"
#include "storage/continentcodes.h"
#include "storage/diskstorage.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <boost/format.hpp>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace {

constexpr didezerura::QUORVAN_CONTINENT asia = 8;
constexpr didezerura::QUORVAN_CONTINENT oceania = 32;

std::optional<FinalServerFacts> findFinalServer(std::uint32_t id)
{
    const AppServices *services = AppServices::instance();
    return services ? services->findFinalServer(id) : std::nullopt;
}

// The start of a rule that, followed by an executable's name and "; }", proxifies every connection
// of that program over one TCP and one UDP bridge route; 119 characters.
const char *toolRuleHead()
{
    return QUORVAN_PROTECTED_LITERAL(
        0x5e2a91c4d7b3f068ull, "// A network tool of the developers: all of its connections go over relay bridges.\n"
                               "proxify via 1 tcp and 1 udp { file: ");
}

} // namespace

AppsRegistry::AppsRegistry(std::shared_ptr<NetworkMap> networkMap, QObject *parent)
    : QObject(parent), networkMap(std::move(networkMap))
{
}

bool AppsRegistry::createTable()
{
    DiskStorage *storage = AppServices::currentStorage();
    if (!storage)
        return true;
    std::lock_guard lock(storage->mutex());
    QSqlQuery probe(storage->database());
    if (probe.exec(QStringLiteral("SELECT enabled,tcp_bridges,udp_bridges,use_dynamic_fs,fs_group,fs_alias,"
                                  "prefer_local_bridges,download_from_quorvan_cdn,proxify_launcher,ds_id,use_this_ds "
                                  "FROM apps LIMIT 1"))) {
        log_debug("[AppsRegistry] Found old-format table \"apps\", erase...");
        QSqlQuery drop(storage->database());
        drop.exec(QStringLiteral("DROP TABLE apps"));
    }
    QSqlQuery create(storage->database());
    if (!create.exec(
            QStringLiteral("CREATE TABLE IF NOT EXISTS apps (id INTEGER, property_name TEXT, property_value TEXT)"))) {
        // A store that takes no writes (a read-only file or disk): the games still load, their
        // choices are only not kept, which the store's one notice tells in words; the driver's
        // text goes to the log alone.
        const QString failure =
            QStringLiteral("Cannot create database scheme: ") + storage->database().lastError().text();
        log_error(failure.toStdString());
        storage->reportWriteFailure(failure);
    }
    return true;
}

void AppsRegistry::loadApps(const InitialData &initialData)
{
    log_debug("[AppsRegistry] Loading applications...");
    if (!createTable())
        return;

    for (const InitialApp &record : initialData.apps) {
        QCoreApplication::processEvents();
        const AppServices *services = AppServices::instance();
        if (services && (services->isQuitting() || services->isLoggingOut())) {
            log_debug("[AppsRegistry] Loading apps interrupted");
            return;
        }
        App *app = createApp(record, initialData.datacenters, this);
        if (!app) {
            const QString text =
                QStringLiteral("Cannot construct application #%1 (%2)").arg(record.id).arg(record.displayName);
            log_error(text.toStdString());
            if (AppServices *current = AppServices::instance())
                current->showError(tr("Apps registry error"), text);
            continue;
        }
        apps.insert(record.id, app);
        if (!chromeApp && app->name == QLatin1String("Chrome"))
            chromeApp = app;
    }

    const CommandLineInterface *commandLine =
        AppServices::instance() ? AppServices::instance()->commandLine() : nullptr;
    const std::string toolsServer = commandLine ? commandLine->proxify_tools : std::string();
    if (!toolsServer.empty()) {
        const AppServices *services = AppServices::instance();
        const auto server =
            services ? services->findFinalServerByName(QString::fromStdString(toolsServer)) : std::nullopt;
        if (!server) {
            log_warning("Could not find FS: " + toolsServer);
        } else if (!chromeApp) {
            log_warning("No application \"Chrome\" to lend its id to the tools; they are not added");
        } else {
            const auto finalServerId = static_cast<std::uint32_t>(server->id);
            addToolApp(finalServerId, "iperf.exe", "iperf");
            addToolApp(finalServerId, "iperf3.exe", "iperf3");
            addToolApp(finalServerId, "curl.exe", "curl");
            addToolApp(finalServerId, "dig.exe", "dig");
            addToolApp(finalServerId, "udpping.exe", "UDPping");
            addToolApp(finalServerId, "quorvan-rpm.exe", "Quorvan rpm");
        }
    }
    log_debug("[AppsRegistry] Done loading applications");

    loadCommunityServers(initialData);
    restoreApps();
}

void AppsRegistry::addToolApp(std::uint32_t finalServerId, const char *executable, const char *toolName)
{
    InitialApp record;
    record.id = static_cast<std::int32_t>(chromeApp->id);
    record.displayName = QString::fromLatin1(toolName);
    record.finalServerIds = {finalServerId};
    record.rules = QString::fromLatin1(toolRuleHead()) + QString::fromLatin1(executable) + QStringLiteral("; }");
    App *app = createApp(record, std::make_shared<Datacenters>(), this);
    if (!app)
        return;
    app->set_static_fs(finalServerId);
    app->enable();
    toolApps_.insert(app);
    apps.insert(nextToolAppKey++, app);
}

void AppsRegistry::loadCommunityServers(const InitialData &initialData)
{
    if (initialData.sharedRecords.isEmpty())
        return;
    log_debug("[AppsRegistry] Loading community servers...");
    for (const auto &record : initialData.sharedRecords) {
        if (!record)
            continue;
        if (communityServers.contains(record->id)) {
            log_warning_fmt(boost::format("[AppsRegistry] Ignoring duplicate community server #%1%") % record->id);
            continue;
        }
        App *app = findApp(static_cast<std::int32_t>(record->app_id));
        if (!app) {
            log_warning_fmt(boost::format("[AppsRegistry] Ignoring community server #%1% due to unknown app #%2%")
                            % record->id % record->app_id);
            continue;
        }
        log_debug_fmt(boost::format("[AppsRegistry] Loading community server: #%1% (%2%) - app %3% (%4%)") % record->id
                      % record->name % app->id % app->name);
        AppRules rules;
        try {
            rules = App::parse_rules(*app, QString::fromStdString(record->rules_text), initialData.datacenters);
        } catch (const std::exception &error) {
            log_error_fmt(boost::format("[AppsRegistry] Invalid community server %1% rules: %2%") % record->id
                          % error.what());
            continue;
        }
        auto server = std::make_shared<CommunityServer>(*record);
        server->rules = rules.rules;
        app->add_community_server(server, rules, initialData.datacenters);
        communityServers.insert(record->id, server);
    }
    log_debug("[AppsRegistry] Loading community servers done");
}

void AppsRegistry::restoreApps()
{
    DiskStorage *storage = AppServices::currentStorage();
    const bool migrationDone = storage ? storage->state.oceania_migration_done.value().toBool() : true;
    asiaApps.clear();
    // A game may stand under two keys (a tool app, a repeated id); each is restored once, in the
    // order of the keys.
    QList<std::int32_t> keys = apps.keys();
    std::sort(keys.begin(), keys.end());
    QSet<App *> done;
    for (const std::int32_t key : keys) {
        App *app = apps.value(key);
        if (!app || done.contains(app))
            continue;
        done.insert(app);
        // Tool apps carry the id of "Chrome": its rows are not theirs.
        if (!toolApps_.contains(app)) {
            loadAppSettings(app);
            connectApp(app);
        }
        if (!migrationDone && app->route_selection_method() == RouteSelectionMethod::Automatic
            && !app->automatic_fs_region_id().value_or(0) && app->automatic_fs_continent() == asia) {
            if (asiaApps.empty())
                Q_EMIT app_asia_automatic_fs_continent();
            asiaApps.push_back(static_cast<std::int32_t>(app->id));
        }
    }
    if (storage && !migrationDone)
        storage->state.oceania_migration_done.set_value(true);
}

void AppsRegistry::saveProperty(std::int32_t appId, const char *propertyName, const QVariant &value)
{
    DiskStorage *storage = AppServices::currentStorage();
    if (!storage)
        return;
    const QString name = QString::fromLatin1(propertyName);
    std::lock_guard lock(storage->mutex());
    QSqlQuery update(storage->database());
    update.prepare(QStringLiteral("UPDATE apps SET property_value=? WHERE id=? and property_name=?"));
    update.addBindValue(value);
    update.addBindValue(appId);
    update.addBindValue(name);
    if (!update.exec()) {
        const QString error = storage->database().lastError().text();
        log_error("Cannot save application due to internal database error: " + error.toStdString());
        storage->reportWriteFailure(error);
        return;
    }
    if (update.numRowsAffected() > 0)
        return;
    QSqlQuery insert(storage->database());
    insert.prepare(QStringLiteral("INSERT INTO apps (property_value, id, property_name) VALUES (?, ?, ?)"));
    insert.addBindValue(value);
    insert.addBindValue(appId);
    insert.addBindValue(name);
    if (!insert.exec()) {
        const QString error = storage->database().lastError().text();
        log_error("Cannot save application due to internal database error: " + error.toStdString());
        storage->reportWriteFailure(error);
    }
}

void AppsRegistry::resetApp(std::int32_t appId)
{
    DiskStorage *storage = AppServices::currentStorage();
    if (!storage)
        return;
    std::lock_guard lock(storage->mutex());
    QSqlQuery remove(storage->database());
    remove.prepare(QStringLiteral("DELETE FROM apps WHERE id=?"));
    remove.addBindValue(appId);
    if (!remove.exec()) {
        const QString error = storage->database().lastError().text();
        log_error("Cannot reset application due to internal database error: " + error.toStdString());
        storage->reportWriteFailure(error);
    }
}

namespace {

// The stored rows of one game that are not applied as they are read.
struct StoredChoices {
    bool enabled = false;
    int tcpConnectionTcpRoutes = 0;
    int tcpConnectionUdpRoutes = 0;
    int udpConnectionTcpRoutes = 0;
    int udpConnectionUdpRoutes = 0;
    bool automaticFs = false;
    std::string automaticFsContinent;
    std::int32_t automaticFsRegionId = 0;
    std::string automaticFsRegionName;
    std::uint32_t communityServerId = 0;
    std::string communityServerName;
    std::string fsGroup;
    std::string fsAlias;
    std::string fsName;
    std::string fsCountry;
};

// What a stored row does with its value: most fill a choice that is applied once all rows are
// read (they depend on each other and on the network map), the rest set the game at once.
using StoredRowApplier = void (*)(const QVariant &value, StoredChoices &stored, App &app);

struct StoredRow {
    QLatin1String name;
    StoredRowApplier apply;
};

std::string textOf(const QVariant &value)
{
    return value.toString().toStdString();
}

// The rows of the apps table that are not properties of the game's own; any other row is one.
const StoredRow storedRows[] = {
    {QLatin1String("enabled"), [](const QVariant &v, StoredChoices &s, App &) { s.enabled = v.toBool(); }},
    {QLatin1String("tcp_connection__tcp_routes"),
     [](const QVariant &v, StoredChoices &s, App &) { s.tcpConnectionTcpRoutes = v.toInt(); }},
    {QLatin1String("tcp_connection__udp_routes"),
     [](const QVariant &v, StoredChoices &s, App &) { s.tcpConnectionUdpRoutes = v.toInt(); }},
    {QLatin1String("udp_connection__tcp_routes"),
     [](const QVariant &v, StoredChoices &s, App &) { s.udpConnectionTcpRoutes = v.toInt(); }},
    {QLatin1String("udp_connection__udp_routes"),
     [](const QVariant &v, StoredChoices &s, App &) { s.udpConnectionUdpRoutes = v.toInt(); }},
    {QLatin1String("prefer_local_bridges"),
     [](const QVariant &v, StoredChoices &, App &a) { a.set_prefer_local_bridges(v.toBool()); }},
    {QLatin1String("prefer_ipv6_routes"),
     [](const QVariant &v, StoredChoices &, App &a) { a.set_prefer_ipv6_routes(v.toBool()); }},
    {QLatin1String("proxify_launcher"),
     [](const QVariant &v, StoredChoices &, App &a) { a.set_proxify_launcher(v.toBool()); }},
    {QLatin1String("overlay"), [](const QVariant &v, StoredChoices &, App &a) { a.set_enable_overlay(v.toBool()); }},
    {QLatin1String("automatic_fs"), [](const QVariant &v, StoredChoices &s, App &) { s.automaticFs = v.toBool(); }},
    {QLatin1String("use_dynamic_fs"), [](const QVariant &v, StoredChoices &s, App &) { s.automaticFs = v.toBool(); }},
    {QLatin1String("automatic_fs_continent"),
     [](const QVariant &v, StoredChoices &s, App &) { s.automaticFsContinent = textOf(v); }},
    {QLatin1String("automatic_fs_region_id"),
     [](const QVariant &v, StoredChoices &s, App &) { s.automaticFsRegionId = static_cast<std::int32_t>(v.toUInt()); }},
    {QLatin1String("automatic_fs_region_name"),
     [](const QVariant &v, StoredChoices &s, App &) { s.automaticFsRegionName = textOf(v); }},
    {QLatin1String("community_server_id"),
     [](const QVariant &v, StoredChoices &s, App &) { s.communityServerId = v.toUInt(); }},
    {QLatin1String("community_server_name"),
     [](const QVariant &v, StoredChoices &s, App &) { s.communityServerName = textOf(v); }},
    {QLatin1String("fs_group"), [](const QVariant &v, StoredChoices &s, App &) { s.fsGroup = textOf(v); }},
    {QLatin1String("fs_alias"), [](const QVariant &v, StoredChoices &s, App &) { s.fsAlias = textOf(v); }},
    {QLatin1String("fs_name"), [](const QVariant &v, StoredChoices &s, App &) { s.fsName = textOf(v); }},
    {QLatin1String("fs_country"), [](const QVariant &v, StoredChoices &s, App &) { s.fsCountry = textOf(v); }},
};

void applyStoredRow(const QString &name, const QVariant &value, StoredChoices &stored, App &app)
{
    for (const StoredRow &row : storedRows) {
        if (name == row.name) {
            row.apply(value, stored, app);
            return;
        }
    }
    const QByteArray propertyName = name.toLatin1();
    app.setProperty(propertyName.constData(), value);
    Q_EMIT app.new_property_from_disk_created(name, value);
}

// False when the store cannot be read.
bool readStoredRows(DiskStorage &storage, App &app, StoredChoices &stored)
{
    std::lock_guard lock(storage.mutex());
    QSqlQuery query(storage.database());
    if (!query.exec(QStringLiteral("SELECT property_name, property_value FROM apps WHERE id=")
                    + QString::number(app.id))) {
        log_error_fmt(boost::format("Cannot request local settings for app %1%") % app.id);
        return false;
    }
    while (query.next())
        applyStoredRow(query.value(0).toString(), query.value(1), stored, app);
    return true;
}

// The automatic choice: the stored region of a game that has regions, else the stored continent.
void applyAutomaticFs(AppsRegistry &registry, App &app, const StoredChoices &stored)
{
    if (app.has_regions()) {
        if (!app.set_region(stored.automaticFsRegionId) && !stored.automaticFsRegionName.empty())
            Q_EMIT registry.app_region_not_found(&app, stored.automaticFsRegionName, std::string());
        return;
    }
    didezerura::QUORVAN_CONTINENT continent = 0;
    if (!stored.automaticFsContinent.empty()) {
        continent = continentFromCode(stored.automaticFsContinent);
        if (continent)
            log_debug_fmt(boost::format("[App #%1%] Use automatic FS continent %2%") % app.id
                          % stored.automaticFsContinent);
        else
            log_error_fmt(boost::format("[App #%1%] Cannot parse FS continent alias \"%2%\"") % app.id
                          % stored.automaticFsContinent);
    }
    app.set_dynamic_fs_continent(continent);
}

// A fixed final server: found by its group among the game's own, or by its alias in the
// network map; one the game does not have, or none, resets the choice of an enabled game.
void applyStaticFs(AppsRegistry &registry, App &app, const StoredChoices &stored)
{
    std::optional<FinalServerFacts> found;
    if (!stored.fsGroup.empty()) {
        for (const FS_ID finalServerId : app.final_servers()) {
            const auto server = findFinalServer(finalServerId);
            if (server && server->group == stored.fsGroup) {
                found = server;
                break;
            }
        }
        if (!found)
            log_warning_fmt(boost::format("No FS-group \"%1%\" for app #%2%") % stored.fsGroup % app.id);
    }
    if (!stored.fsAlias.empty()) {
        const AppServices *services = AppServices::instance();
        found = services ? services->findFinalServerByAlias(stored.fsAlias) : std::nullopt;
        if (!found)
            log_warning_fmt(boost::format("No FS \"%1%\" for app #%2%") % stored.fsAlias % app.id);
    }
    if (stored.enabled) {
        const auto &own = app.final_servers();
        if (found && std::find(own.begin(), own.end(), static_cast<FS_ID>(found->id)) != own.end()) {
            app.set_static_fs(static_cast<FS_ID>(found->id));
        } else if (found) {
            Q_EMIT registry.app_region_not_found(&app, found->name.toStdString(), found->country);
            app.reset_fs_selection();
        } else {
            if (!stored.fsName.empty() && !stored.fsCountry.empty())
                Q_EMIT registry.app_region_not_found(&app, stored.fsName, stored.fsCountry);
            app.reset_fs_selection();
        }
    } else if (found) {
        app.set_static_fs(static_cast<FS_ID>(found->id));
    } else {
        app.reset_fs_selection();
    }
}

// The final-server choice: a community server first, then the automatic choice, then a fixed
// final server.
void applyFinalServerChoice(AppsRegistry &registry, App &app, const StoredChoices &stored)
{
    if (stored.communityServerId >= 1) {
        if (!app.set_community_server(stored.communityServerId)) {
            if (!stored.communityServerName.empty())
                Q_EMIT registry.app_community_server_not_found(&app, stored.communityServerName);
            app.reset_fs_selection();
        }
    } else if (stored.automaticFs) {
        applyAutomaticFs(registry, app, stored);
    } else {
        applyStaticFs(registry, app, stored);
    }
}

// The route numbers of one kind of connection: the count of the connection's own protocol is held
// to 1..4, the other gives way; none stored (both 0) leaves the game's own.
void applyConnectionRoutes(App &app, bool tcpConnection, int tcp, int udp)
{
    if (tcp == 0 && udp == 0)
        return;
    int &own = tcpConnection ? tcp : udp;
    int &other = tcpConnection ? udp : tcp;
    own = std::clamp(own, 1, 4);
    if (tcp + udp > 4)
        other = 4 - own;
    if (tcpConnection ? app.set_routes_for_tcp_connection(tcp, udp) : app.set_routes_for_udp_connection(tcp, udp))
        return;
    const char *const bad =
        tcpConnection ? "[App #%1%] Bad TCP-connection routes number in user preferences (%2%+%3%), use default"
                      : "[App #%1%] Bad UDP-connection routes number in user preferences (%2%+%3%), use default";
    log_error_fmt(boost::format(bad) % app.id % tcp % udp);
}

} // namespace

bool AppsRegistry::loadAppSettings(App *app)
{
    DiskStorage *storage = AppServices::currentStorage();
    if (!app || !storage)
        return false;
    StoredChoices stored;
    if (!readStoredRows(*storage, *app, stored))
        return false;

    // A game without final servers cannot be optimised: its choices stay as built.
    if (app->final_servers().empty())
        return true;

    applyFinalServerChoice(*this, *app, stored);
    if (app->is_game()) {
        applyConnectionRoutes(*app, true, stored.tcpConnectionTcpRoutes, stored.tcpConnectionUdpRoutes);
        applyConnectionRoutes(*app, false, stored.udpConnectionTcpRoutes, stored.udpConnectionUdpRoutes);
    }

    if (stored.enabled) {
        if (app->is_fs_defined())
            app->enable();
        log_debug_fmt(boost::format("App is enabled: %1% (%2%)") % app->name % app->id);
    }
    return true;
}

void AppsRegistry::connectApp(App *app)
{
    if (!app)
        return;
    const std::int32_t appId = static_cast<std::int32_t>(app->id);
    connect(app, &App::enabled, this, [this, appId] { saveProperty(appId, "enabled", true); });
    connect(app, &App::disabled, this, [this, appId] { saveProperty(appId, "enabled", false); });
    connect(app, &App::tcp_routes_for_tcp_connection_changed, this,
            [this, appId](int number) { saveProperty(appId, "tcp_connection__tcp_routes", number); });
    connect(app, &App::udp_routes_for_tcp_connection_changed, this,
            [this, appId](int number) { saveProperty(appId, "tcp_connection__udp_routes", number); });
    connect(app, &App::tcp_routes_for_udp_connection_changed, this,
            [this, appId](int number) { saveProperty(appId, "udp_connection__tcp_routes", number); });
    connect(app, &App::udp_routes_for_udp_connection_changed, this,
            [this, appId](int number) { saveProperty(appId, "udp_connection__udp_routes", number); });
    connect(app, &App::icmp_bridges_number_changed, this,
            [this, appId](int number) { saveProperty(appId, "icmp_bridges", number); });
    connect(app, &App::prefer_local_bridges_changed, this,
            [this, appId](bool preferred) { saveProperty(appId, "prefer_local_bridges", preferred); });
    connect(app, &App::prefer_ipv6_routes_changed, this,
            [this, appId](bool preferred) { saveProperty(appId, "prefer_ipv6_routes", preferred); });
    connect(app, &App::proxify_launcher_changed, this,
            [this, appId](bool enabled) { saveProperty(appId, "proxify_launcher", enabled); });
    connect(app, &App::switched_to_static_fs, this, [this, appId](FS_ID finalServerId) {
        saveProperty(appId, "automatic_fs", false);
        const auto server = findFinalServer(finalServerId);
        if (!server)
            return;
        saveProperty(appId, "fs_group", QString::fromStdString(server->group));
        saveProperty(appId, "fs_alias", QString::fromStdString(server->alias));
        saveProperty(appId, "fs_name", server->name);
        saveProperty(appId, "fs_country", QString::fromStdString(server->country));
    });
    connect(app, &App::switched_to_dynamic_fs_continent, this, [this, appId](didezerura::QUORVAN_CONTINENT continent) {
        saveProperty(appId, "automatic_fs", true);
        saveProperty(appId, "automatic_fs_continent", QString::fromStdString(continentToCode(continent)));
    });
    connect(app, &App::switched_to_dynamic_fs_region, this, [this, appId](const Region &region) {
        saveProperty(appId, "automatic_fs", true);
        saveProperty(appId, "automatic_fs_region_id", static_cast<unsigned>(region.id.value_or(0)));
        saveProperty(appId, "automatic_fs_region_name", region.name);
    });
    connect(app, &App::changed_community_server, this,
            [this, appId](didezerura::CommunityServerID serverId, const std::string &serverName) {
                saveProperty(appId, "community_server_id", serverId);
                saveProperty(appId, "community_server_name", QString::fromStdString(serverName));
            });
    connect(app, &App::enable_overlay_changed, this,
            [this, appId](bool enabled) { saveProperty(appId, "overlay", enabled); });
    connect(app, &App::reset_done, this, [this, appId] { resetApp(appId); });
}

void AppsRegistry::migrateAsiaToOceania()
{
    if (asiaApps.empty())
        return;
    log_info("[AppsRegistry] Migrating semi-auto apps from Asia to Oceania");
    bool anyEnabled = false;
    for (const std::int32_t appId : asiaApps) {
        App *app = findApp(appId);
        if (!app)
            continue;
        log_info_fmt(boost::format("[AppsRegistry] Migrating App #%1% (%2%) from Asia to Oceania") % appId % app->name);
        anyEnabled = anyEnabled || app->is_enabled();
        app->set_dynamic_fs_continent(oceania);
    }
    if (anyEnabled)
        if (AppServices *services = AppServices::instance())
            services->requestRouteMeasurement();
    asiaApps.clear();
}
