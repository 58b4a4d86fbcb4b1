/*
 * Holds the rows given at construction and changes nothing in them but the pings. A ping of 0
 * means that none is known, and the text shown, the button role and the choice of rows in
 * updateRoutePings() rest on that. updatePings() takes figures from its caller, while
 * updateRoutePings() works them out through the network map.
 */
#include "fslistmodel.h"

#include "apps/app.h"
#include "core/appservices.h"
#include "engine/finalserver.h"
#include "engine/networkmap.h"

namespace {
// The port the game's first connection is expected on when its routes are only estimated.
constexpr didezerura::Port EstimatePort = 50000;
} // namespace

FsListModel::FsListModel(std::vector<Row> rows, QObject *parent) : QAbstractListModel(parent), rows_(std::move(rows))
{
    roleNames_ = {
        {Qt::DisplayRole, "display"},
        {Id, "id"},
        {Ping, "ping"},
        {CountryCode, "countryCode"},
        {RawPing, "rawPing"},
        {RawContinent, "rawContinent"},
        {IsUpdatePingButton, "isUpdatePingButton"},
    };
}

int FsListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant FsListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0
        || static_cast<std::size_t>(index.row()) >= rows_.size())
        return {};
    const Row &row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole: return row.server ? row.server->name : QString();
    case Id: return row.server ? row.server->id : 0;
    // A negative ping also shows as a dash but does not count as missing: only exactly 0 turns on
    // IsUpdatePingButton.
    case Ping: return row.ping <= 0 ? QStringLiteral("-") : QStringLiteral("%1").arg(row.ping);
    case CountryCode: return row.server ? QString::fromStdString(row.server->country) : QString();
    case RawPing: return row.ping;
    case RawContinent: return row.server ? static_cast<int>(row.server->continent) : 0;
    case IsUpdatePingButton: return row.ping == 0;
    default: return {};
    }
}

QHash<int, QByteArray> FsListModel::roleNames() const
{
    return roleNames_;
}

void FsListModel::updatePings(const QHash<didezerura::FinalServerID, int> &pings)
{
    for (Row &row : rows_) {
        if (!row.server)
            continue;
        const auto found = pings.constFind(didezerura::FinalServerID(row.server->id));
        // A ping found in the map is taken as it is; a 0 makes the row count as missing again.
        if (found != pings.constEnd())
            row.ping = *found;
    }
    // Without rows there is no last index to name in the signal.
    if (rows_.empty())
        return;
    // Every role that reads the ping changes with it.
    Q_EMIT dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1), {Ping, RawPing, IsUpdatePingButton});
}

void FsListModel::updateRoutePings(App *app)
{
    if (!app)
        return;
    AppServices *services = AppServices::instance();
    const std::shared_ptr<NetworkMap> map = services ? services->networkMap() : nullptr;
    if (!map)
        return;
    bool asked = false;
    for (Row &row : rows_) {
        if (row.ping != 0 || !row.server)
            continue;
        asked = true;
        const didezerura::FinalServerID id(row.server->id);
        const auto routes = map->best_initial_routes_for_app(app, id, EstimatePort);
        // When no ping comes back the row stays at 0, so the next call asks for it again.
        row.ping = map->best_route_ping(routes, id).value_or(0);
    }
    if (asked) {
        beginResetModel();
        endResetModel();
    }
}
