#pragma once

#include "provider.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Machine-wide named mutexes, as the single-instance guard and the reboot flag use them.
class NamedMutexes {
public:
    struct Created {
        std::intptr_t handle;
        bool alreadyExisted; // another holder owns the name; this handle does not own it
    };

    virtual ~NamedMutexes() = default;
    // Creates (or opens) the mutex and tries to own it. Empty on failure, with lastError() set.
    virtual std::optional<Created> create(const std::wstring &name) = 0;
    virtual void release(std::intptr_t handle) = 0;
    virtual void close(std::intptr_t handle) = 0;
    // Whether some holder has the mutex open (as OpenMutexW succeeding); the caller opens nothing.
    virtual bool exists(const std::wstring &name) = 0;
};

template <>
struct DefaultBacking<NamedMutexes> {
    static std::shared_ptr<NamedMutexes> create();
};

} // namespace platform
