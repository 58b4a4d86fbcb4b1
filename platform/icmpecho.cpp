#include "icmpecho.h"

#include <cstring>

namespace platform {
namespace {

void putLittleEndian(unsigned char *at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t takeLittleEndian(const unsigned char *at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

constexpr std::size_t AddressOffset = 12;
constexpr std::size_t FieldsEnd = AddressOffset + 16;

} // namespace

IcmpEchoRecord makeIcmpEchoRecord(const std::optional<IcmpEchoReply> &reply)
{
    IcmpEchoRecord record{};
    if (!reply)
        return record;
    record[0] = 1;
    putLittleEndian(record.data() + 4, static_cast<std::uint32_t>(reply->status));
    putLittleEndian(record.data() + 8, static_cast<std::uint32_t>(reply->roundTripMs));
    if (reply->sender.protocol() == QAbstractSocket::IPv6Protocol) {
        record[1] = 6;
        const Q_IPV6ADDR bytes = reply->sender.toIPv6Address();
        std::memcpy(record.data() + AddressOffset, bytes.c, 16);
    } else if (reply->sender.protocol() == QAbstractSocket::IPv4Protocol) {
        record[1] = 4;
        const std::uint32_t address = reply->sender.toIPv4Address();
        for (int i = 0; i < 4; ++i)
            record[AddressOffset + i] = static_cast<unsigned char>(address >> (24 - 8 * i));
    }
    return record;
}

std::optional<IcmpEchoReply> parseIcmpEchoRecord(const void *data, std::size_t size)
{
    if (!data || size < FieldsEnd)
        return std::nullopt;
    const auto *bytes = static_cast<const unsigned char *>(data);
    if (bytes[0] == 0)
        return std::nullopt;
    IcmpEchoReply reply;
    reply.status = static_cast<int>(takeLittleEndian(bytes + 4));
    reply.roundTripMs = static_cast<int>(takeLittleEndian(bytes + 8));
    if (bytes[1] == 4) {
        std::uint32_t address = 0;
        for (int i = 0; i < 4; ++i)
            address = address << 8 | bytes[AddressOffset + i];
        reply.sender = QHostAddress(address);
    } else if (bytes[1] == 6) {
        reply.sender = QHostAddress(bytes + AddressOffset);
    } else {
        return std::nullopt;
    }
    return reply;
}

} // namespace platform
