#include "connectionsmodel.h"

// Nothing is proxied until the relay exists: the tree stays empty.
ConnectionsModel::ConnectionsModel(QObject *parent) : QAbstractItemModel(parent) {}

QModelIndex ConnectionsModel::index(int, int, const QModelIndex &) const
{
    return {};
}

QModelIndex ConnectionsModel::parent(const QModelIndex &) const
{
    return {};
}

int ConnectionsModel::rowCount(const QModelIndex &) const
{
    return 0;
}

int ConnectionsModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant ConnectionsModel::data(const QModelIndex &, int) const
{
    return {};
}
