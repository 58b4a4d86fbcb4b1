// The diagnostics server's greeting, as read before the channel answers: at most 32 bytes.
//
// Input: the greeting line.

#include "core/diagnostics.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // An exact copy, so that a read past the end is caught.
    const std::string line(reinterpret_cast<const char *>(data), size < 32 ? size : 32);
    const bool accepted = Diagnostics::acceptsGreeting(line);
    const std::size_t tokenLength = std::strlen(Diagnostics::handshakeToken());
    if (accepted && (line.size() < tokenLength + 3 || line.compare(0, tokenLength, Diagnostics::handshakeToken()) != 0))
        std::abort();
    (void)Diagnostics::splitAddress(line);
    return 0;
}
