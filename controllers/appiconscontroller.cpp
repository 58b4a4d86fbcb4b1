/*
 * Sets the icon of an image item at once, or after the cache has fetched it, with the help of two
 * maps. pending_ says what an item waits for, and waiting_ lists, for an app id, the items to
 * serve when the cache answers. load records the item and starts a request unless one for that id
 * is already running; onIconResult takes the list for the id and settles its entries. The keys are
 * bare addresses that may outlive their items, so a waiting item is reached through the QPointer
 * in its entry.
 */
#include "appiconscontroller.h"

#include "app/controllerservices.h"
#include "core/log.h"
#include "storage/iconcache.h"
#include "storage/iconcacherequesttracker.h"

#include <QFile>
#include <QQmlEngine>

namespace {

const QString iconPrefix = QStringLiteral("image://appicon/");

// Only an item that a QML engine made can show a picture.
void setSource(QObject *item, const QString &source)
{
    if (item && qmlEngine(item))
        item->setProperty("source", QVariant(source));
}

} // namespace

AppIconsController::AppIconsController(QObject *parent) : QObject(parent) {}

void AppIconsController::load(const QString &source, QObject *icon)
{
    // QFile names a resource without the scheme: for "qrc:/flags/x.png", mid(3) leaves
    // ":/flags/x.png".
    if (!source.startsWith(iconPrefix)) {
        // A picture of the program's own that this build lacks (a country without a flag, or a
        // build made without the flags) keeps the default icon rather than failing to load.
        if (source.startsWith(QLatin1String("qrc:/")) && !QFile::exists(source.mid(3))) {
            log_debug("[AppIconsController] No such picture: " + source.toStdString());
            return;
        }
        log_debug("[AppIconsController] Unsupported icon source: " + source.toStdString());
        setSource(icon, source);
        return;
    }
    bool ok = false;
    const int appId = QStringView(source).mid(iconPrefix.size()).toInt(&ok, 10);
    if (!ok) {
        log_debug("[AppIconsController] Invalid icon source: " + source.toStdString());
        setSource(icon, source);
        return;
    }
    IconCache *cache = ControllerServices::instance()->iconCache();
    if (!cache) {
        log_error("[AppIconsController] Icon cache is not available");
        return;
    }

    if (const auto found = pending_.find(icon); found != pending_.end()) {
        // QPointer turns null when its object is destroyed, and a new item can then get the same
        // address. Such an entry says nothing about the new item and is dropped.
        if (found->item) {
            if (found->source == source) {
                log_debug("[AppIconsController] Source not changed");
                return;
            }
            // With the guard empty, the earlier request's result passes this item by when the new
            // icon is ready below and no new entry is made.
            found->item.clear();
        } else {
            log_debug("[AppIconsController] Image address reused");
            pending_.erase(found);
        }
    }

    if (cache->is_icon_ready(static_cast<std::uint32_t>(appId))) {
        setSource(icon, source);
        return;
    }
    pending_.insert(icon, Pending{source, QPointer<QObject>(icon)});

    if (const auto list = waiting_.find(appId); list != waiting_.end()) {
        log_debug_fmt(boost::format("[AppIconsController] Icon %1% already loading") % appId);
        list->push_back(icon);
        return;
    }
    waiting_.insert(appId, {icon});
    log_debug_fmt(boost::format("[AppIconsController] Icon %1% started loading") % appId);
    IconCacheRequestTracker *tracker = cache->request_icon(static_cast<std::uint32_t>(appId));
    connect(tracker, &IconCacheRequestTracker::icon_result, this,
            [this](didezerura::AppID id, bool success) { onIconResult(static_cast<int>(id), success); });
}

void AppIconsController::onIconResult(int appId, bool success)
{
    log_debug_fmt(boost::format("[AppIconsController] Icon loaded: %1%: success=%2%") % appId % (success ? 1 : 0));
    const auto list = waiting_.find(appId);
    if (list == waiting_.end())
        return;
    // The list leaves the map before the items are served, so a later load for this id starts a
    // new request instead of joining a finished one.
    const std::vector<QObject *> items = std::move(*list);
    waiting_.erase(list);
    for (QObject *address : items) {
        const auto entry = pending_.find(address);
        if (entry == pending_.end())
            continue;
        // After a failure the item keeps the source it had. Its entry goes all the same, so a
        // later load can ask again.
        if (success && entry->item)
            setSource(entry->item, entry->source);
        pending_.erase(entry);
    }
}
