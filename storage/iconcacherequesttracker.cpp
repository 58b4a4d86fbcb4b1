/*
 * Emitting icon_result schedules the tracker's deletion for the event loop.
 */
#include "iconcacherequesttracker.h"

IconCacheRequestTracker::IconCacheRequestTracker(QObject *parent) : QObject(parent)
{
    connect(this, &IconCacheRequestTracker::icon_result, this, &QObject::deleteLater);
}
