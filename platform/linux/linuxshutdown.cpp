#include "../lasterror.h"
#include "../shutdown.h"

#include <cstdio>
#include <unistd.h>

namespace platform {
namespace {

// The client's reasons to restart the machine concern Windows facilities that are emulated
// here, so a restart could mend nothing: every request is refused.
class LinuxShutdown final : public Shutdown {
public:
    std::int32_t exitWindows(std::uint32_t, std::uint32_t) override
    {
        setLastError(ErrorNotSupported);
        return 0;
    }

    bool initiateSystemShutdown(const std::wstring &, std::uint32_t, bool, bool) override
    {
        setLastError(ErrorNotSupported);
        return false;
    }

    void endProcess(int exitCode) override
    {
        std::fflush(nullptr);
        ::_exit(exitCode);
    }
};

} // namespace

std::shared_ptr<Shutdown> DefaultBacking<Shutdown>::create()
{
    return std::make_shared<LinuxShutdown>();
}

} // namespace platform
