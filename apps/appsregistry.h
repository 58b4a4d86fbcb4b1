#pragma once

#include <QHash>
#include <QObject>

#include <cstdint>
#include <memory>

class App;
class NetworkMap;
struct InitialData;

// The games the signed-in user can optimise, by id. Created by the application object after
// sign-in; the games are its children and live exactly as long as it. GUI thread only.
class AppsRegistry final : public QObject {
    Q_OBJECT

public:
    // Keeps the session's network map.
    AppsRegistry(std::shared_ptr<NetworkMap> networkMap, QObject *parent);

    // Builds one game per record of the sign-in, in order; a later record with the same id takes
    // the earlier one's place in the map.
    void loadApps(const InitialData &initialData);
    App *findApp(std::int32_t id) const { return apps.value(id, nullptr); }

    std::shared_ptr<NetworkMap> networkMap;
    QHash<std::int32_t, App *> apps;
};
