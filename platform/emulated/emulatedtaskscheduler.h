#pragma once

#include "../taskscheduler.h"

#include <QString>

#include <map>
#include <mutex>

namespace platform {

// An in-process Task Scheduler. With a file name it loads the tasks at construction and writes
// them back (as JSON) after every change; a file that cannot be parsed is moved aside to
// "<file>.damaged-<date>-<time>". Tests make any step fail with a chosen HRESULT and set the user's facts;
// by default they come from the process's user (a SID "S-1-5-21-…" ending in the uid).
class EmulatedTaskScheduler final : public TaskScheduler {
public:
    EmulatedTaskScheduler();
    explicit EmulatedTaskScheduler(QString file);

    std::int32_t step(TaskStep step) override;
    std::int32_t registerTask(const ScheduledTask &task) override;
    std::int32_t deleteTask(const std::wstring &name) override;
    std::int32_t getTask(const std::wstring &name) override;
    SidLookup currentUserSid() override;
    bool userName(std::wstring &name) override;

    void failStep(TaskStep step, std::int32_t hresult);
    void failRegistration(std::int32_t hresult);
    void failSid(SidStep step, std::uint32_t error);
    void setUser(std::wstring sid, std::optional<std::wstring> name);
    void clearFailures();

    std::vector<ScheduledTask> tasks() const;
    std::optional<ScheduledTask> task(const std::wstring &name) const;

private:
    void load();
    void save() const;

    mutable std::mutex mutex_;
    QString file_;
    std::map<std::wstring, ScheduledTask> tasks_; // by lower-case name
    std::map<TaskStep, std::int32_t> failures_;
    std::int32_t registrationFailure_ = 0;
    SidStep sidFailedStep_ = SidStep::OpenProcessToken;
    std::uint32_t sidFailure_ = 0;
    std::wstring sid_;
    std::optional<std::wstring> name_;
};

} // namespace platform
