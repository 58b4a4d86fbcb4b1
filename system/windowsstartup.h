#pragma once

#include "platform/taskscheduler.h"

#include <memory>
#include <string>

// The logon task that starts the client with the user's session: made for one operation on
// one thread and dropped afterwards. Every user of a machine has a task of their own, named
// after the application and their SID.
class WindowsStartup {
public:
    // Reaches the Task Scheduler's root folder; std::runtime_error when it cannot.
    WindowsStartup();
    WindowsStartup(const WindowsStartup &) = delete;
    WindowsStartup &operator=(const WindowsStartup &) = delete;

    // Replaces the task by one that starts the program at the user's logon with the highest
    // run level; std::runtime_error when a step of the definition or its registration fails.
    void create_task(const std::wstring &application, const std::wstring &program, const std::wstring &arguments,
                     const std::wstring &working_directory);
    // A task that cannot be deleted, a missing one included, is no failure.
    void remove_task(const std::wstring &application);
    bool is_task_registered(const std::wstring &application);

    static std::wstring task_name(const std::wstring &application, const std::wstring &sid);
    static std::wstring current_user_sid();

private:
    std::shared_ptr<platform::TaskScheduler> service;
};
