/*
 * Keeps scheduled tasks in a map keyed by lower-case name and mirrors the whole map to a JSON file
 * when a file name was given. Construction takes the user's SID and name from the process and then
 * loads the file; registering or deleting a task changes the map first and saves it afterwards.
 * Failures set by a test are stored codes, with 0 for none, that the matching call returns before
 * it does its work. One mutex covers the tasks, the failures and the user's facts.
 */
#include "emulatedtaskscheduler.h"
#include "jsonstorefile.h"

#include "../widetext.h"

#include <QJsonArray>
#include <QJsonObject>

#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

QString q(const std::wstring &text)
{
    return QString::fromStdWString(text);
}

QJsonObject toJson(const ScheduledTask &task)
{
    QJsonObject o;
    o.insert(QStringLiteral("name"), q(task.name));
    o.insert(QStringLiteral("runLevel"), task.runLevel);
    o.insert(QStringLiteral("triggerType"), task.triggerType);
    o.insert(QStringLiteral("triggerId"), q(task.triggerId));
    o.insert(QStringLiteral("triggerUserId"), q(task.triggerUserId));
    o.insert(QStringLiteral("actionType"), task.actionType);
    o.insert(QStringLiteral("path"), q(task.path));
    // Optional fields are written only when set, so that fromJson can tell an absent value from an
    // empty text.
    if (task.arguments)
        o.insert(QStringLiteral("arguments"), q(*task.arguments));
    if (task.workingDirectory)
        o.insert(QStringLiteral("workingDirectory"), q(*task.workingDirectory));
    o.insert(QStringLiteral("flags"), task.flags);
    o.insert(QStringLiteral("userId"), q(task.userId));
    o.insert(QStringLiteral("logonType"), task.logonType);
    return o;
}

// The inverse of toJson; the keys must stay the same in both. A missing text reads as empty and a
// missing number as 0, except for the trigger and action types, where -1 keeps "absent" apart from
// a stored 0.
ScheduledTask fromJson(const QJsonObject &o)
{
    ScheduledTask task;
    task.name = o.value(QStringLiteral("name")).toString().toStdWString();
    task.runLevel = o.value(QStringLiteral("runLevel")).toInt();
    task.triggerType = o.value(QStringLiteral("triggerType")).toInt(-1);
    task.triggerId = o.value(QStringLiteral("triggerId")).toString().toStdWString();
    task.triggerUserId = o.value(QStringLiteral("triggerUserId")).toString().toStdWString();
    task.actionType = o.value(QStringLiteral("actionType")).toInt(-1);
    task.path = o.value(QStringLiteral("path")).toString().toStdWString();
    if (o.contains(QStringLiteral("arguments")))
        task.arguments = o.value(QStringLiteral("arguments")).toString().toStdWString();
    if (o.contains(QStringLiteral("workingDirectory")))
        task.workingDirectory = o.value(QStringLiteral("workingDirectory")).toString().toStdWString();
    task.flags = o.value(QStringLiteral("flags")).toInt();
    task.userId = o.value(QStringLiteral("userId")).toString().toStdWString();
    task.logonType = o.value(QStringLiteral("logonType")).toInt();
    return task;
}

// A local account's SID keeps the machine part fixed and ends in the account's number.
std::wstring sidOfProcessUser()
{
    return L"S-1-5-21-1000-1000-1000-" + std::to_wstring(static_cast<unsigned long>(::getuid()));
}

std::optional<std::wstring> nameOfProcessUser()
{
    // The entry points to storage that a later getpwuid call may overwrite, so the name is copied
    // out at once. An account without an entry or with an empty name gives nullopt, and userName
    // then returns false.
    const passwd *entry = ::getpwuid(::getuid());
    if (!entry || !entry->pw_name || !*entry->pw_name)
        return std::nullopt;
    return QString::fromLocal8Bit(entry->pw_name).toStdWString();
}

} // namespace

EmulatedTaskScheduler::EmulatedTaskScheduler() : sid_(sidOfProcessUser()), name_(nameOfProcessUser()) {}

// The delegated constructor sets the user's facts first. load() takes no lock, which is fine here
// because no other thread can know the object yet.
EmulatedTaskScheduler::EmulatedTaskScheduler(QString file) : EmulatedTaskScheduler()
{
    file_ = std::move(file);
    load();
}

std::int32_t EmulatedTaskScheduler::step(TaskStep step)
{
    std::lock_guard lock(mutex_);
    const auto it = failures_.find(step);
    return it == failures_.end() ? 0 : it->second;
}

std::int32_t EmulatedTaskScheduler::registerTask(const ScheduledTask &task)
{
    std::lock_guard lock(mutex_);
    // A refused registration returns before the map and the file are touched.
    if (registrationFailure_ != 0)
        return registrationFailure_;
    // An existing task is replaced, whatever the case of its name: "Backup" and "BACKUP" are one
    // task, and the last spelling registered is the one kept.
    tasks_[toLower(task.name)] = task;
    save();
    return 0;
}

std::int32_t EmulatedTaskScheduler::deleteTask(const std::wstring &name)
{
    std::lock_guard lock(mutex_);
    if (tasks_.erase(toLower(name)) == 0)
        return TaskErrorNotFound;
    save();
    return 0;
}

std::int32_t EmulatedTaskScheduler::getTask(const std::wstring &name)
{
    std::lock_guard lock(mutex_);
    return tasks_.count(toLower(name)) ? 0 : TaskErrorNotFound;
}

SidLookup EmulatedTaskScheduler::currentUserSid()
{
    std::lock_guard lock(mutex_);
    // A failure carries an empty SID with the step and code. On success the code is 0 and the step
    // is only a filler.
    if (sidFailure_ != 0)
        return {{}, sidFailedStep_, sidFailure_};
    return {sid_, SidStep::OpenProcessToken, 0};
}

bool EmulatedTaskScheduler::userName(std::wstring &name)
{
    std::lock_guard lock(mutex_);
    if (!name_)
        return false;
    name = *name_;
    return true;
}

void EmulatedTaskScheduler::failStep(TaskStep step, std::int32_t hresult)
{
    std::lock_guard lock(mutex_);
    failures_[step] = hresult;
}

void EmulatedTaskScheduler::failRegistration(std::int32_t hresult)
{
    std::lock_guard lock(mutex_);
    registrationFailure_ = hresult;
}

void EmulatedTaskScheduler::failSid(SidStep step, std::uint32_t error)
{
    std::lock_guard lock(mutex_);
    sidFailedStep_ = step;
    sidFailure_ = error;
}

void EmulatedTaskScheduler::setUser(std::wstring sid, std::optional<std::wstring> name)
{
    std::lock_guard lock(mutex_);
    sid_ = std::move(sid);
    name_ = std::move(name);
}

// Clears the injected failures only; the tasks and the user set by setUser stay.
void EmulatedTaskScheduler::clearFailures()
{
    std::lock_guard lock(mutex_);
    failures_.clear();
    registrationFailure_ = 0;
    sidFailure_ = 0;
}

std::vector<ScheduledTask> EmulatedTaskScheduler::tasks() const
{
    std::lock_guard lock(mutex_);
    std::vector<ScheduledTask> out;
    // The order is that of the lower-case names, not of registration.
    for (const auto &[key, task] : tasks_)
        out.push_back(task);
    return out;
}

std::optional<ScheduledTask> EmulatedTaskScheduler::task(const std::wstring &name) const
{
    std::lock_guard lock(mutex_);
    const auto it = tasks_.find(toLower(name));
    if (it == tasks_.end())
        return std::nullopt;
    return it->second;
}

void EmulatedTaskScheduler::load()
{
    if (file_.isEmpty())
        return;
    // The predicate accepts only a root object whose "tasks" is an array. Without a usable root
    // the map stays empty.
    const std::optional<QJsonObject> root = jsonstorefile::load(
        file_, [](const QJsonObject &object) { return object.value(QStringLiteral("tasks")).isArray(); });
    if (!root)
        return;
    for (const QJsonValue &value : root->value(QStringLiteral("tasks")).toArray()) {
        const ScheduledTask task = fromJson(value.toObject());
        // An entry that is no object converts to an empty one, so it has no name and is skipped
        // here as well. Of two names that differ only in case, the later entry wins.
        if (!task.name.empty())
            tasks_[toLower(task.name)] = task;
    }
}

// The caller must hold mutex_: registerTask and deleteTask call this under their own lock, and
// locking the same std::mutex again here would be undefined behavior.
void EmulatedTaskScheduler::save() const
{
    if (file_.isEmpty())
        return;
    QJsonArray list;
    for (const auto &[key, task] : tasks_)
        list.append(toJson(task));
    QJsonObject root;
    root.insert(QStringLiteral("tasks"), list);
    jsonstorefile::save(file_, root);
}

} // namespace platform
