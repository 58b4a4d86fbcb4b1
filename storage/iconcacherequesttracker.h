#pragma once

#include "didezerura/types.h"

#include <QObject>

// The handle of one icon request: answers once with icon_result, then deletes itself.
class IconCacheRequestTracker final : public QObject {
    Q_OBJECT

public:
    explicit IconCacheRequestTracker(QObject *parent = nullptr);

Q_SIGNALS:
    // success: the icon file is in place.
    void icon_result(didezerura::AppID app_id, bool success);
};
