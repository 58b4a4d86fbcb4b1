#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class ProcessTable;
}

// An owned handle of another process. Throws WinApiError
// "Cannot open process %1% with access rights %2%" when the process cannot be opened.
class ProcessHandle {
public:
    ProcessHandle(std::uint32_t pid, std::uint32_t desiredAccess);
    ~ProcessHandle();
    ProcessHandle(const ProcessHandle &) = delete;
    ProcessHandle &operator=(const ProcessHandle &) = delete;

    // 0 on failure.
    std::uint32_t priority_class() const;
    bool set_priority_class(std::uint32_t priorityClass);

    const std::uint32_t pid;

private:
    std::shared_ptr<platform::ProcessTable> table;
    std::intptr_t handle = -1;
};
