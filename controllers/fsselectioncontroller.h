#pragma once

#include "didezerura/routequeries.h"
#include "didezerura/types.h"

#include <QJsonArray>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

class App;
class FsListModel;

// The final servers a game page offers for a fixed choice, filtered by continent and text and,
// once a ping pass has measured them, ordered by route ping. Owned by the game page controller.
// GUI thread, except the ping pass, which runs on a thread of its own per loaded game.
// The port routes are asked for: the game page's and the final-server list's route queries
// name this one whatever the game's own ports.
inline constexpr didezerura::Port routeQueryPort = 50000;

class FsSelectionController final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject *servers READ servers CONSTANT)
    Q_PROPERTY(QString selectedContinent READ selectedContinent WRITE setSelectedContinent RESET resetSelectedContinent
                   NOTIFY selectedContinentChanged)
    Q_PROPERTY(QString serversFilter READ serversFilter WRITE setServersFilter RESET resetServersFilter NOTIFY
                   serversFilterChanged)
    Q_PROPERTY(QJsonArray continents READ continents NOTIFY continentsChanged)

public:
    class ServersFilterModel final : public QSortFilterProxyModel {
    public:
        using QSortFilterProxyModel::QSortFilterProxyModel;

        didezerura::QUORVAN_CONTINENT continentFilter() const { return continentFilter_; }
        const QString &textFilter() const { return textFilter_; }
        void setContinentFilter(didezerura::QUORVAN_CONTINENT continent);
        void setTextFilter(const QString &text);

    protected:
        bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
        // Servers without a ping (0) go after the measured ones.
        bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

    private:
        didezerura::QUORVAN_CONTINENT continentFilter_ = 0;
        QString textFilter_;
    };

    explicit FsSelectionController(QObject *parent = nullptr);
    ~FsSelectionController() override;

    QObject *servers() const { return serversFilterModel_; }
    QString selectedContinent() const;
    QString serversFilter() const { return serversFilterModel_->textFilter(); }
    QJsonArray continents() const { return continents_; }

    // Lists the game's final servers that the network map knows and starts their ping pass;
    // false without a game or a network map, leaving the previous list.
    bool loadServers(App *app, const std::vector<didezerura::FinalServerID> &ids);
    // Empties the list and stops a running ping pass (waiting for the server it measures).
    void reset();
    bool isContinentAvailable(const QString &regionCode) const;
    FsListModel *model() const { return model_; }

    Q_INVOKABLE void loadMockedData();

public Q_SLOTS:
    void setSelectedContinent(const QString &val);
    void resetSelectedContinent();
    void setServersFilter(const QString &val);
    void resetServersFilter();

Q_SIGNALS:
    void selectedContinentChanged(QString value);
    void serversFilterChanged(QString value);
    void continentsChanged(QJsonArray value);

private:
    // What the ping pass needs of the game, read on the GUI thread so that the worker never
    // touches the game itself.
    struct PingRequest {
        didezerura::RouteTarget target;
        bool preferLocalBridges = false;
        bool preferIpv6Routes = false;
        std::size_t routeCount = 0;
        // The continents whose pings count: those the network-map runs analysed.
        didezerura::QUORVAN_CONTINENT analyzedContinents = 0;
    };

    void startPingsThread(const App *app, const std::vector<didezerura::FinalServerID> &ids);
    void stopPingsThread();
    void applyPings(std::uint64_t pass, const QHash<didezerura::FinalServerID, int> &pings);
    void updateContinents();

    QJsonArray continents_;
    std::array<bool, 6> continentFlags_{};
    ServersFilterModel *serversFilterModel_ = nullptr;
    FsListModel *model_ = nullptr;
    std::atomic<bool> pinging_{false};
    // Counts the ping passes, so that the pings of a list left meanwhile never reach the next.
    std::uint64_t pass_ = 0;
    std::thread pingThread_;
};
