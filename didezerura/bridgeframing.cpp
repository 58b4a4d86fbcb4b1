#include "bridgeframing.h"

#include <algorithm>
#include <cstring>

namespace didezerura::bridge {

namespace {

constexpr std::uint8_t Magic[4] = {'Q', 'V', 'B', '1'};

// A known type with a size it can have.
bool frame_allowed(FrameType type, std::size_t length)
{
    switch (type) {
    case FrameType::Data:
    case FrameType::Refused: return true;
    case FrameType::Ping:
    case FrameType::Pong: return length <= MaxPingPayload;
    case FrameType::Fin:
    case FrameType::Opened:
    case FrameType::Reset: return length == 0;
    }
    return false;
}

} // namespace

std::array<std::uint8_t, HeaderSize> encode_header(const Header &header)
{
    std::array<std::uint8_t, HeaderSize> out{};
    std::memcpy(out.data(), Magic, sizeof Magic);
    out[4] = header.transport;
    out[5] = header.address.is_v6() ? 6 : 4;
    out[6] = static_cast<std::uint8_t>(header.port >> 8);
    out[7] = static_cast<std::uint8_t>(header.port & 0xff);
    if (header.address.is_v6()) {
        const auto bytes = header.address.to_v6().to_bytes();
        std::memcpy(out.data() + 8, bytes.data(), bytes.size());
    } else {
        const auto bytes = header.address.to_v4().to_bytes();
        std::memcpy(out.data() + 8, bytes.data(), bytes.size());
    }
    return out;
}

ParseResult parse_header(const std::uint8_t *data, std::size_t size, Header &header)
{
    // A wrong start is known as soon as its bytes are there.
    const std::size_t known = std::min(size, sizeof Magic);
    if (known && std::memcmp(data, Magic, known) != 0)
        return ParseResult::Bad;
    if (size >= 5 && data[4] != 2 && data[4] != 4)
        return ParseResult::Bad;
    if (size >= 6 && data[5] != 4 && data[5] != 6)
        return ParseResult::Bad;
    if (size < HeaderSize)
        return ParseResult::Incomplete;
    const std::uint16_t port = static_cast<std::uint16_t>((data[6] << 8) | data[7]);
    if (port == 0)
        return ParseResult::Bad;
    Header parsed;
    parsed.transport = data[4];
    parsed.port = port;
    if (data[5] == 6) {
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), data + 8, bytes.size());
        parsed.address = boost::asio::ip::address_v6(bytes);
    } else {
        for (std::size_t i = 12; i < HeaderSize; ++i)
            if (data[i] != 0)
                return ParseResult::Bad;
        boost::asio::ip::address_v4::bytes_type bytes;
        std::memcpy(bytes.data(), data + 8, bytes.size());
        parsed.address = boost::asio::ip::address_v4(bytes);
    }
    header = parsed;
    return ParseResult::Ok;
}

void append_frame(std::vector<std::uint8_t> &out, FrameType type, const void *data, std::size_t size)
{
    out.push_back(static_cast<std::uint8_t>(type));
    out.push_back(static_cast<std::uint8_t>(size >> 8));
    out.push_back(static_cast<std::uint8_t>(size & 0xff));
    if (size)
        out.insert(out.end(), static_cast<const std::uint8_t *>(data), static_cast<const std::uint8_t *>(data) + size);
}

void FrameReader::feed(const std::uint8_t *data, std::size_t size)
{
    if (bad_ || !size)
        return;
    // Drop what was consumed before the buffer grows again.
    if (offset_ && offset_ == buffer_.size()) {
        buffer_.clear();
        offset_ = 0;
    } else if (offset_ > 65536) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(offset_));
        offset_ = 0;
    }
    buffer_.insert(buffer_.end(), data, data + size);
}

ParseResult FrameReader::next(Frame &frame)
{
    if (bad_)
        return ParseResult::Bad;
    if (buffered() < FrameHeaderSize)
        return ParseResult::Incomplete;
    const std::uint8_t *at = buffer_.data() + offset_;
    const std::uint8_t type = at[0];
    const std::size_t length = (static_cast<std::size_t>(at[1]) << 8) | at[2];
    if (!frame_allowed(static_cast<FrameType>(type), length)) {
        bad_ = true;
        return ParseResult::Bad;
    }
    if (buffered() < FrameHeaderSize + length)
        return ParseResult::Incomplete;
    frame.type = static_cast<FrameType>(type);
    frame.payload.assign(at + FrameHeaderSize, at + FrameHeaderSize + length);
    offset_ += FrameHeaderSize + length;
    return ParseResult::Ok;
}

void StreamFrameReader::feed(const std::uint8_t *data, std::size_t size)
{
    in_ = data;
    in_size_ = size;
}

ParseResult StreamFrameReader::next(Piece &piece)
{
    if (release_held_) {
        held_.clear();
        release_held_ = false;
    }
    if (bad_)
        return ParseResult::Bad;
    if (data_left_) {
        if (!in_size_)
            return ParseResult::Incomplete;
        const std::size_t part = std::min(data_left_, in_size_);
        piece = {FrameType::Data, in_, part, false};
        in_ += part;
        in_size_ -= part;
        data_left_ -= part;
        return ParseResult::Ok;
    }
    while (held_.size() < FrameHeaderSize) {
        if (!in_size_)
            return ParseResult::Incomplete;
        held_.push_back(*in_++);
        --in_size_;
    }
    const auto type = static_cast<FrameType>(held_[0]);
    const std::size_t length = (static_cast<std::size_t>(held_[1]) << 8) | held_[2];
    if (!frame_allowed(type, length)) {
        bad_ = true;
        return ParseResult::Bad;
    }
    if (type == FrameType::Data) {
        held_.clear();
        const std::size_t part = std::min(length, in_size_);
        piece = {FrameType::Data, in_, part, true};
        in_ += part;
        in_size_ -= part;
        data_left_ = length - part;
        return ParseResult::Ok;
    }
    // A whole frame at hand is handed out where it is; a split one is gathered.
    if (held_.size() == FrameHeaderSize && in_size_ >= length) {
        piece = {type, in_, length, true};
        in_ += length;
        in_size_ -= length;
        held_.clear();
        return ParseResult::Ok;
    }
    const std::size_t part = std::min(FrameHeaderSize + length - held_.size(), in_size_);
    held_.insert(held_.end(), in_, in_ + part);
    in_ += part;
    in_size_ -= part;
    if (held_.size() < FrameHeaderSize + length)
        return ParseResult::Incomplete;
    piece = {type, held_.data() + FrameHeaderSize, length, true};
    release_held_ = true;
    return ParseResult::Ok;
}

std::size_t StreamFrameReader::until_payload() const
{
    if (data_left_)
        return 0;
    if (held_.size() < FrameHeaderSize)
        return FrameHeaderSize - held_.size();
    const std::size_t length = (static_cast<std::size_t>(held_[1]) << 8) | held_[2];
    return FrameHeaderSize + length - std::min(held_.size(), FrameHeaderSize + length);
}

} // namespace didezerura::bridge
