#pragma once

#include "../versionresources.h"

#include <mutex>

namespace platform {

// A table of files with their version resources. A file outside the table does not exist;
// a file in it without a block has no version resource.
class EmulatedVersionResources final : public VersionResources {
public:
    std::uint32_t infoSize(const std::wstring &path) override
    {
        std::lock_guard lock(mutex_);
        const auto it = files_.find(path);
        if (it == files_.end()) {
            setLastError(ErrorFileNotFound);
            return 0;
        }
        if (!it->second) {
            setLastError(ErrorResourceTypeNotFound);
            return 0;
        }
        return 1024;
    }

    bool info(const std::wstring &path, VersionBlock &block) override
    {
        std::lock_guard lock(mutex_);
        const auto it = files_.find(path);
        if (it == files_.end() || !it->second || failReads_) {
            setLastError(it == files_.end() ? ErrorFileNotFound : ErrorResourceDataNotFound);
            return false;
        }
        block = *it->second;
        return true;
    }

    void addFile(const std::wstring &path, std::optional<VersionBlock> block)
    {
        std::lock_guard lock(mutex_);
        files_[path] = std::move(block);
    }

    // The size is answered but reading the resource fails.
    void failReads(bool fail)
    {
        std::lock_guard lock(mutex_);
        failReads_ = fail;
    }

private:
    std::mutex mutex_;
    std::map<std::wstring, std::optional<VersionBlock>> files_;
    bool failReads_ = false;
};

} // namespace platform
