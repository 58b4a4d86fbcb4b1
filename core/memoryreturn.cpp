#include "memoryreturn.h"

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <mutex>

namespace memoryreturn {
namespace {

// Free memory the arenas may keep without a hand-back: below it the walk is not worth its cost.
constexpr std::size_t Worthwhile = std::size_t(4) << 20;

std::mutex mutex;
long long openConnections = 0;
long long peakSinceReturn = 0;

} // namespace

void connectionOpened()
{
    std::lock_guard lock(mutex);
    ++openConnections;
    peakSinceReturn = std::max(peakSinceReturn, openConnections);
}

void connectionClosed()
{
    {
        std::lock_guard lock(mutex);
        openConnections = std::max(0LL, openConnections - 1);
        if (openConnections > peakSinceReturn / 2)
            return;
        peakSinceReturn = openConnections;
    }
    if (::mallinfo2().fordblks >= Worthwhile)
        ::malloc_trim(0);
}

} // namespace memoryreturn
