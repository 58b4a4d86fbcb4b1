#pragma once

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class App;
class Pinger;
class QTimer;
struct City;
struct Datacenter;

// QML singleton behind the ping-monitoring screen: measures the round trip from this machine to
// one game's own servers, by continent or by the game's custom regions, one run at a time, and
// keeps the latest result of each game in the settings store. GUI thread only.
class GamesPingController final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int numServers READ numServers NOTIFY numServersChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)

public:
    using CityLookup = std::function<const City *(std::int32_t cityId)>;

    explicit GamesPingController(QObject *parent = nullptr);
    ~GamesPingController() override;

    int numServers() const { return numServers_; }
    int progress() const { return progress_; }

    Q_INVOKABLE bool hasCustomRegions(int app_id) const;
    Q_INVOKABLE QJsonArray getContinents(int app_id) const;
    Q_INVOKABLE QJsonArray getCustomRegions(int app_id) const;
    Q_INVOKABLE bool pingContinents(int app_id, const QStringList &continents);
    Q_INVOKABLE bool pingCustomRegions(int app_id, const QList<int> &regions);
    Q_INVOKABLE void stop();
    // Ends the run as stop() does and announces what was measured, but saves nothing: a run the
    // user broke off never replaces the game's last complete one.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE bool isRunning() const { return result_ != nullptr; }
    Q_INVOKABLE QJsonArray getHistory() const;

    // The application's cities unless a test gives its own.
    CityLookup cityLookup;
    // The pace of a run; tests shorten it.
    std::chrono::milliseconds passInterval{100};
    std::chrono::milliseconds finalWait{1000};
    std::chrono::milliseconds probeTimeout{1000};

Q_SIGNALS:
    void numServersChanged(int value);
    void progressChanged(int value);
    void finished(QJsonObject result);

private:
    struct Target {
        std::shared_ptr<Datacenter> datacenter;
        QHostAddress address;
        const City *city = nullptr;
        QString regionName;
        Pinger *pinger = nullptr;
        int min = std::numeric_limits<int>::max();
        int max = std::numeric_limits<int>::min();
        std::uint64_t count = 0;
        int sum = 0;
    };

    App *qualifyingApp(int appId) const;
    const City *findCity(std::int32_t cityId) const;
    void beginRun(const App &app, std::vector<Target> targets);
    void pingNextBatch();
    void addSample(std::uint64_t run, std::size_t index, int rtt);
    void endRun(bool save);
    void saveHistory(const QJsonObject &result);
    void setProgress(int value);

    int numServers_ = 0;
    int progress_ = 0;
    std::unique_ptr<QJsonObject> result_;
    QTimer *passTimer_ = nullptr;
    std::chrono::steady_clock::time_point startTime_;
    std::vector<Target> targets_;
    std::size_t batchStart_ = 0;
    int pass_ = 0;
    bool finishing_ = false;
    // Counts the runs, so that a late answer of one run never counts in the next.
    std::uint64_t run_ = 0;
};
