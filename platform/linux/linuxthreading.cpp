#include "../lasterror.h"
#include "../threading.h"
#include "eventfdevents.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Thread priorities map onto the thread's nice value; the time-critical one is the strongest
// nice value, never a real-time scheduling class.
int niceFor(ThreadPriority priority)
{
    switch (priority) {
    case ThreadPriority::Normal: return 0;
    case ThreadPriority::AboveNormal: return -5;
    case ThreadPriority::Highest: return -10;
    case ThreadPriority::TimeCritical: return -20;
    }
    return 0;
}

class LinuxThreading final : public Threading {
public:
    int createEvent() override { return eventfd_events::create(); }
    bool setEvent(int event) override { return eventfd_events::set(event); }
    bool resetEvent(int event) override { return eventfd_events::reset(event); }
    int createManualResetEvent() override { return eventfd_events::create(); }
    void closeEvent(int event) override { eventfd_events::close(event); }
    std::uint32_t waitForAny(const std::vector<int> &events, int timeout_ms) override
    {
        return eventfd_events::wait_any(events, timeout_ms);
    }

    bool setCurrentThreadPriority(ThreadPriority priority) override
    {
        const auto tid = static_cast<id_t>(::syscall(SYS_gettid));
        if (::setpriority(PRIO_PROCESS, tid, niceFor(priority)) != 0) {
            setLastError(fromErrno(errno));
            return false;
        }
        return true;
    }
};

} // namespace

std::shared_ptr<Threading> DefaultBacking<Threading>::create()
{
    return std::make_shared<LinuxThreading>();
}

} // namespace platform
