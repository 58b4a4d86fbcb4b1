// The web service's answer to the alert feed's fetch, as a hostile or broken service might
// send it.
//
// Input: eight bytes of the newest time already delivered (little-endian), then the body.

#include "didezerura/alertfeed.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 8)
        return 0;
    long long deliveredUntil = 0;
    std::memcpy(&deliveredUntil, data, 8);
    const std::string body(reinterpret_cast<const char *>(data + 8), size - 8);
    const auto reading = didezerura::detail::AlertFeed::read_alerts(body, deliveredUntil);
    if (reading.malformed && (!reading.alerts.empty() || reading.skipped != 0))
        std::abort();
    // Each alert is newer than everything handed over before it: none is repeated.
    long long newest = deliveredUntil;
    for (const auto &alert : reading.alerts) {
        if (alert.time <= newest)
            std::abort();
        newest = alert.time;
    }
    return 0;
}
