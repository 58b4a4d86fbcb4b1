#include "communityserversfiltermodel.h"

#include "communityserversmodel.h"
#include "core/appservices.h"

#include <algorithm>

CommunityServersFilterModel::CommunityServersFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    if (AppServices *services = AppServices::instance(); services && services->communityServersModel())
        setSourceModel(services->communityServersModel());
    setSortRole(CommunityServersModel::CreatedAt);
    sort(0, Qt::AscendingOrder);
}

void CommunityServersFilterModel::setSortAscending(bool value)
{
    sort(0, value ? Qt::AscendingOrder : Qt::DescendingOrder);
    Q_EMIT sortAscendingChanged(value);
}

void CommunityServersFilterModel::setSearch(const QString &value)
{
    search_ = value;
    invalidateFilter();
    Q_EMIT searchChanged(value);
}

void CommunityServersFilterModel::setGenre(const QString &value)
{
    genre_ = value;
    invalidateFilter();
    Q_EMIT genreChanged(value);
}

void CommunityServersFilterModel::setRegions(const QStringList &value)
{
    regions_ = value;
    invalidateFilter();
    Q_EMIT regionsFilterChanged(value);
}

void CommunityServersFilterModel::loadMockedData()
{
    if (auto *servers = qobject_cast<CommunityServersModel *>(sourceModel()))
        servers->loadMockedData();
}

bool CommunityServersFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (search_.isEmpty() && genre_.isEmpty() && regions_.isEmpty())
        return true;
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    if (!search_.isEmpty()) {
        const QString name = source->data(index, CommunityServersModel::Name).toString();
        const QString gameName = source->data(index, CommunityServersModel::GameName).toString();
        if (!name.contains(search_, Qt::CaseInsensitive) && !gameName.contains(search_, Qt::CaseInsensitive))
            return false;
    }
    if (!genre_.isEmpty()) {
        const QStringList genres = source->data(index, CommunityServersModel::Genres).toStringList();
        if (!genres.contains(genre_, Qt::CaseInsensitive))
            return false;
    }
    if (!regions_.isEmpty()) {
        const QString region = source->data(index, CommunityServersModel::Region).toString();
        const bool any = std::any_of(regions_.cbegin(), regions_.cend(), [&region](const QString &r) {
            return QString::localeAwareCompare(r, region) == 0;
        });
        if (!any)
            return false;
    }
    return true;
}

bool CommunityServersFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QAbstractItemModel *source = sourceModel();
    const int role = sortRole();
    const QVariant l = source->data(left, role);
    const QVariant r = source->data(right, role);
    if (role == CommunityServersModel::CreatedAt)
        return l.toLongLong() < r.toLongLong();
    return QString::localeAwareCompare(l.toString(), r.toString()) < 0;
}
