// What the latency probes read from the network: DNS responses, ICMP packets as the echo
// sockets read them, relay-bridge pongs, and the echo layer's reply records.
//
// Input: one byte choosing the reader (low two bits) and its flags, then the bytes read.

#include "core/dnsmessage.h"
#include "diagnostics/udppinger.h"
#include "platform/icmpecho.h"
#include "platform/linux/icmppackets.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t choice = data[0];
    const auto *bytes = reinterpret_cast<const unsigned char *>(data + 1);
    const std::size_t length = size - 1;
    // A copy of exactly the input, so that reading past it is caught.
    const QByteArray body(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(length));
    switch (choice & 3) {
    case 0: {
        const auto id = dns::response_id(body);
        if (id && length < 12)
            std::abort();
        (void)dns::has_ip_records(body);
        break;
    }
    case 1: {
        const bool ipv6 = choice & 4;
        const auto status = platform::icmppacket::classify(bytes, length, ipv6, choice & 8, choice & 16, 0x1234, 1);
        if (status && length < platform::icmppacket::HeaderSize)
            std::abort();
        break;
    }
    case 2:
        if (UdpBridgePinger::judge(body, static_cast<std::uint8_t>(choice >> 2)) == UdpBridgePinger::Verdict::Pong
            && body.size() != 12)
            std::abort();
        break;
    default: (void)platform::parseIcmpEchoRecord(length ? bytes : nullptr, length); break;
    }
    return 0;
}
