#pragma once

#include "provider.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The machine's TCP and UDP sockets with the processes that own them, and the reset of a TCP
// connection. Every failing call leaves its code in lastError().
class ConnectionTables {
public:
    enum class Protocol : std::uint8_t { Tcp = 6, Udp = 17 };
    enum class Family : std::uint8_t { IPv4, IPv6 };

    // The connection states in the numbering the client compares with.
    enum class TcpState : std::uint32_t {
        Closed = 1,
        Listen = 2,
        SynSent = 3,
        SynReceived = 4,
        Established = 5,
        FinWait1 = 6,
        FinWait2 = 7,
        CloseWait = 8,
        Closing = 9,
        LastAck = 10,
        TimeWait = 11,
        DeleteTcb = 12,
    };

    struct Row {
        Family family = Family::IPv4;
        // Network byte order; an IPv4 address fills the first four bytes, the rest stay zero.
        std::array<std::uint8_t, 16> localAddress{};
        std::array<std::uint8_t, 16> remoteAddress{};
        std::uint32_t localScopeId = 0;
        std::uint32_t remoteScopeId = 0;
        // Host byte order. A UDP row has no remote end: remote address and port stay zero.
        std::uint16_t localPort = 0;
        std::uint16_t remotePort = 0;
        TcpState state = TcpState::Closed; // UDP rows: Closed
        // 0 when no process we may look at holds the socket.
        std::uint32_t pid = 0;
    };

    struct OwnerName {
        enum class Status {
            Found,
            Denied,  // the process exists but its executable may not be looked at
            Unknown, // gone, or a process without an executable
        };
        Status status = Status::Unknown;
        std::wstring fileName; // without folder; set with Found only
    };

    virtual ~ConnectionTables() = default;

    // Every socket of one protocol and family in the system's order; an IPv6 socket that
    // carries IPv4 (an IPv4-mapped address) is listed with IPv4, in IPv4 form. Empty on failure.
    virtual std::optional<std::vector<Row>> read(Protocol protocol, Family family) = 0;

    virtual OwnerName ownerName(std::uint32_t pid) = 0;

    // When the process started, in the system's own unit; together with the pid it names one
    // process even after the number has been handed out again. Empty when the process is gone.
    virtual std::optional<std::uint64_t> startTime(std::uint32_t pid) = 0;

    // Resets the TCP connection of the row (its addresses and ports; state and owner play no
    // part). 0 on success, else the error code (ErrorAccessDenied without the right to do so).
    virtual std::uint32_t deleteTcpEntry(const Row &row) = 0;
};

// The socket tables of /proc with the sockets' processes found through /proc/*/fd.
template <>
struct DefaultBacking<ConnectionTables> {
    static std::shared_ptr<ConnectionTables> create();
};

} // namespace platform
