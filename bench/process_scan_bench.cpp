// Walking this machine's processes: about 1000 sleeping children of its own, then a bare
// readdir-and-statm loop against the working-set sum, a first process-picker pass and a
// priority-tweaker tick, each in ms and as a ratio to the bare loop of the same run.

#include "controllers/processpicker.h"
#include "system/processtweaker.h"
#include "system/ramcleanup.h"

#include <QCoreApplication>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs `f` the given number of times and keeps the fastest run in milliseconds, so a round slowed
// by other work on the machine doesn't count. With runs of 4, 3 and 5 ms it returns 3.
template <class F>
double bestMs(F &&f, int rounds = 5)
{
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

// Sums the second field of each process's statm, the resident size in pages, not bytes. The sum
// mainly gives the loop a result to hand back; 0 also stands for a /proc that did not open.
unsigned long long bareScan()
{
    unsigned long long total = 0;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return 0;
    while (dirent *entry = ::readdir(proc)) {
        // Process directories are named by their pid, so entries such as "self" or "meminfo" drop
        // out here.
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
            continue;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/%s/statm", entry->d_name);
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        // A process can end between readdir and open; it is skipped and the scan goes on.
        if (fd < 0)
            continue;
        char text[128];
        // One byte is held back for the terminator that sscanf needs: at most 127 are read, so
        // text[n] stays inside the array.
        const ssize_t n = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        if (n <= 0)
            continue;
        text[n] = 0;
        unsigned long long size = 0, resident = 0;
        if (std::sscanf(text, "%llu %llu", &size, &resident) == 2)
            total += resident;
    }
    ::closedir(proc);
    return total;
}

} // namespace

int main(int argc, char **argv)
{
    // Forked before the QCoreApplication exists, so the children carry no copy of Qt's state.
    std::vector<pid_t> children;
    for (int i = 0; i < 1000; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::pause();
            ::_exit(0);
        }
        // At a process limit the bench goes on with fewer children; the printed count shows how
        // many were started.
        if (pid < 0)
            break;
        children.push_back(pid);
    }

    {
        QCoreApplication app(argc, argv);
        // Volatile, so the compiler can't drop the scans as unused results.
        volatile unsigned long long sink = 0;
        const double bare = bestMs([&] { sink = sink + bareScan(); });

        RamCleanup cleanup;
        const double workingSet = bestMs([&] { sink = sink + cleanup.total_working_set(); });

        // A new picker each round makes every round a first pass, with construction and stopping
        // in the time.
        const double picker = bestMs([] {
            ProcessPicker p(std::chrono::milliseconds(1000), nullptr);
            p.startMonitor();
            p.stopMonitor();
        });

        ProcessTweaker tweaker([] { return false; }, [] { return true; });
        const double tick = bestMs([&] { tweaker.deprioritize_system(); });

        std::printf("process_scan_processes %zu\n", children.size());
        std::printf("process_scan_bare_ms %.2f\n", bare);
        std::printf("process_scan_total_working_set_ms %.2f\n", workingSet);
        // The floor of 0.001 ms keeps the division away from zero. 6 ms over a bare 2 ms prints
        // 3.0.
        std::printf("process_scan_total_working_set_over_bare %.1f\n", workingSet / std::max(bare, 1e-3));
        std::printf("process_scan_picker_first_pass_ms %.2f\n", picker);
        std::printf("process_scan_picker_first_pass_over_bare %.1f\n", picker / std::max(bare, 1e-3));
        std::printf("process_scan_tweaker_tick_ms %.2f\n", tick);
        std::printf("process_scan_tweaker_tick_over_bare %.1f\n", tick / std::max(bare, 1e-3));
    }

    // The children sleep until a signal comes. All are killed before the first wait, so they end
    // side by side, and the waits then leave no zombies.
    for (pid_t pid : children)
        ::kill(pid, SIGKILL);
    for (pid_t pid : children)
        ::waitpid(pid, nullptr, 0);
    return 0;
}
