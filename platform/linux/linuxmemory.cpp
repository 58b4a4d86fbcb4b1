#include "../lasterror.h"
#include "../memory.h"

#include <sys/sysinfo.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

class LinuxMemory final : public Memory {
public:
    explicit LinuxMemory(std::string meminfo) : meminfo_(std::move(meminfo)) {}

    std::uint64_t totalPhysical() override
    {
        struct sysinfo info {};
        if (::sysinfo(&info) != 0) {
            setLastError(fromErrno(errno));
            return 0;
        }
        return static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
    }

    bool status(MemoryStatus &status) override
    {
        std::FILE *file = std::fopen(meminfo_.c_str(), "re");
        if (!file) {
            setLastError(fromErrno(errno));
            return false;
        }
        unsigned long long total = 0, available = 0;
        bool haveTotal = false, haveAvailable = false;
        char line[256];
        while (std::fgets(line, sizeof line, file)) {
            unsigned long long kib = 0;
            if (std::sscanf(line, "MemTotal: %llu kB", &kib) == 1)
                total = kib, haveTotal = true;
            else if (std::sscanf(line, "MemAvailable: %llu kB", &kib) == 1)
                available = kib, haveAvailable = true;
        }
        std::fclose(file);
        // Figures beyond 2^54 KiB would wrap once counted in bytes.
        if (!haveTotal || !haveAvailable || total == 0 || available > total || total > (~0ull >> 10)) {
            setLastError(ErrorInvalidData);
            return false;
        }
        status.totalPhysical = total << 10;
        status.availablePhysical = available << 10;
        status.load = static_cast<std::uint32_t>(static_cast<unsigned __int128>(total - available) * 100 / total);
        return true;
    }

private:
    std::string meminfo_;
};

} // namespace

std::shared_ptr<Memory> DefaultBacking<Memory>::create()
{
    return std::make_shared<LinuxMemory>("/proc/meminfo");
}

std::shared_ptr<Memory> memoryFromMeminfo(const std::string &path)
{
    return std::make_shared<LinuxMemory>(path);
}

} // namespace platform
