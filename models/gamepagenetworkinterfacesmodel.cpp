/*
 * Lists the network interfaces switched on for multi-internet, behind a fixed first row that
 * stands for all. Each interface announced by the source model is watched: switching its flag adds
 * or removes its row, and its destruction clears the row away. Rows hold weak references, so the
 * list keeps no interface alive, and a row may outlast its object for a moment.
 */
#include "gamepagenetworkinterfacesmodel.h"

#include "networkinterfacesmodel.h"

#include <algorithm>

// The marker 0 is the "All" row. findInterfaceRow() and removeExpiredRows() pass over markers, so
// it stays at row 0. Without a source model it is the only row.
GamePageNetworkInterfacesModel::GamePageNetworkInterfacesModel(NetworkInterfacesModel *interfaces, QObject *parent)
    : QAbstractListModel(parent), rows{Entry(0)}
{
    if (interfaces)
        connect(interfaces, &NetworkInterfacesModel::interfaceFound, this,
                &GamePageNetworkInterfacesModel::onInterfaceFound);
}

int GamePageNetworkInterfacesModel::rowCount(const QModelIndex &) const
{
    return static_cast<int>(rows.size());
}

QVariant GamePageNetworkInterfacesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != ConnectionNameRole)
        return {};
    const Entry &entry = rows[static_cast<std::size_t>(index.row())];
    if (const int *marker = std::get_if<int>(&entry))
        return *marker == 0 ? QVariant(tr("All")) : QVariant();
    // An interface already gone gives an empty value until its row is removed.
    if (const auto iface = std::get<std::weak_ptr<NetworkInterface>>(entry).lock())
        return iface->name;
    return {};
}

QHash<int, QByteArray> GamePageNetworkInterfacesModel::roleNames() const
{
    return {{ConnectionNameRole, "connectionName"}};
}

const GamePageNetworkInterfacesModel::Entry *GamePageNetworkInterfacesModel::interfaceAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    return &rows[static_cast<std::size_t>(row)];
}

void GamePageNetworkInterfacesModel::onInterfaceFound(std::shared_ptr<NetworkInterface> iface)
{
    if (!iface)
        return;
    // Capturing the shared pointer in a connection of the interface itself would keep the object
    // alive, and its destroyed signal would not come.
    std::weak_ptr<NetworkInterface> weak = iface;
    connect(iface.get(), &NetworkInterface::useInMultiInternetChanged, this, [this, weak](bool) {
        if (const auto target = weak.lock())
            onInterfaceMultiInternetToggled(target);
    });
    // The row goes once the object is gone; the weak reference has expired by then.
    connect(iface.get(), &QObject::destroyed, this, [this] { removeExpiredRows(); });
    // The signal reports only changes, so the present state is applied once here.
    onInterfaceMultiInternetToggled(iface);
}

void GamePageNetworkInterfacesModel::onInterfaceMultiInternetToggled(std::shared_ptr<NetworkInterface> iface)
{
    const int row = findInterfaceRow(*iface);
    if (!iface->useInMultiInternet) {
        if (row >= 0)
            removeInterfaceRow(row);
        return;
    }
    if (row >= 0) {
        // An older object of the same interface may still hold the row: the new one takes it.
        rows[static_cast<std::size_t>(row)] = std::weak_ptr<NetworkInterface>(iface);
        return;
    }
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    rows.emplace_back(std::weak_ptr<NetworkInterface>(iface));
    endInsertRows();
}

int GamePageNetworkInterfacesModel::findInterfaceRow(const NetworkInterface &iface) const
{
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto *weak = std::get_if<std::weak_ptr<NetworkInterface>>(&rows[row]);
        if (!weak)
            continue;
        // Matches by id, not by object, so a newer object finds the row of an older one; expired
        // entries match nothing.
        if (const auto listed = weak->lock(); listed && listed->id == iface.id)
            return static_cast<int>(row);
    }
    return -1;
}

void GamePageNetworkInterfacesModel::removeInterfaceRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    rows.erase(rows.begin() + row);
    endRemoveRows();
}

void GamePageNetworkInterfacesModel::removeExpiredRows()
{
    // Searches from the start after each removal, since erasing invalidates the iterators.
    for (;;) {
        const auto expired = std::find_if(rows.begin(), rows.end(), [](const Entry &entry) {
            const auto *weak = std::get_if<std::weak_ptr<NetworkInterface>>(&entry);
            return weak && weak->expired();
        });
        if (expired == rows.end())
            return;
        removeInterfaceRow(static_cast<int>(expired - rows.begin()));
    }
}
