// What a bridge stand-in reads from a connection: the opening header, then frames, in pieces of
// any size. A header read must name a loopback-checkable destination with a port, and the frame
// reader must hand out only whole frames of the sizes their types allow, however the bytes are
// cut.
//
// Input: one byte (the size of the pieces fed to the frame reader, 0 meaning all at once), then
// the bytes as they arrive.

#include "didezerura/bridgeframing.h"

#include <cstdlib>

using namespace didezerura::bridge;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t piece = data[0] ? data[0] : size;
    ++data;
    --size;

    // The header, read as it trickles in: once bad, it stays bad; once whole, it is Ok or Bad.
    Header header;
    ParseResult previous = ParseResult::Incomplete;
    for (std::size_t n = 0; n <= std::min(size, HeaderSize); ++n) {
        const ParseResult result = parse_header(data, n, header);
        if (previous == ParseResult::Bad && result != ParseResult::Bad)
            std::abort();
        if (n == HeaderSize && result == ParseResult::Incomplete)
            std::abort();
        previous = result;
    }
    if (previous == ParseResult::Ok) {
        if (header.port == 0 || (header.transport != 2 && header.transport != 4))
            std::abort();
        // What it read is what the engine would have written.
        const auto again = encode_header(header);
        if (!std::equal(again.begin(), again.end(), data))
            std::abort();
    }

    FrameReader reader;
    Frame frame;
    std::size_t consumed = 0;
    for (std::size_t at = 0; at < size; at += piece) {
        const std::size_t n = std::min(piece, size - at);
        reader.feed(data + at, n);
        for (;;) {
            const ParseResult result = reader.next(frame);
            if (result != ParseResult::Ok)
                break;
            if (frame.payload.size() > MaxFramePayload)
                std::abort();
            if ((frame.type == FrameType::Fin || frame.type == FrameType::Opened || frame.type == FrameType::Reset)
                && !frame.payload.empty())
                std::abort();
            if ((frame.type == FrameType::Ping || frame.type == FrameType::Pong)
                && frame.payload.size() > MaxPingPayload)
                std::abort();
            consumed += FrameHeaderSize + frame.payload.size();
        }
    }
    if (consumed + reader.buffered() > size)
        std::abort();

    // The streaming reader, on the same pieces: Data payloads in pieces within their frames, the
    // other frames whole, and never more bytes handed out than came.
    StreamFrameReader stream;
    StreamFrameReader::Piece cut;
    std::size_t handed = 0;
    for (std::size_t at = 0; at < size; at += piece) {
        const std::size_t n = std::min(piece, size - at);
        stream.feed(data + at, n);
        for (;;) {
            const ParseResult result = stream.next(cut);
            if (result != ParseResult::Ok)
                break;
            if (cut.size > MaxFramePayload)
                std::abort();
            if ((cut.type == FrameType::Fin || cut.type == FrameType::Opened || cut.type == FrameType::Reset)
                && cut.size != 0)
                std::abort();
            if ((cut.type == FrameType::Ping || cut.type == FrameType::Pong) && cut.size > MaxPingPayload)
                std::abort();
            if (cut.type != FrameType::Data && !cut.first)
                std::abort();
            handed += (cut.first ? FrameHeaderSize : 0) + cut.size;
        }
    }
    if (handed > size)
        std::abort();
    return 0;
}
