#pragma once

#include "../iconextractor.h"
#include "../lasterror.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Icons a test gives to paths; a path without an entry has no icon (missing: the path is listed
// in missingFiles). Records every request.
class EmulatedIconExtractor final : public IconExtractor {
public:
    std::optional<QImage> largeIcon(const std::wstring &path) override
    {
        return lookup(path, QSize(largeIconSize, largeIconSize));
    }

    std::optional<QImage> icon(const std::wstring &path, QSize size) override { return lookup(path, size); }

    std::mutex mutex;
    std::map<std::wstring, QImage> icons;
    std::vector<std::wstring> missingFiles;
    std::vector<std::pair<std::wstring, QSize>> requests;

private:
    std::optional<QImage> lookup(const std::wstring &path, QSize size)
    {
        std::lock_guard lock(mutex);
        requests.emplace_back(path, size);
        for (const auto &missing : missingFiles) {
            if (missing == path) {
                setLastError(ErrorFileNotFound);
                return std::nullopt;
            }
        }
        const auto it = icons.find(path);
        if (it == icons.end()) {
            setLastError(ErrorResourceTypeNotFound);
            return std::nullopt;
        }
        return it->second.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
};

} // namespace platform
