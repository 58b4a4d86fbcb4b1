#pragma once

#include "provider.h"

#include <QHostAddress>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

// Outcome numbers of one echo, as the Windows IP helper reports them (IP_STATUS); the
// callers above this layer speak in these.
namespace icmpstatus {
constexpr int Success = 0;
constexpr int DestinationNetUnreachable = 11002;
constexpr int DestinationHostUnreachable = 11003;
constexpr int DestinationProtocolUnreachable = 11004;
constexpr int DestinationPortUnreachable = 11005;
constexpr int RequestTimedOut = 11010;
constexpr int TtlExpiredTransit = 11013;
constexpr int TtlExpiredReassembly = 11014;
constexpr int DestinationUnreachable = 11040;
} // namespace icmpstatus

// The first answer to an echo request: an echo reply (status Success) or an ICMP error from a
// router or the target, with the address that sent it.
struct IcmpEchoReply {
    int status = icmpstatus::Success;
    QHostAddress sender;
    int roundTripMs = 0;
};

// The layer's own reply record, 96 bytes as the Windows reply buffer is, handed unchanged to
// readers of raw replies: byte 0 the number of replies (0 or 1), byte 1 the sender's IP
// version (4 or 6), bytes 4-7 the status and 8-11 the round trip (little-endian), bytes 12-27
// the sender's address (IPv4 in the first four).
constexpr std::size_t IcmpEchoRecordSize = 96;
using IcmpEchoRecord = std::array<unsigned char, IcmpEchoRecordSize>;
IcmpEchoRecord makeIcmpEchoRecord(const std::optional<IcmpEchoReply> &reply);
// Empty for a record without reply, one shorter than its fields, or one naming no IP version.
std::optional<IcmpEchoReply> parseIcmpEchoRecord(const void *data, std::size_t size);

// One ICMP (or ICMPv6) echo to an address. Needs the calling thread's event loop.
class IcmpEcho {
public:
    // Empty when nothing answered before the time-out.
    using Done = std::function<void(std::optional<IcmpEchoReply> reply)>;

    enum class Stage { Sent, CreateFailed, SendFailed };
    struct Start {
        Stage stage = Stage::Sent;
        int error = 0; // errno when not sent
        bool sent() const { return stage == Stage::Sent; }
    };

    virtual ~IcmpEcho() = default;
    // Sends one echo request with the given time-to-live; `done` follows exactly once, on a
    // later turn of the calling thread's event loop. When nothing could be sent, `done` is
    // never called and the stage and errno tell why.
    virtual Start echo(const QHostAddress &address, std::chrono::milliseconds timeout, int ttl, Done done) = 0;
};

// Datagram ICMP sockets where the system allows them, else raw ones.
template <>
struct DefaultBacking<IcmpEcho> {
    static std::shared_ptr<IcmpEcho> create();
};

} // namespace platform
