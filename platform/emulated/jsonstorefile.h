#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

// The files in which the emulated Windows stores (registry, Task Scheduler) keep their state
// between runs: one JSON object each, written whole and readable by the user only.
namespace platform::jsonstorefile {

// The object kept in `path`; nothing when there is no such file or it cannot be read. A file that
// holds no JSON object, or one that `valid` refuses, is set aside as
// "<path>.damaged-<date>-<time>" (a name of its own each time) for whoever wants to look at it,
// with a warning that names it, and nothing is returned: the store starts afresh.
std::optional<QJsonObject> load(const QString &path, const std::function<bool(const QJsonObject &)> &valid = {});

// Replaces the file at `path` with `object`, whole or not at all, owner-only.
void save(const QString &path, const QJsonObject &object);

} // namespace platform::jsonstorefile
