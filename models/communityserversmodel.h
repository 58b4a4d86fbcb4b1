#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QSet>

#include <memory>
#include <vector>

class AppsRegistry;
class CommunityServer;
class Setting;

// The community servers of every game, with the user's lasting favourites. One per process,
// refilled after each sign-in. GUI thread only.
class CommunityServersModel final : public QAbstractListModel {
    Q_OBJECT

public:
    enum ModelRoles {
        Id = Qt::UserRole + 1,
        Name,
        CreatedAt,
        GameName,
        GameDescription,
        Category,
        Genres,
        Region,
        Image,
        AppId,
        AppName,
        AppIcon,
        AppCategory,
        Provider,
        ProviderImage,
        Website,
        Online,
        Optimized,
        Favorite,
    };
    Q_ENUM(ModelRoles)

    // `favorites` holds the stored favourites and outlives the model.
    explicit CommunityServersModel(Setting &favorites, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Only `Favorite` is written, and kept in the settings store.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    void resetServers(const AppsRegistry &registry);
    // The registry the rows point into is going away.
    void clear();

    Q_INVOKABLE void loadMockedData() {}

    const QSet<int> &favorites() const { return favorites_; }

private:
    void loadFavorites();
    void saveFavorites();

    Setting &favoritesSetting_;
    QHash<int, QByteArray> roleNames_;
    std::vector<std::shared_ptr<CommunityServer>> rows_;
    QSet<int> favorites_;
};
