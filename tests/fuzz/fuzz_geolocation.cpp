// The web service's geolocation table as it might arrive.

#include "didezerura/geolocation.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    didezerura::detail::GeoTable table;
    std::vector<std::string> warnings;
    std::string error;
    const bool read = didezerura::detail::parse_geolocation_table(
        std::string_view(reinterpret_cast<const char *>(data), size), table, warnings, error);
    if (!read && (error.empty() || !table.empty()))
        std::abort(); // a refusal says why and keeps nothing
    for (const auto &range : table)
        if ((range.family != 4 && range.family != 6) || range.last < range.first)
            std::abort(); // only whole ranges are kept
    return 0;
}
