#pragma once

#include "proxy/protocolcontrolblocks.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class App;
struct ProxyRule;

// A game server on loopback with its own thread: TCP on 127.0.0.1 and ::1 echoes every byte and
// answers the client's FIN with its own once everything is echoed; UDP on both echoes each
// datagram to its sender. `greeting` switches the TCP side to sending that many bytes of
// pattern() and its FIN at once, then reading and discarding; `resetOnAccept` resets every
// accepted connection instead.
class LoopbackEchoServer {
public:
    LoopbackEchoServer();
    // The IPv4 side on `v4` (a loopback address) and `port` instead of 127.0.0.1 and a free port:
    // a server at the address a game's records name.
    LoopbackEchoServer(const boost::asio::ip::address_v4 &v4, std::uint16_t port);
    ~LoopbackEchoServer();
    LoopbackEchoServer(const LoopbackEchoServer &) = delete;
    LoopbackEchoServer &operator=(const LoopbackEchoServer &) = delete;

    boost::asio::ip::tcp::endpoint tcpEndpoint(bool v6) const;
    boost::asio::ip::udp::endpoint udpEndpoint(bool v6) const;

    std::atomic<std::size_t> greeting{0};
    // When set below the greeting, the greeting stops after that many bytes and never ends: the
    // rest is still due for as long as the connection lives, however fast the peer takes it.
    std::atomic<std::size_t> greetingStallsAfter{0};
    std::atomic<bool> resetOnAccept{false};
    // The greeting ends with a reset, once every byte of it reached the peer, instead of a FIN.
    std::atomic<bool> resetAfterGreeting{false};

    std::atomic<std::uint64_t> tcpAccepted{0};
    std::atomic<std::uint64_t> tcpBytesIn{0};
    std::atomic<std::uint64_t> tcpBytesOut{0};
    // Connections whose client's FIN arrived.
    std::atomic<std::uint64_t> tcpFinsIn{0};
    // Connections that ended with an error (a reset) on the server's side.
    std::atomic<std::uint64_t> tcpErrors{0};
    std::atomic<std::uint64_t> udpDatagramsIn{0};

    // Byte i of any stream the tests send or expect.
    static char pattern(std::uint64_t i) { return static_cast<char>('a' + (i * 7 + i / 251) % 26); }

    // Holds the server's thread from now until the returned handle goes, with its datagram
    // sockets' receive buffers at `udpBuffer` bytes meanwhile (as before once released): what
    // comes then waits in them, or overflows them as a busy server's would.
    std::shared_ptr<void> hold(int udpBuffer);

private:
    struct Session;
    void accept(boost::asio::ip::tcp::acceptor &acceptor);
    void receiveUdp(boost::asio::ip::udp::socket &socket, std::shared_ptr<std::vector<char>> buffer,
                    std::shared_ptr<boost::asio::ip::udp::endpoint> sender);

    boost::asio::io_context io_;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> guard_;
    boost::asio::ip::tcp::acceptor tcp4_;
    boost::asio::ip::tcp::acceptor tcp6_;
    boost::asio::ip::udp::socket udp4_;
    boost::asio::ip::udp::socket udp6_;
    std::thread thread_;
};

// A game server on loopback with its own thread that echoes what it reads and reads no further
// while its echo waits: when the game does not read, the server stops reading too. Small kernel
// buffers: what piles up is the relay's to hold.
class PatientEchoServer {
public:
    PatientEchoServer();
    ~PatientEchoServer();
    PatientEchoServer(const PatientEchoServer &) = delete;
    PatientEchoServer &operator=(const PatientEchoServer &) = delete;

    boost::asio::ip::tcp::endpoint endpoint() const { return acceptor_.local_endpoint(); }
    std::atomic<int> accepted{0};

private:
    struct Session;
    void accept();
    void read(const std::shared_ptr<Session> &session);

    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::vector<std::shared_ptr<Session>> sessions_;
    std::thread thread_;
};

// What the packet thread writes into a record besides the connection itself.
struct GameFlow {
    App *app = nullptr;
    std::shared_ptr<ProxyRule> rule;
    std::shared_ptr<ProxyConnOwner> owner;
};

// The game every relay test carries (id 7, "Game", enabled) and, in `flow`, the record data of
// its proxified connections, owned by "game.exe" (`MadeUpGamePid`).
std::unique_ptr<App> makeRelayedGame(GameFlow &flow);

// The TCP record of a game socket bound at `local` that connects to `destination`, as the
// NetFilter SDK's connect handler writes it.
void registerTcpFlow(ProtocolControlBlocks &tables, const boost::asio::ip::tcp::endpoint &local,
                     const boost::asio::ip::tcp::endpoint &destination, const GameFlow &flow);

// A game's connection through the relay: a client bound to the loopback address of the
// destination's family, port 0, registered with `destination`, connected to the relay's
// listener `relayPort`. Blocking; reads and writes give up after `timeout`.
boost::asio::ip::tcp::socket connectThroughRelay(boost::asio::io_context &io, ProtocolControlBlocks &tables,
                                                 std::uint16_t relayPort,
                                                 const boost::asio::ip::tcp::endpoint &destination,
                                                 const GameFlow &flow,
                                                 std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The UDP record of a game socket's flow from `localPort` to `destination` (the SDK's endpoint
// id and a copy of its options on the NetFilter SDK road).
void registerUdpFlow(ProtocolControlBlocks &tables, const boost::asio::ip::udp::endpoint &local,
                     const boost::asio::ip::udp::endpoint &destination, const GameFlow &flow,
                     std::uint64_t endpointId = 0);

// A datagram queued as the NetFilter SDK road queues it; true when the queue was empty before
// (the caller then posts the tables' notifier, as the packet thread does).
bool queueUpstreamDatagram(ProtocolControlBlocks &tables, std::uint16_t localPort,
                           const boost::asio::ip::udp::endpoint &destination, const std::string &payload);
// The SDK's 28-byte socket address of an endpoint.
std::vector<std::uint8_t> nfSocketAddress(const boost::asio::ip::udp::endpoint &endpoint);

// Reads exactly `count` bytes or what came before end of stream or an error. A stream that
// stalls (no byte nor end for the socket's time-out, at least 20 s) fails the test, naming
// what it waited for, with `error` timed_out and the socket shut down.
std::string readSome(boost::asio::ip::tcp::socket &socket, std::size_t count, boost::system::error_code &error);
// The whole stream up to end of stream (or an error, in `error`); a stall as for readSome.
std::string readToEnd(boost::asio::ip::tcp::socket &socket, boost::system::error_code &error);
// `count` bytes of LoopbackEchoServer::pattern starting at `offset`.
std::string patternBytes(std::uint64_t offset, std::size_t count);

// Raises the open-files soft limit to the hard one; the soft limit in force afterwards.
std::uint64_t raiseOpenFilesLimit();

// The datagrams the kernel dropped since this was made: at the receive buffers of this process's
// UDP sockets, counted per socket while it lives and, for the whole network namespace, also at
// sockets closed meanwhile (any other program's in the same network too: the larger figure
// counts); and, as the machine counts them, at the loopback device's backlog. A datagram lost
// beyond these was lost by the program. Datagrams that came to a port no socket had are the
// program's loss too (it closed a socket its flow still used): told, not counted.
class UdpKernelDrops {
public:
    UdpKernelDrops();
    std::uint64_t count() const;
    // Each figure, for a failure message.
    std::string describe() const;

private:
    struct Figures {
        std::map<std::string, std::uint64_t> sockets; // drops by socket inode
        std::uint64_t network = 0;                    // the namespace's UDP receive errors
        std::uint64_t unreached = 0;                  // datagrams to no socket
        std::uint64_t backlog = 0;
    };
    static Figures now();
    struct Since {
        std::uint64_t sockets = 0, network = 0, unreached = 0, backlog = 0;
    };
    Since since() const;
    Figures before_;
};

// Marks bridge 7, on `port` of 127.0.0.1, as a stand-in on the only route to final server 10,
// and lets the engine measure the route; false when the engine refuses or never finishes.
bool routeThroughStandIn(std::uint16_t port);
