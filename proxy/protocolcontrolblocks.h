#pragma once

#include "capture/connectioninfo.h"
#include "capture/proxyconnowner.h"

#include <boost/asio/ip/address.hpp>
#include <boost/container_hash/hash.hpp>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

class App;
class Connection;
struct ProxyRule;

// One datagram that the NetFilter SDK path takes off the network for the local relay: a header
// followed by the payload in the same block from the C heap, released with std::free.
struct UpstreamDatagram {
    std::uint8_t ip_version = 4;  // of the remote address
    std::uint16_t local_port = 0; // host byte order
    // The destination as the SDK gave it (28-byte socket address; IPv4 uses the first 16 bytes).
    std::uint8_t remote[28] = {};
    std::uint8_t *payload = nullptr; // the bytes after this header
    std::int32_t length = 0;

    // Null when there is no memory.
    static UpstreamDatagram *allocate(std::int32_t length);
    static void release(UpstreamDatagram *datagram) { std::free(datagram); }
};

struct TcpRecordKey {
    bool is_ipv4 = true;          // the remote address is IPv4
    std::uint16_t local_port = 0; // host byte order
    bool operator==(const TcpRecordKey &) const = default;
};

struct TcpRecordKeyHash {
    std::size_t operator()(const TcpRecordKey &key) const
    {
        std::size_t seed = 0;
        boost::hash_combine(seed, key.is_ipv4);
        boost::hash_combine(seed, key.local_port);
        return seed;
    }
};

struct TcpRecord {
    App *app = nullptr;
    ConnectionInfo connection;
    std::int32_t state = 0; // the WinpkFilter reflection's; 0 on the NetFilter SDK
    std::shared_ptr<ProxyConnOwner> owner;
    std::shared_ptr<ProxyRule> rule;
    std::uint64_t endpoint_id = 0;
    // When the packet thread wrote the record: one that no accept took within
    // ProtocolControlBlocks::tcp_record_lifetime is stale, and relays nothing.
    std::chrono::steady_clock::time_point created = std::chrono::steady_clock::now();
    // An accept took the record: it serves that one connection only, not a later peer that
    // comes from the same port.
    bool claimed = false;
    // Before its lifetime ran out, the kernel held the record's connection in the relay's listen
    // queue or in its handshake: the record waits for that accept, however long the relay takes.
    bool waiting_in_kernel = false;
    // The user of the process that made the connection; empty: the client's own user. On the
    // NetFilter SDK road the accepted socket must belong to this user.
    std::optional<std::uint32_t> owner_uid;
};

struct UdpRecordKey {
    std::uint16_t local_port = 0; // host byte order
    boost::asio::ip::address remote;
    bool operator==(const UdpRecordKey &other) const
    {
        return local_port == other.local_port && remote == other.remote;
    }
};

struct UdpRecordKeyHash {
    std::size_t operator()(const UdpRecordKey &key) const
    {
        std::size_t seed = key.local_port;
        if (key.remote.is_v4()) {
            boost::hash_combine(seed, key.remote.to_v4().to_uint());
        } else {
            const auto v6 = key.remote.to_v6();
            const auto bytes = v6.to_bytes();
            boost::hash_range(seed, bytes.begin(), bytes.end());
            boost::hash_combine(seed, v6.scope_id());
        }
        return seed;
    }
};

struct UdpRecord {
    App *app = nullptr;
    ConnectionInfo connection; // with the remote port, which the key does not hold
    std::shared_ptr<ProxyConnOwner> owner;
    std::shared_ptr<ProxyRule> rule;
    // The relayed connection of the flow; empty until the relay built it.
    std::weak_ptr<Connection> relay_connection;
    // Held by the relay while it builds the relayed connection; the packet paths only try it.
    std::shared_ptr<std::mutex> construction_lock = std::make_shared<std::mutex>();
    std::optional<std::chrono::steady_clock::time_point> intercepted_at;
    // When the packet thread wrote the record for a flow the relay has not built: one that no
    // datagram took within ProtocolControlBlocks::udp_record_lifetime is stale, and relays nothing.
    std::chrono::steady_clock::time_point created = std::chrono::steady_clock::now();
    // The relay built a flow from the record: it serves that flow's connection only, and a
    // datagram that finds it without one is not relayed.
    bool claimed = false;
    // A copy of the NetFilter SDK's options of the flow's datagram, as the SDK lays them out.
    std::shared_ptr<std::vector<std::uint8_t>> udp_options;
    std::uint64_t endpoint_id = 0;
};

// The tables through which the packet thread tells the local relay where each redirected game
// connection was really going, and the queue of datagrams it hands over in memory. One per
// proxy run, shared by both. No code holds two of the three locks at once.
class ProtocolControlBlocks {
public:
    ProtocolControlBlocks() = default;
    ~ProtocolControlBlocks();
    ProtocolControlBlocks(const ProtocolControlBlocks &) = delete;
    ProtocolControlBlocks &operator=(const ProtocolControlBlocks &) = delete;

    // Always taken exclusively.
    std::mutex tcp_lock;
    std::unordered_map<TcpRecordKey, TcpRecord, TcpRecordKeyHash> tcp_records;
    // A game's connection reaches the relay right after its record is written; a record that
    // waits longer, while the kernel holds no connection from its port to the relay, belongs to
    // a connection that never came.
    static constexpr std::chrono::seconds tcp_record_lifetime{5};
    std::mutex udp_lock;
    std::unordered_map<UdpRecordKey, UdpRecord, UdpRecordKeyHash> udp_records;
    // A flow's first datagram follows its record at once, and the packet thread writes the
    // record again for each datagram until the relay has built the flow.
    static constexpr std::chrono::seconds udp_record_lifetime{5};
    std::mutex datagram_queue_lock;
    // Owned; oldest first; at most datagram_queue_limit datagrams of datagram_queue_byte_limit
    // payload bytes together. Room for every game's window of datagrams in flight while the
    // relay's thread is busy for a while: what does not fit is lost.
    std::deque<UpstreamDatagram *> datagram_queue;
    std::size_t datagram_queue_bytes = 0;
    static constexpr std::size_t datagram_queue_limit = 16384;
    static constexpr std::size_t datagram_queue_byte_limit = 8u << 20;
    // Installed by the relay before the packet thread starts; run on the engine's I/O thread
    // when the queue turns non-empty.
    std::function<void()> on_datagram_queued;

    // Whether the record's flow has a relayed connection that is not closing.
    static bool is_relayed(const UdpRecord &record);
};
