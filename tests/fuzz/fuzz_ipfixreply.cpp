// The web service's answer to the ping monitor's target lookup.
//
// Input: the reply body.

#include "engine/pingmonitor.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const PingMonitor::IpfixReading reading = PingMonitor::read_ipfix(1, body);
    if (reading.target) {
        const auto &t = *reading.target;
        if (t.address.isNull() || (t.protocol != 1 && t.protocol != 6 && t.protocol != 17)
            || (t.protocol != 1 && t.port == 0))
            std::abort();
    } else if (reading.message.rfind("[PingMonitor #1] ", 0) != 0) {
        std::abort();
    }
    return 0;
}
