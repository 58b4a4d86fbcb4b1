#pragma once

#include "models/communityserversmodel.h"

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

// The community servers as the community servers view filters and sorts them: a search over
// server and game names, a genre, a set of regions (continent codes), oldest first by default.
// Not final: QML creates it through a subclass of its own.
class CommunityServersFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(bool sortAscending READ sortAscending WRITE setSortAscending NOTIFY sortAscendingChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(QString genre READ genre WRITE setGenre NOTIFY genreChanged)
    Q_PROPERTY(QStringList regions READ regions WRITE setRegions NOTIFY regionsFilterChanged)

public:
    // The list model's roles, under the names the views sort and read by
    // (CommunityServersModel.CreatedAt and so on).
    enum ModelRoles {
        Id = CommunityServersModel::Id,
        Name = CommunityServersModel::Name,
        CreatedAt = CommunityServersModel::CreatedAt,
        GameName = CommunityServersModel::GameName,
        GameDescription = CommunityServersModel::GameDescription,
        Category = CommunityServersModel::Category,
        Genres = CommunityServersModel::Genres,
        Region = CommunityServersModel::Region,
        Image = CommunityServersModel::Image,
        AppId = CommunityServersModel::AppId,
        AppName = CommunityServersModel::AppName,
        AppIcon = CommunityServersModel::AppIcon,
        AppCategory = CommunityServersModel::AppCategory,
        Provider = CommunityServersModel::Provider,
        ProviderImage = CommunityServersModel::ProviderImage,
        Website = CommunityServersModel::Website,
        Online = CommunityServersModel::Online,
        Optimized = CommunityServersModel::Optimized,
        Favorite = CommunityServersModel::Favorite,
    };
    Q_ENUM(ModelRoles)

    // Over the application's community servers list when there is one.
    explicit CommunityServersFilterModel(QObject *parent = nullptr);

    bool sortAscending() const { return sortOrder() == Qt::AscendingOrder; }
    void setSortAscending(bool value);
    const QString &search() const { return search_; }
    void setSearch(const QString &value);
    const QString &genre() const { return genre_; }
    void setGenre(const QString &value);
    const QStringList &regions() const { return regions_; }
    void setRegions(const QStringList &value);

    Q_INVOKABLE void loadMockedData();

Q_SIGNALS:
    void sortAscendingChanged(bool value);
    void searchChanged(QString value);
    void genreChanged(QString value);
    void regionsFilterChanged(QStringList value);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString search_;
    QString genre_;
    QStringList regions_;
};
