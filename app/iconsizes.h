#pragma once

#include <QSize>

// Shared by the "icon" and "processicon" providers.
inline constexpr const char *defaultProcessIconResource = ":/qt/qml/quorvan/content/assets/images/default_process.png";

// What a pixmap provider reports: the requested width and height, 64 for each one not given.
inline QSize iconTargetSize(const QSize &requested)
{
    return QSize(requested.width() > 0 ? requested.width() : 64, requested.height() > 0 ? requested.height() : 64);
}
