#pragma once

// The messages between a game that runs under the capture preload library and the client's
// NetFilter SDK backing, over one Unix stream socket per game process. Both ends run on the same
// machine, so numbers travel in host order. Socket addresses are the system's own (sockaddr_in or
// sockaddr_in6), always in a 28-byte field.
//
// The game speaks first with Hello; the client answers HelloReply with its version, or ends the
// link when the versions differ, so that neither end misreads the other. Which process and user
// a link belongs to is what the kernel says of the socket (SO_PEERCRED), never what it says.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/uio.h>
#include <vector>

namespace nfpreload {

constexpr std::uint32_t ProtocolVersion = 3;

// Where the client listens: QUORVAN_NFSDK_SOCKET, else quorvan-nfsdk.sock in the runtime
// directory, else in the folder quorvan-<uid> of the temporary directory (TMPDIR, else /tmp),
// made when `create`; when another user made that one first, in a fresh folder of a random name
// beside it, which the client notes in ~/.cache/quorvan/capture-folder for the games. The folder
// must be a real folder of this user that nobody else may write to, since whoever could put a
// socket there would be handed the games' connections. Empty, with the reason in `error`,
// otherwise.
std::string socket_path(bool create, std::string &error);

enum Type : std::uint32_t {
    // Game to client.
    Connect = 1,    // id, local, remote; answered by ConnectVerdict
    UdpCreated = 2, // id, local
    UdpSend = 3,    // id, remote, payload; answered by SendVerdict
    UdpClosed = 4,  // id
    Hello = 5,      // version, flags (HelloLane, or left out); answered by HelloReply
    UdpReceive = 6, // id, remote, payload: received on a watched socket; answered by ReceiveVerdict
    Packet = 7,     // flags, local, remote, payload: sent or received, for the packet notifications
    // Several datagrams of one socket in one message (see Batch below): id, count, entries.
    UdpReceiveBatch = 8, // entries of remote and datagram; answered by ReceiveVerdicts
    UdpSendBatch = 9,    // entries of remote and datagram; answered by SendVerdicts
    VerdictsNext = 10,   // nothing: the verdicts of the last batch that did not fit its answer
    // Client to game.
    HelloReply = 100,      // version, token, local (the v4 injector), remote (the v6 injector); the
                           // flow-control table's memory travels with it (SCM_RIGHTS), and the
                           // link's lane when the game asked for one
    ConnectVerdict = 101,  // verdict, flags, flow, remote
    SendVerdict = 103,     // verdict, flags, flow
    ReceiveVerdict = 104,  // verdict, payload (the datagram to hand over when Rewrite)
    ReceiveVerdicts = 105, // count, entries of verdict and datagram (empty unless Rewrite), in order
    SendVerdicts = 106,    // count, entries of verdict, flags and flow, in order
};

enum Verdict : std::uint32_t {
    Pass = 0,     // connect / send / receive as the game asked
    Block = 1,    // fail the connect / the datagram was taken (dropped or handed over)
    Redirect = 2, // connect to the remote of the answer
    Rewrite = 3,  // receive the payload of the answer instead
};

// Flags of a packet notice.
enum PacketFlag : std::uint32_t {
    PacketSent = 1, // else received
    PacketTcp = 2,  // else UDP
};

// Flags of a send verdict.
enum SendFlag : std::uint32_t {
    // Datagrams that this socket receives are shown to the client first.
    WatchReceives = 1,
    // `flow` names the socket's flow-control entry from now on (0: none).
    FlowSet = 2,
};

// Flags of a greeting.
enum HelloFlag : std::uint32_t {
    // The game speaks over a lane (below) when the client gives it one.
    HelloLane = 1,
};

// The client's flow-control contexts, in memory that the client and every game share, so that
// a limit changed in the client holds at once and one limit holds for all games together. An
// entry paces each direction with a virtual clock: the steady-clock time (ns) at which the
// bytes sent so far are due; a sender waits while that is more than a short burst ahead.
constexpr std::size_t MaxFlowHandles = 256;
constexpr std::int64_t FlowBurstNs = 50'000'000;
// A sender that the machine held up (a busy scheduler) keeps this much of its due time, so that
// a transfer still reaches its limit; a flow idle for longer starts afresh.
constexpr std::int64_t FlowLagNs = 100'000'000;
struct FlowEntry {
    std::uint64_t inLimit;  // bytes per second the game may receive, 0 = any
    std::uint64_t outLimit; // and send
    std::int64_t inDue;
    std::int64_t outDue;
};
struct FlowTable {
    FlowEntry entries[MaxFlowHandles];
    // Non-zero while the client wants Packet notices.
    std::uint32_t notifyPackets;
};

constexpr std::size_t AddressSize = 28;
constexpr std::size_t HeaderSize = 16;
// Above this a message is nonsense and ends the peer.
constexpr std::uint32_t MaxBody = 70000;

// The datagrams that the client delivers to a game's socket for a relayed flow come from its
// injector address and start with this tag, which names the server they stand for. The token,
// given only over the link, tells them from anything else that local programs send there.
constexpr std::uint32_t TagMagic = 0x7176726e;
struct Tag {
    std::uint32_t magic = TagMagic;
    std::uint32_t reserved = 0;
    std::uint64_t token = 0;
    std::uint8_t remote[AddressSize] = {};
};
constexpr std::size_t TagSize = sizeof(Tag);
static_assert(TagSize == 48); // with its padding, which travels as zeros

struct Header {
    std::uint32_t type = 0;
    std::uint32_t length = 0; // of the body
    std::uint64_t sequence = 0;
};

struct Message {
    Header header;
    std::uint32_t version = 0;
    std::uint32_t verdict = 0;
    std::uint32_t flags = 0;
    std::uint32_t flow = 0;
    std::uint64_t id = 0;
    std::uint64_t token = 0;
    std::uint8_t local[AddressSize] = {};
    std::uint8_t remote[AddressSize] = {};
    // A batch's entries, as they travel, and how many there are.
    std::uint32_t count = 0;
    std::string payload;
};

// A batch carries the datagrams that one call of the game (recvmmsg, sendmmsg) has at once, so
// that they cost one exchange; the client judges them one by one, in order, and answers each in
// the same order. An answer holds the verdicts that fit in one message: the game asks for the
// rest with VerdictsNext. Entries of a request: remote (AddressSize), length (4), the datagram;
// of ReceiveVerdicts: verdict (4), length (4), the datagram; of SendVerdicts: verdict, flags and
// flow (4 each).
constexpr std::size_t BatchEntryOverhead = AddressSize + 4;
constexpr std::size_t BatchHeadSize = 8 + 4; // id and count
// The most datagrams a game puts in one batch.
constexpr std::uint32_t MaxBatch = 64;
struct BatchEntry {
    const std::uint8_t *remote = nullptr; // of a request's entry
    std::uint32_t verdict = 0;
    std::uint32_t flags = 0;
    std::uint32_t flow = 0;
    const char *data = nullptr;
    std::uint32_t length = 0;
};
// The entry at `offset` of a decoded batch of the type; `offset` moves past it. False at the end.
bool nextEntry(const Message &batch, std::size_t &offset, BatchEntry &entry);
// Append an answer's entry to its `payload`.
void appendReceiveVerdict(std::string &payload, std::uint32_t verdict, const char *data, std::size_t length);
void appendSendVerdict(std::string &payload, std::uint32_t verdict, std::uint32_t flags, std::uint32_t flow);

// Writes a batch request into `out` (a lane's request, of LaneMessageSize bytes) entry by entry,
// without a copy of the datagrams in between. What falls in the cache line `out` starts in is
// kept aside until finish() and written there in one go: in a lane that line also holds the flag
// the client looks at while it waits, and each write to it between two of the client's looks
// would fetch it back from the client's core.
class BatchWriter {
public:
    BatchWriter(std::uint8_t *out, std::uint32_t type, std::uint64_t sequence, std::uint64_t id);
    // False, and nothing written, when the entry does not fit.
    bool add(const std::uint8_t *remote, const iovec *parts, std::size_t partCount, std::size_t length);
    std::uint32_t count() const { return count_; }
    // The message's whole size, its header written.
    std::size_t finish();

private:
    void put(std::size_t at, const void *data, std::size_t length);

    std::uint8_t *out_;
    // The bytes of out_ up to the end of its first cache line, until finish().
    std::size_t headSize_;
    std::uint8_t head_[64];
    Header header_;
    std::size_t size_;
    std::uint32_t count_ = 0;
};

// A link's lane: memory that the game and the client's thread for it share, which carries the
// messages in place of the socket, one at a time, so that a datagram's verdict costs no system
// call while both ends are awake. Each end waits a short while for the other before it sleeps
// on the socket, and whoever finds the other asleep rings it with one byte there; with a lane
// the socket carries nothing else. The game writes `request` and then `posted` (the message's
// sequence); the client copies the message out, sets `taken`, and writes an answer to `answer`
// and then `answered` (the sequence it answers). The fields are used through std::atomic_ref.
constexpr std::size_t LaneMessageSize = HeaderSize + MaxBody;
// Each flag shares its cache line with the start of what it announces, so that the end waiting
// for it fetches one line from the other core, not two.
struct Lane {
    alignas(64) std::uint64_t posted;
    std::uint32_t gameAsleep;
    std::uint32_t unused = 0;
    std::uint8_t request[LaneMessageSize];
    alignas(64) std::uint64_t answered;
    std::uint8_t answer[LaneMessageSize];
    alignas(64) std::uint64_t taken;
    std::uint32_t clientAsleep;
};
// Asks this core's cache for the lines of [start, start + bytes) to write, before they are
// written: lines the other end read last are then handed over while this end does other work,
// rather than one at a time as the writes reach them. Only a hint: it never faults, changes no
// byte and may be ignored, so a stale or unmapped address does no harm.
inline void claimLines(const void *start, std::size_t bytes)
{
    const auto *line = static_cast<const std::uint8_t *>(start);
    for (std::size_t at = 0; at < bytes; at += 64) {
#if defined(__x86_64__) || defined(__i386__)
        asm volatile("prefetchw %0" : : "m"(line[at]));
#else
        __builtin_prefetch(line + at, 1);
#endif
    }
}

// How long an end that waits for the other looks at the lane before it sleeps; the client
// looks up to LaneLongestSpinNs for a game whose messages come that close.
constexpr std::int64_t LaneSpinNs = 60'000;
constexpr std::int64_t LaneLongestSpinNs = 200'000;

// The body of a message of the type; fields the type does not carry are not written.
std::vector<std::uint8_t> encode(const Message &message);
// The same into `out`, which holds LaneMessageSize bytes; the message's whole size (header and
// body), or 0 when it does not fit.
std::size_t encodeInto(const Message &message, std::uint8_t *out);
// Reads a body of header.length bytes; false for a body that does not fit its type.
bool decode(const Header &header, const std::uint8_t *body, std::size_t length, Message &message);

} // namespace nfpreload
