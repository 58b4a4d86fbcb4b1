#include "gamerequestmodel.h"

#include "capture/proxyconnowner.h"
#include "core/log.h"

#include <QDateTime>

#include <functional>

namespace {

constexpr int checkStateRole = Qt::CheckStateRole;
constexpr int columns = 4;

std::size_t mix(std::size_t seed, std::size_t value)
{
    return seed ^ (value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

std::size_t hashAddress(std::size_t seed, const boost::asio::ip::address &address)
{
    if (address.is_v4())
        return mix(mix(seed, 4), address.to_v4().to_uint());
    if (address.is_v6()) {
        const auto v6 = address.to_v6();
        seed = mix(seed, 6);
        for (const unsigned char byte : v6.to_bytes())
            seed = mix(seed, byte);
        return mix(seed, v6.scope_id());
    }
    return mix(seed, 0);
}

} // namespace

std::size_t GameRequestModel::KeyHash::operator()(const ProxyConn &conn) const noexcept
{
    std::size_t seed = conn.protocol == 6 ? 1 : 0;
    seed = hashAddress(seed, conn.src_address);
    seed = mix(seed, conn.src_port);
    seed = hashAddress(seed, conn.dst_address);
    return mix(seed, conn.dst_port);
}

bool GameRequestModel::KeyEqual::operator()(const ProxyConn &a, const ProxyConn &b) const noexcept
{
    return a.protocol == b.protocol && a.src_address == b.src_address && a.src_port == b.src_port
           && a.dst_address == b.dst_address && a.dst_port == b.dst_port;
}

GameRequestModel::GameRequestModel(QObject *parent) : QAbstractTableModel(parent)
{
    roleNames_.insert(Qt::DisplayRole, "display");
    roleNames_.insert(Qt::DecorationRole, "decoration");
    roleNames_.insert(checkStateRole, "checkState");
}

int GameRequestModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GameRequestModel::columnCount(const QModelIndex &) const
{
    return columns;
}

QHash<int, QByteArray> GameRequestModel::roleNames() const
{
    return roleNames_;
}

const GameRequestModel::Item *GameRequestModel::itemAt(int row, const ProxyConn **connection) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return nullptr;
    const auto found = items_.find(rows_[static_cast<std::size_t>(row)]);
    if (found == items_.end())
        return nullptr;
    if (connection)
        *connection = &rows_[static_cast<std::size_t>(row)];
    return &found->second;
}

QVariant GameRequestModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() < 0)
        return {};
    const Item *item = itemAt(index.row());
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0: return item->name;
        case 1: return item->detected;
        case 2: return QVariant::fromValue<quint64>(item->sentPackets);
        case 3: return QVariant::fromValue<quint64>(item->receivedPackets);
        default: return {};
        }
    case Qt::DecorationRole: return QStringLiteral("image://processicon/%1/%2").arg(item->pid).arg(item->name);
    case checkStateRole: return item->checked ? int(Qt::Checked) : int(Qt::Unchecked);
    default: return {};
    }
}

bool GameRequestModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.column() != 0 || role != checkStateRole)
        return false;
    const Item *found = itemAt(index.row());
    if (!found)
        return false;
    Item &item = const_cast<Item &>(*found);
    const bool checked = value.toBool();
    if (checked == item.checked)
        return true;
    item.checked = checked;
    Q_EMIT dataChanged(index, index, {checkStateRole});
    numCheckedItems_ += checked ? 1 : -1;
    Q_EMIT numCheckedItemsChanged(numCheckedItems_);
    return true;
}

QVariant GameRequestModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case 0: return tr("Process");
    case 1: return tr("Detected");
    case 2: return tr("Packets sent");
    case 3: return tr("Packets received");
    default: return {};
    }
}

Qt::ItemFlags GameRequestModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return Qt::ItemNeverHasChildren;
}

void GameRequestModel::clear()
{
    beginResetModel();
    items_.clear();
    rows_.clear();
    endResetModel();
    const bool had = numCheckedItems_ != 0;
    numCheckedItems_ = 0;
    if (had)
        Q_EMIT numCheckedItemsChanged(0);
}

GameRequestModel::Item &GameRequestModel::findOrAddItem(const ProxyConn &conn, const ProxyConnOwner &owner)
{
    if (const auto found = items_.find(conn); found != items_.end())
        return found->second;
    const int row = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), row, row);
    Item item;
    item.pid = owner.pid;
    item.name = QString::fromStdWString(owner.file_name);
    item.detected =
        QDateTime::currentDateTime().toString(Qt::ISODateWithMs).replace(QLatin1Char('T'), QStringLiteral("  "));
    item.row = row;
    rows_.push_back(conn);
    Item &stored = items_.emplace(conn, std::move(item)).first->second;
    endInsertRows();
    return stored;
}

void GameRequestModel::count(const ProxyConn &conn, const std::shared_ptr<ProxyConnOwner> &owner, int payloadSize,
                             bool sent)
{
    if (!captureEnabled) {
        log_debug("[GameRequest] not enabled");
        return;
    }
    if (!owner)
        return;
    Item &item = findOrAddItem(conn, *owner);
    const auto size = static_cast<std::uint64_t>(payloadSize > 0 ? payloadSize : 0);
    if (sent) {
        item.sentBytes += size;
        ++item.sentPackets;
    } else {
        item.receivedBytes += size;
        ++item.receivedPackets;
    }
    const QModelIndex cell = index(item.row, sent ? 2 : 3);
    Q_EMIT dataChanged(cell, cell, {});
}

void GameRequestModel::onOutboundPacket(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner, int payload_size)
{
    count(conn, conn_owner, payload_size, true);
}

void GameRequestModel::onInboundPacket(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner, int payload_size)
{
    count(conn, conn_owner, payload_size, false);
}
