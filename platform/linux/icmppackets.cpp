#include "icmppackets.h"

#include "platform/icmpecho.h"

namespace platform::icmppacket {
namespace {

constexpr int EchoReply4 = 0, Unreachable4 = 3, TimeExceeded4 = 11, EchoRequest4 = 8;
constexpr int Unreachable6 = 1, TimeExceeded6 = 3, EchoRequest6 = 128, EchoReply6 = 129;
constexpr std::size_t Ipv6HeaderSize = 40;
constexpr int NextHeaderIcmpv6 = 58;

std::uint16_t word(const unsigned char *at)
{
    return static_cast<std::uint16_t>(at[0] << 8 | at[1]);
}

// The echo request quoted at `at`, `size` bytes to its end, is ours.
bool quotesOurs(const unsigned char *at, std::size_t size, bool ipv6, bool checkIdentifier, std::uint16_t identifier,
                std::uint16_t sequence)
{
    std::size_t offset = 0;
    if (ipv6) {
        if (size < Ipv6HeaderSize || at[6] != NextHeaderIcmpv6)
            return false;
        offset = Ipv6HeaderSize;
    } else {
        if (size < 20 || (at[0] >> 4) != 4 || at[9] != 1)
            return false;
        offset = static_cast<std::size_t>(at[0] & 0x0F) * 4;
        if (offset < 20)
            return false;
    }
    if (size < offset + HeaderSize)
        return false;
    const unsigned char *quoted = at + offset;
    if (quoted[0] != (ipv6 ? EchoRequest6 : EchoRequest4))
        return false;
    return (!checkIdentifier || word(quoted + 4) == identifier) && word(quoted + 6) == sequence;
}

} // namespace

std::optional<int> statusOf(bool ipv6, int type, int code)
{
    if (ipv6) {
        if (type == Unreachable6)
            return code == 4 ? icmpstatus::DestinationPortUnreachable : icmpstatus::DestinationUnreachable;
        if (type == TimeExceeded6)
            return code == 0 ? icmpstatus::TtlExpiredTransit : icmpstatus::TtlExpiredReassembly;
        return std::nullopt;
    }
    if (type == Unreachable4) {
        switch (code) {
        case 0: return icmpstatus::DestinationNetUnreachable;
        case 2: return icmpstatus::DestinationProtocolUnreachable;
        case 3: return icmpstatus::DestinationPortUnreachable;
        default: return icmpstatus::DestinationHostUnreachable;
        }
    }
    if (type == TimeExceeded4)
        return code == 0 ? icmpstatus::TtlExpiredTransit : icmpstatus::TtlExpiredReassembly;
    return std::nullopt;
}

std::optional<int> classify(const unsigned char *data, std::size_t size, bool ipv6, bool withIpHeader,
                            bool checkIdentifier, std::uint16_t identifier, std::uint16_t sequence)
{
    if (!data)
        return std::nullopt;
    std::size_t offset = 0;
    if (withIpHeader && !ipv6) {
        if (size < 20 || (data[0] >> 4) != 4)
            return std::nullopt;
        offset = static_cast<std::size_t>(data[0] & 0x0F) * 4;
        if (offset < 20)
            return std::nullopt;
    }
    if (size < offset + HeaderSize)
        return std::nullopt;
    const unsigned char *icmp = data + offset;
    const std::size_t rest = size - offset;
    const int type = icmp[0];
    if (type == (ipv6 ? EchoReply6 : EchoReply4)) {
        if ((checkIdentifier && word(icmp + 4) != identifier) || word(icmp + 6) != sequence)
            return std::nullopt;
        return icmpstatus::Success;
    }
    const std::optional<int> status = statusOf(ipv6, type, icmp[1]);
    if (!status || !quotesOurs(icmp + HeaderSize, rest - HeaderSize, ipv6, checkIdentifier, identifier, sequence))
        return std::nullopt;
    return status;
}

} // namespace platform::icmppacket
