// The lookup service's reply as it might arrive, through the public-IP lookup's framing.
//
// Input: one byte, the size of each read (0: the whole input at once), then the reply's bytes.

#include "network/ipinforeply.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t step = data[0] ? data[0] : size;
    const QByteArray reply(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    IpInfoReplyReader reader;
    IpInfoReplyReader::State state = reader.state();
    for (qsizetype at = 0; at < reply.size(); at += static_cast<qsizetype>(step)) {
        state = reader.feed(reply.mid(at, static_cast<qsizetype>(step)));
        if (state == IpInfoReplyReader::State::Done || state == IpInfoReplyReader::State::Failed)
            break;
    }
    if (state == IpInfoReplyReader::State::Done && reader.body().size() > IpInfoReplyReader::MaxLength)
        std::abort(); // a body is never over its bound
    if (state == IpInfoReplyReader::State::Failed && reader.error().empty())
        std::abort(); // every failure says why
    // Whatever the pieces, the same bytes frame the same way.
    IpInfoReplyReader whole;
    if (state == IpInfoReplyReader::State::Done
        && (whole.feed(reply) != IpInfoReplyReader::State::Done || whole.body() != reader.body()))
        std::abort();
    return 0;
}
