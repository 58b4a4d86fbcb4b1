/*
 * Reports the machine's memory and this process's memory counters from sysinfo and the proc files.
 * The paths are given at construction and opened anew on each call, so figures are current and
 * other files can stand in for the real ones. Both proc readers collect into locals and write the
 * caller's structure only once everything has been found, so a failed call leaves it untouched.
 */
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
    LinuxMemory(std::string meminfo, std::string processDirectory)
        : meminfo_(std::move(meminfo)), processDirectory_(std::move(processDirectory))
    {
    }

    std::uint64_t totalPhysical() override
    {
        struct sysinfo info {};
        if (::sysinfo(&info) != 0) {
            setLastError(fromErrno(errno));
            return 0;
        }
        // totalram counts units of mem_unit bytes; it is widened first so that the product is
        // formed in 64 bits.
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
            // A blank in the format matches any run of blanks, so the column padding does not
            // matter: "MemTotal:    16000 kB" gives 16000.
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
        // The load is the used share in whole percent, rounded down: total 16000 and available
        // 4000 give 12000 * 100 / 16000 = 75.
        status.load = static_cast<std::uint32_t>(static_cast<unsigned __int128>(total - available) * 100 / total);
        return true;
    }

    // Faults from stat (minor and major together, as Windows counts both); the working set
    // from VmHWM and VmRSS, the committed size from VmPeak and VmSize. Linux keeps no pool quotas.
    bool processCounters(ProcessMemoryCounters &counters) override
    {
        std::FILE *stat = std::fopen((processDirectory_ + "/stat").c_str(), "re");
        if (!stat) {
            setLastError(fromErrno(errno));
            return false;
        }
        char buffer[1024] = {};
        // One byte is held back for the terminator that strrchr and sscanf rely on.
        const std::size_t length = std::fread(buffer, 1, sizeof buffer - 1, stat);
        std::fclose(stat);
        buffer[length] = '\0';
        // The command name may hold blanks and parentheses: the fields start after the last ')'.
        const char *fields = std::strrchr(buffer, ')');
        unsigned long long minor = 0, major = 0;
        // The starred fields are skipped and not counted, so a full match returns 2. After the
        // name, " S 1 20 20 0 -1 4194304 500 0 7" gives minor 500 and major 7; the 0 between them,
        // the faults of waited-for children, is left out.
        if (!fields || std::sscanf(fields + 1, " %*c %*d %*d %*d %*d %*d %*u %llu %*u %llu", &minor, &major) != 2) {
            setLastError(ErrorInvalidData);
            return false;
        }

        std::FILE *status = std::fopen((processDirectory_ + "/status").c_str(), "re");
        if (!status) {
            setLastError(fromErrno(errno));
            return false;
        }
        ProcessMemoryCounters read;
        read.pageFaultCount = static_cast<std::uint32_t>(minor + major);
        int found = 0;
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            unsigned long long kib = 0;
            if (std::sscanf(line, "VmHWM: %llu kB", &kib) == 1)
                read.peakWorkingSetSize = kib << 10, ++found;
            else if (std::sscanf(line, "VmRSS: %llu kB", &kib) == 1)
                read.workingSetSize = kib << 10, ++found;
            else if (std::sscanf(line, "VmPeak: %llu kB", &kib) == 1)
                read.peakPagefileUsage = kib << 10, ++found;
            else if (std::sscanf(line, "VmSize: %llu kB", &kib) == 1)
                read.pagefileUsage = kib << 10, ++found;
        }
        std::fclose(status);
        // Each of the four lines appears once, so any other count means that a figure is missing.
        if (found != 4) {
            setLastError(ErrorInvalidData);
            return false;
        }
        counters = read;
        return true;
    }

private:
    std::string meminfo_;
    std::string processDirectory_;
};

} // namespace

std::shared_ptr<Memory> DefaultBacking<Memory>::create()
{
    // /proc/self resolves to whichever process reads it, so the counters are our own.
    return std::make_shared<LinuxMemory>("/proc/meminfo", "/proc/self");
}

std::shared_ptr<Memory> memoryFromMeminfo(const std::string &path)
{
    // Only the machine-wide figures come from the given file; the process counters stay live.
    return std::make_shared<LinuxMemory>(path, "/proc/self");
}

std::shared_ptr<Memory> memoryFromProcFiles(const std::string &meminfo, const std::string &processDirectory)
{
    return std::make_shared<LinuxMemory>(meminfo, processDirectory);
}

} // namespace platform
