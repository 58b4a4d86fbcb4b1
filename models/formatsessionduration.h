#pragma once

#include <QString>

#include <cstdint>

// A play session's length as the views show it: "59:59", "01:02:05", and "1 day+" from 24 hours on.
QString formatSessionDuration(std::int64_t seconds);
