#pragma once

#include "provider.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Downloaded installer packages: a private folder to put them in, and a package opened once,
// read for its verification and started through that same open file, so that nothing can put
// another file in its place between the check and the start. Failing calls leave their code in
// lastError().
class Installer {
public:
    virtual ~Installer() = default;

    // Makes a new folder below `parent` that only this user can enter or write; never reuses
    // one that exists.
    virtual std::optional<std::wstring> makePrivateDirectory(const std::wstring &parent) = 0;
    // Opens a regular file of this user for reading, without following a link at its end.
    virtual std::optional<std::intptr_t> open(const std::wstring &path) = 0;
    // Up to `size` bytes from `offset`; 0 at the end, -1 on failure.
    virtual std::int64_t read(std::intptr_t file, std::int64_t offset, void *buffer, std::int64_t size) = 0;
    // Starts the opened file as a program of its own, detached from this one. `path` names it
    // for the program's view of itself and for logs.
    virtual bool start(std::intptr_t file, const std::wstring &path, const std::vector<std::wstring> &arguments) = 0;
    virtual void close(std::intptr_t file) = 0;
};

template <>
struct DefaultBacking<Installer> {
    static std::shared_ptr<Installer> create();
};

} // namespace platform
