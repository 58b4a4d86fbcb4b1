#include "appsfiltermodel.h"

#include "appsmodel.h"
#include "core/appservices.h"

AppsFilterModel::AppsFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    if (AppServices *services = AppServices::instance(); services && services->appsModel())
        setSourceModel(services->appsModel());
    setSortRole(AppsModel::Name);
    sort(0, Qt::AscendingOrder);
}

void AppsFilterModel::setSourceModel(QAbstractItemModel *model)
{
    if (sourceConnections_)
        sourceConnections_->deleteLater();
    sourceConnections_ = new QObject(this);
    QSortFilterProxyModel::setSourceModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, sourceConnections_, [this] { invalidateFilter(); });
        connect(model, &QAbstractItemModel::rowsRemoved, sourceConnections_, [this] { invalidateFilter(); });
        connect(model, &QAbstractItemModel::modelReset, sourceConnections_, [this] { invalidateFilter(); });
    }
    invalidateFilter();
}

void AppsFilterModel::setSortAscending(bool val)
{
    sort(0, val ? Qt::AscendingOrder : Qt::DescendingOrder);
    Q_EMIT sortAscendingChanged(val);
}

void AppsFilterModel::setFilter(const QString &text)
{
    filter_ = text;
    invalidateFilter();
    Q_EMIT filterChanged(text);
}

void AppsFilterModel::setCategory(const QString &text)
{
    category_ = text;
    invalidateFilter();
    Q_EMIT categoryChanged(text);
}

void AppsFilterModel::setGamePingOnly(bool val)
{
    gamePingOnly_ = val;
    invalidateFilter();
    Q_EMIT gamePingOnlyChanged(val);
}

void AppsFilterModel::resetGamePingOnly()
{
    if (gamePingOnly_)
        setProperty("gamePingOnly", false);
}

void AppsFilterModel::setFilterSearchTags(bool val)
{
    // The search field writes the flag it already holds at every key: that changes no row.
    if (val != filterSearchTags_) {
        filterSearchTags_ = val;
        invalidateFilter();
    }
    Q_EMIT filterSearchTagsChanged(val);
}

void AppsFilterModel::resetFilterSearchTags()
{
    if (!filterSearchTags_)
        setProperty("filterSearchTags", true);
}

void AppsFilterModel::loadMockedData()
{
    if (auto *apps = qobject_cast<AppsModel *>(sourceModel()))
        apps->loadMockedData();
}

bool AppsFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const bool searching = !filter_.isEmpty();
    const bool matchingCategory = !category_.isEmpty();
    if (!searching && !matchingCategory && !gamePingOnly_)
        return true;
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    const QString name = source->data(index, AppsModel::Name).toString();
    const QString tags = source->data(index, AppsModel::Tags).toString();
    const QString category = source->data(index, AppsModel::Category).toString();

    bool textMatch = true;
    if (searching) {
        textMatch = name.contains(filter_, Qt::CaseInsensitive)
                    || (filterSearchTags_ && tags.contains(filter_, Qt::CaseInsensitive));
    }
    const bool categoryMatch = !matchingCategory || category.contains(category_, Qt::CaseInsensitive);
    const bool gamePingMatch = !gamePingOnly_ || source->data(index, AppsModel::GamePing).toBool();
    return textMatch && categoryMatch && gamePingMatch;
}

bool AppsFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QAbstractItemModel *source = sourceModel();
    int role = sortRole();
    if (role == AppsModel::Enabled) {
        const bool l = source->data(left, role).toBool();
        const bool r = source->data(right, role).toBool();
        if (l != r)
            return l;
        role = AppsModel::Name;
    }
    // Numbers as numbers: as text, 999 would sort after 1000.
    if (role == AppsModel::Id || role == AppsModel::CreatedAt || role == AppsModel::GamePing)
        return source->data(left, role).toLongLong() < source->data(right, role).toLongLong();
    return QString::localeAwareCompare(source->data(left, role).toString(), source->data(right, role).toString()) < 0;
}

void AppsFilterModel::updateAlphabeticalIndexes()
{
    alphabeticalIndex_.clear();
    // The rows as the view shows them, so that a jump lands where the letter begins on screen.
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        const QString name = data(index(row, 0), AppsModel::Name).toString();
        if (name.isEmpty())
            continue;
        const QChar initial = name.at(0).toUpper();
        if (!alphabeticalIndex_.contains(initial))
            alphabeticalIndex_.insert(initial, row);
    }
}

int AppsFilterModel::getAlphabeticalIndex(QChar letter) const
{
    // The index holds upper-cased initials and is looked up as asked: a lower-case letter finds none.
    return alphabeticalIndex_.value(letter, 0);
}
