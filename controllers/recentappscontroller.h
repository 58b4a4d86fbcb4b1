#pragma once

#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

class RecentApps;

// QML singleton with the games the user optimised last, enabled ones first, and the switches
// that turn a recent game's optimisation on and off. GUI thread only.
class RecentAppsController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QJsonArray recentApps READ recentApps NOTIFY recentAppsChanged)

public:
    explicit RecentAppsController(QObject *parent = nullptr);

    QJsonArray recentApps() const { return recentApps_; }

    Q_INVOKABLE bool setAppEnabled(int app_id, bool enabled);
    Q_INVOKABLE void addApp(int app_id);
    Q_INVOKABLE bool removeApp(int app_id);

Q_SIGNALS:
    void recentAppsChanged(QJsonArray connectionBar);

private:
    void refreshRecentApps();
    // Drops the wait of a game that is to be enabled once the network map completes.
    void cancelPendingEnable(std::int32_t appId);

    RecentApps *recent_ = nullptr;
    QJsonArray recentApps_;
    QObject *context_ = nullptr;
    // One waiting enable per game, by app id; its object is the context of the wait.
    QHash<std::int32_t, QObject *> pendingEnables_;
};
