#include "../lasterror.h"
#include "../memory.h"

#include <sys/sysinfo.h>

#include <cerrno>

namespace platform {
namespace {

class LinuxMemory final : public Memory {
public:
    std::uint64_t totalPhysical() override
    {
        struct sysinfo info {};
        if (::sysinfo(&info) != 0) {
            setLastError(fromErrno(errno));
            return 0;
        }
        return static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
    }
};

} // namespace

std::shared_ptr<Memory> DefaultBacking<Memory>::create()
{
    return std::make_shared<LinuxMemory>();
}

} // namespace platform
