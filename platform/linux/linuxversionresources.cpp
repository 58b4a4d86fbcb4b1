#include "../lasterror.h"
#include "../versionresources.h"

#include <QFileInfo>
#include <QString>

namespace platform {
namespace {

// The NetFilter SDK driver of a normal run is the capture library's driver side
// (PreloadNfApi), which speaks the driver's protocol of this version.
constexpr FixedFileInfo PreloadDriverVersion{(1u << 16) | 7u, (0u << 16) | 2u};

bool isNetFilterDriver(const std::wstring &path)
{
    static const std::wstring name = L"\\drivers\\veduravo.sys";
    const std::wstring lower = toLower(path);
    return lower.size() >= name.size() && lower.compare(lower.size() - name.size(), name.size(), name) == 0;
}

// Executables here carry no version resource: a file that exists answers that it has none,
// one that does not answers so. The one exception is the emulated system's capture driver.
class LinuxVersionResources final : public VersionResources {
public:
    std::uint32_t infoSize(const std::wstring &path) override
    {
        if (isNetFilterDriver(path))
            return 1;
        setLastError(QFileInfo::exists(QString::fromStdWString(path)) ? ErrorResourceTypeNotFound : ErrorFileNotFound);
        return 0;
    }

    bool info(const std::wstring &path, VersionBlock &block) override
    {
        if (isNetFilterDriver(path)) {
            block = VersionBlock{};
            block.fixed = PreloadDriverVersion;
            return true;
        }
        infoSize(path);
        return false;
    }
};

} // namespace

std::shared_ptr<VersionResources> DefaultBacking<VersionResources>::create()
{
    return std::make_shared<LinuxVersionResources>();
}

} // namespace platform
