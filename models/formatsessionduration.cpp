/*
 * Minutes and seconds are padded to two digits, and hours appear only from 3600 seconds on: 59
 * gives "00:59", 3600 gives "01:00:00".
 */
#include "formatsessionduration.h"

QString formatSessionDuration(std::int64_t seconds)
{
    const std::int64_t hours = seconds / 3600;
    if (hours >= 24)
        return QStringLiteral("1 day+");
    const auto twoDigits = [](std::int64_t value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    QString text;
    if (hours > 0)
        text = twoDigits(hours) + QLatin1Char(':');
    return text + twoDigits(seconds % 3600 / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}
