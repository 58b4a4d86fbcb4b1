/*
 * Gives relay tests the two ends of a connection and the bookkeeping between them: echo servers on
 * loopback, table records that present a local socket as a game's flow, and bounded reads for what
 * comes back. A flow is registered in the tables under its local port before any traffic is sent,
 * so the socket is bound first. Each server runs its handlers on a single thread of its own, which
 * is why sessions need no locks. Kernel counters compared between two moments tell datagrams lost
 * by the system from those lost by the code under test.
 */
#include "relayharness.h"

#include "apps/app.h"
#include "apps/proxyrule.h"
#include "capture/connectioninfo.h"
#include "core/initialdata.h"
#include "didezerura/pingroutes.h"
#include "didezerura/testing.h"
#include "platform/nfapi.h"
#include "tests/support/madeuppid.h"

#include <QTest>

#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

using boost::asio::ip::tcp;
using boost::asio::ip::udp;

namespace {
// Room for every window of datagrams the tests keep in flight to the server.
constexpr int UdpBuffer = 4 << 20;
} // namespace

// One accepted TCP connection. Each pending handler holds a shared_ptr to the session, so it lives
// as long as some operation is outstanding and is destroyed, closing its socket, when none is
// left.
struct LoopbackEchoServer::Session : std::enable_shared_from_this<Session> {
    Session(LoopbackEchoServer &server, tcp::socket socket) : server(server), socket(std::move(socket)) {}

    void start()
    {
        // A greeting of 0 bytes means plain echo. Any other size makes the session send that many
        // pattern bytes unasked and echo nothing.
        if (const std::size_t greeting = server.greeting.load()) {
            // pattern() repeats every 26 * 251 bytes: the rest are copies of the first period, so
            // that the flood starts at once (byte by byte, 64 MiB took a third of a second, and
            // seconds under ThreadSanitizer, with the game's reset before its first byte).
            auto data = std::make_shared<std::string>(greeting, '\0');
            const std::size_t period = std::min<std::size_t>(greeting, 26 * 251);
            for (std::size_t i = 0; i < period; ++i)
                (*data)[i] = pattern(i);
            // The filled part doubles on each pass: for 20000 bytes it grows from 6526 to 13052,
            // and the last pass copies the remaining 6948. Each copy starts at a multiple of the
            // period, so the pattern stays in phase.
            for (std::size_t done = period; done < greeting;) {
                const std::size_t copied = std::min(done, greeting - done);
                std::memcpy(data->data() + done, data->data(), copied);
                done += copied;
            }
            const std::size_t stall = server.greetingStallsAfter.load();
            // A stall counts only when it cuts the greeting short: with 100 bytes and a stall of
            // 40, 40 bytes are sent and the connection is then left open without a FIN or a reset.
            // The handler captures data because async_write does not copy its buffer.
            const bool stalls = stall > 0 && stall < greeting;
            boost::asio::async_write(
                socket, boost::asio::buffer(*data, stalls ? stall : greeting),
                [self = shared_from_this(), data, stalls](const boost::system::error_code &e, std::size_t n) {
                    self->server.tcpBytesOut += n;
                    boost::system::error_code ignored;
                    if (stalls)
                        return;
                    if (!e && self->server.resetAfterGreeting.load())
                        self->resetOnceDelivered();
                    else if (!e)
                        self->socket.shutdown(tcp::socket::shutdown_send, ignored);
                });
            // Set before the first read can complete, since handlers run on this same thread.
            // Incoming bytes are then counted but not queued.
            discard = true;
        }
        read();
    }

    void read()
    {
        socket.async_read_some(boost::asio::buffer(buffer),
                               [self = shared_from_this()](const boost::system::error_code &e, std::size_t n) {
                                   if (e) {
                                       // The peer's FIN ends only the reading: echoes still queued
                                       // are written first, and maybeFinish() sends our own FIN
                                       // after them. Any other error is counted and ends the
                                       // reading at once.
                                       if (e == boost::asio::error::eof) {
                                           ++self->server.tcpFinsIn;
                                           self->finAfterWrites = true;
                                           self->maybeFinish();
                                       } else {
                                           ++self->server.tcpErrors;
                                       }
                                       return;
                                   }
                                   self->server.tcpBytesIn += n;
                                   if (!self->discard) {
                                       // The bytes are copied because the next read reuses the
                                       // buffer at once. Reading does not wait for writing, so the
                                       // queue grows without limit while the peer does not read.
                                       self->pending.emplace_back(self->buffer.data(), n);
                                       // Exactly one entry means that no write is under way. With
                                       // more, the running writeNext() chain reaches the new entry
                                       // itself; a second async_write at the same time could
                                       // interleave the bytes.
                                       if (self->pending.size() == 1)
                                           self->writeNext();
                                   }
                                   self->read();
                               });
    }

    void writeNext()
    {
        boost::asio::async_write(socket, boost::asio::buffer(pending.front()),
                                 [self = shared_from_this()](const boost::system::error_code &e, std::size_t n) {
                                     // The failed entry stays in the queue, so its size never
                                     // returns to 1 and no later read starts another write.
                                     if (e)
                                         return;
                                     self->server.tcpBytesOut += n;
                                     // The front entry is removed only now, because the write was
                                     // using its memory. Appending to a deque leaves references to
                                     // its elements valid, so reads could queue more in the
                                     // meantime.
                                     self->pending.pop_front();
                                     if (!self->pending.empty())
                                         self->writeNext();
                                     else
                                         self->maybeFinish();
                                 });
    }

    // A reset drops what the peer has not received: it waits until the kernel holds nothing more
    // for the peer.
    void resetOnceDelivered()
    {
        int queued = 0;
        // SIOCOUTQ gives the bytes in the send queue that the peer has not acknowledged. While
        // there are some, the session looks again every 2 ms; if the query fails, it resets at
        // once.
        if (::ioctl(socket.native_handle(), SIOCOUTQ, &queued) == 0 && queued > 0) {
            drained.expires_after(std::chrono::milliseconds(2));
            drained.async_wait([self = shared_from_this()](const boost::system::error_code &e) {
                if (!e && self->socket.is_open())
                    self->resetOnceDelivered();
            });
            return;
        }
        boost::system::error_code ignored;
        // Lingering for zero seconds makes close() send a reset instead of a FIN.
        socket.set_option(boost::asio::socket_base::linger(true, 0), ignored);
        socket.close(ignored);
    }

    // Called both when the peer's FIN arrives and when the queue runs empty, as either can come
    // last; only the call that finds both conditions met closes the sending side. A greeting
    // session is left out because its write handler decides how it ends.
    void maybeFinish()
    {
        if (finAfterWrites && pending.empty() && !discard) {
            boost::system::error_code ignored;
            socket.shutdown(tcp::socket::shutdown_send, ignored);
        }
    }

    LoopbackEchoServer &server;
    tcp::socket socket;
    // Built from the socket's executor, so it has to stay declared after the socket.
    boost::asio::steady_timer drained{socket.get_executor()};
    std::array<char, 65536> buffer{};
    std::deque<std::string> pending;
    bool finAfterWrites = false;
    bool discard = false;
};

LoopbackEchoServer::LoopbackEchoServer() : LoopbackEchoServer(boost::asio::ip::address_v4::loopback(), 0) {}

// With port 0 the kernel picks the IPv4 ports for TCP and UDP separately, so they usually differ;
// a given port is used for both. The IPv6 sockets take a port of the kernel's choice on ::1 in
// either case, so callers have to ask for the endpoints.
LoopbackEchoServer::LoopbackEchoServer(const boost::asio::ip::address_v4 &v4, std::uint16_t port)
    : guard_(io_.get_executor()), tcp4_(io_), tcp6_(io_), udp4_(io_), udp6_(io_)
{
    if (!v4.is_loopback())
        throw std::invalid_argument("LoopbackEchoServer serves loopback addresses only");
    tcp4_.open(tcp::v4());
    // Lets a fixed port be bound again while connections of an earlier server linger in TIME_WAIT.
    tcp4_.set_option(tcp::acceptor::reuse_address(true));
    tcp4_.bind(tcp::endpoint(v4, port));
    tcp4_.listen(4096);
    tcp6_.open(tcp::v6());
    tcp6_.set_option(boost::asio::ip::v6_only(true));
    tcp6_.bind(tcp::endpoint(boost::asio::ip::address_v6::loopback(), 0));
    tcp6_.listen(4096);
    udp4_.open(udp::v4());
    udp4_.bind(udp::endpoint(v4, port));
    udp6_.open(udp::v6());
    udp6_.bind(udp::endpoint(boost::asio::ip::address_v6::loopback(), 0));
    for (udp::socket *socket : {&udp4_, &udp6_}) {
        socket->set_option(boost::asio::socket_base::receive_buffer_size(UdpBuffer));
        // Each socket has one buffer and one sender address for all its datagrams. 65536 bytes
        // exceed the largest UDP payload, so no datagram is cut.
        receiveUdp(*socket, std::make_shared<std::vector<char>>(65536), std::make_shared<udp::endpoint>());
    }
    accept(tcp4_);
    accept(tcp6_);
    // Started last, so no handler runs before all sockets are set up and the first operations are
    // queued.
    thread_ = std::thread([this] { io_.run(); });
}

LoopbackEchoServer::~LoopbackEchoServer()
{
    guard_.reset();
    // Handlers that have not run yet are abandoned. The join has to come before the members are
    // destroyed, as a running handler may still use them.
    io_.stop();
    thread_.join();
}

tcp::endpoint LoopbackEchoServer::tcpEndpoint(bool v6) const
{
    return (v6 ? tcp6_ : tcp4_).local_endpoint();
}
udp::endpoint LoopbackEchoServer::udpEndpoint(bool v6) const
{
    return (v6 ? udp6_ : udp4_).local_endpoint();
}

void LoopbackEchoServer::accept(tcp::acceptor &acceptor)
{
    acceptor.async_accept([this, &acceptor](const boost::system::error_code &e, tcp::socket socket) {
        // Only a cancelled accept ends the loop; after any other error the server goes on
        // accepting.
        if (e == boost::asio::error::operation_aborted)
            return;
        if (!e) {
            ++tcpAccepted;
            if (resetOnAccept.load()) {
                socket.set_option(boost::asio::socket_base::linger(true, 0));
                socket.close();
            } else {
                std::make_shared<Session>(*this, std::move(socket))->start();
            }
        }
        accept(acceptor);
    });
}

// Parks the server's thread and shrinks its UDP receive buffers until the last copy of the
// returned pointer is dropped. That has to happen before the server is destroyed, because the
// destructor joins a thread that would still be waiting. Calling this from a handler of the same
// server would block forever.
std::shared_ptr<void> LoopbackEchoServer::hold(int udpBuffer)
{
    auto release = std::make_shared<std::promise<void>>();
    std::promise<void> holding;
    boost::asio::post(io_, [&holding, until = release->get_future().share()] {
        holding.set_value();
        until.wait();
    });
    // From here on the thread is known to be parked, so no datagram is read until release. The
    // handler refers to the local promise, which is another reason not to return earlier.
    holding.get_future().wait();
    for (udp::socket *socket : {&udp4_, &udp6_})
        socket->set_option(boost::asio::socket_base::receive_buffer_size(udpBuffer));
    // The pointer owns nothing; only its deleter matters. It restores the buffer sizes before
    // letting the thread go on.
    return std::shared_ptr<void>(static_cast<void *>(this), [this, release](void *) {
        for (udp::socket *socket : {&udp4_, &udp6_})
            socket->set_option(boost::asio::socket_base::receive_buffer_size(UdpBuffer));
        release->set_value();
    });
}

void LoopbackEchoServer::receiveUdp(udp::socket &socket, std::shared_ptr<std::vector<char>> buffer,
                                    std::shared_ptr<udp::endpoint> sender)
{
    socket.async_receive_from(boost::asio::buffer(*buffer), *sender,
                              [this, &socket, buffer, sender](const boost::system::error_code &e, std::size_t n) {
                                  if (e == boost::asio::error::operation_aborted)
                                      return;
                                  if (!e) {
                                      ++udpDatagramsIn;
                                      boost::system::error_code ignored;
                                      // The send is synchronous and the next receive is armed only
                                      // after it, so the shared buffer is not overwritten while it
                                      // is being echoed. A failed send is dropped silently, like a
                                      // lost datagram.
                                      socket.send_to(boost::asio::buffer(buffer->data(), n), *sender, 0, ignored);
                                  }
                                  receiveUdp(socket, buffer, sender);
                              });
}

// Holds one chunk at a time in a single buffer, used in turn for a read and for its echo.
struct PatientEchoServer::Session {
    explicit Session(tcp::socket s) : socket(std::move(s)) {}
    tcp::socket socket;
    boost::asio::steady_timer drained{socket.get_executor()};
    std::array<char, 65536> buffer{};
};

PatientEchoServer::PatientEchoServer() : acceptor_(io_, tcp::endpoint(boost::asio::ip::address_v4::loopback(), 0))
{
    accept();
    thread_ = std::thread([this] { io_.run(); });
}

PatientEchoServer::~PatientEchoServer()
{
    io_.stop();
    thread_.join();
}

void PatientEchoServer::accept()
{
    acceptor_.async_accept([this](const boost::system::error_code &e, tcp::socket socket) {
        // Unlike the other server, this one stops accepting at the first error.
        if (e)
            return;
        auto session = std::make_shared<Session>(std::move(socket));
        boost::system::error_code ignored;
        // Small kernel buffers fill soon, so a peer that does not read feels the back-pressure
        // after little data.
        session->socket.set_option(boost::asio::socket_base::send_buffer_size(64 * 1024), ignored);
        session->socket.set_option(boost::asio::socket_base::receive_buffer_size(64 * 1024), ignored);
        // This reference keeps the socket open after the session's last handler, so a peer that
        // has sent its FIN gets none back while the server lives.
        sessions_.push_back(session);
        ++accepted;
        read(session);
        accept();
    });
}

void PatientEchoServer::read(const std::shared_ptr<Session> &session)
{
    session->socket.async_read_some(
        boost::asio::buffer(session->buffer), [this, session](const boost::system::error_code &e, std::size_t n) {
            if (e)
                return;
            // The next read starts only after the whole chunk is written. A peer that stops
            // reading is therefore no longer read from, and at most 65536 of its bytes wait in
            // this program.
            boost::asio::async_write(session->socket, boost::asio::buffer(session->buffer.data(), n),
                                     [this, session](const boost::system::error_code &we, std::size_t) {
                                         if (!we)
                                             read(session);
                                     });
        });
}

// The caller owns the returned App, while the flow keeps a plain pointer to it, so the App has to
// outlive the flow and the table records made from it.
std::unique_ptr<App> makeRelayedGame(GameFlow &flow)
{
    InitialApp info;
    info.id = 7;
    info.displayName = QStringLiteral("Game");
    auto app = std::make_unique<App>(info, nullptr, nullptr);
    app->set_dynamic_fs_continent(0);
    app->enable();
    flow.app = app.get();
    flow.rule = std::make_shared<ProxyRule>();
    flow.rule->kind = ProxyRule::Proxify;
    flow.owner = std::make_shared<ProxyConnOwner>(ProxyConnOwner{MadeUpGamePid, L"game.exe", {}});
    return app;
}

void registerTcpFlow(ProtocolControlBlocks &tables, const tcp::endpoint &local, const tcp::endpoint &destination,
                     const GameFlow &flow)
{
    TcpRecord record;
    record.app = flow.app;
    record.connection = ConnectionInfo(6, local.port(), destination.port(), local.address(), destination.address());
    record.owner = flow.owner;
    record.rule = flow.rule;
    std::lock_guard lock(tables.tcp_lock);
    // The key is the address family and the local port, so a second flow from the same port
    // replaces the first. The record is complete before the lock is taken, which keeps the locked
    // part to the assignment.
    tables.tcp_records[TcpRecordKey{destination.address().is_v4(), local.port()}] = record;
}

tcp::socket connectThroughRelay(boost::asio::io_context &io, ProtocolControlBlocks &tables, std::uint16_t relayPort,
                                const tcp::endpoint &destination, const GameFlow &flow,
                                std::chrono::milliseconds timeout)
{
    const bool v6 = destination.address().is_v6();
    const boost::asio::ip::address loopback = v6 ? boost::asio::ip::address(boost::asio::ip::address_v6::loopback())
                                                 : boost::asio::ip::address(boost::asio::ip::address_v4::loopback());
    tcp::socket socket(io);
    socket.open(v6 ? tcp::v6() : tcp::v4());
    // Binding to port 0 fixes the local port before connecting, so the record is in the table
    // before the relay can see the connection. Setting up the socket, binding and connecting throw
    // on failure.
    socket.bind(tcp::endpoint(loopback, 0));
    registerTcpFlow(tables, socket.local_endpoint(), destination, flow);
    timeval tv{};
    // 2500 ms becomes 2 s and 500000 µs. A time-out of 0 would mean no limit at all to the kernel.
    // awaitBytes() later reads the receive limit back from the socket.
    tv.tv_sec = timeout.count() / 1000;
    tv.tv_usec = (timeout.count() % 1000) * 1000;
    ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    // The socket goes to the relay's port on loopback; the real destination stands only in the
    // registered record.
    socket.connect(tcp::endpoint(loopback, relayPort));
    return socket;
}

void registerUdpFlow(ProtocolControlBlocks &tables, const udp::endpoint &local, const udp::endpoint &destination,
                     const GameFlow &flow, std::uint64_t endpointId)
{
    std::lock_guard lock(tables.udp_lock);
    // The key has the destination's address but not its port, so flows from one local port to two
    // ports of the same host share a record, and the later one overwrites it in place.
    UdpRecord &record = tables.udp_records[UdpRecordKey{local.port(), destination.address()}];
    record.app = flow.app;
    record.connection = ConnectionInfo(17, local.port(), destination.port(), local.address(), destination.address());
    record.owner = flow.owner;
    record.rule = flow.rule;
    record.endpoint_id = endpointId;
    record.created = std::chrono::steady_clock::now();
    record.claimed = false;
    // Only a flow with an endpoint id gets options, as the raw bytes of a default-constructed
    // structure. With id 0, options left in a reused record stay there.
    if (endpointId) {
        platform::nf::UdpOptions options;
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(&options);
        record.udp_options = std::make_shared<std::vector<std::uint8_t>>(bytes, bytes + sizeof options);
    }
}

std::vector<std::uint8_t> nfSocketAddress(const udp::endpoint &endpoint)
{
    std::vector<std::uint8_t> address(28, 0);
    const std::uint16_t family = endpoint.address().is_v4() ? platform::nf::AfInet : platform::nf::AfInet6;
    const std::uint16_t portNet = htons(endpoint.port());
    std::memcpy(address.data(), &family, 2);
    std::memcpy(address.data() + 2, &portNet, 2);
    if (endpoint.address().is_v4()) {
        const auto bytes = endpoint.address().to_v4().to_bytes();
        std::memcpy(address.data() + 4, bytes.data(), 4);
    } else {
        const auto bytes = endpoint.address().to_v6().to_bytes();
        // Offset 8 skips the four bytes of flow information, which stay zero, as does the scope id
        // after the address.
        std::memcpy(address.data() + 8, bytes.data(), 16);
    }
    return address;
}

// Appends one datagram as a game's send would and returns whether the queue was empty before it.
// The queue takes over the allocated datagram, so it is not freed here.
bool queueUpstreamDatagram(ProtocolControlBlocks &tables, std::uint16_t localPort, const udp::endpoint &destination,
                           const std::string &payload)
{
    UpstreamDatagram *datagram = UpstreamDatagram::allocate(static_cast<std::int32_t>(payload.size()));
    if (!datagram)
        throw std::bad_alloc();
    datagram->ip_version = destination.address().is_v4() ? 4 : 6;
    datagram->local_port = localPort;
    const std::vector<std::uint8_t> remote = nfSocketAddress(destination);
    std::memcpy(datagram->remote, remote.data(), remote.size());
    std::memcpy(datagram->payload, payload.data(), payload.size());
    std::lock_guard lock(tables.datagram_queue_lock);
    // Read under the same lock as the push, so no other thread can change the queue between the
    // two. The byte total counts payload only, without the header fields.
    const bool wasEmpty = tables.datagram_queue.empty();
    tables.datagram_queue.push_back(datagram);
    tables.datagram_queue_bytes += payload.size();
    return wasEmpty;
}

namespace {

// Until the socket has bytes or its end: false, with the test failed, when neither came within
// the socket's time-out (at least 20 s, for a busy machine). The blocking reads themselves
// wait on without end past SO_RCVTIMEO, so a stalled stream would hang the test instead.
bool awaitBytes(tcp::socket &socket, const char *what, std::size_t read, boost::system::error_code &error)
{
    timeval timeout{};
    socklen_t length = sizeof timeout;
    ::getsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, &length);
    // A socket time-out of 5 s, or none, gives 20000 ms; one of 30 s gives 30000.
    const int limit = std::max(20000, int(timeout.tv_sec * 1000 + timeout.tv_usec / 1000));
    pollfd readable{socket.native_handle(), POLLIN, 0};
    int ready;
    // A signal restarts the wait with the full limit, so the total can exceed it.
    while ((ready = ::poll(&readable, 1, limit)) < 0 && errno == EINTR) {
    }
    // A hang-up or a failing poll also counts as ready: the read that follows reports the actual
    // error.
    if (ready != 0)
        return true;
    error = boost::asio::error::timed_out;
    const std::string message = std::string(what) + ": no byte and no end of the stream came for "
                                + std::to_string(limit / 1000) + " s, after " + std::to_string(read) + " bytes";
    QTest::qFail(message.c_str(), __FILE__, __LINE__);
    // A writer blocked on the same socket gives up too, so that the test ends.
    ::shutdown(socket.native_handle(), SHUT_RDWR);
    return false;
}

} // namespace

// Returns exactly count bytes unless the stream ends, fails or times out first; error then tells
// which, and the bytes read so far are still returned. Bytes beyond count stay in the socket for
// the next call.
std::string readSome(tcp::socket &socket, std::size_t count, boost::system::error_code &error)
{
    std::string data;
    std::array<char, 65536> chunk;
    error.clear();
    while (data.size() < count && awaitBytes(socket, "readSome", data.size(), error)) {
        const std::size_t n =
            socket.read_some(boost::asio::buffer(chunk.data(), std::min(chunk.size(), count - data.size())), error);
        data.append(chunk.data(), n);
        if (error)
            break;
    }
    return data;
}

// The loop can only end through an error, so a complete stream leaves error at eof. Callers have
// to tell that from a reset or from timed_out.
std::string readToEnd(tcp::socket &socket, boost::system::error_code &error)
{
    std::string data;
    std::array<char, 65536> chunk;
    error.clear();
    while (awaitBytes(socket, "readToEnd", data.size(), error)) {
        const std::size_t n = socket.read_some(boost::asio::buffer(chunk), error);
        data.append(chunk.data(), n);
        if (error)
            break;
    }
    return data;
}

// The bytes the greeting has from offset on, so that a stream read in pieces can be compared piece
// by piece.
std::string patternBytes(std::uint64_t offset, std::size_t count)
{
    std::string data;
    data.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        data.push_back(LoopbackEchoServer::pattern(offset + i));
    return data;
}

std::uint64_t raiseOpenFilesLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    // The value was read back after the change, so it is the limit in force even if raising it was
    // refused. 0 means it could not be read.
    return limit.rlim_cur;
}

namespace {

// The named counters of a /proc/net/snmp-style table: "Udp: A B\nUdp: 1 2" or "Udp6A 1".
std::map<std::string, std::uint64_t> networkCounters()
{
    std::map<std::string, std::uint64_t> counters;
    std::ifstream snmp("/proc/net/snmp");
    std::string names, values;
    // Lines come in pairs, names above values, and the prefix keeps its colon: "Udp: NoPorts
    // InErrors" over "Udp: 4 3" gives "Udp:NoPorts" = 4 and "Udp:InErrors" = 3.
    while (std::getline(snmp, names) && std::getline(snmp, values)) {
        std::istringstream n(names), v(values);
        std::string name, value, prefix;
        n >> prefix;
        v >> value;
        while (n >> name && v >> value)
            counters[prefix + name] = std::strtoull(value.c_str(), nullptr, 10);
    }
    std::ifstream snmp6("/proc/net/snmp6");
    std::string name;
    std::uint64_t value = 0;
    while (snmp6 >> name >> value)
        counters[name] = value;
    return counters;
}

} // namespace

// Takes the first snapshot; the other methods compare a new one with it, so the object has to be
// created before the traffic it is to judge.
UdpKernelDrops::UdpKernelDrops() : before_(now()) {}

UdpKernelDrops::Figures UdpKernelDrops::now()
{
    Figures figures;
    std::set<std::string> inodes;
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        // The link text "socket:[12345]" has 14 characters; dropping 8 in front and the closing
        // bracket leaves the inode 12345. Descriptors whose link cannot be read are skipped.
        if (!error && target.rfind("socket:[", 0) == 0)
            inodes.insert(target.substr(8, target.size() - 9));
    }
    for (const char *table : {"/proc/net/udp", "/proc/net/udp6"}) {
        std::ifstream file(table);
        std::string line;
        std::getline(file, line); // the heading
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::vector<std::string> field{std::istream_iterator<std::string>(fields),
                                           std::istream_iterator<std::string>()};
            // Split at white space, field 9 is the socket's inode and field 12 its drop count. The
            // table lists all sockets of the namespace, so the inode set narrows it to this
            // process's own.
            if (field.size() >= 13 && inodes.count(field[9]))
                figures.sockets[field[9]] = std::stoull(field[12]);
        }
    }
    // A receive buffer's overflow counts as a receive error too.
    std::map<std::string, std::uint64_t> counters = networkCounters();
    // A counter the kernel does not list, as without IPv6, is created by operator[] as 0.
    figures.network = counters["Udp:InErrors"] + counters["Udp6InErrors"];
    figures.unreached = counters["Udp:NoPorts"] + counters["Udp6NoPorts"];
    std::ifstream softnet("/proc/net/softnet_stat");
    std::string processed, dropped;
    std::string rest;
    // One row per CPU, in hexadecimal, with the drops in the second column: 0000000a adds 10.
    // These rows are not separate for each network namespace, so other traffic on the machine can
    // add to them.
    while (softnet >> processed >> dropped && std::getline(softnet, rest))
        figures.backlog += std::stoull(dropped, nullptr, 16);
    return figures;
}

UdpKernelDrops::Since UdpKernelDrops::since() const
{
    const Figures later = now();
    Since since;
    // A socket closed meanwhile takes its count with it: only the namespace's figure has it.
    for (const auto &[inode, drops] : later.sockets) {
        const auto earlier = before_.sockets.find(inode);
        // A socket opened after the first snapshot counts from 0. The min covers an inode number
        // taken over by a new socket: 5 before and 3 now gives 3 - 3 = 0 instead of wrapping
        // around.
        since.sockets += drops - (earlier == before_.sockets.end() ? 0 : std::min(earlier->second, drops));
    }
    since.network = later.network - before_.network;
    since.unreached = later.unreached - before_.unreached;
    since.backlog = later.backlog - before_.backlog;
    return since;
}

std::uint64_t UdpKernelDrops::count() const
{
    const Since since = this->since();
    // A drop at one of our sockets also appears in the namespace's figure, so the larger is taken,
    // not the sum. Backlog drops happen before any socket is reached and are added: 3, 5 and 2
    // give 5 + 2 = 7.
    return std::max(since.sockets, since.network) + since.backlog;
}

std::string UdpKernelDrops::describe() const
{
    // Takes a snapshot of its own, so the figures can be higher than those of a count() made just
    // before.
    const Since since = this->since();
    return std::to_string(since.sockets) + " at this program's sockets, " + std::to_string(since.network)
           + " at any socket of its network, " + std::to_string(since.backlog) + " at the loopback device's backlog; "
           + std::to_string(since.unreached) + " came to a port no socket had";
}

// Marks bridge 7, on `port` of 127.0.0.1, as a stand-in on the only route to final server 10,
// and lets the engine measure the route; false when the engine refuses or never finishes.
bool routeThroughStandIn(std::uint16_t port)
{
    const std::string network = R"({"cities": [],
 "bridges": [{"id": 7, "name": "B7", "ipv4": "127.0.0.1", "tcp_port": )"
                                + std::to_string(port) + R"(, "continent": 4}],
 "final_servers": [{"id": 10, "name": "F10", "continent": 4}]})";
    const std::string pings = R"({"client_to_bridge": [{"bridge": 7, "ipv4": 5, "probe": true}],
 "bridge_to_bridge": [], "bridge_to_final": [{"bridge": 7, "final_server": 10, "ping": 1}]})";
    if (!didezerura::testing::set_network_scenario(network, pings, nullptr))
        return false;
    // Static, because the job can outlast this call when the wait runs out, and its callback would
    // then write to a dead local. It is reset for each call.
    static std::atomic<int> done;
    done = 0;
    didezerura::PingRoutesOptions options;
    options.on_done = [](int, const QUORVAN_PING_RATE_LIMIT_DETECTOR_STATISTIC *, void *) { ++done; };
    if (didezerura::quorvan_ping_routes(&options))
        return false;
    // True says only that the job ended; the error code passed to the callback is not looked at.
    // qWaitFor keeps the event loop running for up to 10 s.
    return QTest::qWaitFor([] { return done.load() == 1; }, 10000);
}
