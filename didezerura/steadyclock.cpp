#include "steadyclock.h"

#include <atomic>

namespace didezerura {

namespace {
std::atomic<std::int64_t> g_advance{0};
}

std::int64_t quorvan_steady_clock_now_ms()
{
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    return now.count() + g_advance.load(std::memory_order_relaxed);
}

std::int64_t quorvan_steady_clock_elapsed_ms(std::int64_t start)
{
    return quorvan_steady_clock_now_ms() - start;
}

} // namespace didezerura

namespace didezerura::testing {

void advance_steady_clock(std::chrono::milliseconds by)
{
    g_advance.fetch_add(by.count(), std::memory_order_relaxed);
}

} // namespace didezerura::testing

namespace didezerura::detail {

void reset_steady_clock()
{
    g_advance.store(0, std::memory_order_relaxed);
}

} // namespace didezerura::detail
