#include "../lasterror.h"
#include "../versionresources.h"

#include <QFileInfo>
#include <QString>

namespace platform {
namespace {

// Executables here carry no version resource: a file that exists answers that it has none,
// one that does not answers so.
class LinuxVersionResources final : public VersionResources {
public:
    std::uint32_t infoSize(const std::wstring &path) override
    {
        setLastError(QFileInfo::exists(QString::fromStdWString(path)) ? ErrorResourceTypeNotFound : ErrorFileNotFound);
        return 0;
    }

    bool info(const std::wstring &path, VersionBlock &) override
    {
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
