#pragma once

#include "app.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CommunityServer;
class NetworkMap;
struct InitialData;

// The games the signed-in user can optimise, by id, with their community servers. Created by
// the application object after sign-in; the games are its children and live exactly as long as
// it. Every choice the user makes for a game is written at once as a row of the table "apps" of
// storage.db and read back at the next load. GUI thread only.
class AppsRegistry final : public QObject {
    Q_OBJECT

public:
    // Keeps the session's network map.
    AppsRegistry(std::shared_ptr<NetworkMap> networkMap, QObject *parent);

    // Builds one game per record of the sign-in, in order (a later record with the same id takes
    // the earlier one's place in the map), the tool apps and the community servers, then restores
    // and connects every game.
    void loadApps(const InitialData &initialData);
    App *findApp(std::int32_t id) const { return apps.value(id, nullptr); }
    std::shared_ptr<CommunityServer> findCommunityServer(std::uint32_t id) const { return communityServers.value(id); }

    // Writes one row: updated when the pair of id and name has one, inserted otherwise.
    void saveProperty(std::int32_t appId, const char *propertyName, const QVariant &value);
    // Deletes every row of the game.
    void resetApp(std::int32_t appId);
    // Restores the game from its rows; false when they cannot be read.
    bool loadAppSettings(App *app);
    // Writes a row whenever the game reports a change of a choice.
    void connectApp(App *app);
    // Moves the games found on the continent Asia by the one-time check to Oceania.
    void migrateAsiaToOceania();

    std::shared_ptr<NetworkMap> networkMap;
    QHash<std::int32_t, App *> apps;
    QHash<std::uint32_t, std::shared_ptr<CommunityServer>> communityServers;
    // The first game named "Chrome": the tool apps are known to the engine by its id.
    App *chromeApp = nullptr;
    std::int32_t nextToolAppKey = 10000;
    std::vector<std::int32_t> asiaApps;

Q_SIGNALS:
    void error_occurred(QString text);
    void app_region_not_found(App *app, std::string fs_name, std::string fs_country_code);
    void app_community_server_not_found(App *app, std::string cs_name);
    void app_asia_automatic_fs_continent();

private:
    bool createTable();
    void addToolApp(std::uint32_t finalServerId, const char *executable, const char *name);
    void loadCommunityServers(const InitialData &initialData);
    void restoreApps();

    // The tool apps: they borrow the id of "Chrome", so they neither read nor write its rows.
    QSet<App *> toolApps_;
};
