/*
 * Stands in for the system's process table with maps that a test edits directly. open() turns a
 * process id into a handle, and the handle methods go back through find() from handle to id to
 * process, so they see the current state of the entry. Failures are reported as on Windows, by a
 * failing return value, mostly with a last error set beside it. Requests such as opening, emptying
 * a working set or starting through the shell are recorded in public vectors for the test to
 * check.
 */
#pragma once

#include "../lasterror.h"
#include "../processtable.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// A process table that a test fills: processes with their paths and priority classes,
// refusals by process, and a record of what the shell was asked to start.
class EmulatedProcessTable final : public ProcessTable {
public:
    struct Process {
        std::wstring fullPath;
        std::uint32_t priorityClass = static_cast<std::uint32_t>(PriorityClass::Normal);
        // Checked by open() only, so setting it later does not affect handles that are already
        // open. The refuse flags below act on handles that did open.
        bool accessDenied = false;
        bool refusePriority = false;
        std::uint64_t workingSet = 0;
        bool refuseEmpty = false;
        bool refusePath = false;
        std::uint64_t startTime = 1;
    };
    struct ShellCall {
        std::wstring verb, path;
        // An absent value is kept apart from an empty string, so a test can tell whether
        // parameters were passed at all.
        std::optional<std::wstring> parameters;
    };

    std::uint32_t currentProcessId() override { return lockedRead(currentPid); }

    std::optional<std::intptr_t> open(std::uint32_t pid, std::uint32_t) override
    {
        std::lock_guard lock(mutex);
        const auto it = processes.find(pid);
        if (it == processes.end()) {
            setLastError(ErrorInvalidParameter);
            return std::nullopt;
        }
        if (it->second.accessDenied) {
            setLastError(ErrorAccessDenied);
            return std::nullopt;
        }
        // Handle numbers go up from 100 and are not reused, so a closed handle stays invalid
        // instead of reaching another process.
        const std::intptr_t handle = nextHandle++;
        // The handle keeps the id and not a pointer, so a test may erase the process while the
        // handle is open; later calls on it then fail in find().
        handles[handle] = pid;
        opened.push_back(pid);
        return handle;
    }

    void close(std::intptr_t handle) override
    {
        std::lock_guard lock(mutex);
        handles.erase(handle);
    }

    std::uint32_t priorityClass(std::intptr_t handle) override
    {
        std::lock_guard lock(mutex);
        Process *p = find(handle);
        // Zero is the failure value, with the last error already set by find().
        return p ? p->priorityClass : 0;
    }

    bool setPriorityClass(std::intptr_t handle, std::uint32_t cls) override
    {
        std::lock_guard lock(mutex);
        Process *p = find(handle);
        if (!p)
            return false;
        if (p->refusePriority) {
            setLastError(ErrorAccessDenied);
            return false;
        }
        p->priorityClass = cls;
        return true;
    }

    std::optional<std::vector<Entry>> snapshot() override
    {
        std::lock_guard lock(mutex);
        // Counted before the failure check, so a test that waits on snapshotCount() also sees
        // failed attempts.
        ++snapshots;
        if (snapshotFails) {
            setLastError(ErrorAccessDenied);
            return std::nullopt;
        }
        std::vector<Entry> entries;
        for (const auto &[pid, p] : processes) {
            const auto slash = p.fullPath.find_last_of(L"\\/");
            // Entries carry the bare file name: "C:\Tools\app.exe" becomes "app.exe", and a path
            // without a separator is used whole. They come in ascending order of process id, the
            // order of the map.
            entries.push_back({pid, slash == std::wstring::npos ? p.fullPath : p.fullPath.substr(slash + 1)});
        }
        return entries;
    }

    std::optional<std::wstring> fullImagePath(std::intptr_t handle, std::size_t capacity, std::size_t *needed) override
    {
        std::lock_guard lock(mutex);
        Process *p = find(handle);
        if (!p)
            return std::nullopt;
        if (p->refusePath) {
            setLastError(ErrorAccessDenied);
            return std::nullopt;
        }
        // The capacity is in characters and must leave room for a terminator: a path of 10
        // characters needs 11. *needed is written only in this case, so a caller can retry with a
        // larger buffer.
        if (p->fullPath.size() + 1 > capacity) {
            if (needed)
                *needed = p->fullPath.size() + 1;
            setLastError(ErrorInsufficientBuffer);
            return std::nullopt;
        }
        return p->fullPath;
    }

    std::optional<std::uint64_t> workingSet(std::intptr_t handle) override
    {
        std::lock_guard lock(mutex);
        Process *p = find(handle);
        if (!p)
            return std::nullopt;
        return p->workingSet;
    }

    bool emptyWorkingSet(std::intptr_t handle) override
    {
        std::lock_guard lock(mutex);
        Process *p = find(handle);
        if (!p)
            return false;
        // Cannot miss, because find() has just succeeded for the same handle under the same lock.
        const auto h = handles.find(handle);
        if (p->refuseEmpty) {
            setLastError(ErrorAccessDenied);
            return false;
        }
        emptied.push_back(h->second);
        // Later workingSet() calls return 0 until the test sets a new value.
        p->workingSet = 0;
        return true;
    }

    // Looks the process up by id, without a handle, so accessDenied plays no part. An unknown id
    // gives no value and leaves the last error as it was.
    std::optional<std::uint64_t> startTime(std::uint32_t pid) override
    {
        std::lock_guard lock(mutex);
        const auto it = processes.find(pid);
        if (it == processes.end())
            return std::nullopt;
        return it->second.startTime;
    }

    // Snapshots asked for so far: a test waits for the next one instead of for a time.
    std::size_t snapshotCount()
    {
        std::lock_guard lock(mutex);
        return snapshots;
    }

    // Handles opened and not yet closed.
    std::size_t openHandles()
    {
        std::lock_guard lock(mutex);
        return handles.size();
    }

    PrivilegeResult enablePrivilege(const std::wstring &name, bool enable) override
    {
        std::lock_guard lock(mutex);
        // Recorded whatever the outcome, so a test can check refused requests too.
        privilegeCalls.emplace_back(name, enable);
        if (privilegeResult != PrivilegeResult::Adjusted)
            setLastError(privilegeResult == PrivilegeResult::NotAllAssigned ? ErrorNotAllAssigned : ErrorAccessDenied);
        return privilegeResult;
    }

    bool shellExecute(const std::wstring &verb, const std::wstring &path,
                      const std::optional<std::wstring> &parameters) override
    {
        std::lock_guard lock(mutex);
        // The request is recorded before shellAccepts is looked at, so refused starts appear in
        // shellCalls as well.
        shellCalls.push_back({verb, path, parameters});
        if (!shellAccepts)
            setLastError(ErrorFileNotFound);
        return shellAccepts;
    }

    // Hold this while changing the fields below if other threads are using the table. It is
    // recursive, so a test that holds it can still call the methods on the same thread.
    std::recursive_mutex mutex;
    std::map<std::uint32_t, Process> processes;
    // Only the id is given here; the process has no entry in the map until a test adds one.
    std::uint32_t currentPid = 4242;
    bool snapshotFails = false;
    std::size_t snapshots = 0;
    bool shellAccepts = true;
    PrivilegeResult privilegeResult = PrivilegeResult::Adjusted;
    std::vector<std::pair<std::wstring, bool>> privilegeCalls;
    std::vector<ShellCall> shellCalls;
    std::vector<std::uint32_t> opened;  // every pid opened, in order
    std::vector<std::uint32_t> emptied; // every pid whose working set was emptied

private:
    // Takes a reference so that the copy is made under the lock and not while the argument is
    // passed.
    template <class V>
    V lockedRead(const V &v)
    {
        std::lock_guard lock(mutex);
        return v;
    }
    // Must run with the mutex held, and the pointer is good only while it is held. It sets the
    // last error itself for both a stale handle and a vanished process, so callers just return
    // their failure value.
    Process *find(std::intptr_t handle)
    {
        const auto h = handles.find(handle);
        if (h == handles.end()) {
            setLastError(ErrorInvalidParameter);
            return nullptr;
        }
        const auto p = processes.find(h->second);
        if (p == processes.end()) {
            setLastError(ErrorInvalidParameter);
            return nullptr;
        }
        return &p->second;
    }

    std::intptr_t nextHandle = 100;
    std::map<std::intptr_t, std::uint32_t> handles;
};

} // namespace platform
