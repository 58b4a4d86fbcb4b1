#pragma once

#include <QObject>
#include <QString>

class Setting;
struct SessionSummary;

// The last finished play session for the home page: its game, length, connection and ping
// figures. Kept in the settings store across restarts. GUI thread only.
class LastSessionData final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(QString appName READ appName NOTIFY appNameChanged)
    Q_PROPERTY(QString appIcon READ appIcon NOTIFY appIconChanged)
    Q_PROPERTY(QString duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString connectionId READ connectionId NOTIFY connectionIdChanged)
    Q_PROPERTY(bool isGame READ isGame NOTIFY isGameChanged)
    Q_PROPERTY(int minPing READ minPing NOTIFY minPingChanged)
    Q_PROPERTY(int maxPing READ maxPing NOTIFY maxPingChanged)
    Q_PROPERTY(int avgPing READ avgPing NOTIFY avgPingChanged)
    Q_PROPERTY(int avgJitter READ avgJitter NOTIFY avgJitterChanged)
    Q_PROPERTY(int pktLossPerc READ pktLossPerc NOTIFY pktLossPercChanged)

public:
    // `stored` holds the summary's text and outlives the object.
    explicit LastSessionData(Setting &stored, QObject *parent = nullptr);

    bool available() const { return appId_ > 0; }
    const QString &appName() const { return appName_; }
    const QString &appIcon() const { return appIcon_; }
    const QString &duration() const { return duration_; }
    const QString &connectionId() const { return connectionId_; }
    bool isGame() const { return isGame_; }
    int minPing() const { return minPing_; }
    int maxPing() const { return maxPing_; }
    int avgPing() const { return avgPing_; }
    int avgJitter() const { return avgJitter_; }
    int pktLossPerc() const { return pktLossPerc_; }

    // Reads the stored summary; its game must be in the application's apps registry.
    void load();
    // Takes over the statistics of a session that just stopped and stores them.
    void set(const SessionSummary &statistics);

Q_SIGNALS:
    void appNameChanged(QString value);
    void appIconChanged(QString value);
    void durationChanged(QString value);
    void connectionIdChanged(QString value);
    void isGameChanged(bool value);
    void minPingChanged(int value);
    void maxPingChanged(int value);
    void avgPingChanged(int value);
    void avgJitterChanged(int value);
    void pktLossPercChanged(int value);
    void availableChanged(bool value);
    void changed();

private:
    void setAppId(int id);
    void save();
    template <typename T, typename Signal>
    void assign(T &member, const T &value, Signal signal);

    Setting &stored_;
    int appId_ = 0;
    QString appName_;
    QString appIcon_;
    QString duration_;
    QString connectionId_;
    bool isGame_ = false;
    int minPing_ = 0;
    int maxPing_ = 0;
    int avgPing_ = 0;
    int avgJitter_ = 0;
    int pktLossPerc_ = 0;
};
