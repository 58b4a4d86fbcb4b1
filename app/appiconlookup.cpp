/*
 * Both functions ask QuorvanApp::instance() afresh on each call and treat a missing application
 * like a missing cache.
 */
#include "appiconlookup.h"

#include "quorvanapp.h"
#include "storage/iconcache.h"

bool hasAppIconCache()
{
    const QuorvanApp *app = QuorvanApp::instance();
    return app && app->iconCache();
}

QImage loadCachedAppIcon(int appId)
{
    const QuorvanApp *app = QuorvanApp::instance();
    IconCache *cache = app ? app->iconCache() : nullptr;
    // Negative ids stop here, before the cast to AppID.
    if (!cache || appId < 0)
        return {};
    return cache->load_icon(static_cast<didezerura::AppID>(appId));
}
