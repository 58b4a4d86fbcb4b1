// The speed-test service's documents as the speed test reads them: the configuration, then
// the same bytes as a server list under that configuration.

#include "diagnostics/speedtest.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto config = Speedtest::parseConfig(body);
    if (config && (config->ip.isEmpty() || config->isp.isEmpty() || config->threads < 1))
        std::abort();
    for (const auto &server : Speedtest::parseServers(body, config.value_or(Speedtest::Config{}))) {
        if (server.id.isEmpty() || server.name.isEmpty() || server.url.isEmpty() || server.distance < 0)
            std::abort();
    }
    return 0;
}
