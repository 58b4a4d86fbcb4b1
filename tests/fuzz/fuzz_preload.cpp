// Messages of a game under the capture preload library, as a broken or hostile peer might send
// them, through the reader both ends use.
//
// Input: a 16-byte header (type, body length, sequence) followed by the body.

#include "platform/linux/nfpreload/preloadprotocol.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < nfpreload::HeaderSize)
        return 0;
    nfpreload::Header header;
    std::memcpy(&header, data, sizeof header);
    const std::uint8_t *body = data + nfpreload::HeaderSize;
    const std::size_t length = size - nfpreload::HeaderSize;
    nfpreload::Message message;
    if (!nfpreload::decode(header, body, length, message))
        return 0;
    // What reads back must write the same body again.
    const std::vector<std::uint8_t> again = nfpreload::encode(message);
    if (again.size() != nfpreload::HeaderSize + length
        || std::memcmp(again.data() + nfpreload::HeaderSize, body, length) != 0)
        std::abort();
    return 0;
}
