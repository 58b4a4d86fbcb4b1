#pragma once

// The engine's wire format towards a bridge stand-in, over one TCP connection per relayed
// connection.
//
// The engine opens with a 24-byte header naming the destination:
//   "QVB1" | transport u8 (2 TCP, 4 UDP) | IP version u8 (4 or 6) | port u16 big-endian |
//   address, 16 bytes (IPv4: the first four in network order, the rest zero)
// then both sides exchange frames: type u8 | length u16 big-endian | that many bytes.
//   Data    payload bytes (UDP: exactly one datagram)
//   Ping    any bytes (at most 64), answered by a Pong with the same bytes
//   Pong    the bytes of a Ping
//   Fin     empty: the sender will send no more Data
//   Opened  empty, stand-in to engine: the destination is connected
//   Refused reason text, stand-in to engine: the destination cannot be reached; the stand-in
//           closes next
//   Reset   empty, stand-in to engine: the destination reset the connection after the Data
//           before it; the stand-in reads on until the engine closes (a reset of the engine's
//           own is its socket's, which resets the destination)
// A connection that breaks the format is closed: an engine that knows no Reset frame still
// ends the connection there, after the bytes before it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/asio/ip/address.hpp>

namespace didezerura::bridge {

inline constexpr std::size_t HeaderSize = 24;
inline constexpr std::size_t FrameHeaderSize = 3;
inline constexpr std::size_t MaxFramePayload = 65535;
inline constexpr std::size_t MaxPingPayload = 64;

enum class FrameType : std::uint8_t { Data = 1, Ping = 2, Pong = 3, Fin = 4, Opened = 5, Refused = 6, Reset = 7 };

struct Header {
    std::uint8_t transport = 0; // 2 TCP, 4 UDP
    boost::asio::ip::address address;
    std::uint16_t port = 0;
};

enum class ParseResult { Incomplete, Bad, Ok };

std::array<std::uint8_t, HeaderSize> encode_header(const Header &header);
// Reads the header at the start of `data`; Incomplete while fewer than HeaderSize bytes are
// there. Bad: wrong magic, transport, version, or port 0.
ParseResult parse_header(const std::uint8_t *data, std::size_t size, Header &header);

// Appends one frame to `out`; `size` must not exceed MaxFramePayload.
void append_frame(std::vector<std::uint8_t> &out, FrameType type, const void *data, std::size_t size);

struct Frame {
    FrameType type = FrameType::Data;
    std::vector<std::uint8_t> payload;
};

// Cuts a byte stream into frames.
class FrameReader {
public:
    void feed(const std::uint8_t *data, std::size_t size);
    // The next whole frame; Incomplete when more bytes are needed, Bad (for good) on an unknown
    // type or a Ping, Fin, Opened, Reset or Pong of a size it cannot have.
    ParseResult next(Frame &frame);
    std::size_t buffered() const { return buffer_.size() - offset_; }

private:
    std::vector<std::uint8_t> buffer_;
    std::size_t offset_ = 0;
    bool bad_ = false;
};

// Cuts a byte stream into frames without gathering a Data frame's payload: a stream's bytes go on
// as they arrive, and a connection keeps no more than a partial header or a partial frame of
// another type between reads (which many connections at once would otherwise each hold, up to a
// whole frame).
class StreamFrameReader {
public:
    struct Piece {
        FrameType type = FrameType::Data;
        // A frame other than Data: all of its payload. Data: the part of the payload at hand.
        const std::uint8_t *data = nullptr;
        std::size_t size = 0;
        // The piece that comes with a frame's header (a Data frame's first one may be empty: only
        // its header was there).
        bool first = true;
    };
    // The next bytes of the stream. They must stay valid until next() answers Incomplete or Bad;
    // what it has not handed out by then is kept only as far as the partial frame needs.
    void feed(const std::uint8_t *data, std::size_t size);
    // Incomplete once the bytes fed are used; Bad (for good) as FrameReader::next.
    ParseResult next(Piece &piece);

    // Once the bytes fed are used: of the Data frame under way, the payload still to come.
    std::size_t data_left() const { return data_left_; }
    // That many of them went on without passing through the reader (at most data_left()).
    void skip_data(std::size_t count) { data_left_ -= count < data_left_ ? count : data_left_; }
    // Once the bytes fed are used and outside a Data payload: how many more bytes end the header
    // under way or the frame other than Data it starts, so that a read of no more than that
    // leaves the next payload in the socket.
    std::size_t until_payload() const;

private:
    const std::uint8_t *in_ = nullptr;
    std::size_t in_size_ = 0;
    // A partial header, or a partial frame other than Data.
    std::vector<std::uint8_t> held_;
    bool release_held_ = false;
    std::size_t data_left_ = 0;
    bool bad_ = false;
};

} // namespace didezerura::bridge
