#include "appconnectionsmodel.h"

AppConnectionsModel::AppConnectionsModel(QObject *parent) : QAbstractListModel(parent) {}

int AppConnectionsModel::rowCount(const QModelIndex &) const
{
    return 0;
}

QVariant AppConnectionsModel::data(const QModelIndex &, int) const
{
    return {};
}
