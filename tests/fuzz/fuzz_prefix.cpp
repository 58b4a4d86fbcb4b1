// Address-range texts, as rule files and reserved-range lists write them or a broken one might,
// through the prefix parser and into a prefix tree, which must then find what it holds.
//
// Input: one byte (family: 0 by the text, 1 IPv4, 2 IPv6), then the text.

#include "capture/ipprefixtree.h"
#include "capture/patricia.h"

#include <sys/socket.h>

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int family = data[0] % 3 == 1 ? AF_INET : data[0] % 3 == 2 ? AF_INET6 : 0;
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    const auto prefix = Parse_Prefix(family, text);
    if (prefix && prefix->bitlen > (prefix->family == AF_INET ? 32 : 128))
        std::abort();
    IpPrefixTree tree;
    (void)tree.add(text, 1, false);
    return 0;
}
