#pragma once

#include <cstdint>
#include <memory>

struct City;
class FastKeys;
class GameOverlay;
class GamePageNetworkInterfacesModel;
class IconCache;
class RecentApps;
class TunnelKick;

// What the controllers ask of the application object beyond AppServices: objects and acts that
// no folder below the application needs. The application object implements it; tests of the
// controllers install a stand-in in its place. Most of these objects come and go with the
// sign-in, so a controller asks at each use rather than keeping them. GUI thread only.
class ControllerServices {
public:
    // The installed stand-in, else the running application object, else one that holds none of
    // these objects and does nothing; never null. Readable from any thread.
    static ControllerServices *instance();
    // Null gives the running application object back.
    static void setStandIn(ControllerServices *services);

    // The recent games list; null until the application's initialisation made it.
    virtual RecentApps *recentApps() const = 0;
    // The interfaces in multi-internet use as the game page lists them; null when none was made.
    virtual GamePageNetworkInterfacesModel *gamePageInterfacesModel() const = 0;
    // The signed-in user's icon cache; null until the network map started after sign-in.
    virtual IconCache *iconCache() const = 0;
    // The connection-kick hot key; lives from the sign-in to the logout, null outside it.
    virtual TunnelKick *tunnelKick() const = 0;
    // The keyboard tweak of the current engine host; null without one.
    virtual std::shared_ptr<FastKeys> fastKeys() const = 0;
    // The foreground game's overlay follower, made at the application's initialisation; null
    // until then.
    virtual GameOverlay *gameOverlay() const = 0;
    // The application is signed in and shows its main screen (status "running").
    virtual bool isRunning() const = 0;
    // The city of an id among the sign-in's cities; null when there is none.
    virtual const City *findCity(std::int32_t cityId) const = 0;
    // A proxy runs (also while it stops).
    virtual bool isProxyRunning() const = 0;
    // Puts the method now in force to work: a running proxy restarts on it behind a busy
    // cover, else one starts.
    virtual void applyPacketRedirectionMethod() = 0;
    // Tells everyone that the capture driver to use is now `driver` (divertDriverChanged).
    virtual void announceDivertDriver(int driver) = 0;

protected:
    ControllerServices() = default;
    virtual ~ControllerServices() = default;
    ControllerServices(const ControllerServices &) = delete;
    ControllerServices &operator=(const ControllerServices &) = delete;
};
