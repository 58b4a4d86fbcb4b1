#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class NamedMutexes;
}

// Owns a machine-wide named mutex (the single-instance guard, the reboot flag).
class NamedMutex {
public:
    explicit NamedMutex(const std::wstring &name);
    ~NamedMutex();
    NamedMutex(const NamedMutex &) = delete;
    NamedMutex &operator=(const NamedMutex &) = delete;

    void release();

    // True when this process created the mutex and owns it.
    bool isOwned() const { return owned; }
    bool hasHandle() const { return handle != -1; }

private:
    std::shared_ptr<platform::NamedMutexes> backing;
    std::intptr_t handle = -1;
    bool owned = false;
};
