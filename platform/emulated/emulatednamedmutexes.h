/*
 * Emulates named mutexes with two tables: one maps each open handle to its name, the other maps an
 * owned name to the handle that owns it. Creating fills both, releasing gives up ownership, and
 * closing drops the handle.
 */
#pragma once

#include "../lasterror.h"
#include "../namedmutexes.h"

#include <map>
#include <mutex>

namespace platform {

// In-process named mutexes: the first creator owns a name until it releases it.
class EmulatedNamedMutexes final : public NamedMutexes {
public:
    std::optional<Created> create(const std::wstring &name) override
    {
        std::lock_guard lock(mutex_);
        if (failNext_) {
            failNext_ = false;
            setLastError(ErrorAccessDenied);
            return std::nullopt;
        }
        const std::intptr_t handle = nextHandle_++;
        names_[handle] = name;
        // Ownership decides this, not open handles. If handle 1 owns a name, handle 2 is told it
        // exists; after release(1) the next creator owns it, though both handles are still open.
        const bool taken = owners_.count(name) != 0;
        if (!taken)
            owners_[name] = handle;
        setLastError(taken ? ErrorAlreadyExists : ErrorSuccess);
        return Created{handle, taken};
    }

    void release(std::intptr_t handle) override
    {
        std::lock_guard lock(mutex_);
        const auto it = names_.find(handle);
        if (it != names_.end()) {
            const auto owner = owners_.find(it->second);
            // A handle that merely opened the name can't release it for the owner.
            if (owner != owners_.end() && owner->second == handle)
                owners_.erase(owner);
        }
    }

    // Ownership is left alone, and release() finds the name through the handle, so an owner must
    // release before closing.
    void close(std::intptr_t handle) override
    {
        std::lock_guard lock(mutex_);
        names_.erase(handle);
    }

    bool exists(const std::wstring &name) override
    {
        std::lock_guard lock(mutex_);
        for (const auto &[handle, held] : names_) {
            if (held == name)
                return true;
        }
        return false;
    }

    bool isOwned(const std::wstring &name) const
    {
        std::lock_guard lock(mutex_);
        return owners_.count(name) != 0;
    }

    std::size_t openHandles() const
    {
        std::lock_guard lock(mutex_);
        return names_.size();
    }

    // Affects one create() call, which clears the flag and makes no handle.
    void failNextCreate()
    {
        std::lock_guard lock(mutex_);
        failNext_ = true;
    }

private:
    mutable std::mutex mutex_;
    std::intptr_t nextHandle_ = 1;
    std::map<std::intptr_t, std::wstring> names_;
    std::map<std::wstring, std::intptr_t> owners_;
    bool failNext_ = false;
};

} // namespace platform
