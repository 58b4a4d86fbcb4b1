// Text of the kernel's socket tables and process files, as a changed or cut /proc might show
// it, through the readers of the Linux connection tables.
//
// Input: one byte (bit 0: read the lines as IPv6 tables), then text.

#include "platform/linux/procnetlines.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const bool ipv6 = data[0] & 1;
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const auto parsed = platform::procnet::parseSocketLine(line, ipv6);
        if (parsed && !ipv6 && (parsed->localAddress[4] != 0 || parsed->remoteAddress[15] != 0))
            std::abort(); // an IPv4 line fills four bytes only
    }
    (void)platform::procnet::parseStatStartTime(text);
    (void)platform::procnet::parseSocketLink(text);
    return 0;
}
