#include "recentapps.h"

#include "apps/app.h"
#include "apps/appsregistry.h"
#include "core/log.h"
#include "storage/setting.h"

#include <QStringList>

#include <algorithm>

RecentApps::RecentApps(Setting &setting, QObject *parent) : QObject(parent), setting_(setting) {}

std::list<App *> &RecentApps::listOf(const App *app)
{
    return lists_[app->is_enabled() ? EnabledList : OtherList];
}

void RecentApps::insert(App *app, bool atFront)
{
    auto &list = listOf(app);
    if (atFront)
        list.push_front(app);
    else
        list.push_back(app);
    ids_.insert(static_cast<std::int32_t>(app->id));
}

void RecentApps::add(App *app)
{
    if (!app)
        return;
    if (!ids_.contains(static_cast<std::int32_t>(app->id))) {
        insert(app, true);
        Q_EMIT changed();
        save();
        return;
    }
    auto &list = listOf(app);
    if (list.empty() || list.front() == app)
        return;
    const auto found = std::find(list.begin(), list.end(), app);
    if (found != list.end())
        list.splice(list.begin(), list, found);
    Q_EMIT changed();
    save();
}

void RecentApps::update(App *app)
{
    if (!app || !ids_.contains(static_cast<std::int32_t>(app->id)))
        return;
    auto &list = listOf(app);
    const auto found = std::find(list.begin(), list.end(), app);
    if (found != list.end()) {
        if (found == list.begin())
            return;
        list.splice(list.begin(), list, found);
    } else {
        auto &other = &list == &lists_[EnabledList] ? lists_[OtherList] : lists_[EnabledList];
        other.remove_if([id = app->id](const App *a) { return a->id == id; });
        list.push_front(app);
    }
    Q_EMIT changed();
    save();
}

bool RecentApps::remove(App *app)
{
    if (!app || !ids_.contains(static_cast<std::int32_t>(app->id)))
        return false;
    // The game may have changed state without an update: look in both lists.
    for (auto &list : lists_)
        list.remove_if([id = app->id](const App *a) { return a->id == id; });
    ids_.remove(static_cast<std::int32_t>(app->id));
    Q_EMIT changed();
    save();
    log_debug_fmt(boost::format("Remove recent app %1%") % app->id);
    return true;
}

void RecentApps::forEach(const std::function<bool(App *)> &f) const
{
    for (const auto &list : lists_)
        for (App *app : list)
            if (!f(app))
                return;
}

void RecentApps::clear()
{
    if (ids_.isEmpty())
        return;
    lists_[EnabledList].clear();
    lists_[OtherList].clear();
    ids_.clear();
    Q_EMIT changed();
}

void RecentApps::forget()
{
    clear();
}

void RecentApps::load(const AppsRegistry &registry)
{
    clear();
    const QString text = setting_.value().toString();
    if (log_threshold.load() >= LogDebug)
        log_debug("[RecentApps] load: " + text.toStdString());
    if (!text.isEmpty()) {
        for (const QString &part : text.split(QLatin1Char(','))) {
            bool ok = false;
            const int id = part.toInt(&ok);
            if (!ok)
                continue;
            App *app = registry.findApp(id);
            if (app && !ids_.contains(id))
                insert(app, false);
        }
    }
    for (App *app : registry.apps) {
        if (app && app->is_enabled() && !ids_.contains(static_cast<std::int32_t>(app->id)))
            insert(app, false);
    }
    Q_EMIT changed();
}

void RecentApps::save()
{
    QStringList ids;
    forEach([&ids](App *app) {
        ids << QString::number(app->id);
        return true;
    });
    const QString text = ids.join(QLatin1Char(','));
    if (log_threshold.load() >= LogDebug)
        log_debug("[RecentApps] save: " + text.toStdString());
    setting_.set_value(text);
}
