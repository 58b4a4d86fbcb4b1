// Loaded into a game with LD_PRELOAD, it lets the client capture the game as the NetFilter SDK
// driver does on Windows, unprivileged: each TCP connect, and each UDP socket's first use, sends
// and close, are reported over the client's Unix socket, and the game obeys the answers (connect
// where told or fail; send the datagram or leave it to the client). On the sockets the client
// watches, what the game receives is shown to the client first (pass, rewrite or drop), and the
// datagrams the client delivers for a relayed flow arrive on the game's own socket, so that
// poll, epoll and select see them; every receive call returns them as from their server.
// Without the client (no socket, a stranger's socket, another protocol, or it goes away) the
// game runs unchanged; an answer that does not come in time lets the game go on as it asked.

#include "preloadprotocol.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <time.h>
#include <unordered_map>

namespace {

using ConnectFn = int (*)(int, const sockaddr *, socklen_t);
using SendtoFn = ssize_t (*)(int, const void *, size_t, int, const sockaddr *, socklen_t);
using RecvfromFn = ssize_t (*)(int, void *, size_t, int, sockaddr *, socklen_t *);
using RecvFn = ssize_t (*)(int, void *, size_t, int);
using RecvmsgFn = ssize_t (*)(int, msghdr *, int);
using RecvmmsgFn = int (*)(int, mmsghdr *, unsigned int, int, timespec *);
using ReadFn = ssize_t (*)(int, void *, size_t);
using SendFn = ssize_t (*)(int, const void *, size_t, int);
using SendmsgFn = ssize_t (*)(int, const msghdr *, int);
using WriteFn = ssize_t (*)(int, const void *, size_t);
using CloseFn = int (*)(int);
using ReadvFn = ssize_t (*)(int, const iovec *, int);
using WritevFn = ssize_t (*)(int, const iovec *, int);
using SendmmsgFn = int (*)(int, mmsghdr *, unsigned int, int);
using GetpeernameFn = int (*)(int, sockaddr *, socklen_t *);

template <class Fn>
Fn next(const char *name)
{
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

const RecvmsgFn realRecvmsg = next<RecvmsgFn>("recvmsg");
const CloseFn realClose = next<CloseFn>("close");

// What the library knows of each descriptor, looked up without a lock so that sockets nobody
// watches pay nothing. Descriptors beyond the table are never captured.
constexpr int MaxDescriptors = 65536;
enum DescriptorFlag : std::uint8_t {
    Tracked = 1,      // reported to the client as a UDP socket
    Watched = 2,      // what it receives goes through the client
    TcpTracked = 4,   // a TCP connection reported to the client
    UdpConnected = 8, // a UDP socket the game connected: its sends go to its peer
    Dissolved = 16,   // and its kernel connection was undone, so that the client's deliveries reach it
    Kept = 32,        // or kept, as the client let its datagrams go
};
std::atomic<std::uint8_t> descriptorFlags[MaxDescriptors];

// The flow-control entry each descriptor is attached to (0: none), and the client's table.
std::atomic<std::uint8_t> descriptorFlows[MaxDescriptors];
std::atomic<nfpreload::FlowTable *> flowTable{nullptr};
static_assert(nfpreload::MaxFlowHandles <= 256);

std::uint8_t flowOf(int fd)
{
    return fd >= 0 && fd < MaxDescriptors ? descriptorFlows[fd].load(std::memory_order_relaxed) : 0;
}

std::int64_t steadyNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The bytes a paced call may move at once: a burst's worth, so that no single call runs far
// ahead of the limit.
std::size_t paceChunk(int fd, bool inbound, std::size_t wanted)
{
    nfpreload::FlowTable *table = flowTable.load(std::memory_order_acquire);
    const std::uint8_t flow = flowOf(fd);
    if (!table || flow == 0)
        return wanted;
    nfpreload::FlowEntry &entry = table->entries[flow];
    const std::uint64_t limit =
        std::atomic_ref<std::uint64_t>(inbound ? entry.inLimit : entry.outLimit).load(std::memory_order_relaxed);
    if (limit == 0)
        return wanted;
    const std::size_t chunk = std::max<std::size_t>(1500, std::size_t(limit * nfpreload::FlowBurstNs / 1'000'000'000));
    return std::min(wanted, chunk);
}

// Counts `bytes` against the descriptor's limit, and waits while the flow is ahead of it.
void pace(int fd, bool inbound, std::size_t bytes)
{
    nfpreload::FlowTable *table = flowTable.load(std::memory_order_acquire);
    const std::uint8_t flow = flowOf(fd);
    if (!table || flow == 0 || bytes == 0)
        return;
    nfpreload::FlowEntry &entry = table->entries[flow];
    const std::uint64_t limit =
        std::atomic_ref<std::uint64_t>(inbound ? entry.inLimit : entry.outLimit).load(std::memory_order_relaxed);
    if (limit == 0)
        return;
    std::atomic_ref<std::int64_t> due(inbound ? entry.inDue : entry.outDue);
    const std::int64_t cost = std::int64_t(double(bytes) * 1e9 / double(limit));
    const std::int64_t now = steadyNs();
    std::int64_t old = due.load();
    std::int64_t next;
    do
        next = std::max(old, now - nfpreload::FlowLagNs) + cost;
    while (!due.compare_exchange_weak(old, next));
    const std::int64_t wait = next - nfpreload::FlowBurstNs - now;
    if (wait > 0) {
        timespec pause{time_t(wait / 1'000'000'000), long(wait % 1'000'000'000)};
        while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
        }
    }
}

void attachFlow(int fd, const nfpreload::Message &answer)
{
    if ((answer.flags & nfpreload::FlowSet) && fd >= 0 && fd < MaxDescriptors
        && answer.flow < nfpreload::MaxFlowHandles)
        descriptorFlows[fd].store(std::uint8_t(answer.flow), std::memory_order_relaxed);
}

std::uint8_t flagsOf(int fd)
{
    return fd >= 0 && fd < MaxDescriptors ? descriptorFlags[fd].load(std::memory_order_acquire) : 0;
}

// Where the client's deliveries come from, and the token that marks them. Written before the
// first socket is tracked; read by receives of watched sockets without the link's lock.
struct Injector {
    std::uint64_t token = 0;
    sockaddr_in from4{};
    sockaddr_in6 from6{};
};
Injector injector;

// The one link to the client. `mutex` serialises requests.
struct Link {
    std::recursive_mutex mutex;
    int fd = -1;
    std::atomic<bool> failed{false};
    std::uint64_t sequence = 0;
    // With a lane the messages go there; the last one posted, which the client must have taken
    // before the next is written.
    nfpreload::Lane *lane = nullptr;
    std::uint64_t posted = 0;
    bool behind = false;
};

Link &link()
{
    static Link *instance = new Link; // never destroyed: used until the process ends
    return *instance;
}

thread_local bool inside = false; // our own calls go straight through

// This process's id, asked once (and again in a child): every datagram's id carries it.
pid_t ownPid = ::getpid();

std::chrono::milliseconds answerDeadline()
{
    static const std::chrono::milliseconds deadline = [] {
        const char *text = std::getenv("QUORVAN_NFSDK_DEADLINE_MS");
        const long value = text ? std::atol(text) : 0;
        return std::chrono::milliseconds(value > 0 ? value : 5000);
    }();
    return deadline;
}

// How long a game tries to reach a client whose backlog is full.
constexpr std::chrono::milliseconds ConnectDeadline{500};

bool writeAll(int fd, const std::uint8_t *data, std::size_t length)
{
    while (length > 0) {
        const ssize_t n = ::send(fd, data, length, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        length -= std::size_t(n);
    }
    return true;
}

// The descriptors that came with the client's last message (its flow-control table, and the
// lane), or -1.
int receivedDescriptors[2] = {-1, -1};

bool readAll(int fd, std::uint8_t *data, std::size_t length)
{
    while (length > 0) {
        iovec part{data, length};
        alignas(cmsghdr) char control[CMSG_SPACE(2 * sizeof(int))];
        msghdr message{};
        message.msg_iov = &part;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t n = realRecvmsg(fd, &message, MSG_CMSG_CLOEXEC);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        for (cmsghdr *c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
                const std::size_t count = std::min<std::size_t>((c->cmsg_len - CMSG_LEN(0)) / sizeof(int), 2);
                for (int &each : receivedDescriptors) {
                    if (each >= 0)
                        realClose(each);
                    each = -1;
                }
                std::memcpy(receivedDescriptors, CMSG_DATA(c), count * sizeof(int));
            }
        }
        data += n;
        length -= std::size_t(n);
    }
    return true;
}

void dropLink(Link &l)
{
    if (l.fd >= 0)
        realClose(l.fd);
    l.fd = -1;
    if (l.lane)
        ::munmap(l.lane, sizeof(nfpreload::Lane));
    l.lane = nullptr;
    l.failed = true;
}

template <class T>
std::atomic_ref<T> shared(T &field)
{
    return std::atomic_ref<T>(field);
}

// Rings the other end, asleep on the socket.
void ring(int fd)
{
    const char bell = 1;
    [[maybe_unused]] const ssize_t sent = ::send(fd, &bell, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

// Waits until `ready` holds, looking a short while and then sleeping on the socket with
// `asleep` raised (whoever changes what `ready` looks at rings when it sees it). Late: the
// deadline (from now) passed; Broken: the client went away. What holds already costs no clock
// read: the game's thread pays for every instruction here while it waits for a verdict.
enum class WaitResult { Ready, Late, Broken };
template <class Ready>
WaitResult laneWait(Link &l, std::uint32_t &asleep, std::chrono::milliseconds deadline, Ready &&ready)
{
    if (ready())
        return WaitResult::Ready;
    const std::int64_t start = steadyNs();
    const std::int64_t spinUntil = start + nfpreload::LaneSpinNs;
    const std::int64_t until = start + std::chrono::nanoseconds(deadline).count();
    while (!ready()) {
        const std::int64_t now = steadyNs();
        if (now < spinUntil) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
            continue;
        }
        shared(asleep).store(1, std::memory_order_seq_cst);
        if (ready()) {
            shared(asleep).store(0, std::memory_order_relaxed);
            break;
        }
        const std::int64_t left = (until - now) / 1'000'000;
        if (until < now) {
            shared(asleep).store(0, std::memory_order_relaxed);
            return WaitResult::Late;
        }
        pollfd bell{l.fd, POLLIN, 0};
        const int n = ::poll(&bell, 1, int(left) + 1);
        shared(asleep).store(0, std::memory_order_relaxed);
        if (n < 0 && errno != EINTR)
            return WaitResult::Broken;
        if (n > 0) {
            char bells[64];
            const ssize_t got = ::recv(l.fd, bells, sizeof bells, MSG_DONTWAIT);
            if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR))
                return WaitResult::Broken;
        }
    }
    return WaitResult::Ready;
}

enum class ReadResult { Message, Late, Broken };

// Reads one message, waiting until `until` for it to start.
ReadResult readOne(Link &l, nfpreload::Message &message, std::chrono::steady_clock::time_point until)
{
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd ready{l.fd, POLLIN, 0};
        const int n = ::poll(&ready, 1, int(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return ReadResult::Broken;
        if (n == 0)
            return ReadResult::Late;
        break;
    }
    nfpreload::Header header;
    if (!readAll(l.fd, reinterpret_cast<std::uint8_t *>(&header), sizeof header) || header.length > nfpreload::MaxBody)
        return ReadResult::Broken;
    std::string body(header.length, '\0');
    if (!readAll(l.fd, reinterpret_cast<std::uint8_t *>(body.data()), body.size()))
        return ReadResult::Broken;
    if (!nfpreload::decode(header, reinterpret_cast<const std::uint8_t *>(body.data()), body.size(), message))
        return ReadResult::Broken;
    return ReadResult::Message;
}

// Waits for the answer of type `type` to the request `sequence`; answers to requests that were
// given up on are skipped. False: none in time, or the link broke (then it is dropped).
bool awaitAnswer(Link &l, std::uint64_t sequence, std::uint32_t type, nfpreload::Message &answer)
{
    if (nfpreload::Lane *lane = l.lane) {
        const auto answered = [lane, sequence] {
            return shared(lane->answered).load(std::memory_order_acquire) == sequence;
        };
        switch (laneWait(l, lane->gameAsleep, answerDeadline(), answered)) {
        case WaitResult::Late: l.behind = true; return false;
        case WaitResult::Broken: dropLink(l); return false;
        case WaitResult::Ready: break;
        }
        nfpreload::Header header;
        std::memcpy(&header, lane->answer, sizeof header);
        if (header.length > nfpreload::MaxBody || header.type != type
            || !nfpreload::decode(header, lane->answer + sizeof header, header.length, answer)) {
            dropLink(l);
            return false;
        }
        return true;
    }
    const auto until = std::chrono::steady_clock::now() + answerDeadline();
    for (;;) {
        nfpreload::Message message;
        switch (readOne(l, message, until)) {
        case ReadResult::Late: return false;
        case ReadResult::Broken: dropLink(l); return false;
        case ReadResult::Message: break;
        }
        if (message.header.type == type && message.header.sequence == sequence) {
            answer = std::move(message);
            return true;
        }
    }
}

// Waits until the lane may take the next message. False: the client is behind, or went away.
bool laneFree(Link &l)
{
    nfpreload::Lane *lane = l.lane;
    // The lane holds one message: the one before must have been taken. While the client is
    // behind (an answer came late, and it has not taken what came after), the game goes on
    // as it asked without waiting again, as it would for a late answer; the link stays.
    const std::uint64_t before = l.posted;
    // An answer means its request was taken; the answer's line is the one the game has.
    const auto free = [lane, before] {
        return shared(lane->answered).load(std::memory_order_acquire) == before
               || shared(lane->taken).load(std::memory_order_acquire) == before;
    };
    if (l.behind && !free())
        return false;
    switch (laneWait(l, lane->gameAsleep, answerDeadline(), free)) {
    case WaitResult::Late: l.behind = true; return false;
    case WaitResult::Broken: dropLink(l); return false;
    case WaitResult::Ready: break;
    }
    l.behind = false;
    return true;
}

// Announces the message written to the lane's request.
void lanePost(Link &l, std::uint64_t sequence)
{
    nfpreload::Lane *lane = l.lane;
    l.posted = sequence;
    shared(lane->posted).store(l.posted, std::memory_order_seq_cst);
    if (shared(lane->clientAsleep).load(std::memory_order_seq_cst))
        ring(l.fd);
}

bool sendRequest(Link &l, nfpreload::Message &request)
{
    request.header.sequence = ++l.sequence;
    if (nfpreload::Lane *lane = l.lane) {
        if (!laneFree(l) || nfpreload::encodeInto(request, lane->request) == 0)
            return false;
        lanePost(l, request.header.sequence);
        return true;
    }
    const std::vector<std::uint8_t> bytes = nfpreload::encode(request);
    if (!writeAll(l.fd, bytes.data(), bytes.size())) {
        dropLink(l);
        return false;
    }
    return true;
}

// Only a client of this user is spoken to, and only in this library's protocol.
bool greet(Link &l)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(l.fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 || credentials.uid != ::getuid())
        return false;
    nfpreload::Message hello;
    hello.header.type = nfpreload::Hello;
    hello.version = nfpreload::ProtocolVersion;
    hello.flags = nfpreload::HelloLane;
    nfpreload::Message answer;
    if (!sendRequest(l, hello) || !awaitAnswer(l, hello.header.sequence, nfpreload::HelloReply, answer)
        || answer.version != nfpreload::ProtocolVersion)
        return false;
    if (receivedDescriptors[0] >= 0) {
        void *table = ::mmap(nullptr, sizeof(nfpreload::FlowTable), PROT_READ | PROT_WRITE, MAP_SHARED,
                             receivedDescriptors[0], 0);
        if (table != MAP_FAILED)
            flowTable.store(static_cast<nfpreload::FlowTable *>(table), std::memory_order_release);
    }
    if (receivedDescriptors[1] >= 0) {
        void *lane =
            ::mmap(nullptr, sizeof(nfpreload::Lane), PROT_READ | PROT_WRITE, MAP_SHARED, receivedDescriptors[1], 0);
        if (lane != MAP_FAILED) {
            l.lane = static_cast<nfpreload::Lane *>(lane);
            l.posted = shared(l.lane->taken).load(std::memory_order_acquire);
            l.behind = false;
        }
    }
    for (int &each : receivedDescriptors) {
        if (each >= 0)
            realClose(each);
        each = -1;
    }
    injector.token = answer.token;
    std::memcpy(&injector.from4, answer.local, sizeof injector.from4);
    std::memcpy(&injector.from6, answer.remote, sizeof injector.from6);
    return true;
}

bool connected(Link &l)
{
    if (l.fd >= 0)
        return true;
    if (l.failed)
        return false;
    static const ConnectFn realConnect = next<ConnectFn>("connect");
    std::string error;
    const std::string path = nfpreload::socket_path(false, error);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        l.failed = true;
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        l.failed = true;
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // A client that cannot take the game (its backlog full while it is out of descriptors, say)
    // would hold a blocking connect for as long as that lasts: the game tries for a moment and
    // then goes on without it.
    const auto until = std::chrono::steady_clock::now() + ConnectDeadline;
    int result;
    while ((result = realConnect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address)) != 0
           && (errno == EAGAIN || errno == EINTR) && std::chrono::steady_clock::now() < until) {
        timespec pause{0, 2'000'000};
        ::nanosleep(&pause, nullptr);
    }
    if (result != 0 || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        realClose(fd);
        l.failed = true;
        return false;
    }
    l.fd = fd;
    if (!greet(l)) {
        dropLink(l);
        return false;
    }
    return true;
}

// Sends the request and, when the type has one, waits for its answer. False: no client, or no
// answer in time.
bool ask(nfpreload::Message &request, nfpreload::Message *answer, std::uint32_t answerType)
{
    Link &l = link();
    if (l.failed)
        return false;
    std::lock_guard lock(l.mutex);
    if (!connected(l) || !sendRequest(l, request))
        return false;
    if (!answer)
        return true;
    return awaitAnswer(l, request.header.sequence, answerType, *answer);
}

// A child has its own link; the parent's stays the parent's.
void forkPrepare()
{
    link().mutex.lock();
}

void forkParent()
{
    link().mutex.unlock();
}

void forkChild()
{
    Link &l = link();
    if (l.fd >= 0)
        realClose(l.fd);
    ownPid = ::getpid();
    l.fd = -1;
    l.failed = false;
    l.sequence = 0;
    // The parent's lane is the parent's: the child gets its own with its link.
    if (l.lane)
        ::munmap(l.lane, sizeof(nfpreload::Lane));
    l.lane = nullptr;
    l.posted = 0;
    l.behind = false;
    // A connected socket stays connected in the child, undone or not.
    for (auto &flags : descriptorFlags)
        flags.fetch_and(std::uint8_t(UdpConnected | Dissolved | Kept), std::memory_order_relaxed);
    // The child's sockets were the parent's; the table stays shared, so limits still hold.
    // The lock taken before the fork names the parent's thread as its owner, which the child's
    // thread is not: an unlock would fail and leave it held. The child starts with a new one.
    new (&l.mutex) std::recursive_mutex();
}

[[gnu::constructor]] void setUp()
{
    link();
    ::pthread_atfork(forkPrepare, forkParent, forkChild);
}

std::uint64_t endpointOf(int fd)
{
    return (std::uint64_t(ownPid) << 32) | std::uint32_t(fd);
}

int socketType(int fd)
{
    int type = 0;
    socklen_t length = sizeof type;
    if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &length) != 0)
        return -1;
    return type;
}

// The socket's local address, bound to an ephemeral port of its family first when it has none,
// so that the client learns the port the server will see.
bool localAddress(int fd, int family, std::uint8_t (&out)[nfpreload::AddressSize])
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return false;
    const bool unbound = family == AF_INET ? reinterpret_cast<sockaddr_in &>(address).sin_port == 0
                                           : reinterpret_cast<sockaddr_in6 &>(address).sin6_port == 0;
    if (unbound) {
        sockaddr_storage any{};
        any.ss_family = static_cast<sa_family_t>(family);
        if (::bind(fd, reinterpret_cast<sockaddr *>(&any),
                   family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6))
            != 0)
            return false;
        length = sizeof address;
        if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return false;
    }
    std::memset(out, 0, sizeof out);
    std::memcpy(out, &address, std::min<std::size_t>(length, sizeof out));
    return true;
}

bool isInet(const sockaddr *address)
{
    return address && (address->sa_family == AF_INET || address->sa_family == AF_INET6);
}

void copyAddress(const sockaddr *address, socklen_t length, std::uint8_t (&out)[nfpreload::AddressSize])
{
    std::memset(out, 0, sizeof out);
    std::memcpy(out, address, std::min<std::size_t>(length, sizeof out));
}

socklen_t addressLength(const void *address)
{
    return reinterpret_cast<const sockaddr *>(address)->sa_family == AF_INET ? sizeof(sockaddr_in)
                                                                             : sizeof(sockaddr_in6);
}

// Reports a UDP socket's creation once, before its first datagram.
bool trackedUdp(int fd, int family)
{
    if (fd < 0 || fd >= MaxDescriptors)
        return false;
    if (flagsOf(fd) & Tracked)
        return true;
    nfpreload::Message created;
    created.header.type = nfpreload::UdpCreated;
    created.id = endpointOf(fd);
    if (!localAddress(fd, family, created.local) || !ask(created, nullptr, 0))
        return false;
    descriptorFlags[fd].fetch_or(Tracked, std::memory_order_release);
    return true;
}

bool fromInjector(const sockaddr_storage &from)
{
    if (from.ss_family == AF_INET) {
        const auto &in = reinterpret_cast<const sockaddr_in &>(from);
        return in.sin_port == injector.from4.sin_port && in.sin_addr.s_addr == injector.from4.sin_addr.s_addr
               && injector.from4.sin_port != 0;
    }
    if (from.ss_family == AF_INET6) {
        const auto &in6 = reinterpret_cast<const sockaddr_in6 &>(from);
        return in6.sin6_port == injector.from6.sin6_port && injector.from6.sin6_port != 0
               && std::memcmp(&in6.sin6_addr, &injector.from6.sin6_addr, sizeof in6.sin6_addr) == 0;
    }
    return false;
}

std::size_t capacityOf(const msghdr &message)
{
    std::size_t total = 0;
    for (std::size_t i = 0; i < message.msg_iovlen; ++i)
        total += message.msg_iov[i].iov_len;
    return total;
}

// Writes `data` over the caller's buffers from their start; what does not fit is cut off.
std::size_t scatter(const msghdr &message, const char *data, std::size_t length)
{
    std::size_t done = 0;
    for (std::size_t i = 0; i < message.msg_iovlen && done < length; ++i) {
        const std::size_t n = std::min(message.msg_iov[i].iov_len, length - done);
        std::memcpy(message.msg_iov[i].iov_base, data + done, n);
        done += n;
    }
    return done;
}

void giveAddress(msghdr &message, const void *address)
{
    if (!message.msg_name)
        return;
    const socklen_t size = addressLength(address);
    std::memcpy(message.msg_name, address, std::min<socklen_t>(message.msg_namelen, size));
    message.msg_namelen = size;
}

bool nonBlocking(int fd, int flags)
{
    return (flags & MSG_DONTWAIT) || (::fcntl(fd, F_GETFL) & O_NONBLOCK);
}

bool refusedByConnection(int fd, const sockaddr_storage &from);

// A receive on a watched socket. Every datagram is read with room for a tag in front: a
// delivery of the client loses its tag and gets the server's address; anything else is shown to
// the client, which may let it through, rewrite it or drop it.
ssize_t receiveWatched(int fd, msghdr *message, int flags)
{
    if (message->msg_iovlen + 1 > IOV_MAX)
        return realRecvmsg(fd, message, flags);
    for (;;) {
        nfpreload::Tag tag;
        iovec parts[IOV_MAX];
        parts[0] = {&tag, sizeof tag};
        std::copy(message->msg_iov, message->msg_iov + message->msg_iovlen, parts + 1);
        sockaddr_storage from{};
        msghdr real = *message;
        real.msg_iov = parts;
        real.msg_iovlen = message->msg_iovlen + 1;
        real.msg_name = &from;
        real.msg_namelen = sizeof from;
        const ssize_t n = realRecvmsg(fd, &real, flags);
        if (n < 0)
            return n;
        message->msg_controllen = real.msg_controllen;
        message->msg_flags = real.msg_flags;
        const std::size_t capacity = capacityOf(*message);
        if (std::size_t(n) >= sizeof tag && tag.magic == nfpreload::TagMagic && fromInjector(from)
            && tag.token == injector.token) {
            giveAddress(*message, tag.remote);
            return n - ssize_t(sizeof tag);
        }
        // A datagram the game does not get is passed over for the next one; a non-blocking
        // receive finds none (EAGAIN) only when none waits, so that a game reading until then
        // (edge-triggered epoll) does not leave one behind.
        if (!(flags & MSG_PEEK) && refusedByConnection(fd, from))
            continue;
        // Not a delivery: what landed in the tag is the datagram's start.
        const std::size_t stored = std::min(std::size_t(n), sizeof tag + capacity);
        // Kept from one datagram to the next, so that a receive allocates nothing.
        thread_local std::string data;
        data.assign(reinterpret_cast<const char *>(&tag), std::min(stored, sizeof tag));
        if (stored > sizeof tag) {
            const std::size_t rest = stored - sizeof tag;
            data.resize(stored);
            std::size_t done = 0;
            for (std::size_t i = 0; i < message->msg_iovlen && done < rest; ++i) {
                const std::size_t part = std::min(message->msg_iov[i].iov_len, rest - done);
                std::memcpy(data.data() + sizeof tag + done, message->msg_iov[i].iov_base, part);
                done += part;
            }
        }
        std::size_t reported = std::size_t(n) - std::min(std::size_t(n), stored) + data.size(); // MSG_TRUNC's length
        if (!(flags & MSG_PEEK) && isInet(reinterpret_cast<sockaddr *>(&from))
            && data.size() <= nfpreload::MaxBody - 64) {
            thread_local nfpreload::Message request;
            request.header.type = nfpreload::UdpReceive;
            request.id = endpointOf(fd);
            copyAddress(reinterpret_cast<sockaddr *>(&from), real.msg_namelen, request.remote);
            request.payload = data;
            thread_local nfpreload::Message answer;
            inside = true;
            const bool asked = ask(request, &answer, nfpreload::ReceiveVerdict);
            inside = false;
            if (asked && answer.verdict == nfpreload::Block)
                continue;
            if (asked && answer.verdict == nfpreload::Rewrite) {
                data = std::move(answer.payload);
                reported = data.size();
            }
        }
        const std::size_t given = scatter(*message, data.data(), data.size());
        if (given < data.size())
            message->msg_flags |= MSG_TRUNC;
        else
            message->msg_flags &= ~MSG_TRUNC;
        if (message->msg_name) {
            const socklen_t size = std::min<socklen_t>(real.msg_namelen, sizeof from);
            std::memcpy(message->msg_name, &from, std::min<socklen_t>(message->msg_namelen, size));
            message->msg_namelen = size;
        }
        return ssize_t((flags & MSG_TRUNC) ? reported : given);
    }
}

ssize_t receiveWatched(int fd, void *buffer, size_t length, int flags, sockaddr *address, socklen_t *addressLength)
{
    iovec part{buffer, length};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_name = address && addressLength ? address : nullptr;
    message.msg_namelen = address && addressLength ? *addressLength : 0;
    const ssize_t n = receiveWatched(fd, &message, flags);
    if (n >= 0 && address && addressLength)
        *addressLength = message.msg_namelen;
    return n;
}

bool watched(int fd)
{
    return !inside && (flagsOf(fd) & Watched);
}

// The client shows the game's packets to its packet notifications now and then (while a
// recording runs): only then do sends and receives of the sockets it knows cost a notice.
bool noticed(int fd)
{
    nfpreload::FlowTable *table = flowTable.load(std::memory_order_acquire);
    return !inside && table && std::atomic_ref<std::uint32_t>(table->notifyPackets).load(std::memory_order_relaxed)
           && (flagsOf(fd) & (Tracked | TcpTracked));
}

// Tells the client of a packet; `remote` may be null for a connected socket's peer.
void notice(int fd, bool sent, const void *data, std::size_t length, const sockaddr *remote, socklen_t remoteLength)
{
    if (length == 0)
        return;
    nfpreload::Message message;
    message.header.type = nfpreload::Packet;
    message.flags = (sent ? std::uint32_t(nfpreload::PacketSent) : 0u)
                    | ((flagsOf(fd) & TcpTracked) ? std::uint32_t(nfpreload::PacketTcp) : 0u);
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        return;
    copyAddress(reinterpret_cast<sockaddr *>(&address), size, message.local);
    if (remote && isInet(remote)) {
        copyAddress(remote, remoteLength, message.remote);
    } else {
        size = sizeof address;
        if (::getpeername(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        copyAddress(reinterpret_cast<sockaddr *>(&address), size, message.remote);
    }
    // What a notice carries is bounded like every message; a bigger send is told in parts.
    const auto *bytes = static_cast<const char *>(data);
    inside = true;
    for (std::size_t done = 0; done < length;) {
        const std::size_t part = std::min<std::size_t>(length - done, nfpreload::MaxBody - 128);
        message.payload.assign(bytes + done, part);
        if (!ask(message, nullptr, 0))
            break;
        done += part;
    }
    inside = false;
}

// The peers of the UDP sockets the game connected. Only sockets flagged UdpConnected look here.
std::mutex peersMutex;
std::unordered_map<int, sockaddr_storage> &udpPeers()
{
    static auto *peers = new std::unordered_map<int, sockaddr_storage>; // used until the process ends
    return *peers;
}

bool peerOf(int fd, sockaddr_storage &peer)
{
    std::lock_guard lock(peersMutex);
    const auto it = udpPeers().find(fd);
    if (it == udpPeers().end())
        return false;
    peer = it->second;
    return true;
}

void forgetPeer(int fd)
{
    if (fd >= 0 && fd < MaxDescriptors)
        descriptorFlags[fd].fetch_and(std::uint8_t(~(UdpConnected | Dissolved | Kept)), std::memory_order_acq_rel);
    std::lock_guard lock(peersMutex);
    udpPeers().erase(fd);
}

bool samePeer(const sockaddr_storage &a, const sockaddr_storage &b)
{
    if (a.ss_family != b.ss_family)
        return false;
    if (a.ss_family == AF_INET) {
        const auto &x = reinterpret_cast<const sockaddr_in &>(a);
        const auto &y = reinterpret_cast<const sockaddr_in &>(b);
        return x.sin_port == y.sin_port && x.sin_addr.s_addr == y.sin_addr.s_addr;
    }
    const auto &x = reinterpret_cast<const sockaddr_in6 &>(a);
    const auto &y = reinterpret_cast<const sockaddr_in6 &>(b);
    return x.sin6_port == y.sin6_port && std::memcmp(&x.sin6_addr, &y.sin6_addr, sizeof x.sin6_addr) == 0;
}

// A connected UDP socket hears only its peer, and the client's deliveries come from elsewhere:
// once the client takes the socket's datagrams its kernel connection is undone, on the same
// local port, and the library keeps the connection's meaning (sends go to the peer, only the
// peer is heard, getpeername names it).
void dissolve(int fd)
{
    static const ConnectFn realConnect = next<ConnectFn>("connect");
    if (fd < 0 || fd >= MaxDescriptors || !(flagsOf(fd) & UdpConnected) || (flagsOf(fd) & Dissolved))
        return;
    sockaddr_storage local{};
    socklen_t length = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &length) != 0)
        return;
    sockaddr none{};
    none.sa_family = AF_UNSPEC;
    if (realConnect(fd, &none, sizeof none) != 0)
        return;
    sockaddr_storage now{};
    socklen_t nowLength = sizeof now;
    const bool unbound = ::getsockname(fd, reinterpret_cast<sockaddr *>(&now), &nowLength) == 0
                         && (now.ss_family == AF_INET ? reinterpret_cast<sockaddr_in &>(now).sin_port == 0
                                                      : reinterpret_cast<sockaddr_in6 &>(now).sin6_port == 0);
    // The kernel lets an implicitly bound port go with the connection: it is taken back.
    if (unbound)
        ::bind(fd, reinterpret_cast<sockaddr *>(&local), length);
    descriptorFlags[fd].fetch_or(Dissolved, std::memory_order_release);
}

// Connects a dissolved socket to its peer again, for good.
void keep(int fd)
{
    static const ConnectFn realConnect = next<ConnectFn>("connect");
    sockaddr_storage peer{};
    if ((flagsOf(fd) & Dissolved) && peerOf(fd, peer)
        && realConnect(fd, reinterpret_cast<sockaddr *>(&peer), addressLength(&peer)) == 0)
        descriptorFlags[fd].fetch_and(std::uint8_t(~Dissolved), std::memory_order_acq_rel);
    descriptorFlags[fd].fetch_or(Kept, std::memory_order_release);
}

// A datagram of a dissolved socket's that its kernel connection would have refused.
bool refusedByConnection(int fd, const sockaddr_storage &from)
{
    if (!(flagsOf(fd) & Dissolved))
        return false;
    sockaddr_storage peer{};
    return peerOf(fd, peer) && !samePeer(peer, from);
}

// Asks the client about a datagram the game sends to `address`, paces and notes it; true when
// the client took it (the game must not send it itself).
bool takenByClient(int fd, const void *buffer, std::size_t length, const sockaddr *address, socklen_t addressLength)
{
    // The client may answer the first datagram at once: a connected socket is open to its
    // deliveries before it asks, and connected again when the client lets the datagram go.
    const bool first =
        fd >= 0 && fd < MaxDescriptors && (flagsOf(fd) & (UdpConnected | Dissolved | Kept)) == UdpConnected;
    if (first)
        dissolve(fd);
    inside = true;
    thread_local nfpreload::Message answer;
    bool asked = trackedUdp(fd, address->sa_family);
    if (asked) {
        thread_local nfpreload::Message request;
        request.header.type = nfpreload::UdpSend;
        request.id = endpointOf(fd);
        copyAddress(address, addressLength, request.remote);
        request.payload.assign(static_cast<const char *>(buffer), length);
        asked = ask(request, &answer, nfpreload::SendVerdict);
    }
    inside = false;
    if (asked && (answer.flags & nfpreload::WatchReceives))
        descriptorFlags[fd].fetch_or(Watched, std::memory_order_release);
    if (asked)
        attachFlow(fd, answer);
    if (noticed(fd))
        notice(fd, true, buffer, length, address, addressLength);
    if (asked && answer.verdict == nfpreload::Block) {
        dissolve(fd);
        return true;
    }
    if (first)
        keep(fd);
    pace(fd, false, length);
    return false;
}

// Whether a send of this socket to `address` is the client's to judge.
bool judged(int fd, const sockaddr *address, std::size_t length)
{
    if (inside || !isInet(address) || length > nfpreload::MaxBody - 64 || link().failed)
        return false;
    return (flagsOf(fd) & Tracked) || socketType(fd) == SOCK_DGRAM;
}

std::string gathered(const msghdr &message)
{
    std::string data;
    for (std::size_t i = 0; i < message.msg_iovlen; ++i)
        data.append(static_cast<const char *>(message.msg_iov[i].iov_base), message.msg_iov[i].iov_len);
    return data;
}

void noticeMessage(int fd, bool sent, const msghdr &message, std::size_t length)
{
    std::string data;
    for (std::size_t i = 0; i < message.msg_iovlen && data.size() < length; ++i)
        data.append(static_cast<const char *>(message.msg_iov[i].iov_base),
                    std::min(message.msg_iov[i].iov_len, length - data.size()));
    notice(fd, sent, data.data(), data.size(), static_cast<const sockaddr *>(message.msg_name), message.msg_namelen);
}

// Batches: what one recvmmsg or sendmmsg of the game has at once is shown to the client in one
// exchange, which it answers with a verdict for each datagram, in order.

// Looked up on first use: a lookup of the next definition must be made from this library.
int realRecvmmsg(int fd, mmsghdr *messages, unsigned int count, int flags, timespec *timeout)
{
    static const RecvmmsgFn real = next<RecvmmsgFn>("recvmmsg");
    return real(fd, messages, count, flags, timeout);
}

int realSendmmsg(int fd, mmsghdr *messages, unsigned int count, int flags)
{
    static const SendmmsgFn real = next<SendmmsgFn>("sendmmsg");
    return real(fd, messages, count, flags);
}

// An error that a receive met after it had datagrams for the game: the next receive reports
// it, as the kernel does.
std::atomic<std::uint8_t> pendingErrors[MaxDescriptors];

bool laneReady()
{
    Link &l = link();
    if (l.failed)
        return false;
    std::lock_guard lock(l.mutex);
    const bool was = inside;
    inside = true;
    const bool ready = connected(l) && l.lane;
    inside = was;
    return ready;
}

enum class BatchAsk { Answered, Late };

// The lane's request lines that the thread's last batch wrote: before its next batch, the
// thread claims them back from the client's core, which read them last (claimLines). And the
// line of the client's flags, which the post reads: fetched then too, it is at hand when the
// batch is posted (the client writes it only when it takes a message or sleeps).
struct BatchLines {
    const std::uint8_t *start = nullptr;
    std::size_t bytes = 0;
    const void *clientFlags = nullptr;
};
thread_local BatchLines lastBatch;

// Writes a batch with `fill` (given the writer), posts it, runs `meanwhile` (work that needs no
// verdict, done while the client judges) and waits for its answer of `answerType`. Late: no
// answer in time, or no link: the game goes on as it asked.
template <class Fill, class Meanwhile>
BatchAsk askBatch(std::uint32_t type, std::uint64_t id, Fill &&fill, std::uint32_t answerType,
                  nfpreload::Message &answer, Meanwhile &&meanwhile)
{
    Link &l = link();
    if (l.failed)
        return BatchAsk::Late;
    std::lock_guard lock(l.mutex);
    if (!connected(l) || !l.lane)
        return BatchAsk::Late;
    const std::uint64_t sequence = ++l.sequence;
    if (!laneFree(l))
        return BatchAsk::Late;
    nfpreload::BatchWriter writer(l.lane->request, type, sequence, id);
    fill(writer);
    const std::size_t written = writer.finish();
    // The first line is left out: it holds the flag the client looks at while it waits.
    const std::size_t firstLine = 64 - offsetof(nfpreload::Lane, request) % 64;
    lastBatch = {l.lane->request + firstLine, written > firstLine ? written - firstLine : 0, &l.lane->taken};
    lanePost(l, sequence);
    meanwhile();
    return awaitAnswer(l, sequence, answerType, answer) ? BatchAsk::Answered : BatchAsk::Late;
}

// A datagram of a received batch, and what becomes of it.
struct Received {
    enum Kind : std::uint8_t { Delivery, Dropped, Shown, Unshown } kind = Unshown;
    std::uint32_t verdict = nfpreload::Pass;
    // Not a delivery and not rewritten: its bytes are where the kernel put them, in the game's
    // buffers and, past their end, the round's spare. Rewritten: in the round's store.
    bool rewritten = false;
    std::size_t offset = 0; // of a rewritten datagram's bytes in the round's store
    std::size_t length = 0;
    std::size_t reported = 0; // its whole length, for MSG_TRUNC
};

// The room a receive round needs, kept from one call of the thread to the next.
struct ReceiveRoom {
    mmsghdr reals[nfpreload::MaxBatch];
    // Behind each message's own buffers, so that a delivery's payload fits the game's buffers
    // as it would without its tag: the kernel fills it only for a datagram that needs it.
    nfpreload::Tag spares[nfpreload::MaxBatch];
    // A delivery's tag, taken out of the datagram's start.
    nfpreload::Tag tags[nfpreload::MaxBatch];
    sockaddr_storage froms[nfpreload::MaxBatch];
    Received items[nfpreload::MaxBatch];
    // The fields of the game's messages as the game gave them, while they hold what the game
    // gets when the client lets every datagram pass (given ahead, as the client judges).
    struct Given {
        unsigned length;
        int flags;
        socklen_t nameLength;
        std::size_t controlLength;
    } asGiven[nfpreload::MaxBatch];
    bool givenAhead = false;
    std::vector<iovec> parts;
    std::string store;
    std::string moved;
};

// Appends `length` bytes of what `from`'s buffers hold, from byte `skip` on, to `into`.
void gather(const msghdr &from, std::size_t skip, std::size_t length, std::string &into)
{
    for (std::size_t i = 0; i < from.msg_iovlen && length > 0; ++i) {
        const iovec &part = from.msg_iov[i];
        if (skip >= part.iov_len) {
            skip -= part.iov_len;
            continue;
        }
        const std::size_t n = std::min(part.iov_len - skip, length);
        into.append(static_cast<const char *>(part.iov_base) + skip, n);
        skip = 0;
        length -= n;
    }
}

// Moves a delivery's payload (`length` bytes, behind its tag in what the kernel filled:
// `real`, the game's buffers and the spare) to the start of the game's buffers.
void unwrap(const msghdr &real, const msghdr &game, std::size_t length, std::string &between)
{
    constexpr std::size_t TagSize = sizeof(nfpreload::Tag);
    if (game.msg_iovlen == 1 && game.msg_iov[0].iov_len >= TagSize) {
        // One buffer, as a game's usually are: the payload moves down over the tag, and what
        // the spare holds of its end follows it.
        char *buffer = static_cast<char *>(game.msg_iov[0].iov_base);
        const std::size_t inBuffer = std::min(length, game.msg_iov[0].iov_len - TagSize);
        std::memmove(buffer, buffer + TagSize, inBuffer);
        std::memcpy(buffer + inBuffer, real.msg_iov[real.msg_iovlen - 1].iov_base, length - inBuffer);
        return;
    }
    between.clear();
    gather(real, TagSize, length, between);
    scatter(game, between.data(), between.size());
}

// Verdicts for the round's shown datagrams from `next` on, as many as one exchange holds
// (the rest in the next); `next` moves past those answered or given up on. `meanwhile` runs
// while the client judges, when the exchange holds all of them.
template <class Meanwhile>
void judgeReceived(int fd, ReceiveRoom &room, unsigned received, unsigned &next, Meanwhile &&meanwhile)
{
    unsigned asked[nfpreload::MaxBatch];
    unsigned count = 0;
    bool all = true;
    const auto fill = [&](nfpreload::BatchWriter &writer) {
        for (unsigned i = next; i < received; ++i) {
            Received &item = room.items[i];
            if (item.kind != Received::Shown)
                continue;
            // As copyAddress, with sizes known here: the usual IPv4 sender costs no call.
            std::uint8_t remote[nfpreload::AddressSize] = {};
            const msghdr &real = room.reals[i].msg_hdr;
            if (real.msg_namelen == sizeof(sockaddr_in))
                std::memcpy(remote, &room.froms[i], sizeof(sockaddr_in));
            else
                copyAddress(reinterpret_cast<sockaddr *>(&room.froms[i]), real.msg_namelen, remote);
            // Written from where the kernel put it.
            if (!writer.add(remote, real.msg_iov, real.msg_iovlen, item.length)) {
                all = false;
                break;
            }
            asked[count++] = i;
        }
    };
    thread_local nfpreload::Message answer;
    Link &l = link();
    std::unique_lock lock(l.mutex);
    const BatchAsk result =
        askBatch(nfpreload::UdpReceiveBatch, endpointOf(fd), fill, nfpreload::ReceiveVerdicts, answer, [&] {
            if (all && next == 0)
                meanwhile();
        });
    unsigned answered = 0;
    while (result == BatchAsk::Answered) {
        std::size_t offset = 0;
        nfpreload::BatchEntry entry;
        while (answered < count && nfpreload::nextEntry(answer, offset, entry)) {
            Received &item = room.items[asked[answered++]];
            item.verdict = entry.verdict;
            if (entry.verdict == nfpreload::Rewrite) {
                item.rewritten = true;
                item.offset = room.store.size();
                item.length = entry.length;
                item.reported = entry.length;
                room.store.append(entry.data, entry.length);
            }
        }
        if (answered == count || answer.count == 0)
            break;
        nfpreload::Message more;
        more.header.type = nfpreload::VerdictsNext;
        inside = true;
        const bool told = ask(more, &answer, nfpreload::ReceiveVerdicts);
        inside = false;
        if (!told)
            break;
    }
    // Those without an answer go to the game as they came.
    for (unsigned i = answered; i < count; ++i)
        room.items[asked[i]].verdict = nfpreload::Pass;
    next = count > 0 ? asked[count - 1] + 1 : received;
}

// Copies what `from` holds (`length` bytes) to `to`'s buffers: the bytes given.
std::size_t moveData(const msghdr &from, std::size_t length, const msghdr &to, std::string &between)
{
    between.clear();
    gather(from, 0, length, between);
    return scatter(to, between.data(), between.size());
}

// Gives the game the round's datagram `i` (not dropped) in messages[given], given <= i.
void giveDatagram(mmsghdr *messages, ReceiveRoom &room, unsigned i, unsigned given, int flags)
{
    const Received &item = room.items[i];
    msghdr &game = messages[given].msg_hdr;
    const msghdr &real = room.reals[i].msg_hdr;
    // The control data too, when the datagram moves to an earlier message.
    std::size_t control = real.msg_controllen;
    int moved = 0;
    if (given != i && control > 0) {
        const std::size_t fits = std::min(control, game.msg_controllen);
        std::memcpy(game.msg_control, messages[i].msg_hdr.msg_control, fits);
        moved = fits < control ? MSG_CTRUNC : 0;
        control = fits;
    }
    game.msg_controllen = control;
    game.msg_flags = real.msg_flags | moved;
    if (item.kind == Received::Delivery) {
        std::size_t length = item.length;
        if (given != i) {
            length = moveData(messages[i].msg_hdr, item.length, game, room.moved);
            if (length < item.length)
                game.msg_flags |= MSG_TRUNC;
        }
        giveAddress(game, room.tags[i].remote);
        messages[given].msg_len = unsigned((flags & MSG_TRUNC) || given == i ? item.reported : length);
    } else {
        std::size_t length = 0;
        if (item.rewritten)
            length = scatter(game, room.store.data() + item.offset, item.length);
        else if (given == i)
            length = std::min(item.length, capacityOf(game));
        else // to an earlier message's buffers, which need not be apart from this one's
            length = moveData(real, item.length, game, room.moved);
        if (length < item.length)
            game.msg_flags |= MSG_TRUNC;
        else
            game.msg_flags &= ~MSG_TRUNC;
        if (game.msg_name) {
            const socklen_t size = std::min<socklen_t>(real.msg_namelen, sizeof(sockaddr_storage));
            std::memcpy(game.msg_name, &room.froms[i], std::min<socklen_t>(game.msg_namelen, size));
            game.msg_namelen = size;
        }
        messages[given].msg_len = unsigned((flags & MSG_TRUNC) ? item.reported : length);
    }
}

// One round of a batch receive into messages[0, want): the kernel's datagrams, judged, and
// those the game gets moved to the front. The number the game gets, or -1 with errno.
int receiveRound(int fd, mmsghdr *messages, unsigned want, int flags, timespec *timeout, ReceiveRoom &room,
                 unsigned &received)
{
    std::size_t needed = 0;
    for (unsigned i = 0; i < want; ++i)
        needed += messages[i].msg_hdr.msg_iovlen + 1;
    if (room.parts.size() < needed)
        room.parts.resize(needed);
    // Each datagram lands in the game's buffers as it would without the library, and only a
    // datagram longer than they are reaches the spare behind them: a part of its own ahead of
    // them, for the tag of a delivery, would cost the kernel's copy of every datagram a part
    // more (about 45 ns a datagram), and moving each one that is not a delivery into place.
    for (unsigned i = 0, at = 0; i < want; ++i) {
        const msghdr &game = messages[i].msg_hdr;
        if (game.msg_iovlen > 0)
            std::copy(game.msg_iov, game.msg_iov + game.msg_iovlen, room.parts.begin() + at);
        room.parts[at + game.msg_iovlen] = {&room.spares[i], sizeof room.spares[i]};
        msghdr &real = room.reals[i].msg_hdr;
        real = game;
        real.msg_iov = &room.parts[at];
        real.msg_iovlen = game.msg_iovlen + 1;
        real.msg_name = &room.froms[i];
        real.msg_namelen = sizeof room.froms[i];
        room.reals[i].msg_len = 0;
        at += unsigned(game.msg_iovlen + 1);
    }
    // While the kernel's call runs, the lines this batch will be written to come back from the
    // client's core.
    nfpreload::claimLines(lastBatch.start, lastBatch.bytes);
    if (lastBatch.clientFlags)
        __builtin_prefetch(lastBatch.clientFlags, 0);
    const int got = realRecvmmsg(fd, room.reals, want, flags, timeout);
    if (got < 0)
        return -1;
    received = unsigned(got);
    room.store.clear();
    bool shown = false;
    bool dropped = false;
    for (unsigned i = 0; i < received; ++i) {
        const msghdr &game = messages[i].msg_hdr;
        const msghdr &real = room.reals[i].msg_hdr;
        const std::size_t n = room.reals[i].msg_len;
        const std::size_t capacity = capacityOf(game);
        // What the kernel wrote of it: the game's buffers and the spare.
        const std::size_t stored = std::min(n, sizeof(nfpreload::Tag) + capacity);
        Received &item = room.items[i];
        item = Received();
        if (n >= sizeof(nfpreload::Tag) && fromInjector(room.froms[i])) {
            nfpreload::Tag &tag = room.tags[i];
            if (game.msg_iovlen > 0 && game.msg_iov[0].iov_len >= sizeof tag) {
                std::memcpy(&tag, game.msg_iov[0].iov_base, sizeof tag);
            } else {
                room.moved.clear();
                gather(real, 0, sizeof tag, room.moved);
                std::memcpy(&tag, room.moved.data(), sizeof tag);
            }
            if (tag.magic == nfpreload::TagMagic && tag.token == injector.token) {
                item.kind = Received::Delivery;
                item.length = std::min(n - sizeof tag, capacity);
                item.reported = n - sizeof tag;
                unwrap(real, game, item.length, room.moved);
                continue;
            }
        }
        if (refusedByConnection(fd, room.froms[i])) {
            item.kind = Received::Dropped;
            dropped = true;
            continue;
        }
        item.length = stored;
        item.reported = n;
        item.kind = isInet(reinterpret_cast<sockaddr *>(&room.froms[i])) && stored <= nfpreload::MaxBody - 64
                        ? Received::Shown
                        : Received::Unshown;
        shown = shown || item.kind == Received::Shown;
    }
    room.givenAhead = false;
    // While the client judges, the game's messages get what they hold when it lets every
    // datagram pass, as it usually does; they are set back when it does not.
    const auto giveAhead = [&] {
        if (dropped)
            return;
        for (unsigned i = 0; i < received; ++i) {
            mmsghdr &message = messages[i];
            room.asGiven[i] = {message.msg_len, message.msg_hdr.msg_flags, message.msg_hdr.msg_namelen,
                               message.msg_hdr.msg_controllen};
            giveDatagram(messages, room, i, i, flags);
        }
        room.givenAhead = true;
    };
    for (unsigned next = 0; shown && next < received;)
        judgeReceived(fd, room, received, next, giveAhead);
    if (room.givenAhead) {
        bool passed = true;
        for (unsigned i = 0; i < received && passed; ++i)
            passed = room.items[i].verdict == nfpreload::Pass && !room.items[i].rewritten;
        if (passed)
            return int(received);
        for (unsigned i = 0; i < received; ++i) {
            const ReceiveRoom::Given &was = room.asGiven[i];
            messages[i].msg_len = was.length;
            messages[i].msg_hdr.msg_flags = was.flags;
            messages[i].msg_hdr.msg_namelen = was.nameLength;
            messages[i].msg_hdr.msg_controllen = was.controlLength;
        }
    }
    unsigned given = 0;
    for (unsigned i = 0; i < received; ++i) {
        const Received &item = room.items[i];
        if (item.kind == Received::Dropped || item.verdict == nfpreload::Block)
            continue;
        giveDatagram(messages, room, i, given, flags);
        ++given;
    }
    return int(given);
}

// recvmmsg on a watched socket: the kernel's datagrams a batch at a time, each judged by the
// client, those it drops left out as if they had never come.
int receiveBatch(int fd, mmsghdr *messages, unsigned count, int flags, timespec *timeout)
{
    if (pendingErrors[fd].load(std::memory_order_relaxed) != 0) {
        errno = pendingErrors[fd].exchange(0, std::memory_order_relaxed);
        return -1;
    }
    thread_local ReceiveRoom room;
    // Asked only when a round leaves room (a system call the usual call does without).
    const auto nonblocking = [fd, flags] { return nonBlocking(fd, flags); };
    unsigned done = 0;
    for (;;) {
        const unsigned want = std::min(count - done, nfpreload::MaxBatch);
        // Without MSG_WAITFORONE (and without a time-out), a blocking call waits for them all.
        const bool all = done > 0 && !(flags & MSG_WAITFORONE) && !timeout && !nonblocking();
        const int roundFlags = done > 0 && !all ? flags | MSG_DONTWAIT : flags;
        unsigned received = 0;
        const int given = receiveRound(fd, messages + done, want, roundFlags, timeout, room, received);
        if (given < 0) {
            if (done == 0)
                return -1;
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno < 256)
                pendingErrors[fd].store(std::uint8_t(errno), std::memory_order_relaxed);
            return int(done);
        }
        done += unsigned(given);
        if (done == count)
            return int(done);
        if (received < want) {
            // The kernel had no more for now (or the time ran out).
            if (done > 0)
                return int(done);
            if (nonblocking()) {
                errno = EAGAIN;
                return -1;
            }
        }
        // Room left that the kernel may fill: the client dropped some, or the call was more
        // than one batch.
    }
}

// sendmmsg's datagrams from messages[0] that one batch holds and the client judges: how many.
unsigned judgedRun(int fd, mmsghdr *messages, unsigned count)
{
    sockaddr_storage peer{};
    const bool hasPeer = (flagsOf(fd) & UdpConnected) && peerOf(fd, peer);
    std::size_t size = nfpreload::HeaderSize + nfpreload::BatchHeadSize;
    unsigned run = 0;
    for (; run < count && run < nfpreload::MaxBatch; ++run) {
        const msghdr &message = messages[run].msg_hdr;
        const sockaddr *to = message.msg_name ? static_cast<const sockaddr *>(message.msg_name)
                                              : (hasPeer ? reinterpret_cast<const sockaddr *>(&peer) : nullptr);
        const std::size_t length = capacityOf(message);
        if (!to || !judged(fd, to, length)
            || size + nfpreload::BatchEntryOverhead + length > nfpreload::LaneMessageSize)
            break;
        size += nfpreload::BatchEntryOverhead + length;
    }
    return run;
}

// Sends what was let go, in order: how many of them went, or -1 with errno for none.
int sendQueued(int fd, mmsghdr *queue, const unsigned *index, unsigned queued, mmsghdr *messages, int flags,
               unsigned &failedAt)
{
    failedAt = ~0u;
    if (queued == 0)
        return 0;
    const int sent = realSendmmsg(fd, queue, queued, flags);
    for (int j = 0; j < sent; ++j)
        messages[index[j]].msg_len = queue[j].msg_len;
    if (sent < int(queued))
        failedAt = index[std::max(sent, 0)];
    return sent;
}

// A batch of sendmmsg's datagrams, all judged by the client (judgedRun): how many were sent or
// taken, or -1 with errno when the first could not be sent.
int sendBatch(int fd, mmsghdr *messages, unsigned run, int flags)
{
    // As for one datagram: a connected socket is open to the client's deliveries before it
    // asks, and connected again when the client lets its first datagram go.
    const bool first = (flagsOf(fd) & (UdpConnected | Dissolved | Kept)) == UdpConnected;
    if (first)
        dissolve(fd);
    sockaddr_storage peer{};
    const bool hasPeer = (flagsOf(fd) & UdpConnected) && peerOf(fd, peer);
    const auto target = [&](const msghdr &message, socklen_t &length) {
        length = message.msg_name ? message.msg_namelen : addressLength(&peer);
        return message.msg_name ? static_cast<const sockaddr *>(message.msg_name)
                                : reinterpret_cast<const sockaddr *>(&peer);
    };
    thread_local nfpreload::Message answer;
    inside = true;
    socklen_t firstLength = 0;
    BatchAsk asked = BatchAsk::Late;
    if (trackedUdp(fd, target(messages[0].msg_hdr, firstLength)->sa_family)) {
        const auto fill = [&](nfpreload::BatchWriter &writer) {
            for (unsigned k = 0; k < run; ++k) {
                const msghdr &message = messages[k].msg_hdr;
                socklen_t length = 0;
                const sockaddr *to = target(message, length);
                std::uint8_t remote[nfpreload::AddressSize];
                copyAddress(to, length, remote);
                writer.add(remote, message.msg_iov, message.msg_iovlen, capacityOf(message));
            }
        };
        asked = askBatch(nfpreload::UdpSendBatch, endpointOf(fd), fill, nfpreload::SendVerdicts, answer, [] {});
        if (asked == BatchAsk::Answered && answer.count != run)
            asked = BatchAsk::Late;
    }
    inside = false;
    mmsghdr queue[nfpreload::MaxBatch];
    unsigned index[nfpreload::MaxBatch];
    unsigned queued = 0;
    unsigned failedAt = ~0u;
    std::size_t offset = 0;
    for (unsigned k = 0; k < run; ++k) {
        const msghdr &message = messages[k].msg_hdr;
        nfpreload::BatchEntry verdict;
        if (asked == BatchAsk::Answered && nfpreload::nextEntry(answer, offset, verdict)) {
            if (verdict.flags & nfpreload::WatchReceives)
                descriptorFlags[fd].fetch_or(Watched, std::memory_order_release);
            nfpreload::Message attached;
            attached.flags = verdict.flags;
            attached.flow = verdict.flow;
            attachFlow(fd, attached);
        }
        const std::size_t length = capacityOf(message);
        if (noticed(fd))
            noticeMessage(fd, true, message, length);
        if (verdict.verdict == nfpreload::Block) {
            // Taken: sent, as far as the game knows. What was let go before it leaves first.
            const int sent = sendQueued(fd, queue, index, queued, messages, flags, failedAt);
            queued = 0;
            if (failedAt != ~0u)
                return failedAt == 0 && sent < 0 ? -1 : int(failedAt);
            dissolve(fd);
            messages[k].msg_len = unsigned(length);
            continue;
        }
        if (k == 0 && first)
            keep(fd);
        pace(fd, false, length);
        queue[queued].msg_hdr = message;
        queue[queued].msg_len = 0;
        if (!message.msg_name && (flagsOf(fd) & Dissolved) && hasPeer) {
            queue[queued].msg_hdr.msg_name = &peer;
            queue[queued].msg_hdr.msg_namelen = addressLength(&peer);
        }
        index[queued++] = k;
    }
    const int sent = sendQueued(fd, queue, index, queued, messages, flags, failedAt);
    if (failedAt != ~0u)
        return failedAt == 0 && sent < 0 ? -1 : int(failedAt);
    return int(run);
}

} // namespace

extern "C" {

int connect(int fd, const sockaddr *address, socklen_t length)
{
    static const ConnectFn real = next<ConnectFn>("connect");
    const int type = inside || !address ? -1 : socketType(fd);
    if (type == SOCK_DGRAM && fd >= 0 && fd < MaxDescriptors && (isInet(address) || address->sa_family == AF_UNSPEC)) {
        forgetPeer(fd);
        const int result = real(fd, address, length);
        if (result == 0 && isInet(address) && !link().failed) {
            sockaddr_storage peer{};
            std::memcpy(&peer, address, std::min<std::size_t>(length, sizeof peer));
            {
                std::lock_guard lock(peersMutex);
                udpPeers()[fd] = peer;
            }
            descriptorFlags[fd].fetch_or(UdpConnected, std::memory_order_release);
        }
        return result;
    }
    if (inside || !isInet(address) || link().failed || type != SOCK_STREAM)
        return real(fd, address, length);
    inside = true;
    nfpreload::Message request;
    request.header.type = nfpreload::Connect;
    request.id = endpointOf(fd);
    nfpreload::Message answer;
    const bool asked =
        localAddress(fd, address->sa_family, request.local)
        && (copyAddress(address, length, request.remote), ask(request, &answer, nfpreload::ConnectVerdict));
    inside = false;
    if (asked) {
        attachFlow(fd, answer);
        if (answer.verdict != nfpreload::Block && fd < MaxDescriptors)
            descriptorFlags[fd].fetch_or(TcpTracked, std::memory_order_release);
    }
    if (!asked || answer.verdict == nfpreload::Pass)
        return real(fd, address, length);
    if (answer.verdict == nfpreload::Block) {
        errno = ECONNREFUSED;
        return -1;
    }
    sockaddr_storage target{};
    std::memcpy(&target, answer.remote, sizeof answer.remote);
    if (!isInet(reinterpret_cast<sockaddr *>(&target)))
        return real(fd, address, length);
    return real(fd, reinterpret_cast<sockaddr *>(&target), addressLength(&target));
}

ssize_t send(int fd, const void *buffer, size_t length, int flags);

ssize_t sendto(int fd, const void *buffer, size_t length, int flags, const sockaddr *address, socklen_t addressLength)
{
    static const SendtoFn real = next<SendtoFn>("sendto");
    if (!address && !inside && (flowOf(fd) || (flagsOf(fd) & UdpConnected)))
        return send(fd, buffer, length, flags);
    if (!judged(fd, address, length)) {
        if (!inside)
            pace(fd, false, length);
        return real(fd, buffer, length, flags, address, addressLength);
    }
    if (takenByClient(fd, buffer, length, address, addressLength))
        return static_cast<ssize_t>(length); // taken by the client: sent, as far as the game knows
    return real(fd, buffer, length, flags, address, addressLength);
}

ssize_t recvfrom(int fd, void *buffer, size_t length, int flags, sockaddr *address, socklen_t *addressLength)
{
    static const RecvfromFn real = next<RecvfromFn>("recvfrom");
    if (inside)
        return real(fd, buffer, length, flags, address, addressLength);
    const std::size_t asked = paceChunk(fd, true, length);
    // A notice needs the sender even when the game does not ask for it.
    const bool notify = noticed(fd) && !(flags & MSG_PEEK);
    sockaddr_storage sender{};
    socklen_t senderLength = sizeof sender;
    sockaddr *from = address;
    socklen_t *fromLength = addressLength;
    if (notify && (!address || !addressLength)) {
        from = reinterpret_cast<sockaddr *>(&sender);
        fromLength = &senderLength;
    }
    const ssize_t n = watched(fd) ? receiveWatched(fd, buffer, asked, flags, from, fromLength)
                                  : real(fd, buffer, asked, flags, from, fromLength);
    if (n > 0 && !(flags & MSG_PEEK))
        pace(fd, true, std::size_t(n));
    if (n > 0 && notify)
        notice(fd, false, buffer, std::min(std::size_t(n), asked), (flagsOf(fd) & TcpTracked) ? nullptr : from,
               *fromLength);
    return n;
}

ssize_t recv(int fd, void *buffer, size_t length, int flags)
{
    static const RecvFn real = next<RecvFn>("recv");
    if (inside || (!flowOf(fd) && !watched(fd) && !noticed(fd)))
        return real(fd, buffer, length, flags);
    return recvfrom(fd, buffer, length, flags, nullptr, nullptr);
}

ssize_t read(int fd, void *buffer, size_t length)
{
    static const ReadFn real = next<ReadFn>("read");
    if (inside || (!flowOf(fd) && !watched(fd) && !noticed(fd)))
        return real(fd, buffer, length);
    if (!watched(fd) && !noticed(fd)) {
        const ssize_t n = real(fd, buffer, paceChunk(fd, true, length));
        if (n > 0)
            pace(fd, true, std::size_t(n));
        return n;
    }
    return recvfrom(fd, buffer, length, 0, nullptr, nullptr);
}

ssize_t recvmsg(int fd, msghdr *message, int flags)
{
    if (inside)
        return realRecvmsg(fd, message, flags);
    const ssize_t n = watched(fd) ? receiveWatched(fd, message, flags) : realRecvmsg(fd, message, flags);
    if (n > 0 && !(flags & MSG_PEEK))
        pace(fd, true, std::size_t(n));
    if (n > 0 && !(flags & MSG_PEEK) && noticed(fd))
        noticeMessage(fd, false, *message, std::size_t(n));
    return n;
}

ssize_t send(int fd, const void *buffer, size_t length, int flags)
{
    static const SendFn real = next<SendFn>("send");
    if (!inside && (flagsOf(fd) & UdpConnected)) {
        sockaddr_storage peer{};
        if (peerOf(fd, peer))
            return sendto(fd, buffer, length, flags, reinterpret_cast<sockaddr *>(&peer), addressLength(&peer));
    }
    if (inside || (!flowOf(fd) && !noticed(fd)))
        return real(fd, buffer, length, flags);
    if (!flowOf(fd)) {
        const ssize_t n = real(fd, buffer, length, flags);
        if (n > 0)
            notice(fd, true, buffer, std::size_t(n), nullptr, 0);
        return n;
    }
    // A burst at a time, each when the limit allows it.
    const auto *bytes = static_cast<const char *>(buffer);
    std::size_t done = 0;
    while (done < length) {
        const std::size_t chunk = paceChunk(fd, false, length - done);
        pace(fd, false, chunk);
        const ssize_t n = real(fd, bytes + done, chunk, flags);
        if (n < 0)
            return done > 0 ? ssize_t(done) : n;
        if (n > 0 && noticed(fd))
            notice(fd, true, bytes + done, std::size_t(n), nullptr, 0);
        done += std::size_t(n);
        if (std::size_t(n) < chunk)
            break;
    }
    return ssize_t(done);
}

ssize_t write(int fd, const void *buffer, size_t length)
{
    static const WriteFn real = next<WriteFn>("write");
    if (inside || (!flowOf(fd) && !noticed(fd) && !(flagsOf(fd) & UdpConnected)))
        return real(fd, buffer, length);
    return send(fd, buffer, length, 0);
}

ssize_t sendmsg(int fd, const msghdr *message, int flags)
{
    static const SendmsgFn real = next<SendmsgFn>("sendmsg");
    if (inside || !message)
        return real(fd, message, flags);
    // A datagram to a named server, or to a connected socket's peer, is judged like sendto's.
    sockaddr_storage peer{};
    const sockaddr *to = static_cast<const sockaddr *>(message->msg_name);
    socklen_t toLength = message->msg_namelen;
    if (!to && (flagsOf(fd) & UdpConnected) && peerOf(fd, peer)) {
        to = reinterpret_cast<sockaddr *>(&peer);
        toLength = addressLength(&peer);
    }
    const std::size_t length = capacityOf(*message);
    if (to && judged(fd, to, length)) {
        const std::string data = gathered(*message);
        if (takenByClient(fd, data.data(), data.size(), to, toLength))
            return static_cast<ssize_t>(data.size());
        if (message->msg_name || !(flagsOf(fd) & Dissolved))
            return real(fd, message, flags);
        msghdr named = *message;
        named.msg_name = &peer;
        named.msg_namelen = toLength;
        return real(fd, &named, flags);
    }
    if (flowOf(fd))
        pace(fd, false, length);
    const ssize_t n = real(fd, message, flags);
    if (n > 0 && noticed(fd))
        noticeMessage(fd, true, *message, std::size_t(n));
    return n;
}

int sendmmsg(int fd, mmsghdr *messages, unsigned int count, int flags)
{
    static const SendmmsgFn real = next<SendmmsgFn>("sendmmsg");
    if (inside || (!(flagsOf(fd) & (Tracked | UdpConnected)) && socketType(fd) != SOCK_DGRAM))
        return real(fd, messages, count, flags);
    // Those the client judges a batch at a time, the others as sendmsg sends them; the count of
    // those sent (or taken), as the call's.
    int batches = -1; // asked once there is a batch to send: only a link with a lane takes one
    unsigned int i = 0;
    while (i < count) {
        const unsigned run = batches != 0 ? judgedRun(fd, messages + i, count - i) : 0;
        if (run > 1 && batches < 0)
            batches = laneReady() ? 1 : 0;
        if (run > 1 && batches > 0) {
            const int done = sendBatch(fd, messages + i, run, flags);
            if (done < 0)
                return i == 0 ? -1 : int(i);
            i += unsigned(done);
            if (unsigned(done) < run)
                break;
            continue;
        }
        const ssize_t n = sendmsg(fd, &messages[i].msg_hdr, flags);
        if (n < 0) {
            if (i == 0)
                return -1;
            break;
        }
        messages[i].msg_len = static_cast<unsigned int>(n);
        ++i;
    }
    return static_cast<int>(i);
}

ssize_t readv(int fd, const iovec *parts, int count)
{
    static const ReadvFn real = next<ReadvFn>("readv");
    if (inside || count < 0 || (!flowOf(fd) && !watched(fd) && !noticed(fd)))
        return real(fd, parts, count);
    msghdr message{};
    message.msg_iov = const_cast<iovec *>(parts);
    message.msg_iovlen = std::size_t(count);
    return recvmsg(fd, &message, 0);
}

ssize_t writev(int fd, const iovec *parts, int count)
{
    static const WritevFn real = next<WritevFn>("writev");
    if (inside || count < 0 || (!flowOf(fd) && !noticed(fd) && !(flagsOf(fd) & UdpConnected)))
        return real(fd, parts, count);
    msghdr message{};
    message.msg_iov = const_cast<iovec *>(parts);
    message.msg_iovlen = std::size_t(count);
    return sendmsg(fd, &message, 0);
}

int getpeername(int fd, sockaddr *address, socklen_t *length)
{
    static const GetpeernameFn real = next<GetpeernameFn>("getpeername");
    sockaddr_storage peer{};
    if (inside || !(flagsOf(fd) & Dissolved) || !address || !length || !peerOf(fd, peer))
        return real(fd, address, length);
    const socklen_t size = addressLength(&peer);
    std::memcpy(address, &peer, std::min(*length, size));
    *length = size;
    return 0;
}

int recvmmsg(int fd, mmsghdr *messages, unsigned int count, int flags, timespec *timeout)
{
    if (!watched(fd) || count == 0)
        return realRecvmmsg(fd, messages, count, flags, timeout);
    bool batches = !(flags & MSG_PEEK) && laneReady();
    for (unsigned int i = 0; batches && i < count; ++i)
        batches = messages[i].msg_hdr.msg_iovlen + 1 <= IOV_MAX;
    if (batches)
        return receiveBatch(fd, messages, count, flags, timeout);
    // One at a time: waits for the first as asked, then takes what is there already.
    const int each = flags & ~MSG_WAITFORONE;
    unsigned int i = 0;
    for (; i < count; ++i) {
        const ssize_t n = receiveWatched(fd, &messages[i].msg_hdr, i == 0 ? each : each | MSG_DONTWAIT);
        if (n < 0) {
            if (i == 0)
                return -1;
            break;
        }
        messages[i].msg_len = static_cast<unsigned int>(n);
    }
    return static_cast<int>(i);
}

// Fortified builds call these for buffers of a known size.
ssize_t __recvfrom_chk(int fd, void *buffer, size_t length, size_t bufferLength, int flags, sockaddr *address,
                       socklen_t *addressLength)
{
    using Fn = ssize_t (*)(int, void *, size_t, size_t, int, sockaddr *, socklen_t *);
    static const Fn real = next<Fn>("__recvfrom_chk");
    if (!watched(fd) || length > bufferLength)
        return real(fd, buffer, length, bufferLength, flags, address, addressLength);
    return receiveWatched(fd, buffer, length, flags, address, addressLength);
}

ssize_t __recv_chk(int fd, void *buffer, size_t length, size_t bufferLength, int flags)
{
    using Fn = ssize_t (*)(int, void *, size_t, size_t, int);
    static const Fn real = next<Fn>("__recv_chk");
    if (!watched(fd) || length > bufferLength)
        return real(fd, buffer, length, bufferLength, flags);
    return receiveWatched(fd, buffer, length, flags, nullptr, nullptr);
}

ssize_t __read_chk(int fd, void *buffer, size_t length, size_t bufferLength)
{
    using Fn = ssize_t (*)(int, void *, size_t, size_t);
    static const Fn real = next<Fn>("__read_chk");
    if (!watched(fd) || length > bufferLength)
        return real(fd, buffer, length, bufferLength);
    return receiveWatched(fd, buffer, length, 0, nullptr, nullptr);
}

int close(int fd)
{
    if (fd >= 0 && fd < MaxDescriptors) {
        descriptorFlows[fd].store(0, std::memory_order_relaxed);
        pendingErrors[fd].store(0, std::memory_order_relaxed); // not the next socket's
    }
    if (flagsOf(fd) & UdpConnected)
        forgetPeer(fd);
    if (!inside && flagsOf(fd) != 0) {
        const std::uint8_t flags = descriptorFlags[fd].exchange(0, std::memory_order_acq_rel);
        if (flags & Tracked) {
            inside = true;
            nfpreload::Message closed;
            closed.header.type = nfpreload::UdpClosed;
            closed.id = endpointOf(fd);
            ask(closed, nullptr, 0);
            inside = false;
        }
    }
    return realClose(fd);
}

} // extern "C"
