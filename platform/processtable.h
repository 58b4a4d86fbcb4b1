#pragma once

#include "provider.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Priority classes with the values the client stores and compares.
enum class PriorityClass : std::uint32_t {
    Idle = 0x40,
    BelowNormal = 0x4000,
    Normal = 0x20,
    AboveNormal = 0x8000,
    High = 0x80,
    Realtime = 0x100,
};

enum class PrivilegeResult {
    Adjusted,
    OpenTokenFailed,
    LookupFailed,
    AdjustFailed,
    NotAllAssigned,
};

// Processes of this machine. Every failing call leaves its code in lastError().
class ProcessTable {
public:
    struct Entry {
        std::uint32_t pid;
        std::wstring exeFile; // file name without folder
    };

    virtual ~ProcessTable() = default;

    virtual std::uint32_t currentProcessId() = 0;

    // Opened handles are opaque; -1 never names one.
    virtual std::optional<std::intptr_t> open(std::uint32_t pid, std::uint32_t access) = 0;
    virtual void close(std::intptr_t handle) = 0;
    // 0 on failure.
    virtual std::uint32_t priorityClass(std::intptr_t handle) = 0;
    virtual bool setPriorityClass(std::intptr_t handle, std::uint32_t priorityClass) = 0;

    // A snapshot of every process; empty on failure.
    virtual std::optional<std::vector<Entry>> snapshot() = 0;
    // The full path of an opened process's executable. Fails with ErrorInsufficientBuffer
    // (and the needed size in characters) when it does not fit in capacity characters.
    virtual std::optional<std::wstring> fullImagePath(std::intptr_t handle, std::size_t capacity,
                                                      std::size_t *needed) = 0;

    // The resident memory of an opened process in bytes; nothing when it cannot be read.
    virtual std::optional<std::uint64_t> workingSet(std::intptr_t handle) = 0;
    // Asks the system to trim an opened process's resident memory.
    virtual bool emptyWorkingSet(std::intptr_t handle) = 0;
    // When the process started, in the system's own ticks; nothing when it is gone. With the id
    // it tells a process from a later one that reuses the number.
    virtual std::optional<std::uint64_t> startTime(std::uint32_t pid) = 0;

    virtual PrivilegeResult enablePrivilege(const std::wstring &name, bool enable) = 0;

    // Starts a program the way the desktop shell does; verb "open" or "runas".
    virtual bool shellExecute(const std::wstring &verb, const std::wstring &path,
                              const std::optional<std::wstring> &parameters) = 0;
};

constexpr std::uint32_t ProcessQueryLimitedInformation = 0x1000;
constexpr std::uint32_t ProcessSetInformation = 0x0200;
constexpr std::uint32_t ProcessQueryInformation = 0x0400;
constexpr std::uint32_t ProcessSetQuota = 0x0100;
constexpr std::uint32_t ProcessVmRead = 0x0010;

template <>
struct DefaultBacking<ProcessTable> {
    static std::shared_ptr<ProcessTable> create();
};

} // namespace platform
