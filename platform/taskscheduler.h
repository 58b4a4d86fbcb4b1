#pragma once

#include "provider.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The steps of reaching the Task Scheduler and building a task definition, in the order the
// client takes them; each answers an HRESULT, 0 on success.
enum class TaskStep {
    CreateInstance,
    Connect,
    GetFolder,
    NewTask,
    GetPrincipal,
    PutRunLevel,
    GetTriggers,
    CreateTrigger,
    QueryLogonTrigger,
    PutTriggerId,
    PutUserId,
    GetActions,
    CreateAction,
    QueryExecAction,
    PutPath,
    PutArguments,
    PutWorkingDirectory,
};

constexpr int TaskRunLevelHighest = 1;
constexpr int TaskTriggerLogon = 9;
constexpr int TaskActionExec = 0;
constexpr int TaskCreateOrUpdate = 6;
constexpr int TaskLogonInteractiveToken = 3;
constexpr std::int32_t TaskErrorNotFound = static_cast<std::int32_t>(0x80070002u);

// The steps of reading the process's user SID, in the order they are taken.
enum class SidStep {
    OpenProcessToken,
    GetTokenInformation,
    ConvertSidToString,
};

// The user SID as a string, or the step that failed and its system error code.
struct SidLookup {
    std::wstring sid;
    SidStep failedStep = SidStep::OpenProcessToken;
    std::uint32_t error = 0; // 0 on success
};

// One task of the root folder as it was registered.
struct ScheduledTask {
    std::wstring name;
    int runLevel = 0;
    int triggerType = -1;
    std::wstring triggerId;
    std::wstring triggerUserId;
    int actionType = -1;
    std::wstring path;
    std::optional<std::wstring> arguments;
    std::optional<std::wstring> workingDirectory;
    int flags = 0;
    std::wstring userId;
    int logonType = 0;
};

// The Task Scheduler's root folder and the facts of the process's user that tasks are made
// for. Every call answers an HRESULT (or a system error code for the user's facts), 0 on success.
class TaskScheduler {
public:
    virtual ~TaskScheduler() = default;
    // Lets a scheduler refuse one step of reaching it or of building a definition.
    virtual std::int32_t step(TaskStep step) = 0;
    virtual std::int32_t registerTask(const ScheduledTask &task) = 0;
    virtual std::int32_t deleteTask(const std::wstring &name) = 0;
    virtual std::int32_t getTask(const std::wstring &name) = 0;
    // The string SID of the process token's user.
    virtual SidLookup currentUserSid() = 0;
    // The plain user name; false when it cannot be read.
    virtual bool userName(std::wstring &name) = 0;
};

template <>
struct DefaultBacking<TaskScheduler> {
    static std::shared_ptr<TaskScheduler> create();
};

} // namespace platform
