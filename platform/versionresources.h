#pragma once

#include "lasterror.h"
#include "provider.h"
#include "widetext.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

constexpr std::uint32_t ErrorResourceDataNotFound = 1812;

struct FixedFileInfo {
    std::uint32_t fileVersionMS = 0;
    std::uint32_t fileVersionLS = 0;
};

struct VersionTranslation {
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
};

// The version resource of one file as it was read, with the three look-ups the client makes
// in it (the sub-blocks "\", "\VarFileInfo\Translation" and "\StringFileInfo\<lang><cp>\<name>").
// A failed look-up leaves ErrorResourceTypeNotFound as the last error.
struct VersionBlock {
    std::optional<FixedFileInfo> fixed;
    std::vector<VersionTranslation> translations;
    // String tables by translation, each by string name.
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::map<std::wstring, std::wstring>> strings;

    std::optional<FixedFileInfo> fixedFileInfo() const
    {
        if (!fixed)
            setLastError(ErrorResourceTypeNotFound);
        return fixed;
    }

    std::optional<std::vector<VersionTranslation>> translationTable() const
    {
        if (translations.empty()) {
            setLastError(ErrorResourceTypeNotFound);
            return std::nullopt;
        }
        return translations;
    }

    // subBlock: "\StringFileInfo\" + language and code page as eight hexadecimal digits + "\" + name.
    std::optional<std::wstring> string(const std::wstring &subBlock) const
    {
        static const std::wstring prefix = L"\\stringfileinfo\\";
        const std::wstring path = toLower(subBlock);
        if (path.rfind(prefix, 0) == 0 && path.size() > prefix.size() + 9 && path[prefix.size() + 8] == L'\\') {
            try {
                const std::size_t at = prefix.size();
                const auto language = static_cast<std::uint16_t>(std::stoul(path.substr(at, 4), nullptr, 16));
                const auto codePage = static_cast<std::uint16_t>(std::stoul(path.substr(at + 4, 4), nullptr, 16));
                const auto table = strings.find({language, codePage});
                if (table != strings.end()) {
                    const std::wstring name = path.substr(at + 9);
                    for (const auto &[key, value] : table->second) {
                        if (toLower(key) == name)
                            return value;
                    }
                }
            } catch (const std::exception &) {
            }
        }
        setLastError(ErrorResourceTypeNotFound);
        return std::nullopt;
    }
};

// Version resources of executables and libraries.
class VersionResources {
public:
    virtual ~VersionResources() = default;
    // The size of the file's version resource (as GetFileVersionInfoSizeW); 0 with lastError()
    // set when the file has none or cannot be read.
    virtual std::uint32_t infoSize(const std::wstring &path) = 0;
    // Reads the resource (as GetFileVersionInfoW); false with lastError() set on failure.
    virtual bool info(const std::wstring &path, VersionBlock &block) = 0;
};

template <>
struct DefaultBacking<VersionResources> {
    static std::shared_ptr<VersionResources> create();
};

} // namespace platform
