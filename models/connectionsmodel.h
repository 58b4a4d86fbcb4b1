#pragma once

#include <QAbstractItemModel>
#include <QHash>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Connection;
class QTimer;

// The relayed connections alive now, by game: one top-level row per game showing its main
// (busiest) connection, the game's other connections as its children. Refreshed every second;
// every three seconds it checks whether to ask for a satisfaction survey about a long session.
// One per process, created by the program entry. GUI thread only.
class ConnectionsModel final : public QAbstractItemModel {
    Q_OBJECT
    Q_PROPERTY(bool connectionsModelEmpty READ connectionsModelEmpty NOTIFY connectionsModelEmptyChanged)

public:
    enum ModelRoles {
        Id = Qt::UserRole,
        GameName,
        AppId,
        AppIcon,
        CountryCode,
        Connections,
        UsesMultiInternet,
    };
    Q_ENUM(ModelRoles)

    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit ConnectionsModel(QObject *parent = nullptr);
    ~ConnectionsModel() override;

    // The one model of the process; null before it was made and after it went.
    static ConnectionsModel *instance();

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool connectionsModelEmpty() const { return groups_.empty(); }

    Q_INVOKABLE void loadMockedData() {}
    Q_INVOKABLE void clear();

    // The connection that stands for a game: its main one unless that is a launcher's.
    std::shared_ptr<Connection> connectionForApp(int appId) const;
    // Whether the connection shows on its game's row.
    bool isMainConnection(const Connection &connection) const;

    void onConnectionCreated(std::shared_ptr<Connection> connection);
    void onConnectionClosed(std::shared_ptr<Connection> connection);

    void refreshStatistics();
    void checkSatisfactionSurvey();

    bool hasRefreshTimer() const { return refreshTimer_ != nullptr; }
    // For tests: the steady clock of the survey.
    void setClock(Clock clock) { clock_ = std::move(clock); }

    // "Unknown\n192.0.2.1:443": the location line, then the address and port.
    static QString remoteText(const Connection &connection, const QString &location);

Q_SIGNALS:
    void connectionsModelEmptyChanged();

private:
    struct Group;
    // Groups and rows both begin with this: null for a group, the owning group for a row.
    struct Node {
        Group *group = nullptr;
    };
    struct Row;

    Group *findGroup(int appId) const;
    int groupRow(const Group *group) const;
    QModelIndex groupIndex(const Group *group, int column = 0) const;
    static int childRowOf(const Group &group, int position);
    // The position of the busiest row and its score; -1 when every row was skipped.
    static std::pair<int, std::uint64_t> busiestRow(const Group &group, bool skipMain, bool skipLaunchers);
    std::unique_ptr<Row> makeRow(Group *group, std::shared_ptr<Connection> connection) const;
    void promote(Group *group, int busiest);
    QVariant rowData(const Row &row, int column, int role, const QModelIndex &index) const;
    void updateRefreshTimer();

    std::vector<std::unique_ptr<Group>> groups_;
    QHash<int, std::chrono::steady_clock::time_point> surveySuppression_;
    QTimer *refreshTimer_ = nullptr;
    QTimer *surveyTimer_ = nullptr;
    QHash<int, QByteArray> roleNames_;
    Clock clock_;
};
