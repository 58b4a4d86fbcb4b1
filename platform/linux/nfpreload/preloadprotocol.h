#pragma once

// The messages between a game that runs under the capture preload library and the client's
// NetFilter SDK backing, over one Unix stream socket per game process. Both ends run on the same
// machine, so numbers travel in host order. Socket addresses are the system's own (sockaddr_in or
// sockaddr_in6), always in a 28-byte field.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace nfpreload {

// The socket in the runtime directory; QUORVAN_NFSDK_SOCKET names another.
std::string socket_path();

enum Type : std::uint32_t {
    // Game to client.
    Connect = 1,   // pid, id, local, remote; answered by ConnectVerdict
    UdpCreated = 2, // pid, id, local
    UdpSend = 3,   // id, remote, payload; answered by SendVerdict
    UdpClosed = 4, // id
    // Client to game.
    ConnectVerdict = 101, // verdict, remote
    SendVerdict = 103,    // verdict
    UdpPost = 105,        // id, remote, payload: deliver as received from remote
};

enum Verdict : std::uint32_t {
    Pass = 0,     // connect / send as the game asked
    Block = 1,    // fail the connect / the datagram was taken (dropped or handed over)
    Redirect = 2, // connect to the remote of the answer
};

constexpr std::size_t AddressSize = 28;
constexpr std::size_t HeaderSize = 16;
// Above this a message is nonsense and ends the peer.
constexpr std::uint32_t MaxBody = 70000;

struct Header {
    std::uint32_t type = 0;
    std::uint32_t length = 0; // of the body
    std::uint64_t sequence = 0;
};

struct Message {
    Header header;
    std::uint32_t pid = 0;
    std::uint32_t verdict = 0;
    std::uint64_t id = 0;
    std::uint8_t local[AddressSize] = {};
    std::uint8_t remote[AddressSize] = {};
    std::string payload;
};

// The body of a message of the type; fields the type does not carry are not written.
std::vector<std::uint8_t> encode(const Message &message);
// Reads a body of header.length bytes; false for a body that does not fit its type.
bool decode(const Header &header, const std::uint8_t *body, std::size_t length, Message &message);

} // namespace nfpreload
