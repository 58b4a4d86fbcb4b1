#pragma once

#include "provider.h"

#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace platform {

enum class KnownFolder {
    Windows,
};

// The folders of the operating system's own installation.
class SystemFolders {
public:
    virtual ~SystemFolders() = default;
    // The system folder (as GetSystemDirectoryW); empty with lastError() set on failure.
    virtual std::optional<std::wstring> systemDirectory() = 0;
    // A known folder's path (as SHGetKnownFolderPath): an HRESULT, 0 on success.
    virtual std::int32_t knownFolderPath(KnownFolder folder, std::wstring &path) = 0;
    // Turns file-system redirection of a 32-bit process off; empty when the system has no such
    // switch. The answer is the state to hand back to revertFsRedirection.
    virtual std::optional<std::intptr_t> disableFsRedirection() = 0;
    virtual void revertFsRedirection(std::intptr_t previous) = 0;
    // Deletes a folder with everything in it; a folder that does not exist counts as deleted.
    virtual std::error_code removeTree(const std::wstring &path) = 0;
};

template <>
struct DefaultBacking<SystemFolders> {
    static std::shared_ptr<SystemFolders> create();
};

} // namespace platform
