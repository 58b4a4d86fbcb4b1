/*
 * Keeps the live connections as a two-level tree: one group per app id, whose own row shows the
 * main connection, with the group's other connections as child rows. Creating and closing
 * connections edits the groups and signals the views, then updateRefreshTimer() starts or stops
 * the polling. Each poll copies byte totals and rates into the rows, reports what changed and may
 * have promote() swap the main connection. Positions in a group's `rows` count the main connection
 * while child rows do not; childRowOf() and Group::childRow() convert between the two. A second
 * timer checks for the survey.
 */
#include "connectionsmodel.h"
#include "connectionpingsample.h"
#include "remotelocation.h"

#include "apps/app.h"
#include "apps/appsregistry.h"
#include "core/appservices.h"
#include "core/errorinterface.h"
#include "core/log.h"
#include "engine/finalserver.h"
#include "engine/networkmap.h"
#include "proxy/connection.h"
#include "storage/diskstorage.h"

#include <QTimer>

#include <atomic>

namespace {

// Columns 0 to 8. rowData() has a case for each, and the refresh signals name columns 4 to 6 by
// number, so a column added or moved must be changed there too.
constexpr int ColumnCount = 9;
constexpr auto RefreshInterval = std::chrono::milliseconds(1000);
constexpr auto SurveyInterval = std::chrono::milliseconds(3000);
// Counted per app id from the moment the survey is asked for, and held in memory only, so a new
// model starts without it.
constexpr auto SurveySuppression = std::chrono::hours(48);
constexpr std::int64_t SurveyAfterSeconds = 180;

std::atomic<ConnectionsModel *> theInstance{nullptr};

// Names the game's main connection in its play-session statistics.
class MainConnectionRecord final : public SessionConnectionRecord {
public:
    explicit MainConnectionRecord(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}
    QString text() const override { return connection_ ? connection_->connection_id : QString(); }

private:
    std::shared_ptr<Connection> connection_;
};

QString appName(const Connection &connection)
{
    return connection.app ? connection.app->name : QString();
}

} // namespace

// One game's connections. As a Node its own `group` stays null, which tells a top-level index from
// a child index, whose pointer leads to `children`. `rows` holds the main connection too, so a
// game with three connections has three rows and two children. App id 0 gathers the connections
// without an app.
struct ConnectionsModel::Group : Node {
    Group() { children.group = this; }
    // A copy's `children` would still point to the group it was copied from.
    Group(const Group &) = delete;
    Group &operator=(const Group &) = delete;

    // What the indexes of the group's child rows point to. A child index names a row of the group
    // by its number, not the connection's record: a promotion rebuilds records while the rows
    // stay, and a view keeps the indexes it holds (a record's address there would dangle).
    Node children;
    int appId = 0;
    std::vector<std::unique_ptr<Row>> rows;
    int mainIndex = 0;

    const Row *mainRow() const
    {
        return mainIndex >= 0 && static_cast<std::size_t>(mainIndex) < rows.size()
                   ? rows[static_cast<std::size_t>(mainIndex)].get()
                   : nullptr;
    }
    std::shared_ptr<Connection> mainConnection() const;
    // The record of child row `row` (the rows but the main one, in order); null past them.
    const Row *childRow(int row) const
    {
        // Child numbering leaves out the main position: with mainIndex 1, child 0 is position 0
        // and child 1 is position 2.
        const int position = row >= mainIndex ? row + 1 : row;
        return position >= 0 && static_cast<std::size_t>(position) < rows.size()
                   ? rows[static_cast<std::size_t>(position)].get()
                   : nullptr;
    }
};

// The figures are copies from the last refresh, not live counters; refreshStatistics() compares
// them with the connection to find what changed. They start at 0.
struct ConnectionsModel::Row : Node {
    std::shared_ptr<Connection> connection;
    QString serverName;
    QString countryCode;
    QString remoteText;
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesReceived = 0;
    std::uint64_t bytesSentPerSecond = 0;
    std::uint64_t bytesReceivedPerSecond = 0;
};

std::shared_ptr<Connection> ConnectionsModel::Group::mainConnection() const
{
    const Row *row = mainRow();
    return row ? row->connection : nullptr;
}

ConnectionsModel::ConnectionsModel(QObject *parent) : QAbstractItemModel(parent)
{
    roleNames_ = {
        {Qt::DisplayRole, "display"}, {Id, "id"},
        {GameName, "gameName"},       {AppId, "appId"},
        {AppIcon, "appIcon"},         {CountryCode, "countryCode"},
        {Connections, "connections"}, {UsesMultiInternet, "usesMultiInternet"},
    };
    surveyTimer_ = new QTimer(this);
    connect(surveyTimer_, &QTimer::timeout, this, &ConnectionsModel::checkSatisfactionSurvey);
    surveyTimer_->start(SurveyInterval);
    theInstance.store(this);
}

ConnectionsModel::~ConnectionsModel()
{
    ConnectionsModel *self = this;
    // Clears the pointer only if it still names this model, so one constructed later stays
    // registered.
    theInstance.compare_exchange_strong(self, nullptr);
}

ConnectionsModel *ConnectionsModel::instance()
{
    return theInstance.load();
}

// --- Item model ---------------------------------------------------------------------------------

int ConnectionsModel::childRowOf(const Group &group, int position)
{
    // The inverse of Group::childRow(), for a position other than the main one: with mainIndex 1,
    // position 0 is child 0 and position 2 is child 1.
    return position > group.mainIndex ? position - 1 : position;
}

ConnectionsModel::Group *ConnectionsModel::findGroup(int appId) const
{
    for (const auto &group : groups_)
        if (group->appId == appId)
            return group.get();
    return nullptr;
}

int ConnectionsModel::groupRow(const Group *group) const
{
    // Compares addresses without reading `group`, so a pointer to a group already removed gives
    // -1.
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].get() == group)
            return static_cast<int>(i);
    return -1;
}

QModelIndex ConnectionsModel::groupIndex(const Group *group, int column) const
{
    const int row = groupRow(group);
    // The pointer is stored as a Node because index(), parent() and data() read it back as one,
    // before they know whether it is a group.
    return row < 0 ? QModelIndex() : createIndex(row, column, static_cast<Node *>(const_cast<Group *>(group)));
}

QModelIndex ConnectionsModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, static_cast<Node *>(groups_[static_cast<std::size_t>(row)].get()));
    const auto *node = static_cast<const Node *>(parent.internalPointer());
    if (node->group)
        return {};
    const auto *group = static_cast<const Group *>(node);
    if (!group->childRow(row))
        return {};
    // The children of a group share one pointer; the row number alone tells them apart.
    return createIndex(row, column, const_cast<Node *>(&group->children));
}

QModelIndex ConnectionsModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    const auto *node = static_cast<const Node *>(child.internalPointer());
    if (!node->group)
        return {};
    const QModelIndex parent = groupIndex(node->group);
    if (!parent.isValid())
        log_error_fmt(boost::format("[ConnectionsModel] Invalid group: %1%") % static_cast<const void *>(node->group));
    return parent;
}

int ConnectionsModel::rowCount(const QModelIndex &parent) const
{
    // By Qt's convention only column 0 has children.
    if (parent.column() > 0)
        return 0;
    if (!parent.isValid())
        return static_cast<int>(groups_.size());
    const auto *node = static_cast<const Node *>(parent.internalPointer());
    if (node->group)
        return 0;
    const auto *group = static_cast<const Group *>(node);
    // The main connection is not a child. The max() covers a group that has no rows yet, where the
    // count would be -1.
    return std::max(0, static_cast<int>(group->rows.size()) - 1);
}

int ConnectionsModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant ConnectionsModel::data(const QModelIndex &index, int role) const
{
    // An index of another model carries a pointer that must not be read as a Node.
    if (!index.isValid() || index.model() != this)
        return {};
    const auto *node = static_cast<const Node *>(index.internalPointer());
    // A child index finds its record by number at each call, so after a promotion the same index
    // shows whichever connection now holds that place.
    const Row *row = node->group ? node->group->childRow(index.row()) : static_cast<const Group *>(node)->mainRow();
    if (!row || !row->connection)
        return {};
    return rowData(*row, index.column(), role, index);
}

QVariant ConnectionsModel::rowData(const Row &row, int column, int role, const QModelIndex &index) const
{
    const Connection &c = *row.connection;
    const int appId = c.app ? static_cast<int>(c.app->id) : row.group->appId;
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case 0: return appName(c);
        case 1: return row.serverName;
        case 2: return row.remoteText;
        case 3: return c.protocol == 2 ? QStringLiteral("TCP") : QStringLiteral("UDP");
        case 4:
            return QVariantList{QVariant::fromValue<qulonglong>(row.bytesSent),
                                QVariant::fromValue<qulonglong>(row.bytesSentPerSecond)};
        case 5:
            return QVariantList{QVariant::fromValue<qulonglong>(row.bytesReceived),
                                QVariant::fromValue<qulonglong>(row.bytesReceivedPerSecond)};
        case 6: {
            // Read from the connection at each call; the Row keeps no copy.
            const std::optional<int> ping = c.get_ping();
            return ping ? QStringLiteral("%1").arg(*ping) : QStringLiteral("?");
        }
        case 7:
        case 8: return QString();
        default: return {};
        }
    case Id: return QVariant::fromValue<qulonglong>(c.descriptor);
    case GameName: return appName(c);
    case AppId: return appId;
    case AppIcon: return QStringLiteral("image://appicon/%1").arg(appId);
    case CountryCode: return row.countryCode;
    // Counts child rows: a game with three connections answers 2 in column 0. Child rows and the
    // other columns answer 0.
    case Connections: return rowCount(index);
    case UsesMultiInternet: return c.multi_internet;
    default: return {};
    }
}

Qt::ItemFlags ConnectionsModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? QAbstractItemModel::flags(index) : Qt::NoItemFlags;
}

QHash<int, QByteArray> ConnectionsModel::roleNames() const
{
    return roleNames_;
}

// --- Rows ---------------------------------------------------------------------------------------

QString ConnectionsModel::remoteText(const Connection &connection, const QString &location)
{
    boost::asio::ip::address address = connection.remote_address;
    // An IPv4 address mapped into IPv6 is shown in its IPv4 form, without brackets.
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        address = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    QString text = QString::fromStdString(address.to_string());
    if (address.is_v6()) {
        // Text of 15 characters or more keeps its first and last seven: 20 characters become 7 + 3
        // + 7 = 17. The brackets set the address's own colons apart from the one before the port.
        if (text.size() >= 15)
            text = text.left(7) + QStringLiteral("...") + text.right(7);
        text = QLatin1Char('[') + text + QLatin1Char(']');
    }
    const QString where = location.isEmpty() ? tr("Unknown") : location;
    return QStringLiteral("%1\n%2:%3").arg(where, text).arg(connection.remote_port);
}

std::unique_ptr<ConnectionsModel::Row> ConnectionsModel::makeRow(Group *group,
                                                                 std::shared_ptr<Connection> connection) const
{
    // A lookup that fails leaves its texts empty and the row is still made, so the connection is
    // listed all the same. The connection must not be null.
    auto row = std::make_unique<Row>();
    row->group = group;
    AppServices *services = AppServices::instance();
    if (!services || !services->clientBase()) {
        log_error("[Connections] Client base not defined");
    } else {
        row->remoteText = remoteText(*connection, remoteLocation(*connection));
    }
    if (const auto map = services ? services->networkMap() : nullptr) {
        if (const auto server = map->find_final_server(
                didezerura::FinalServerID(static_cast<std::int32_t>(connection->startup_value)))) {
            row->serverName = server->name;
            row->countryCode = QString::fromStdString(server->country);
        }
    }
    // Moved last: the lookups above still read the connection.
    row->connection = std::move(connection);
    return row;
}

bool ConnectionsModel::isMainConnection(const Connection &connection) const
{
    for (const auto &group : groups_)
        if (const Row *row = group->mainRow(); row && row->connection.get() == &connection)
            return true;
    return false;
}

std::pair<int, std::uint64_t> ConnectionsModel::busiestRow(const Group &group, bool skipMain, bool skipLaunchers)
{
    // -1 lets the first row that is not skipped win even with a score of 0; after that only a
    // higher score does, so scores 0, 5, 5 choose position 1.
    int best = -1;
    std::uint64_t bestScore = 0;
    for (std::size_t p = 0; p < group.rows.size(); ++p) {
        const Row &row = *group.rows[p];
        if (skipMain && static_cast<int>(p) == group.mainIndex)
            continue;
        if (skipLaunchers && row.connection && row.connection->is_launcher)
            continue;
        // Uses the rates stored by the last refresh, so a connection not yet refreshed counts as
        // 0.
        const std::uint64_t score = row.bytesSentPerSecond + row.bytesReceivedPerSecond;
        if (best < 0 || score > bestScore) {
            best = static_cast<int>(p);
            bestScore = score;
        }
    }
    return {best, bestScore};
}

// The first connection of a game becomes its main one and adds no child row; each later one is
// appended as the last child.
void ConnectionsModel::onConnectionCreated(std::shared_ptr<Connection> connection)
{
    if (!connection)
        return;
    const int appId = connection->app ? static_cast<int>(connection->app->id) : 0;
    Group *group = findGroup(appId);
    if (!group) {
        const int n = static_cast<int>(groups_.size());
        beginInsertRows(QModelIndex(), n, n);
        auto created = std::make_unique<Group>();
        created->appId = appId;
        group = created.get();
        groups_.push_back(std::move(created));
        endInsertRows();
    }
    auto row = makeRow(group, std::move(connection));
    if (group->rows.empty()) {
        group->mainIndex = 0;
        group->rows.push_back(std::move(row));
    } else {
        // The number of children before the insertion, which is also the new child's row: with two
        // rows there is one child, and the new one gets row 1.
        const int c = static_cast<int>(group->rows.size()) - 1;
        beginInsertRows(groupIndex(group), c, c);
        group->rows.push_back(std::move(row));
        endInsertRows();
    }
    if (groups_.size() == 1)
        Q_EMIT connectionsModelEmptyChanged();
    // Every cell of the game's row: a tree view updates whether a row has children (the expand
    // arrow in the last column) only in the cells it is told of.
    Q_EMIT dataChanged(groupIndex(group, 0), groupIndex(group, ColumnCount - 1));
    updateRefreshTimer();
}

// Three cases: a child leaves; the only connection leaves and takes the group with it; or the main
// one leaves and the busiest child moves up to the game's row.
void ConnectionsModel::onConnectionClosed(std::shared_ptr<Connection> connection)
{
    if (!connection)
        return;
    Group *group = findGroup(connection->app ? static_cast<int>(connection->app->id) : 0);
    if (!group)
        return;
    int i = -1;
    for (std::size_t p = 0; p < group->rows.size(); ++p) {
        if (group->rows[p]->connection && group->rows[p]->connection->descriptor == connection->descriptor) {
            i = static_cast<int>(p);
            break;
        }
    }
    if (i < 0)
        return;
    const QModelIndex parent = groupIndex(group);
    if (i != group->mainIndex) {
        const int r = childRowOf(*group, i);
        beginRemoveRows(parent, r, r);
        group->rows.erase(group->rows.begin() + i);
        // Positions behind the erased one move down, so the main connection's must follow.
        if (i < group->mainIndex)
            --group->mainIndex;
        endRemoveRows();
    } else if (group->rows.size() == 1) {
        group->rows.clear();
        group->mainIndex = 0;
    } else {
        // To views the promoted child's row disappears, though the record erased is the old main
        // one. With three rows, main 0 and busiest 2: child row 1 is removed, two rows remain and
        // mainIndex becomes 1.
        const int f = busiestRow(*group, true, false).first;
        const int oldMain = group->mainIndex;
        const int r = childRowOf(*group, f);
        beginRemoveRows(parent, r, r);
        group->rows.erase(group->rows.begin() + i);
        group->mainIndex = f < oldMain ? f : f - 1;
        endRemoveRows();
        Q_EMIT dataChanged(groupIndex(group, 1), groupIndex(group, ColumnCount - 1));
    }
    if (group->rows.empty()) {
        // Erasing the group frees it, so its row is read first and the pointer is cleared before
        // the code below tests it.
        const int g = groupRow(group);
        beginRemoveRows(QModelIndex(), g, g);
        groups_.erase(groups_.begin() + g);
        endRemoveRows();
        group = nullptr;
    }
    if (groups_.empty())
        Q_EMIT connectionsModelEmptyChanged();
    if (group)
        Q_EMIT dataChanged(groupIndex(group, 0), groupIndex(group, ColumnCount - 1));
    updateRefreshTimer();
}

void ConnectionsModel::clear()
{
    // The reset brackets the clearing because indexes held by views point into the groups freed
    // here. Survey suppression times are kept.
    beginResetModel();
    groups_.clear();
    endResetModel();
    Q_EMIT connectionsModelEmptyChanged();
    updateRefreshTimer();
}

std::shared_ptr<Connection> ConnectionsModel::connectionForApp(int appId) const
{
    const Group *group = findGroup(appId);
    if (!group)
        return nullptr;
    std::shared_ptr<Connection> main = group->mainConnection();
    if (main && !main->is_launcher)
        return main;
    // Reached when the main connection is a launcher's. If the others are launchers' too, the main
    // one is returned after all.
    const int best = busiestRow(*group, false, true).first;
    return best >= 0 ? group->rows[static_cast<std::size_t>(best)]->connection : main;
}

// Keeps the refresh timer in existence exactly while there are groups, so a change to groups_ must
// be followed by a call.
void ConnectionsModel::updateRefreshTimer()
{
    if (!groups_.empty() && !refreshTimer_) {
        refreshTimer_ = new QTimer(this);
        connect(refreshTimer_, &QTimer::timeout, this, &ConnectionsModel::refreshStatistics);
        refreshTimer_->start(RefreshInterval);
    } else if (groups_.empty() && refreshTimer_) {
        refreshTimer_->stop();
        refreshTimer_->deleteLater();
        refreshTimer_ = nullptr;
    }
}

// --- Timers -------------------------------------------------------------------------------------

void ConnectionsModel::refreshStatistics()
{
    // Called from a timer, so exceptions end here: they must not pass through Qt's signal
    // delivery.
    try {
        AppServices *services = AppServices::instance();
        const bool engineRuns = services && services->clientBase();
        // A swap replaces the group's rows: walk a copy of the list of groups.
        std::vector<Group *> groups;
        for (const auto &group : groups_)
            groups.push_back(group.get());
        for (Group *group : groups) {
            const QModelIndex top = groupIndex(group);
            // The group may have gone while a signal was handled; then groupRow() no longer finds
            // its address and it is skipped unread.
            if (!top.isValid())
                continue;
            bool groupChanged = false;
            std::shared_ptr<const SessionConnectionRecord> mainRecord;
            // Changed child rows go out as runs, one signal each: a view answers every signal by
            // walking all its cells, so a signal per row cost it a walk per connection.
            int runFirst = -1, runLast = -1;
            // Changed child rows 0, 1 and 3 give two signals, 0 to 1 and 3 to 3.
            const auto flushRun = [&] {
                if (runFirst >= 0)
                    Q_EMIT dataChanged(index(runFirst, 4, top), index(runLast, 6, top));
                runFirst = runLast = -1;
            };
            for (std::size_t p = 0; p < group->rows.size(); ++p) {
                Row &row = *group->rows[p];
                const Connection &c = *row.connection;
                // Each figure is read once, so the value compared is also the value stored, even
                // if traffic goes on meanwhile.
                const std::uint64_t sent = c.upstream_bytes.load();
                const std::uint64_t sentRate = c.upstream_rate.rate();
                const std::uint64_t received = c.downstream_bytes.load();
                const std::uint64_t receivedRate = c.downstream_rate.rate();
                const bool changed = sent != row.bytesSent || sentRate != row.bytesSentPerSecond
                                     || received != row.bytesReceived || receivedRate != row.bytesReceivedPerSecond;
                if (changed) {
                    row.bytesSent = sent;
                    row.bytesSentPerSecond = sentRate;
                    row.bytesReceived = received;
                    row.bytesReceivedPerSecond = receivedRate;
                }
                // Comes before the test for changes, so idle connections report their ping samples
                // too. The main record is made at most once per group in a refresh and shared.
                if (engineRuns && c.app) {
                    if (!mainRecord)
                        mainRecord = std::make_shared<MainConnectionRecord>(group->mainConnection());
                    c.app->update_session_stats(connectionPingSample(c), mainRecord);
                }
                if (!changed) {
                    flushRun();
                    continue;
                }
                // A changed main row does not end a run: the children on both sides of it have
                // consecutive row numbers. With main at position 1, positions 0 and 2 are child
                // rows 0 and 1.
                if (static_cast<int>(p) == group->mainIndex) {
                    groupChanged = true;
                } else {
                    const int r = childRowOf(*group, static_cast<int>(p));
                    if (runFirst < 0)
                        runFirst = r;
                    runLast = r;
                }
            }
            flushRun();
            const auto [busiest, score] = busiestRow(*group, false, false);
            // With all rates 0, busiestRow() names position 0, whichever row is main; the test of
            // the score keeps an idle game's main connection in place.
            if (busiest >= 0 && busiest != group->mainIndex && score != 0) {
                promote(group, busiest);
            } else if (groupChanged) {
                // Only the traffic and ping cells: a view walks all its cells once per column.
                Q_EMIT dataChanged(groupIndex(group, 4), groupIndex(group, 6));
            }
        }
    } catch (const std::exception &e) {
        log_error(std::string("[ConnectionsModel] Cannot refresh connections: ") + e.what());
    }
}

// The busier connection takes the game's row; the former main one comes back as the last child,
// counted afresh. Only data changes: the rows stay, so a view keeps its cells (removing and
// inserting rows made a tree view build every cell again at each refresh).
void ConnectionsModel::promote(Group *group, int busiest)
{
    const QModelIndex top = groupIndex(group);
    // Expects `busiest` to differ from mainIndex. Rows main, a, b, c with main 0 and busiest 2
    // become a, b, c, main with mainIndex 1: the children a, b, c turn into a, c, main, so child
    // rows 1 and 2 changed.
    const int oldMain = group->mainIndex;
    // From the promoted connection's child row on, every child moves up one.
    const int firstShifted = childRowOf(*group, busiest);
    // Held here because the erase destroys the record that owns this reference.
    std::shared_ptr<Connection> formerMain = group->rows[static_cast<std::size_t>(oldMain)]->connection;
    group->rows.erase(group->rows.begin() + oldMain);
    // The new record looks its texts up again and shows zero figures until the next refresh.
    group->rows.push_back(makeRow(group, std::move(formerMain)));
    group->mainIndex = busiest > oldMain ? busiest - 1 : busiest;
    Q_EMIT dataChanged(index(firstShifted, 0, top), index(rowCount(top) - 1, ColumnCount - 1, top));
    Q_EMIT dataChanged(groupIndex(group, 0), groupIndex(group, ColumnCount - 1));
}

void ConnectionsModel::checkSatisfactionSurvey()
{
    try {
        AppServices *services = AppServices::instance();
        AppsRegistry *registry = services ? services->appsRegistry() : nullptr;
        if (!registry)
            return;
        ErrorInterface *errors = ErrorInterface::instance();
        const auto now = clock_ ? clock_() : std::chrono::steady_clock::now();
        DiskStorage *storage = services->storage();
        // The survey is asked for when the main connection's app is a game, no earlier request
        // still suppresses it, its session has lasted at least 180 seconds and dont_show_csat is
        // not set.
        for (const auto &group : groups_) {
            const std::shared_ptr<Connection> main = group->mainConnection();
            if (!main || !main->app || !main->app->is_game())
                continue;
            App *app = registry->findApp(group->appId);
            if (!app)
                continue;
            const auto suppressed = surveySuppression_.constFind(group->appId);
            if (suppressed != surveySuppression_.constEnd()) {
                if (now < *suppressed)
                    continue;
                // An entry whose time has passed is dropped, and the remaining checks go on in the
                // same pass.
                surveySuppression_.remove(group->appId);
            }
            if (app->session_duration() < SurveyAfterSeconds)
                continue;
            if (storage && storage->state.dont_show_csat.value().toBool())
                continue;
            log_debug_fmt(boost::format("[App session] show CSAT %1%: %2%") % app->name % app->id);
            if (errors)
                Q_EMIT errors->displayCsat(main->connection_id, app->name,
                                           QStringLiteral("image://appicon/%1").arg(app->id));
            // Without this the timer would ask again three seconds later.
            surveySuppression_.insert(group->appId, now + SurveySuppression);
        }
    } catch (const std::exception &e) {
        log_error(std::string("[ConnectionsModel] Cannot check the satisfaction survey: ") + e.what());
    }
}
