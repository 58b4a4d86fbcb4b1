#include "communityserversmodel.h"

#include "apps/app.h"
#include "apps/appsregistry.h"
#include "core/appservices.h"
#include "storage/communityserver.h"
#include "storage/continentcodes.h"
#include "storage/setting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <algorithm>
#include <limits>

CommunityServersModel::CommunityServersModel(Setting &favorites, QObject *parent)
    : QAbstractListModel(parent), favoritesSetting_(favorites)
{
    roleNames_ = {
        {Id, "id"},
        {Name, "name"},
        {CreatedAt, "createdAt"},
        {GameName, "gameName"},
        {GameDescription, "gameDescription"},
        {Category, "category"},
        {Region, "region"},
        {Image, "image"},
        {AppId, "appId"},
        {AppName, "appName"},
        {AppIcon, "appIcon"},
        {AppCategory, "appCategory"},
        {Provider, "provider"},
        {ProviderImage, "providerImage"},
        {Website, "website"},
        {Online, "online"},
        {Optimized, "optimized"},
        {Favorite, "favorite"},
    };
    loadFavorites();
}

int CommunityServersModel::rowCount(const QModelIndex &) const
{
    return static_cast<int>(rows_.size());
}

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// The continent of the server's first final server that the network map knows.
QString regionOf(const CommunityServer &server)
{
    AppServices *services = AppServices::instance();
    if (!services)
        return {};
    for (const auto &link : server.final_servers) {
        if (!link)
            continue;
        if (const auto continent = services->finalServerContinent(static_cast<std::uint32_t>(link->final_server_id)))
            return text(continentToCode(*continent));
        break;
    }
    return {};
}

} // namespace

QVariant CommunityServersModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0
        || static_cast<std::size_t>(index.row()) >= rows_.size())
        return {};
    const CommunityServer &s = *rows_[static_cast<std::size_t>(index.row())];
    const App *app = s.app;
    switch (role) {
    case Id: return s.id;
    case Name: return text(s.name);
    case CreatedAt: return static_cast<qint64>(s.created_at.value_or(0));
    case GameName: return text(s.game_name);
    case GameDescription: return text(s.game_description);
    case Category: return text(s.category);
    case Genres: {
        QStringList genres;
        for (const std::string &genre : s.genres)
            genres << text(genre);
        return genres;
    }
    case Region: return regionOf(s);
    case Image: return s.image ? text(s.image->first) : QString();
    case AppId: return app ? static_cast<int>(app->id) : -1;
    case AppName: return app ? app->name : QString();
    case AppIcon: return app ? QStringLiteral("image://appicon/%1").arg(app->id) : QString();
    case AppCategory: return app ? app->category : QString();
    case Provider: return text(s.provider);
    case ProviderImage: return s.provider_image ? text(s.provider_image->first) : QString();
    case Website: return text(s.website);
    case Online: return s.status && *s.status == 1;
    case Optimized: {
        if (!app || !app->is_enabled())
            return false;
        const auto chosen = app->community_server();
        return chosen && chosen->id == s.id;
    }
    case Favorite: return favorites_.contains(static_cast<int>(s.id));
    default: return {};
    }
}

bool CommunityServersModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Favorite || !value.isValid() || !value.canConvert<bool>())
        return false;
    if (index.row() < 0 || static_cast<std::size_t>(index.row()) >= rows_.size())
        return false;
    const bool favorite = value.toBool();
    const int id = static_cast<int>(rows_[static_cast<std::size_t>(index.row())]->id);
    if (favorites_.contains(id) == favorite)
        return true;
    if (favorite)
        favorites_.insert(id);
    else
        favorites_.remove(id);
    saveFavorites();
    Q_EMIT dataChanged(index, index, {Favorite});
    return true;
}

QHash<int, QByteArray> CommunityServersModel::roleNames() const
{
    return roleNames_;
}

void CommunityServersModel::resetServers(const AppsRegistry &registry)
{
    beginResetModel();
    rows_.clear();
    for (const auto &server : registry.communityServers)
        if (server)
            rows_.push_back(server);
    endResetModel();
}

void CommunityServersModel::clear()
{
    if (rows_.empty())
        return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void CommunityServersModel::loadFavorites()
{
    favorites_.clear();
    const QString stored = favoritesSetting_.value().toString();
    if (stored.isEmpty())
        return;
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    if (!document.isArray())
        return;
    for (const QJsonValue &element : document.array()) {
        // Only whole positive numbers name a server.
        if (!element.isDouble())
            continue;
        const double number = element.toDouble();
        if (number > 0 && number <= std::numeric_limits<int>::max() && number == static_cast<int>(number))
            favorites_.insert(static_cast<int>(number));
    }
}

void CommunityServersModel::saveFavorites()
{
    QList<int> ids(favorites_.begin(), favorites_.end());
    std::sort(ids.begin(), ids.end());
    QJsonArray array;
    for (const int id : ids)
        array.append(id);
    favoritesSetting_.set_value(QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}
