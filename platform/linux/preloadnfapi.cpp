/*
 * Answers for the NetFilter SDK by serving games over a private Unix socket. The accept thread
 * gives an admitted game its own thread, which checks the greeting, then takes messages from the
 * socket or from shared memory to handle(). That calls the SDK handler on the same thread; what
 * the handler posts or sets meanwhile is noted in a thread-local record and becomes the verdict
 * that reply() sends. handlerMutex_ is held shared across handler calls, peersMutex_ and
 * flowMutex_ never, nor one inside the other. nf_free joins the threads before it releases what
 * they share.
 */
#include "preloadnfapi.h"

#include "laneschedule.h"
#include "nfpreload/preloadprotocol.h"
#include "posixio.h"

#include <QtGlobal>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// The SDK numbers IPv6 as Windows does; the preload library sends the system's own numbers.
void toSdk(const std::uint8_t *native, nf::SockAddr &sdk)
{
    // The whole address is copied first and the family then written over it, because port and
    // address bytes are the same in both numberings and only the family differs.
    std::memcpy(sdk.bytes.data(), native, sdk.bytes.size());
    sockaddr address{};
    std::memcpy(&address, native, sizeof address.sa_family);
    sdk.setFamily(address.sa_family == AF_INET6 ? nf::AfInet6 : nf::AfInet);
}

void toNative(const nf::SockAddr &sdk, std::uint8_t *native)
{
    std::memcpy(native, sdk.bytes.data(), sdk.bytes.size());
    // A family other than the SDK's IPv6 number is sent as IPv4, the same fallback that toSdk has.
    const sa_family_t family = sdk.family() == nf::AfInet6 ? AF_INET6 : AF_INET;
    std::memcpy(native, &family, sizeof family);
}

// An SDK address the handler passes back, of which only the family's part may be readable.
nf::SockAddr fromSdkPointer(const std::uint8_t *address)
{
    nf::SockAddr sdk;
    // The family is read first because it decides how much may be read: 28 bytes for IPv6, 16 for
    // anything else. Reading 28 bytes from an IPv4 address could run past the handler's buffer.
    std::uint16_t family;
    std::memcpy(&family, address, 2);
    std::memcpy(sdk.bytes.data(), address, family == nf::AfInet6 ? 28 : 16);
    return sdk;
}

std::uint16_t portOf(const std::uint8_t *native)
{
    // The port sits in bytes 2 and 3 of both address kinds, in network order, so the family need
    // not be looked at. Bytes 0x00 0x35 give 53.
    std::uint16_t port;
    std::memcpy(&port, native + 2, 2);
    return ntohs(port);
}

// The connect or datagram whose verdict the calling peer thread is asking the handler for.
struct DatagramInProgress {
    std::uint64_t id = 0;
    // Stays false when the handler returns without posting the datagram, which makes the verdict
    // Block.
    bool posted = false;
    std::string payload;
    // Tells a flow of 0 that was asked for, which detaches the socket, from no request at all.
    bool flowSet = false;
    std::uint32_t flow = 0;
    bool watch = false; // its receives are shown to the handler
    // A received datagram's bytes as the handler was given them: handed back unchanged (the
    // usual verdict), they need neither a copy nor a comparison.
    const char *shown = nullptr;
    std::size_t shownLength = 0;
    bool unchanged = false;
};
// Set just for the length of the handler's call on this thread. The nf_ methods compare their id
// with these to tell an answer to the question being asked from a call about some other socket or
// from another thread, for which the pointers are null.
thread_local DatagramInProgress *currentConnect = nullptr;
thread_local DatagramInProgress *currentSend = nullptr;
thread_local DatagramInProgress *currentReceive = nullptr;

// A loopback UDP socket of the family that the client injects received datagrams from.
int openInjector(int family, std::uint8_t (&address)[28])
{
    // Non-blocking, so that a full buffer makes a post fail at once rather than hold up the
    // handler's thread.
    const int fd = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    sockaddr_storage local{};
    socklen_t length;
    if (family == AF_INET) {
        auto &in = reinterpret_cast<sockaddr_in &>(local);
        in.sin_family = AF_INET;
        in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof in;
    } else {
        auto &in6 = reinterpret_cast<sockaddr_in6 &>(local);
        in6.sin6_family = AF_INET6;
        in6.sin6_addr = in6addr_loopback;
        length = sizeof in6;
    }
    // A game's socket may hold many datagrams behind a slow reader; so may the injector's.
    const int buffer = 4 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof buffer);
    // No port was set, so bind picks a free one and getsockname reads it back. The games need the
    // full address, as it is where injected datagrams come from.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), length) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &length) != 0) {
        ::close(fd);
        return -1;
    }
    // An IPv4 address fills 16 of the 28 bytes; the rest goes out in the greeting as zeros.
    std::memset(address, 0, sizeof address);
    std::memcpy(address, &local, std::min<std::size_t>(length, sizeof address));
    return fd;
}

} // namespace

// One linked game. The list peers_ and the game's own thread share it, and it owns the descriptor
// and the lane's mapping. Its thread must be joined before the last reference goes, since
// destroying a joinable std::thread ends the process.
struct PreloadNfApi::Peer {
    int fd = -1;
    pid_t pid = 0;
    std::thread thread;
    // Set by the peer's thread as it ends; tells reapFinished that a join will not wait long.
    std::atomic<bool> finished{false};
    nfpreload::Lane *lane = nullptr;
    // The verdicts of the last received batch, and how many of them were answered.
    std::vector<std::pair<std::uint32_t, std::string>> verdicts;
    // Also the index of the next verdict to send. Equal to the size of `verdicts` when nothing is
    // left, which is the case with no batch too.
    std::size_t verdictsSent = 0;
    // The size of the last answer written to the lane.
    std::size_t answerBytes = 0;
    ~Peer()
    {
        if (fd >= 0)
            ::close(fd);
        if (lane)
            ::munmap(lane, sizeof(nfpreload::Lane));
    }
    // The id of the game's socket: the game names its descriptor, the kernel its process.
    std::uint64_t endpoint(std::uint64_t named) const
    {
        // The process goes in the upper half and the descriptor in the lower: pid 1234 and
        // descriptor 7 give 0x000004D200000007. A game can therefore name only ids of its own
        // process, whatever upper bits it sends.
        return (std::uint64_t(std::uint32_t(pid)) << 32) | (named & 0xFFFFFFFFu);
    }
};

PreloadNfApi::PreloadNfApi(uid_t trustedUid) : trustedUid_(trustedUid) {}

// Games are admitted for the user that runs the client unless the other constructor names another.
PreloadNfApi::PreloadNfApi() : PreloadNfApi(::getuid()) {}

PreloadNfApi::~PreloadNfApi()
{
    nf_free();
}

// Sets up everything that the threads read and starts the accept thread last. A failure before
// that point returns with no thread running. Flow control and the two injectors may fail without
// failing the whole: the calls that need them then report it. Calling it again first ends the
// earlier session, so the same ban as for nf_free holds inside handler calls.
int PreloadNfApi::nf_init(const char *, nf::EventHandler *handler)
{
    nf_free();
    initProblem_.clear();
    std::string error;
    const std::string path = nfpreload::socket_path(true, error);
    if (path.empty()) {
        qWarning("capture socket: no private place for it: %s", error.c_str());
        initProblem_ = error;
        return nf::IoError;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Linux has 108 bytes here, and the closing zero needs one of them, so a path of 107
    // characters is the longest that passes.
    if (path.size() >= sizeof address.sun_path) {
        qWarning("capture socket: the path %s is too long", path.c_str());
        return nf::IoError;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nf::IoError;
    ::unlink(path.c_str());
    // bind needs the name to be free, hence the unlink of a socket left by an earlier run. The
    // mode is narrowed before listen, as nobody can connect until then. The pipe comes last, so a
    // failure here leaves only `fd` to close.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::chmod(path.c_str(), 0600) != 0
        || ::listen(fd, 128) != 0 || ::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("capture socket: cannot listen on %s: %s", path.c_str(), std::strerror(errno));
        ::close(fd);
        return nf::IoError;
    }
    // New memory of this kind reads as zeros, which the table takes as no limit for any entry and
    // no packet notices.
    flowMemory_ = ::memfd_create("quorvan-flowctl", MFD_CLOEXEC);
    void *table = MAP_FAILED;
    if (flowMemory_ >= 0 && ::ftruncate(flowMemory_, sizeof(nfpreload::FlowTable)) == 0)
        table = ::mmap(nullptr, sizeof(nfpreload::FlowTable), PROT_READ | PROT_WRITE, MAP_SHARED, flowMemory_, 0);
    if (table == MAP_FAILED) {
        qWarning("capture socket: no memory for flow control: %s", std::strerror(errno));
        if (flowMemory_ >= 0)
            ::close(flowMemory_);
        // From here on -1 stands for no flow control: flows_ stays null, the flow calls return
        // NotInitialized, and no lanes are given out either.
        flowMemory_ = -1;
    } else {
        flows_ = static_cast<nfpreload::FlowTable *>(table);
    }
    {
        std::lock_guard lock(flowMutex_);
        // The marks start afresh with the table, so no handle of an earlier session is still
        // taken.
        flowUsed_.assign(nfpreload::MaxFlowHandles, false);
        pendingFlows_.clear();
    }
    // Either may be -1, for instance on a machine without IPv6. The session goes on, and posts to
    // sockets of that family return IoError.
    injector4_ = openInjector(AF_INET, injectorAddress4_);
    injector6_ = openInjector(AF_INET6, injectorAddress6_);
    // The token must be in place before the accept thread starts, as the answer to a greeting
    // carries it and injected datagrams are tagged with it.
    if (::getrandom(&token_, sizeof token_, 0) != sizeof token_)
        token_ = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^ std::uint64_t(::getpid());
    {
        std::unique_lock lock(handlerMutex_);
        handler_ = handler;
    }
    // Cleared before the thread starts; a value left from the last nf_free would make acceptLoop
    // return at once.
    stopping_ = false;
    listenFd_ = fd;
    path_ = path;
    acceptThread_ = std::thread([this] { acceptLoop(); });
    return nf::Success;
}

// Ends the session in a fixed order: no more handler calls, no more new games, then the linked
// games' threads, and only then the memory and descriptors those threads use. Must not be called
// from inside a handler call, since that thread holds handlerMutex_ shared and this would wait for
// it.
void PreloadNfApi::nf_free()
{
    // The accept thread runs only after a successful nf_init, so this also covers a second call
    // and an object that was never started.
    if (!acceptThread_.joinable())
        return;
    {
        // The exclusive lock waits for handler calls under way. Afterwards handle() finds no
        // handler and ends its link, so the caller may destroy the handler once this method
        // returns.
        std::unique_lock lock(handlerMutex_);
        handler_ = nullptr;
    }
    ipHandler_ = nullptr;
    // Set before the wake-up, or the accept thread could wake, see false and go back to sleep.
    stopping_ = true;
    wake();
    // With this thread gone nobody adds to peers_, so the list taken below is complete.
    acceptThread_.join();
    std::vector<std::shared_ptr<Peer>> peers;
    {
        // Shutting the sockets down makes blocked reads and polls in the peer threads return.
        std::lock_guard lock(peersMutex_);
        for (const std::shared_ptr<Peer> &peer : peers_)
            ::shutdown(peer->fd, SHUT_RDWR);
        peers.swap(peers_);
    }
    // Joined without peersMutex_, because serve() takes it on its way out and would otherwise wait
    // for this thread for ever.
    for (const std::shared_ptr<Peer> &peer : peers)
        peer->thread.join();
    peers.clear();
    {
        std::lock_guard lock(peersMutex_);
        endpoints_.clear();
        unfiltered_.clear();
    }
    if (flows_)
        ::munmap(flows_, sizeof(nfpreload::FlowTable));
    flows_ = nullptr;
    // Closed after the joins: an ending peer thread still writes to the wake pipe, and the accept
    // thread polls the listener. The -1 marks them closed for the next session.
    for (int *fd : {&listenFd_, &wake_[0], &wake_[1], &injector4_, &injector6_, &flowMemory_}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    ::unlink(path_.c_str());
}

std::size_t PreloadNfApi::peerCount()
{
    std::lock_guard lock(peersMutex_);
    return peers_.size();
}

void PreloadNfApi::wake()
{
    const char byte = 1;
    // The result does not matter: the pipe is non-blocking, and if it is full there are bytes in
    // it that wake the accept thread anyway.
    [[maybe_unused]] const ssize_t written = ::write(wake_[1], &byte, 1);
}

// Prints at most one line in five seconds for each throttle and counts the rest. With texts at 0,
// 1, 3 and 6 seconds, the first is printed, two are counted, and the one at 6 seconds is printed
// with "and 2 more".
void PreloadNfApi::logThrottled(LogThrottle &throttle, const std::string &text)
{
    std::lock_guard lock(throttle.mutex);
    const auto now = std::chrono::steady_clock::now();
    // A zero time point means that nothing was printed yet, so the first text always gets through.
    if (throttle.last != std::chrono::steady_clock::time_point{} && now - throttle.last < std::chrono::seconds(5)) {
        ++throttle.unlogged;
        return;
    }
    if (throttle.unlogged > 0)
        qWarning("capture socket: %s (and %zu more %s since the last line)", text.c_str(), throttle.unlogged,
                 throttle.counted);
    else
        qWarning("capture socket: %s", text.c_str());
    // Only a printed line moves the time; a steady stream of texts could otherwise silence the log
    // for good.
    throttle.last = now;
    throttle.unlogged = 0;
}

void PreloadNfApi::logBadPeer(const char *format, ...)
{
    // A longer text is cut to 255 characters.
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    logThrottled(badPeers_, text);
}

void PreloadNfApi::reapFinished()
{
    // Finished peers are moved out under the lock and joined after it, so that other threads do
    // not wait on peersMutex_ for a join.
    std::vector<std::shared_ptr<Peer>> finished;
    {
        std::lock_guard lock(peersMutex_);
        for (auto it = peers_.begin(); it != peers_.end();) {
            if ((*it)->finished) {
                finished.push_back(std::move(*it));
                it = peers_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The reference held here keeps the peer until its thread is joined, and its descriptor and
    // lane are then released with `finished`.
    for (const std::shared_ptr<Peer> &peer : finished)
        peer->thread.join();
}

void PreloadNfApi::acceptLoop()
{
    // Without descriptors to accept with, the waiting peer keeps the listener readable: stop
    // looking at it for a while rather than spin.
    bool paused = false;
    for (;;) {
        reapFinished();
        // poll skips a negative descriptor, so during a pause only the wake pipe can end the wait
        // early.
        pollfd fds[2] = {{paused ? -1 : listenFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int ready = ::poll(fds, 2, paused ? 250 : -1);
        if (ready < 0 && errno != EINTR)
            return;
        if (fds[1].revents) {
            char drain[64];
            // Emptied completely, since a byte left behind would make the next poll return at
            // once. The read ends because the pipe is non-blocking.
            while (::read(wake_[0], drain, sizeof drain) > 0) {
            }
        }
        if (stopping_)
            return;
        if (paused) {
            // Only a full quiet quarter second ends the pause. A wake-up in between, say from a
            // game that ended, goes round to reap it and starts the wait anew.
            if (ready == 0)
                paused = false;
            continue;
        }
        if (!(fds[0].revents & POLLIN))
            continue;
        const int peer = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Told like the refusals: a shortage can last minutes, a pause is a quarter second.
                logRefusal(std::string("cannot accept a game (") + std::strerror(errno) + "); accepting paused");
                paused = true;
            }
            // Other errors, such as a game that left before it was accepted, concern that one
            // connection; the loop goes on.
            continue;
        }
        admit(peer);
    }
}

// Takes over `fd`: it is closed on each refusal, and otherwise belongs to the peer. Process and
// user come from the kernel, and the pid becomes the upper half of all this game's socket ids.
void PreloadNfApi::admit(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || length != sizeof credentials) {
        ::close(fd);
        return;
    }
    if (credentials.uid != trustedUid_) {
        logRefusal("refused pid " + std::to_string(credentials.pid) + " of uid " + std::to_string(credentials.uid)
                   + ", not this user's");
        ::close(fd);
        return;
    }
    auto peer = std::make_shared<Peer>();
    peer->fd = fd;
    peer->pid = credentials.pid;
    // Held until the thread is stored in the peer. A game that leaves at once could otherwise be
    // reaped, and its thread joined, before peer->thread is assigned.
    std::lock_guard lock(peersMutex_);
    if (peers_.size() >= MaxPeers) {
        logRefusal("refused pid " + std::to_string(credentials.pid) + ": " + std::to_string(peers_.size())
                   + " games are linked already");
        return; // the peer closes its descriptor
    }
    peers_.push_back(peer);
    peer->thread = std::thread([this, peer] { serve(peer); });
}

// The life of one link: greeting, then messages until the game leaves or breaks the protocol, then
// the clean-up. All ways out of the loop are a break, never a return, because the code after it
// tells the handler of the closed sockets and marks the peer as finished.
void PreloadNfApi::serve(const std::shared_ptr<Peer> &peer)
{
    // The UDP sockets this game reported and has not closed. Only this thread uses the set, so it
    // needs no lock.
    std::set<std::uint64_t> sockets;
    bool greeted = false;
    // Until the greeting, every read ends by one deadline, however the game spreads its bytes.
    const std::chrono::milliseconds greetingTime = greetingTime_.load();
    const auto greetBy = std::chrono::steady_clock::now() + greetingTime;
    const auto read = [&](void *data, std::size_t size) {
        if (greeted)
            return posixio::readAll(peer->fd, data, size);
        auto *bytes = static_cast<std::uint8_t *>(data);
        while (size > 0) {
            // Rounded up, so that the last 0.4 ms count as a wait of 1 ms and not as a time that
            // has run out.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(greetBy - std::chrono::steady_clock::now());
            pollfd ready{peer->fd, POLLIN, 0};
            const int polled =
                left.count() > 0 ? ::poll(&ready, 1, int(std::min<std::int64_t>(left.count(), INT_MAX))) : 0;
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled == 0)
                logBadPeer("pid %d did not greet within %lld ms; its link is closed", int(peer->pid),
                           static_cast<long long>(greetingTime.count()));
            if (polled <= 0)
                return false;
            // One read of what is there, not readAll, which would block past the deadline on a
            // game that sends half a header.
            const ssize_t got = posixio::retryOnEintr([&] { return ::read(peer->fd, bytes, size); });
            if (got <= 0)
                return false;
            bytes += got;
            size -= std::size_t(got);
        }
        return true;
    };
    for (;;) {
        nfpreload::Header header;
        if (!read(&header, sizeof header))
            break;
        // Checked before the body is allocated, so the length a game names cannot ask for more
        // than 70000 bytes.
        if (header.length > nfpreload::MaxBody) {
            logBadPeer("pid %d sent a message of %u bytes; its link is closed", int(peer->pid), header.length);
            break;
        }
        std::vector<std::uint8_t> body(header.length);
        nfpreload::Message message;
        if (!read(body.data(), body.size()))
            break;
        // Before the greeting, a body that cannot be read is put down to another protocol;
        // afterwards it is an error of this one.
        if (!nfpreload::decode(header, body.data(), body.size(), message)) {
            if (!greeted)
                logBadPeer("pid %d speaks an older capture library (protocol 1, this client speaks %u); "
                           "it runs uncaptured",
                           int(peer->pid), nfpreload::ProtocolVersion);
            else
                logBadPeer("pid %d sent a malformed message of type %u; its link is closed", int(peer->pid),
                           header.type);
            break;
        }
        if (!greeted) {
            // The first message has to be Hello with exactly this version. With version 3 here, a
            // game that says 2 is told of in the log and gets no answer, only the end of its link.
            if (header.type != nfpreload::Hello || message.version != nfpreload::ProtocolVersion) {
                logBadPeer("pid %d speaks an older capture library (protocol %u, this client speaks "
                           "%u); it runs uncaptured",
                           int(peer->pid), header.type == nfpreload::Hello ? message.version : 1u,
                           nfpreload::ProtocolVersion);
                break;
            }
            nfpreload::Message answer;
            answer.header = {nfpreload::HelloReply, 0, header.sequence};
            answer.version = nfpreload::ProtocolVersion;
            answer.token = token_;
            std::memcpy(answer.local, injectorAddress4_, sizeof answer.local);
            std::memcpy(answer.remote, injectorAddress6_, sizeof answer.remote);
            // A lane where the game asks for one; without memory for it the socket serves.
            int laneFd = -1;
            // A lane needs the flow table's descriptor to be there, so whenever one is made the
            // list below holds the table first and the lane second. The game can tell them apart
            // only by that order.
            if ((message.flags & nfpreload::HelloLane) && flowMemory_ >= 0) {
                laneFd = ::memfd_create("quorvan-lane", MFD_CLOEXEC);
                void *lane = MAP_FAILED;
                if (laneFd >= 0 && ::ftruncate(laneFd, sizeof(nfpreload::Lane)) == 0)
                    lane = ::mmap(nullptr, sizeof(nfpreload::Lane), PROT_READ | PROT_WRITE, MAP_SHARED, laneFd, 0);
                // If the mapping failed, lane stays null, the descriptor is not passed on, and the
                // link goes on over the socket.
                if (lane != MAP_FAILED)
                    peer->lane = static_cast<nfpreload::Lane *>(lane);
            }
            std::vector<int> passed;
            if (flowMemory_ >= 0)
                passed.push_back(flowMemory_);
            if (peer->lane)
                passed.push_back(laneFd);
            // Because descriptors are passed, reply() sends this over the socket even though
            // peer->lane is set already.
            const bool replied = reply(*peer, answer, passed);
            // The mapping outlives the descriptor here, and the game has received one of its own.
            if (laneFd >= 0)
                ::close(laneFd);
            if (!replied)
                break;
            greeted = true;
            if (peer->lane) {
                // Returns only when the link is over, so the loop is left as well.
                serveLane(*peer, sockets);
                break;
            }
            continue;
        }
        if (!handle(*peer, message, sockets))
            break;
    }
    // A game that went away, or talked nonsense: its sockets are closed for the handler.
    {
        // The sockets left in the set are those without a UdpClosed. After nf_free has cleared
        // handler_ there is nobody to tell, but the tables below are still cleaned.
        std::shared_lock lock(handlerMutex_);
        for (const std::uint64_t id : sockets) {
            if (handler_) {
                nf::UdpConnInfo info;
                handler_->udpClosed(id, &info);
            }
        }
    }
    {
        std::lock_guard peersLock(peersMutex_);
        for (const std::uint64_t id : sockets)
            endpoints_.erase(id);
        // Filtering switched off for ids of this process that it never reported created.
        const std::uint64_t first = peer->endpoint(0);
        // For pid 1234 this removes the ids from 0x000004D200000000 to 0x000004D2FFFFFFFF. A later
        // process with the same pid then starts with filtering on.
        unfiltered_.erase(unfiltered_.lower_bound(first), unfiltered_.upper_bound(first | 0xFFFFFFFFu));
    }
    ::shutdown(peer->fd, SHUT_RDWR);
    // Set before the wake-up, so that the accept thread finds this peer when it looks. Nothing
    // after it may need the peer's place in peers_.
    peer->finished = true;
    wake();
}

namespace {

template <class T>
std::atomic_ref<T> shared(T &field)
{
    // The lane is plain memory that two processes map, so its flags are reached through atomic
    // views and not declared atomic.
    return std::atomic_ref<T>(field);
}

void ring(int fd)
{
    const char bell = 1;
    // Never blocks and raises no signal. If the socket is full, unread bells are waiting there and
    // the sleeper wakes without this one.
    [[maybe_unused]] const ssize_t sent = ::send(fd, &bell, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

std::int64_t steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The room for the verdicts of one answer (after its count).
constexpr std::size_t VerdictsRoom = nfpreload::MaxBody - 4;

// A message of the game that the client answers (or ends the link over).
bool answeredType(std::uint32_t type)
{
    switch (type) {
    case nfpreload::Connect:
    case nfpreload::UdpSend:
    case nfpreload::UdpReceive:
    case nfpreload::UdpReceiveBatch:
    case nfpreload::UdpSendBatch:
    case nfpreload::VerdictsNext: return true;
    // UdpCreated, UdpClosed and Packet land here. As no answer wakes the game after them,
    // serveLane has to ring it itself if it sleeps.
    default: return false;
    }
}

} // namespace

// Takes messages from the lane one at a time: look for a while, sleep on the socket if nothing
// comes, copy the message out, mark it taken, handle it. The lane is memory the game can write, so
// header values are checked before use. Returns when the game leaves, the socket fails, a message
// is malformed or handle() refuses; serve() then cleans up.
void PreloadNfApi::serveLane(Peer &peer, std::set<std::uint64_t> &sockets)
{
    nfpreload::Lane &lane = *peer.lane;
    // One message for the link's life: a datagram costs no allocation here.
    nfpreload::Message message;
    std::uint64_t taken = shared(lane.taken).load(std::memory_order_acquire);
    // The game announces a message by changing `posted`. The acquire pairs with that store, so the
    // request's bytes can be read once this is true.
    const auto waiting = [&] { return shared(lane.posted).load(std::memory_order_acquire) != taken; };
    LaneSchedule schedule(nfpreload::LaneSpinNs, nfpreload::LaneLongestSpinNs);
    // `yielding`: a thread woken onto this core (the game's, say) runs at once.
    const auto lookUntil = [&](std::int64_t until, bool yielding) {
        while (!waiting() && steadyNs() < until) {
            if (yielding)
                ::sched_yield();
#if defined(__x86_64__) || defined(__i386__)
            else
                __builtin_ia32_pause();
#endif
        }
        return waiting();
    };
    std::int64_t idleSince = steadyNs();
    bool slept = false;
    for (;;) {
        // Counted from the end of the last message, not from now, so a bell without a message does
        // not buy another full look.
        if (!lookUntil(idleSince + schedule.look(), false)) {
            // The flag goes up before the last look at `posted`. In the other order, a message
            // posted between look and flag would find the client awake, ring no bell and be left
            // lying.
            shared(lane.clientAsleep).store(1, std::memory_order_seq_cst);
            if (!waiting()) {
                // Until rung, or until shortly before the game's next tick is due.
                const std::optional<std::int64_t> wake = schedule.wakeAt();
                // Three cases: above 0 sleeps that long, 0 means the tick is due already and skips
                // the poll, and -1 means no tick is expected and waits for a bell. 1,500,000,000
                // ns become 1 s and 500,000,000 ns.
                const std::int64_t left = wake ? std::max<std::int64_t>(*wake - steadyNs(), 0) : -1;
                const timespec timeout{time_t(left / 1'000'000'000), long(left % 1'000'000'000)};
                pollfd bell{peer.fd, POLLIN, 0};
                const int n = left == 0 ? 0 : ::ppoll(&bell, 1, left > 0 ? &timeout : nullptr, nullptr);
                if (n < 0 && errno != EINTR)
                    return;
                // Woken by the clock and not by a bell: the flag goes down first, so that the game
                // need not ring, and the lane is watched until a little after the expected tick.
                // If nothing came, the schedule is told that its guess failed.
                if (n == 0 && wake) {
                    shared(lane.clientAsleep).store(0, std::memory_order_seq_cst);
                    if (!lookUntil(*wake + schedule.watch(), true))
                        schedule.missed();
                    continue;
                }
                char bells[64];
                // Takes up to 64 bells at once; their number means nothing. Zero bytes are the end
                // of the stream, by which nf_free's shutdown shows as well.
                const ssize_t got = n > 0 ? ::recv(peer.fd, bells, sizeof bells, MSG_DONTWAIT) : -1;
                if (n > 0 && (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)))
                    return; // the game went away, or the link was shut down
                slept = true;
            }
            // Relaxed is enough: a game that still reads the old 1 sends one bell too many, which
            // costs a needless round of this loop and no message.
            shared(lane.clientAsleep).store(0, std::memory_order_relaxed);
            continue;
        }
        schedule.arrived(steadyNs(), idleSince, slept);
        slept = false;
        // Read again, as the message's sequence is needed now. The game waits for `taken` before
        // it posts the next, so the value belongs to the request below.
        const std::uint64_t posted = shared(lane.posted).load(std::memory_order_acquire);
        nfpreload::Header header;
        // Copied once, so that the length checked is the length used, even if the game writes to
        // the header meanwhile.
        std::memcpy(&header, lane.request, sizeof header);
        // A batch's copy is long enough to claim back, meanwhile, the line of `taken`, which the
        // game read when it posted: the mark's store then waits for no other core, and neither
        // does the handler's first lock, which waits for the stores before it. A single
        // datagram's copy is too short to hide the move.
        if (header.type == nfpreload::UdpReceiveBatch || header.type == nfpreload::UdpSendBatch)
            nfpreload::claimLines(&lane.taken, sizeof lane.taken);
        if (header.length > nfpreload::MaxBody || header.sequence != posted) {
            logBadPeer("pid %d sent a malformed message of type %u; its link is closed", int(peer.pid), header.type);
            return;
        }
        // Read in place: the game writes the next message only once this one is taken.
        const bool decoded = nfpreload::decode(header, lane.request + sizeof header, header.length, message);
        taken = posted;
        if (answeredType(header.type)) {
            // The game waits for the answer, whose post rings it if it sleeps; the mark is for
            // a game that gave up waiting and would post something else.
            shared(lane.taken).store(taken, std::memory_order_release);
        } else {
            // The mark is stored before the look at gameAsleep. The other way round, a game that
            // went to sleep in between would wait for a bell that nobody sends.
            shared(lane.taken).store(taken, std::memory_order_seq_cst);
            if (shared(lane.gameAsleep).load(std::memory_order_seq_cst))
                ring(peer.fd);
        }
        // Looked at only after the mark, so that a game waiting for its message to be taken is let
        // go before the link ends.
        if (!decoded) {
            logBadPeer("pid %d sent a malformed message of type %u; its link is closed", int(peer.pid), header.type);
            return;
        }
        // The answer's lines (but the first, where the game looks for it) come back from the
        // game's core, which read them last, while the handler judges.
        constexpr std::size_t firstLine = 64 - offsetof(nfpreload::Lane, answer) % 64;
        // `answer` starts 8 bytes into a cache line, so firstLine is 56. After an answer of 156
        // bytes, the 100 bytes from answer + 56 on are claimed; one of up to 56 bytes claims
        // nothing.
        if (peer.answerBytes > firstLine)
            nfpreload::claimLines(lane.answer + firstLine, peer.answerBytes - firstLine);
        if (!handle(peer, message, sockets))
            return;
        // Taken after the handler is done, so its working time does not count as the game's
        // silence.
        idleSince = steadyNs();
    }
}

// Asks the handler about one outgoing datagram and turns what it did into verdict, flags and flow.
// The handler lets the datagram go by calling nf_udpPostSend within the call; if it does not, the
// game is told Block and does not send it. Needs handler_ to be set, which handle() makes sure of
// under its lock.
void PreloadNfApi::judgeSend(std::uint64_t id, const std::uint8_t *remoteAddress, const char *data, std::size_t length,
                             std::uint32_t &verdict, std::uint32_t &flags, std::uint32_t &flow)
{
    bool filtered;
    {
        // Let go before the handler is called, since the handler may switch filtering on or off,
        // which takes this mutex.
        std::lock_guard peersLock(peersMutex_);
        filtered = unfiltered_.count(id) == 0;
    }
    // With filtering off the datagram counts as posted from the start, so it passes without the
    // handler seeing it.
    DatagramInProgress send{id, !filtered, {}};
    if (filtered) {
        nf::SockAddr remote;
        toSdk(remoteAddress, remote);
        nf::UdpOptions options;
        // Nothing but this pointer ties the handler's calls to the datagram, so it must be set
        // before the call and cleared before `send` goes out of scope.
        currentSend = &send;
        handler_->udpSend(id, remote.bytes.data(), data, static_cast<int>(length), &options);
        currentSend = nullptr;
    }
    verdict = send.posted ? nfpreload::Pass : nfpreload::Block;
    flags = 0;
    flow = 0;
    // What comes back to a relayed socket may come straight from its server too, and DNS
    // answers are the sniffer's and the redirector's to see.
    if (filtered && (!send.posted || send.watch || portOf(remoteAddress) == 53))
        flags |= nfpreload::WatchReceives;
    {
        std::lock_guard flowLock(flowMutex_);
        // A flow set outside a send waits here for the socket's next one. If the handler chose
        // another during this send, that one wins and the waiting one is dropped: with 3 waiting
        // and 5 set now, the game hears 5 and never 3.
        if (const auto pending = pendingFlows_.find(id); pending != pendingFlows_.end()) {
            if (!send.flowSet) {
                send.flowSet = true;
                send.flow = pending->second;
            }
            pendingFlows_.erase(pending);
        }
    }
    if (send.flowSet) {
        // The flag is needed beside the number, because flow 0 with it means to detach the socket,
        // and without it to leave things as they are.
        flags |= nfpreload::FlowSet;
        flow = send.flow;
    }
}

// Asks the handler about one received datagram. Not posted gives Block, posted with the same bytes
// Pass, and posted with other bytes Rewrite. Only for Rewrite is the result not null; it points to
// the thread's own record and holds until the next call on this thread, so callers copy it before
// they judge another.
const std::string *PreloadNfApi::judgeReceive(std::uint64_t id, const std::uint8_t *remoteAddress, const char *data,
                                              std::size_t length, std::uint32_t &verdict)
{
    // Its payload's room is kept for the thread's next datagram.
    thread_local DatagramInProgress receive;
    receive = DatagramInProgress{id, false, std::move(receive.payload)};
    receive.payload.clear();
    // Lets nf_udpPostReceive see by pointer and length alone that it got the same datagram back.
    receive.shown = data;
    receive.shownLength = length;
    nf::SockAddr remote;
    toSdk(remoteAddress, remote);
    nf::UdpOptions options;
    currentReceive = &receive;
    handler_->udpReceive(id, remote.bytes.data(), data, static_cast<int>(length), &options);
    currentReceive = nullptr;
    verdict = nfpreload::Pass;
    // A handler that posts its own copy is compared byte by byte, so an equal copy still counts as
    // Pass and its bytes are not sent back to the game.
    if (!receive.posted) {
        verdict = nfpreload::Block;
    } else if (!receive.unchanged
               && (receive.payload.size() != length || std::memcmp(receive.payload.data(), data, length) != 0)) {
        verdict = nfpreload::Rewrite;
        return &receive.payload;
    }
    return nullptr;
}

// Sends the next part of peer.verdicts and moves verdictsSent past it. An entry takes 8 bytes and
// its datagram: if 64 datagrams were rewritten to 1400 bytes each, 49 of 1408 bytes fit in 69996,
// and the 15 left go out on VerdictsNext.
bool PreloadNfApi::replyVerdicts(Peer &peer, std::uint64_t sequence)
{
    // As many as fit in one message; the game asks for the rest.
    thread_local nfpreload::Message answer;
    answer.header = {nfpreload::ReceiveVerdicts, 0, sequence};
    answer.count = 0;
    answer.payload.clear();
    constexpr std::size_t Room = VerdictsRoom;
    while (peer.verdictsSent < peer.verdicts.size()) {
        const auto &[verdict, rewritten] = peer.verdicts[peer.verdictsSent];
        // An answer that has an entry stops here and is sent. An entry that does not fit an empty
        // answer, with more than 69988 bytes, would never fit, so the link ends below; an answer
        // without entries would bring the game no further.
        if (answer.count > 0 && answer.payload.size() + 8 + rewritten.size() > Room)
            break;
        if (answer.payload.size() + 8 + rewritten.size() > Room) {
            qWarning("capture socket: a datagram of %zu bytes for pid %d does not fit a message; its link is closed",
                     rewritten.size(), int(peer.pid));
            return false;
        }
        nfpreload::appendReceiveVerdict(answer.payload, verdict, rewritten.data(), rewritten.size());
        ++answer.count;
        ++peer.verdictsSent;
    }
    return reply(peer, answer);
}

// Turns one message into handler calls and, where its type has one, an answer. False ends the
// link. The handler runs with handlerMutex_ held shared, so games are served at the same time and
// the handler must expect calls from several threads.
bool PreloadNfApi::handle(Peer &peer, const nfpreload::Message &message, std::set<std::uint64_t> &sockets)
{
    std::shared_lock lock(handlerMutex_);
    // nf_free has taken the handler away; the link ends here even if its socket still has
    // messages.
    if (!handler_)
        return false;
    messages_.fetch_add(1, std::memory_order_relaxed);
    const nfpreload::Header &header = message.header;
    // The game names only its descriptor; all tables and handler calls below use this full id.
    const std::uint64_t id = peer.endpoint(message.id);
    // Verdicts left of a batch are only asked for right after it.
    if (header.type != nfpreload::VerdictsNext && !peer.verdicts.empty()) {
        peer.verdicts.clear();
        peer.verdictsSent = 0;
    }
    switch (header.type) {
    case nfpreload::Connect: {
        nf::TcpConnInfo info;
        info.processId = std::uint32_t(peer.pid);
        info.direction = 2;
        toSdk(message.local, info.localAddress);
        toSdk(message.remote, info.remoteAddress);
        info.ipFamily = info.remoteAddress.family();
        // The handler redirects by changing info in place, so the address asked for is kept for
        // the comparison after the call.
        const nf::SockAddr asked = info.remoteAddress;
        DatagramInProgress connect{id, false, {}};
        currentConnect = &connect;
        handler_->tcpConnectRequest(id, &info);
        currentConnect = nullptr;
        nfpreload::Message answer;
        answer.header = {nfpreload::ConnectVerdict, 0, header.sequence};
        // For a connect, a flow set during the call is carried by this answer and does not go
        // through pendingFlows_.
        if (connect.flowSet) {
            answer.flags |= nfpreload::FlowSet;
            answer.flow = connect.flow;
        }
        // A block wins over a changed address. With neither, the verdict keeps its 0, which is
        // Pass.
        if (info.filteringFlag & nf::TcpBlock)
            answer.verdict = nfpreload::Block;
        else if (info.remoteAddress.bytes != asked.bytes)
            answer.verdict = nfpreload::Redirect;
        toNative(info.remoteAddress, answer.remote);
        return reply(peer, answer);
    }
    case nfpreload::UdpCreated: {
        // A known id may be reported again even at the limit. It then replaces the local address,
        // for instance after a bind, and adds nothing to the count.
        if (!sockets.count(id) && sockets.size() >= MaxSocketsPerPeer) {
            logBadPeer("pid %d reported more than %zu UDP sockets; its link is closed", int(peer.pid),
                       MaxSocketsPerPeer);
            return false;
        }
        Endpoint endpoint;
        std::memcpy(endpoint.local, message.local, sizeof endpoint.local);
        {
            std::lock_guard peersLock(peersMutex_);
            // Entered before udpCreated is called, so the handler can post to the socket or set
            // its flow from within that call.
            endpoints_[id] = endpoint;
        }
        sockets.insert(id);
        nf::UdpConnInfo info;
        info.processId = std::uint32_t(peer.pid);
        toSdk(message.local, info.localAddress);
        info.ipFamily = info.localAddress.family();
        handler_->udpCreated(id, &info);
        return true;
    }
    case nfpreload::UdpSend: {
        nfpreload::Message answer;
        answer.header = {nfpreload::SendVerdict, 0, header.sequence};
        judgeSend(id, message.remote, message.payload.data(), message.payload.size(), answer.verdict, answer.flags,
                  answer.flow);
        return reply(peer, answer);
    }
    case nfpreload::UdpReceive: {
        nfpreload::Message answer;
        answer.header = {nfpreload::ReceiveVerdict, 0, header.sequence};
        const std::string *rewritten =
            judgeReceive(id, message.remote, message.payload.data(), message.payload.size(), answer.verdict);
        // Copied at once, as the string belongs to the thread's record and not to this answer.
        if (rewritten)
            answer.payload = *rewritten;
        return reply(peer, answer);
    }
    case nfpreload::UdpSendBatch: {
        // One verdict after another, as if they had come one at a time.
        thread_local nfpreload::Message answer;
        answer.header = {nfpreload::SendVerdicts, 0, header.sequence};
        answer.count = message.count;
        answer.payload.clear();
        std::size_t offset = 0;
        nfpreload::BatchEntry entry;
        while (nfpreload::nextEntry(message, offset, entry)) {
            std::uint32_t verdict = 0, flags = 0, flow = 0;
            judgeSend(id, entry.remote, entry.data, entry.length, verdict, flags, flow);
            // An entry is 12 bytes, so a full batch of 64 takes 768 and, unlike received verdicts,
            // never needs parts.
            nfpreload::appendSendVerdict(answer.payload, verdict, flags, flow);
        }
        return reply(peer, answer);
    }
    case nfpreload::UdpReceiveBatch: {
        // Emptied here as well as above, so that emplace_back below starts a new list for this
        // batch.
        peer.verdicts.clear();
        peer.verdictsSent = 0;
        // The verdicts go straight into the answer while they fit in one message, as they
        // usually do; once one does not, all are kept and answered in parts (replyVerdicts).
        thread_local nfpreload::Message answer;
        answer.header = {nfpreload::ReceiveVerdicts, 0, header.sequence};
        answer.count = 0;
        answer.payload.clear();
        bool inParts = false;
        std::size_t offset = 0;
        nfpreload::BatchEntry entry;
        while (nfpreload::nextEntry(message, offset, entry)) {
            std::uint32_t verdict = 0;
            const std::string *rewritten = judgeReceive(id, entry.remote, entry.data, entry.length, verdict);
            const std::size_t length = rewritten ? rewritten->size() : 0;
            // If 69000 bytes are filled and a rewritten datagram has 1000, the sum of 70008 is
            // over 69996 and the batch changes to parts.
            if (!inParts && answer.payload.size() + 8 + length > VerdictsRoom) {
                inParts = true;
                std::size_t at = 0;
                // The entries already written are read back out of the answer, since
                // `peer.verdicts` must hold the whole batch in the order of the request.
                nfpreload::BatchEntry given;
                while (nfpreload::nextEntry(answer, at, given))
                    peer.verdicts.emplace_back(given.verdict, std::string(given.data, given.length));
            }
            if (inParts) {
                peer.verdicts.emplace_back(verdict, rewritten ? *rewritten : std::string());
            } else {
                nfpreload::appendReceiveVerdict(answer.payload, verdict, rewritten ? rewritten->data() : "", length);
                ++answer.count;
            }
        }
        return inParts ? replyVerdicts(peer, header.sequence) : reply(peer, answer);
    }
    case nfpreload::VerdictsNext:
        // Also true when no batch is open, as both are 0 then. A link without anything left to
        // tell is ended rather than answered with an empty list.
        if (peer.verdictsSent == peer.verdicts.size()) {
            logBadPeer("pid %d asked for verdicts it had; its link is closed", int(peer.pid));
            return false;
        }
        return replyVerdicts(peer, header.sequence);
    case nfpreload::UdpClosed: {
        // Lets a doubled close through quietly and keeps the handler from hearing of one socket's
        // end twice.
        if (!sockets.erase(id))
            return true; // not this game's socket, or closed already
        {
            std::lock_guard peersLock(peersMutex_);
            // Taken out before udpClosed is called, the reverse of the order at creation: a post
            // to the socket from within that call already finds no endpoint.
            endpoints_.erase(id);
            unfiltered_.erase(id);
        }
        {
            std::lock_guard flowLock(flowMutex_);
            // The kernel gives descriptor numbers out again, so a flow left waiting would fall to
            // the process's next socket with the same number.
            pendingFlows_.erase(id);
        }
        nf::UdpConnInfo info;
        handler_->udpClosed(id, &info);
        return true;
    }
    case nfpreload::Packet: notifyPacket(message); return true;
    default:
        logBadPeer("pid %d sent a message of type %u; its link is closed", int(peer.pid), header.type);
        return false;
    }
}

// Sends through the lane if there is one, else through the socket. Descriptors can travel only
// with the socket, so a message that has some goes there in either case. False means the link is
// of no more use.
bool PreloadNfApi::reply(Peer &peer, const nfpreload::Message &message, const std::vector<int> &passFds)
{
    if (peer.lane && passFds.empty()) {
        nfpreload::Lane &lane = *peer.lane;
        // The size is kept for serveLane, which claims that many bytes back before the next
        // answer. 0 means that the message does not fit.
        peer.answerBytes = nfpreload::encodeInto(message, lane.answer);
        if (peer.answerBytes == 0)
            return false;
        // Stored after the answer's bytes, as the game reads them as soon as it sees the sequence.
        // The look at gameAsleep must follow the store, or a game falling asleep in between would
        // not be rung.
        shared(lane.answered).store(message.header.sequence, std::memory_order_seq_cst);
        if (shared(lane.gameAsleep).load(std::memory_order_seq_cst))
            ring(peer.fd);
        return true;
    }
    const std::vector<std::uint8_t> bytes = nfpreload::encode(message);
    // More than two descriptors would not fit the control buffer below, so such a message goes
    // without any.
    if (passFds.empty() || passFds.size() > 2)
        return posixio::sendAll(peer.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // The descriptors ride on the message's first bytes.
    iovec part{const_cast<std::uint8_t *>(bytes.data()), bytes.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(2 * sizeof(int))] = {};
    msghdr datagram{};
    datagram.msg_iov = &part;
    datagram.msg_iovlen = 1;
    datagram.msg_control = control;
    // Set to the space for the descriptors really passed, as the buffer is sized for two. On a
    // 64-bit system one descriptor has a length of 20 and a space of 24 bytes.
    datagram.msg_controllen = CMSG_SPACE(passFds.size() * sizeof(int));
    cmsghdr *rights = CMSG_FIRSTHDR(&datagram);
    rights->cmsg_level = SOL_SOCKET;
    rights->cmsg_type = SCM_RIGHTS;
    rights->cmsg_len = CMSG_LEN(passFds.size() * sizeof(int));
    std::memcpy(CMSG_DATA(rights), passFds.data(), passFds.size() * sizeof(int));
    const ssize_t sent = posixio::retryOnEintr([&] { return ::sendmsg(peer.fd, &datagram, MSG_NOSIGNAL); });
    if (sent <= 0)
        return false;
    // After a partial send the descriptors are already on their way with the first bytes, so the
    // rest goes out plain. Sending them again would give the game duplicates.
    return std::size_t(sent) == bytes.size()
           || posixio::sendAll(peer.fd, bytes.data() + sent, bytes.size() - std::size_t(sent), MSG_NOSIGNAL);
}

std::uint32_t PreloadNfApi::nf_getExtensionsVersion()
{
    return 1;
}

int PreloadNfApi::nf_setRulesEx(const nf::Rule *rules, int count)
{
    // The preload library reports every connect and datagram; the rules' filtering is the
    // handlers' own. A rule that asks for IP packets switches the games' packet notices on.
    constexpr std::uint32_t IndicateIpPackets = 128;
    bool packets = false;
    // Each call replaces the outcome of the last. A null list or a count of 0 switches the packet
    // notices off.
    for (int i = 0; rules && i < count; ++i)
        packets = packets || (rules[i].filteringFlag & IndicateIpPackets);
    rulesIndicatePackets_ = packets;
    updatePacketNotices();
    return nf::Success;
}

int PreloadNfApi::nf_setIPEventHandler(nf::IpEventHandler *handler)
{
    ipHandler_ = handler;
    updatePacketNotices();
    return nf::Success;
}

void PreloadNfApi::updatePacketNotices()
{
    // Keeps flows_ from being used while another flow call is under way. Both a rule and a handler
    // are needed for a 1, so either of the two callers can complete the pair or break it.
    std::lock_guard lock(flowMutex_);
    if (flows_)
        std::atomic_ref<std::uint32_t>(flows_->notifyPackets).store(rulesIndicatePackets_ && ipHandler_.load() ? 1 : 0);
}

namespace {

void putBe16(std::vector<std::uint8_t> &packet, std::size_t at, std::uint16_t value)
{
    packet[at] = std::uint8_t(value >> 8);
    packet[at + 1] = std::uint8_t(value);
}

// The IP packets a driver would have shown for a game's send or receive: IP and transport
// headers from the socket's two ends, the payload as it went (TCP in segments of one MSS).
std::vector<std::vector<std::uint8_t>> packetsOf(const nfpreload::Message &message, std::uint16_t &family)
{
    std::vector<std::vector<std::uint8_t>> packets;
    sockaddr_storage local{};
    sockaddr_storage remote{};
    std::memcpy(&local, message.local, sizeof message.local);
    std::memcpy(&remote, message.remote, sizeof message.remote);
    // Ends of different or unknown families give no packets, and `family` is left as it was.
    if (local.ss_family != remote.ss_family || (local.ss_family != AF_INET && local.ss_family != AF_INET6))
        return packets;
    const bool sent = message.flags & nfpreload::PacketSent;
    const bool tcp = message.flags & nfpreload::PacketTcp;
    const sockaddr_storage &source = sent ? local : remote;
    const sockaddr_storage &destination = sent ? remote : local;
    const bool v4 = local.ss_family == AF_INET;
    family = v4 ? nf::AfInet : nf::AfInet6;
    const std::size_t ipSize = v4 ? 20 : 40;
    const std::size_t transportSize = tcp ? 20 : 8;
    // UDP takes its whole payload as one segment, so the loop runs once for it.
    const std::size_t segment = tcp ? 1460 : message.payload.size();
    std::size_t offset = 0;
    // Runs at least once, so that an empty datagram still gives a packet of headers. A TCP send of
    // 3000 bytes over IPv4 gives payloads of 1460, 1460 and 80, in packets of 1500, 1500 and 120
    // bytes.
    do {
        const std::size_t size = std::min(segment, message.payload.size() - offset);
        std::vector<std::uint8_t> packet(ipSize + transportSize + size);
        if (v4) {
            const auto &from = reinterpret_cast<const sockaddr_in &>(source);
            const auto &to = reinterpret_cast<const sockaddr_in &>(destination);
            // Version 4 and a header of five 4-byte words. Fields not set here or below, such as
            // checksums and TCP sequence numbers, stay 0.
            packet[0] = 0x45;
            // IPv4 counts its own header and IPv6 does not: 100 bytes over UDP give 128 here and
            // 108 in the IPv6 branch.
            putBe16(packet, 2, std::uint16_t(packet.size()));
            packet[8] = 64;
            packet[9] = tcp ? 6 : 17;
            std::memcpy(&packet[12], &from.sin_addr, 4);
            std::memcpy(&packet[16], &to.sin_addr, 4);
            // The ports are in network order already, so they are copied as they are and not
            // passed through putBe16.
            std::memcpy(&packet[ipSize], &from.sin_port, 2);
            std::memcpy(&packet[ipSize + 2], &to.sin_port, 2);
        } else {
            const auto &from = reinterpret_cast<const sockaddr_in6 &>(source);
            const auto &to = reinterpret_cast<const sockaddr_in6 &>(destination);
            packet[0] = 0x60;
            putBe16(packet, 4, std::uint16_t(transportSize + size));
            packet[6] = tcp ? 6 : 17;
            packet[7] = 64;
            std::memcpy(&packet[8], &from.sin6_addr, 16);
            std::memcpy(&packet[24], &to.sin6_addr, 16);
            std::memcpy(&packet[ipSize], &from.sin6_port, 2);
            std::memcpy(&packet[ipSize + 2], &to.sin6_port, 2);
        }
        if (tcp) {
            // The upper four bits hold the header's length in words of 4 bytes, 5 for the 20 bytes
            // without options.
            packet[ipSize + 12] = 5 << 4;
            packet[ipSize + 13] = 0x18; // PSH, ACK
            putBe16(packet, ipSize + 14, 65535);
        } else {
            putBe16(packet, ipSize + 4, std::uint16_t(transportSize + size));
        }
        std::memcpy(packet.data() + ipSize + transportSize, message.payload.data() + offset, size);
        packets.push_back(std::move(packet));
        offset += size;
    } while (offset < message.payload.size());
    return packets;
}

} // namespace

void PreloadNfApi::notifyPacket(const nfpreload::Message &message)
{
    nf::IpEventHandler *handler = ipHandler_.load();
    // A game may send a notice just before it sees the flag go to 0, so the notice is dropped here
    // once nobody wants it.
    if (!handler || !rulesIndicatePackets_)
        return;
    nf::IpOptions options;
    // packetsOf also fills in options.ipFamily, and the range is worked out before the first turn,
    // so the handler sees the family from the first packet on.
    for (const std::vector<std::uint8_t> &packet : packetsOf(message, options.ipFamily)) {
        const auto *bytes = reinterpret_cast<const char *>(packet.data());
        if (message.flags & nfpreload::PacketSent)
            handler->ipSend(bytes, int(packet.size()), &options);
        else
            handler->ipReceive(bytes, int(packet.size()), &options);
    }
}

int PreloadNfApi::nf_getProcessNameFromKernel(std::uint32_t processId, wchar_t *buffer, std::uint32_t length)
{
    char path[PATH_MAX];
    const std::string link = "/proc/" + std::to_string(processId) + "/exe";
    // readlink adds no closing zero and returns the number of bytes it wrote, so all that follows
    // goes by `n`.
    const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
    // `length` counts characters including the closing zero: a path of 15 needs 16. Failure is 0
    // and leaves the buffer untouched.
    if (n <= 0 || std::uint32_t(n) >= length)
        return 0;
    for (ssize_t i = 0; i < n; ++i)
        buffer[i] = static_cast<unsigned char>(path[i]);
    buffer[n] = L'\0';
    return 1;
}

int PreloadNfApi::nf_udpPostSend(std::uint64_t id, const std::uint8_t *, const char *, int, const nf::UdpOptions *)
{
    // Only the datagram being asked about can be let go: the game then sends it itself.
    if (currentSend && currentSend->id == id) {
        currentSend->posted = true;
        return nf::Success;
    }
    return nf::InvalidEndpointId;
}

// Has two ways to reach the game. Inside the udpReceive call for this id it only notes the
// verdict's payload. Otherwise the datagram is sent from an injector to the game's own socket over
// loopback, with a tag in front that names the server.
int PreloadNfApi::nf_udpPostReceive(std::uint64_t id, const std::uint8_t *remoteAddress, const char *buffer, int length,
                                    const nf::UdpOptions *)
{
    if (length < 0 || (length > 0 && !buffer))
        return nf::Fail;
    // The datagram the game is waiting on a verdict for: handed over, as it is or rewritten.
    if (currentReceive && currentReceive->id == id) {
        currentReceive->posted = true;
        // The same pointer and length mean the same bytes, so nothing is copied. A different
        // length at the same pointer, say a datagram cut short, is a rewrite.
        currentReceive->unchanged =
            buffer == currentReceive->shown && std::size_t(length) == currentReceive->shownLength;
        if (currentReceive->unchanged)
            currentReceive->payload.clear();
        else
            currentReceive->payload.assign(buffer, std::size_t(length));
        return nf::Success;
    }
    Endpoint endpoint;
    {
        std::lock_guard lock(peersMutex_);
        const auto it = endpoints_.find(id);
        if (it == endpoints_.end())
            return nf::InvalidEndpointId;
        // Copied out, so that the lock is not held during the send and the socket may be closed
        // meanwhile.
        endpoint = it->second;
    }
    // The game's socket receives where it is bound; a socket bound to every address hears on
    // loopback too.
    sockaddr_storage target{};
    std::memcpy(&target, endpoint.local, sizeof endpoint.local);
    // Stays -1 for an address of neither family, and is -1 when openInjector failed; both end in
    // IoError.
    int injector = -1;
    socklen_t targetLength = 0;
    if (target.ss_family == AF_INET) {
        auto &in = reinterpret_cast<sockaddr_in &>(target);
        if (in.sin_addr.s_addr == htonl(INADDR_ANY))
            in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Only ever to this machine, whatever address a game reported.
        if ((ntohl(in.sin_addr.s_addr) >> 24) != 127)
            return nf::InvalidEndpointId;
        injector = injector4_;
        targetLength = sizeof in;
    } else if (target.ss_family == AF_INET6) {
        auto &in6 = reinterpret_cast<sockaddr_in6 &>(target);
        if (IN6_IS_ADDR_UNSPECIFIED(&in6.sin6_addr))
            in6.sin6_addr = in6addr_loopback;
        if (!IN6_IS_ADDR_LOOPBACK(&in6.sin6_addr))
            return nf::InvalidEndpointId;
        injector = injector6_;
        targetLength = sizeof in6;
    }
    if (injector < 0)
        return nf::IoError;
    nfpreload::Tag tag;
    // The member defaults leave the padding undefined, and the tag travels as raw memory, so all
    // 48 bytes are cleared first and the fields set afterwards.
    std::memset(static_cast<void *>(&tag), 0, sizeof tag);
    tag.magic = nfpreload::TagMagic;
    tag.token = token_;
    toNative(fromSdkPointer(remoteAddress), tag.remote);
    // Two parts but one datagram, so the game finds the tag and the payload together without a
    // joined copy being made here.
    iovec parts[2] = {{&tag, sizeof tag}, {const_cast<char *>(buffer), std::size_t(length)}};
    msghdr datagram{};
    datagram.msg_name = &target;
    datagram.msg_namelen = targetLength;
    datagram.msg_iov = parts;
    datagram.msg_iovlen = 2;
    const ssize_t sent = posixio::retryOnEintr([&] { return ::sendmsg(injector, &datagram, MSG_NOSIGNAL); });
    // With 100 bytes of payload, only a result of 148 counts as delivered to the socket.
    return sent == ssize_t(sizeof tag) + length ? nf::Success : nf::IoError;
}

int PreloadNfApi::nf_udpDisableFiltering(std::uint64_t id)
{
    std::lock_guard lock(peersMutex_);
    // The id need not be known yet. It takes effect with the next outgoing datagram, as judgeSend
    // looks before it calls the handler, and lasts until filtering is enabled again or the socket
    // or its game goes away.
    unfiltered_.insert(id);
    return nf::Success;
}

int PreloadNfApi::nf_udpEnableFiltering(std::uint64_t id)
{
    // Asked while its datagram is judged: what the socket receives is shown to the handler too.
    if (currentSend && currentSend->id == id)
        currentSend->watch = true;
    std::lock_guard lock(peersMutex_);
    unfiltered_.erase(id);
    return nf::Success;
}

void PreloadNfApi::setLimits(std::uint32_t handle, const nf::FlowCtlData &data)
{
    // Callers hold flowMutex_ and have checked flows_ and the handle. The stores are atomic
    // because the games read the table from their own processes, where the mutex does not reach.
    // The due times are left alone.
    nfpreload::FlowEntry &entry = flows_->entries[handle];
    std::atomic_ref<std::uint64_t>(entry.inLimit).store(data.inLimit);
    std::atomic_ref<std::uint64_t>(entry.outLimit).store(data.outLimit);
}

int PreloadNfApi::nf_addFlowCtl(const nf::FlowCtlData *data, std::uint32_t *handle)
{
    if (!data || !handle)
        return nf::Fail;
    std::lock_guard lock(flowMutex_);
    if (!flows_)
        return nf::NotInitialized;
    // Starts at 1, as 0 stands for no flow. That leaves 255 handles; when all are taken the call
    // fails.
    for (std::uint32_t candidate = 1; candidate < nfpreload::MaxFlowHandles; ++candidate) {
        if (!flowUsed_[candidate]) {
            flowUsed_[candidate] = true;
            setLimits(candidate, *data);
            *handle = candidate;
            return nf::Success;
        }
    }
    return nf::Fail;
}

int PreloadNfApi::nf_modifyFlowCtl(std::uint32_t handle, const nf::FlowCtlData *data)
{
    std::lock_guard lock(flowMutex_);
    if (!flows_)
        return nf::NotInitialized;
    // Only a handle that is in use can be changed, so a deleted one cannot get limits back this
    // way.
    if (!data || handle == 0 || handle >= nfpreload::MaxFlowHandles || !flowUsed_[handle])
        return nf::Fail;
    setLimits(handle, *data);
    return nf::Success;
}

int PreloadNfApi::nf_deleteFlowCtl(std::uint32_t handle)
{
    // Handle 0 drops every context of the program. A deleted context limits nothing, so the
    // sockets still attached to it go on unlimited.
    std::lock_guard lock(flowMutex_);
    if (!flows_)
        return nf::NotInitialized;
    // Handle 7 clears entry 7 alone, 0 clears entries 1 to 255, and 300 matches none and returns
    // Fail. Deleting a handle that is not in use succeeds and changes nothing.
    for (std::uint32_t each = 1; each < nfpreload::MaxFlowHandles; ++each) {
        if (handle == 0 || each == handle) {
            flowUsed_[each] = false;
            setLimits(each, nf::FlowCtlData{});
        }
    }
    return handle < nfpreload::MaxFlowHandles ? nf::Success : nf::Fail;
}

// Attaches a socket to a flow entry. During a connect or send for this id, the flow goes out with
// that answer; otherwise it waits in pendingFlows_ for the socket's next send that is judged.
// Handle 0 detaches.
int PreloadNfApi::setFlowCtl(std::uint64_t id, std::uint32_t handle)
{
    {
        std::lock_guard lock(flowMutex_);
        if (!flows_)
            return nf::NotInitialized;
        if (handle >= nfpreload::MaxFlowHandles || (handle != 0 && !flowUsed_[handle]))
            return nf::Fail;
    }
    // A receive is not among these, because its verdict has no field for a flow; a flow set in
    // udpReceive takes the way through pendingFlows_.
    for (DatagramInProgress *current : {currentConnect, currentSend}) {
        if (current && current->id == id) {
            current->flowSet = true;
            current->flow = handle;
            return nf::Success;
        }
    }
    {
        std::lock_guard lock(peersMutex_);
        // Only reported UDP sockets are listed here, and only their sends pick up a waiting flow.
        if (!endpoints_.count(id))
            return nf::InvalidEndpointId;
    }
    // Taken only after peersMutex_ was released. As the two are never held together, no order
    // between them has to be kept.
    std::lock_guard lock(flowMutex_);
    // A second call before the next send replaces the first.
    pendingFlows_[id] = handle;
    return nf::Success;
}

int PreloadNfApi::nf_setTCPFlowCtl(std::uint64_t id, std::uint32_t handle)
{
    return setFlowCtl(id, handle);
}

int PreloadNfApi::nf_setUDPFlowCtl(std::uint64_t id, std::uint32_t handle)
{
    return setFlowCtl(id, handle);
}

std::string PreloadNfApi::initProblem()
{
    // Filled only when no private place for the socket was found; the other failures of nf_init
    // leave it empty.
    return initProblem_;
}

std::optional<nf::ServiceStatus> PreloadNfApi::queryService(const std::string &name, bool &managerAvailable)
{
    managerAvailable = true;
    // One name is answered as a running service, whether or not nf_init was called; any other
    // counts as not installed.
    if (name != "veduravo")
        return std::nullopt;
    nf::ServiceStatus running;
    running.currentState = nf::ServiceRunning;
    return running;
}

} // namespace platform
