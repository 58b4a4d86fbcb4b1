#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {
class SystemFolders;
}

// Turns the file-system redirection of a 32-bit process off while it lives, where the system
// has such a switch.
class Wow64FsRedirectionGuard {
public:
    Wow64FsRedirectionGuard();
    ~Wow64FsRedirectionGuard();
    Wow64FsRedirectionGuard(const Wow64FsRedirectionGuard &) = delete;
    Wow64FsRedirectionGuard &operator=(const Wow64FsRedirectionGuard &) = delete;

private:
    std::shared_ptr<platform::SystemFolders> folders;
    std::optional<std::intptr_t> previous;
};
