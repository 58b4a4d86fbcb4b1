#include "appconnectionsmodel.h"

#include "connectionsmodel.h"
#include "core/log.h"

#include <algorithm>
#include <utility>

AppConnectionsModel::AppConnectionsModel(QObject *parent) : QAbstractTableModel(parent) {}

int AppConnectionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rowCount_;
}

int AppConnectionsModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !source_)
        return 0;
    return source_->columnCount(QModelIndex());
}

QVariant AppConnectionsModel::data(const QModelIndex &index, int role) const
{
    if (!source_ || !group_.isValid() || !index.isValid() || index.row() >= rowCount_)
        return {};
    return source_->data(source_->index(index.row(), index.column(), group_), role);
}

QObject *AppConnectionsModel::connectionsModel() const
{
    return source_;
}

void AppConnectionsModel::setConnectionsModel(QObject *model)
{
    if (source_) {
        log_error("App connections: changing model not supported");
        return;
    }
    auto *tree = qobject_cast<ConnectionsModel *>(model);
    if (!tree)
        return;
    source_ = tree;
    Q_EMIT connectionsModelChanged(source_);
    if (appId_ >= 0)
        selectGroup();
}

void AppConnectionsModel::setAppId(int val)
{
    if (val == appId_)
        return;
    appId_ = val;
    Q_EMIT appIdChanged(val);
    if (source_)
        selectGroup();
}

void AppConnectionsModel::resetAppId()
{
    if (appId_ != -1)
        setProperty("appId", -1);
}

void AppConnectionsModel::selectGroup()
{
    if (!connected_) {
        connect(source_, &QAbstractItemModel::modelReset, this, &AppConnectionsModel::selectGroup);
        connect(source_, &QAbstractItemModel::rowsAboutToBeInserted, this,
                &AppConnectionsModel::onRowsAboutToBeInserted);
        connect(source_, &QAbstractItemModel::rowsInserted, this, &AppConnectionsModel::onRowsInserted);
        connect(source_, &QAbstractItemModel::rowsAboutToBeRemoved, this, &AppConnectionsModel::onRowsAboutToBeRemoved);
        connect(source_, &QAbstractItemModel::rowsRemoved, this, &AppConnectionsModel::onRowsRemoved);
        connect(source_, &QAbstractItemModel::dataChanged, this, &AppConnectionsModel::onDataChanged);
        connected_ = true;
    }
    const QModelIndex found = findAppGroup(0, source_->rowCount() - 1);
    beginResetModel();
    group_ = found;
    rowCount_ = found.isValid() ? source_->rowCount(found) : 0;
    endResetModel();
    log_debug_fmt(boost::format("[AppConnectionsModel] initial rows is %1%") % rowCount_);
}

QModelIndex AppConnectionsModel::findAppGroup(int first, int last) const
{
    if (appId_ < 0)
        return {};
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = source_->index(row, 0);
        const QVariant id = source_->data(index, ConnectionsModel::AppId);
        if (id.isValid() && id.toInt() == appId_) {
            log_debug_fmt(boost::format("[AppConnectionsModel] app found at index %1%") % row);
            return index;
        }
    }
    return {};
}

bool AppConnectionsModel::groupIsTheGame() const
{
    if (!group_.isValid())
        return false;
    const QVariant id = source_->data(group_, ConnectionsModel::AppId);
    return id.isValid() && id.toInt() == appId_;
}

void AppConnectionsModel::followGroup()
{
    if (appId_ < 0 || groupIsTheGame())
        return;
    // The game's row went, or another game now stands where it was: look for it again.
    const QModelIndex found = findAppGroup(0, source_->rowCount() - 1);
    const int count = found.isValid() ? source_->rowCount(found) : 0;
    if (!found.isValid() && !group_.isValid() && rowCount_ == 0)
        return;
    beginResetModel();
    group_ = found;
    rowCount_ = count;
    endResetModel();
}

void AppConnectionsModel::onRowsAboutToBeInserted(const QModelIndex &parent, int first, int last)
{
    if (appId_ < 0)
        return;
    log_debug_fmt(boost::format("[AppConnectionsModel] rows inserted parent_valid=%1%, app_index_valid=%2%")
                  % parent.isValid() % group_.isValid());
    if (!parent.isValid())
        return;
    if (!group_.isValid()) {
        const QModelIndex found = findAppGroup(parent.row(), parent.row());
        if (found.isValid())
            group_ = found;
    }
    const int n = last - first + 1;
    if (group_ != parent || n <= 0)
        return;
    beginInsertRows(QModelIndex(), first, last);
    pendingInsert_ = n;
}

void AppConnectionsModel::onRowsInserted(const QModelIndex &parent, int, int)
{
    if (!parent.isValid()) {
        followGroup();
        return;
    }
    if (pendingInsert_ == 0)
        return;
    const int n = std::exchange(pendingInsert_, 0);
    rowCount_ += n;
    endInsertRows();
    log_debug_fmt(boost::format("[AppConnectionsModel] insert %1% rows: now has %2% rows") % n % rowCount_);
}

void AppConnectionsModel::onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    if (appId_ < 0 || !parent.isValid() || !group_.isValid() || group_ != parent)
        return;
    const int n = last - first + 1;
    if (n <= 0 || first >= rowCount_)
        return;
    beginRemoveRows(QModelIndex(), first, std::min(last, rowCount_ - 1));
    pendingRemove_ = n;
}

void AppConnectionsModel::onRowsRemoved(const QModelIndex &parent, int, int)
{
    if (!parent.isValid()) {
        followGroup();
        return;
    }
    if (pendingRemove_ == 0)
        return;
    const int n = std::exchange(pendingRemove_, 0);
    if (n < rowCount_) {
        rowCount_ -= n;
    } else {
        rowCount_ = 0;
        group_ = QPersistentModelIndex();
    }
    endRemoveRows();
    log_debug_fmt(boost::format("[AppConnectionsModel] remove %1% rows: now has %2% rows") % n % rowCount_);
}

void AppConnectionsModel::onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                        const QList<int> &roles)
{
    if (!topLeft.isValid())
        return;
    const QModelIndex parent = topLeft.parent();
    if (!parent.isValid() || !group_.isValid() || group_ != parent || topLeft.row() >= rowCount_)
        return;
    const int last = std::min(bottomRight.row(), rowCount_ - 1);
    if (last < 0 || last < topLeft.row())
        return;
    log_debug_fmt(boost::format("[AppConnectionsModel] update rows %1% - %2%") % topLeft.row() % last);
    Q_EMIT dataChanged(index(topLeft.row(), topLeft.column()), index(last, bottomRight.column()), roles);
}
