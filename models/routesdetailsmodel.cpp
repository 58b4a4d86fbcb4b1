#include "routesdetailsmodel.h"

#include "core/rtt_samplesgenerator.h"
#include "core/socket.h"
#include "didezerura/steadyclock.h"
#include "engine/bridgeserver.h"

#include <cstdlib>

namespace {
constexpr int ColumnCount = 11;

QString twoDigits(std::int64_t value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
} // namespace

std::string formatElapsedTime(std::int64_t seconds)
{
    QString text;
    const std::int64_t days = seconds / 86400;
    if (days > 0)
        text = QString::number(days) + QStringLiteral(" days, ");
    text += twoDigits(seconds % 86400 / 3600) + QLatin1Char(':') + twoDigits(seconds % 3600 / 60) + QLatin1Char(':')
            + twoDigits(seconds % 60);
    return text.toStdString();
}

RoutesDetailsModel::RoutesDetailsModel(QObject *parent) : QAbstractTableModel(parent) {}

int RoutesDetailsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(routes_.size());
}

int RoutesDetailsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RoutesDetailsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0
        || index.row() >= routes_.size())
        return {};
    const Socket &socket = *routes_[index.row()];
    if (role == Established)
        return !socket.closed;
    if (role != Qt::DisplayRole)
        return {};
    const Row &row = rows_[index.row()];
    switch (index.column()) {
    case 0: return row.serverName;
    case 1: return socket.closed ? tr("Lost") : tr("Established");
    case 2: return row.protocol;
    case 3: return row.duration;
    case 4: return row.bytesSent;
    case 5: return row.bytesReceived;
    case 6: return row.jitter;
    case 7: return row.avgPing;
    case 8: return row.minPing;
    case 9: return row.maxPing;
    case 10: return row.lastPing;
    default: return {};
    }
}

QHash<int, QByteArray> RoutesDetailsModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {Established, "established"}};
}

bool RoutesDetailsModel::isRouteActive(int pos) const
{
    return pos >= 0 && pos < routes_.size() && !routes_[pos]->closed;
}

QString RoutesDetailsModel::getRouteName(int pos) const
{
    return pos >= 0 && pos < rows_.size() ? rows_[pos].serverName : QString();
}

QObject *RoutesDetailsModel::getSamplesGenerator(int pos) const
{
    if (pos < 0 || pos >= routes_.size() || routes_[pos]->closed)
        return nullptr;
    return routes_[pos]->samples_generator;
}

QString RoutesDetailsModel::routeProtocolText(const Socket &socket)
{
    QString text;
    switch (socket.protocol) {
    case 1: text = QStringLiteral("ICMP"); break;
    case 2: text = QStringLiteral("TCP"); break;
    case 4: text = QStringLiteral("UDP"); break;
    default: break;
    }
    if (socket.ip_version == 6)
        text += QLatin1Char('6');
    return text;
}

int RoutesDetailsModel::jitter(const Socket &socket)
{
    if (!socket.last_rtt || socket.rtt_count == 0)
        return 0;
    const std::int64_t mean = socket.rtt_sum / static_cast<std::int64_t>(socket.rtt_count);
    return static_cast<int>(std::llabs(static_cast<std::int64_t>(*socket.last_rtt) - mean));
}

void RoutesDetailsModel::updateRow(const Socket &socket, Row &row) const
{
    row.duration = QString::fromStdString(
        formatElapsedTime(didezerura::quorvan_steady_clock_elapsed_ms(socket.started_ms) / 1000));
    if (socket.bridge_pool_socket) {
        row.bytesSent = socket.bridge_pool_socket->bytes_sent();
        row.bytesReceived = socket.bridge_pool_socket->bytes_received();
    }
    row.jitter = jitter(socket);
    if (socket.rtt_count > 0) {
        row.avgPing = static_cast<int>(socket.rtt_sum / static_cast<std::int64_t>(socket.rtt_count));
        row.minPing = socket.min_rtt;
        row.maxPing = socket.max_rtt;
    }
    if (socket.last_rtt)
        row.lastPing = static_cast<int>(*socket.last_rtt);
}

void RoutesDetailsModel::addRoute(std::shared_ptr<Socket> socket)
{
    if (!socket)
        return;
    const int at = static_cast<int>(routes_.size());
    beginInsertRows(QModelIndex(), at, at);
    Row row;
    if (socket->bridge_server)
        row.serverName = socket->bridge_server->name;
    row.protocol = routeProtocolText(*socket);
    routes_.append(std::move(socket));
    rows_.append(std::move(row));
    endInsertRows();
}

void RoutesDetailsModel::onSocketClosed(const std::shared_ptr<Socket> &socket)
{
    const auto at = routes_.indexOf(socket);
    if (at < 0 || !socket)
        return;
    updateRow(*socket, rows_[at]);
    Q_EMIT dataChanged(index(static_cast<int>(at), 1), index(static_cast<int>(at), ColumnCount - 1));
}

void RoutesDetailsModel::refresh()
{
    if (routes_.isEmpty())
        return;
    for (qsizetype i = 0; i < routes_.size(); ++i)
        if (!routes_[i]->closed)
            updateRow(*routes_[i], rows_[i]);
    Q_EMIT dataChanged(index(0, 3), index(static_cast<int>(routes_.size()) - 1, ColumnCount - 1));
}
