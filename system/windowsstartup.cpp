#include "windowsstartup.h"

#include "comforthread.h"

#include "core/log.h"

#include <cstdio>
#include <stdexcept>
#include <string>

using platform::TaskStep;

namespace {

void check(platform::TaskScheduler &service, TaskStep step, const char *text)
{
    const std::int32_t result = service.step(step);
    if (result != 0)
        throw std::runtime_error(std::string(text) + std::to_string(result));
}

std::string hex(std::int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", static_cast<unsigned>(value));
    return buffer;
}

} // namespace

WindowsStartup::WindowsStartup()
{
    initComForThread();
    service = platform::get<platform::TaskScheduler>();
    check(*service, TaskStep::CreateInstance, "Failed to create an instance of ITaskService, COM-error ");
    check(*service, TaskStep::Connect, "Failed to connect to ITaskService, COM-error ");
    check(*service, TaskStep::GetFolder, "Failed to get root folder pointer, COM-error ");
    log_info("WindowsStartup initialized");
}

std::wstring WindowsStartup::task_name(const std::wstring &application, const std::wstring &sid)
{
    return application + L"-" + sid;
}

std::wstring WindowsStartup::current_user_sid()
{
    const platform::SidLookup lookup = platform::get<platform::TaskScheduler>()->currentUserSid();
    if (lookup.error == 0)
        return lookup.sid;
    const char *text = "Cannot open process token: error ";
    if (lookup.failedStep == platform::SidStep::GetTokenInformation)
        text = "Cannot get token information: error ";
    else if (lookup.failedStep == platform::SidStep::ConvertSidToString)
        text = "Cannot convert user SID to string: error ";
    throw std::runtime_error(text + std::to_string(lookup.error));
}

void WindowsStartup::create_task(const std::wstring &application, const std::wstring &program,
                                 const std::wstring &arguments, const std::wstring &working_directory)
{
    const std::wstring sid = current_user_sid();
    platform::ScheduledTask task;
    task.name = task_name(application, sid);
    service->deleteTask(task.name); // an older task of the name goes; a missing one does not matter

    check(*service, TaskStep::NewTask, "Failed to create a task definition, COM-error ");
    check(*service, TaskStep::GetPrincipal, "Failed to get principal, COM-error ");
    check(*service, TaskStep::PutRunLevel, "Failed to set task run level to highest, COM-error ");
    task.runLevel = platform::TaskRunLevelHighest;
    check(*service, TaskStep::GetTriggers, "Failed to get trigger collection, COM-error ");
    check(*service, TaskStep::CreateTrigger, "Failed to create the trigger, COM-error ");
    task.triggerType = platform::TaskTriggerLogon;
    check(*service, TaskStep::QueryLogonTrigger, "Failed to query interface for ILogonTrigger, COM-error ");
    check(*service, TaskStep::PutTriggerId, "Failed to put the trigger ID, COM-error ");
    task.triggerId = L"Logon";
    std::wstring user;
    if (!service->userName(user))
        throw std::runtime_error("Failed to get name of the current user");
    check(*service, TaskStep::PutUserId, "Failed to add user ID to logon trigger, COM-error ");
    task.triggerUserId = user;
    check(*service, TaskStep::GetActions, "Failed to get task collection pointer, COM-error ");
    check(*service, TaskStep::CreateAction, "Failed to create the action, COM-error ");
    task.actionType = platform::TaskActionExec;
    check(*service, TaskStep::QueryExecAction, "Failed to query interface for IExecAction, COM-error ");
    check(*service, TaskStep::PutPath, "Failed to set path of executable, COM-error ");
    task.path = program;
    if (!arguments.empty()) {
        check(*service, TaskStep::PutArguments, "Failed to set program arguments, COM-error ");
        task.arguments = arguments;
    }
    if (!working_directory.empty()) {
        check(*service, TaskStep::PutWorkingDirectory, "Failed to set working directory, COM-error ");
        task.workingDirectory = working_directory;
    }

    task.flags = platform::TaskCreateOrUpdate;
    task.userId = sid;
    task.logonType = platform::TaskLogonInteractiveToken;
    const std::int32_t result = service->registerTask(task);
    // A refused registration leaves no task, so the caller must hear of it.
    if (result != 0)
        throw std::runtime_error("Cannot save the task: error 0x" + hex(result));
}

void WindowsStartup::remove_task(const std::wstring &application)
{
    service->deleteTask(task_name(application, current_user_sid()));
}

bool WindowsStartup::is_task_registered(const std::wstring &application)
{
    return service->getTask(task_name(application, current_user_sid())) == 0;
}
