#include "appsmodel.h"

#include "apps/app.h"
#include "apps/appsregistry.h"
#include "core/appservices.h"

namespace {
const QString IdKey = QStringLiteral("id");
const QString EnabledKey = QStringLiteral("enabled");
} // namespace

AppsModel::AppsModel(QObject *parent) : QAbstractListModel(parent) {}

int AppsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant AppsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.row() < 0 || index.column() < 0
        || index.row() >= rows_.size())
        return {};
    const QString key = QString::fromUtf8(roleNames_.value(role));
    if (key.isEmpty())
        return {};
    const QJsonObject &row = rows_[index.row()];
    const auto found = row.constFind(key);
    if (found == row.constEnd())
        return {};
    return found->toVariant();
}

bool AppsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    AppServices *services = AppServices::instance();
    AppsRegistry *registry = services ? services->appsRegistry() : nullptr;
    if (!registry || role != Enabled || !value.isValid() || !value.canConvert<bool>())
        return false;
    if (index.row() < 0 || index.row() >= rows_.size())
        return false;
    App *app = registry->findApp(rows_[index.row()].value(IdKey).toInt());
    if (!app)
        return false;
    const bool enable = value.toBool();
    if (enable)
        app->enable();
    else
        app->disable();
    // The row follows the game's own announcement; a game that refused (no final-server choice)
    // keeps its row, and the answer is false as Qt's setData contract has it: the value did not take.
    return app->is_enabled() == enable;
}

QHash<int, QByteArray> AppsModel::roleNames() const
{
    return roleNames_;
}

void AppsModel::resetApps(const AppsRegistry &registry)
{
    beginResetModel();
    rows_.clear();
    rowOfId_.clear();
    enabled_.clear();
    for (const App *app : registry.apps)
        if (app)
            addApp(app);
    endResetModel();
    if (enabled_.isEmpty())
        setHasEnabledApps(false);
}

void AppsModel::addApp(const App *app)
{
    const auto id = static_cast<std::int32_t>(app->id);
    QJsonObject row{
        {IdKey, id},
        {QStringLiteral("name"), app->name},
        {QStringLiteral("category"), app->category},
        {QStringLiteral("tags"), app->tags},
        {QStringLiteral("icon"), QStringLiteral("image://appicon/%1").arg(id)},
        {QStringLiteral("createdAt"), app->created_at()},
        {EnabledKey, app->is_enabled()},
        {QStringLiteral("gamePing"), app->has_game_ping()},
    };
    if (roleNames_.isEmpty()) {
        roleNames_ = {
            {Id, "id"},     {Name, "name"},           {Category, "category"}, {Tags, "tags"},
            {Icon, "icon"}, {CreatedAt, "createdAt"}, {Enabled, "enabled"},   {GamePing, "gamePing"},
        };
    }
    if (app->is_enabled()) {
        if (!enabled_.contains(id))
            enabled_.append(id);
        setHasEnabledApps(true);
    }
    rowOfId_.insert(id, static_cast<int>(rows_.size()));
    rows_.append(std::move(row));
}

void AppsModel::updateApp(const App *app)
{
    if (!app)
        return;
    const auto id = static_cast<std::int32_t>(app->id);
    const bool isEnabled = app->is_enabled();
    const auto found = rowOfId_.constFind(id);
    if (found != rowOfId_.constEnd() && *found < rows_.size()) {
        QJsonObject &row = rows_[*found];
        if (row.value(EnabledKey) != QJsonValue(isEnabled)) {
            row.insert(EnabledKey, isEnabled);
            const QModelIndex changed = index(*found);
            Q_EMIT dataChanged(changed, changed, {Enabled});
        }
    }
    if (enabled_.contains(id) && !isEnabled)
        enabled_.removeAll(id);
    else if (!enabled_.contains(id) && isEnabled)
        enabled_.append(id);
    setHasEnabledApps(!enabled_.isEmpty());
}

void AppsModel::setHasEnabledApps(bool value)
{
    if (hasEnabledApps_ == value)
        return;
    hasEnabledApps_ = value;
    Q_EMIT hasEnabledAppsChanged(value);
}
