#pragma once

#include "capture/proxyconnowner.h"
#include "didezerura/connectionapi.h"
#include "proxy/rttspikedetector.h"

#include <QString>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/smart_ptr/local_shared_ptr.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class App;
struct ConnectionInfo;

// Bytes per second over the last five whole seconds. Written on the engine thread, read on
// any. Each bucket is one atomic word holding its second and its count together, so a reader
// never pairs one second's stamp with another second's count. Six buckets: the current second,
// which the rate leaves out while it fills, and the five finished ones before it.
class ThroughputCounter {
public:
    void add(std::uint32_t bytes);
    std::uint32_t rate() const;

    // The same with the current whole second given, for callers that keep their own clock.
    void add(std::uint32_t bytes, std::int64_t nowSecond);
    std::uint32_t rate(std::int64_t nowSecond) const;

    static std::int64_t currentSecond();

    // One bucket as read at once: the low 32 bits of its second, and its bytes.
    struct Bucket {
        std::uint32_t second = 0;
        std::uint32_t bytes = 0;
    };
    static constexpr std::size_t BucketCount = 6;
    static constexpr std::int64_t WindowSeconds = 5;
    Bucket bucket(std::size_t at) const;
    std::size_t currentIndex() const { return index_.load(std::memory_order_relaxed); }

private:
    static std::uint64_t pack(std::uint32_t second, std::uint32_t bytes)
    {
        return (static_cast<std::uint64_t>(second) << 32) | bytes;
    }

    std::array<std::atomic<std::uint64_t>, BucketCount> buckets_{};
    std::atomic<std::size_t> index_{0};
};

// The relay's own descriptor of a game's socket once the engine carries it. It is watched by no
// reactor: the engine reads and writes the game through a duplicate of it, and a second
// registration would wake the reactor twice for every edge of the socket. Closing it (or
// destroying it) closes the relay's descriptor once; the socket itself closes once the engine's
// duplicate closes too.
class GameDescriptor {
public:
    GameDescriptor() = default;
    explicit GameDescriptor(int descriptor) : descriptor_(descriptor) {}
    GameDescriptor(GameDescriptor &&other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    GameDescriptor &operator=(GameDescriptor &&other) noexcept;
    GameDescriptor(const GameDescriptor &) = delete;
    GameDescriptor &operator=(const GameDescriptor &) = delete;
    ~GameDescriptor() { close(); }

    bool is_open() const { return descriptor_ >= 0; }
    explicit operator bool() const { return is_open(); }
    int native_handle() const { return descriptor_; }

    // The game gets a reset instead of a FIN when the socket closes; what still waited for it is
    // dropped.
    void reset_on_close();
    // Both directions of the socket end now, whatever descriptors of it stay open.
    void shutdown();
    void close();

private:
    int descriptor_ = -1;
};

// The game's half of a relayed TCP connection: the engine reads and writes the game's socket
// itself (on the thread that carries the connection); the relay keeps it open for the
// connection's life. Engine thread only.
struct TcpSide {
    GameDescriptor app_socket;
    // The engine gave the game the server's FIN, after every byte before it.
    bool peer_fin_sent = false;
    // The game's socket reached end of stream and the engine passed the FIN on.
    bool app_fin_received = false;
    // The key under which the accept found the connection's record in the shared tables.
    bool record_key_is_ipv4 = true;
    std::uint16_t record_key_port = 0;
};

// The game's half of a relayed UDP flow.
struct UdpSide {
    // Socket road: where replies go from the relay's UDP socket (the flow's first sender).
    boost::asio::ip::udp::endpoint app_endpoint{boost::asio::ip::address_v4::any(), 0};
    // Queue road: the flow's options, the game socket's endpoint id, and the socket address that
    // replies seem to come from, as the SDK lays them out.
    std::shared_ptr<std::vector<std::uint8_t>> nf_options;
    std::uint64_t nf_endpoint_id = 0;
    std::array<std::uint8_t, 28> nf_remote_address{};
};

// One game connection (TCP) or flow (UDP) that the local relay carries through the engine.
// Always held by std::shared_ptr. The engine thread writes everything except report_sent and
// closed_at (GUI thread); the identity fields do not change once the relay published it.
class Connection {
public:
    // A record with nothing but its counters set; the relay's own constructor is below.
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // The relay's record of a new engine connection: descriptor, text and start-up value from the
    // engine's start-up record, transport, community server and final-server choice from the
    // arguments it was made with.
    Connection(const didezerura::CreateConnectionArgs &args, const didezerura::BridgePoolStartupInfo &info, App *app,
               std::shared_ptr<ProxyConnOwner> owner, bool remote_is_ipv6, bool is_launcher,
               std::optional<std::int64_t> report_lifetime, bool multi_internet);

    App *app = nullptr;
    std::uint64_t descriptor = 0;
    QString connection_id;
    std::uint32_t protocol = 0; // 2 TCP, 4 UDP
    std::shared_ptr<ProxyConnOwner> owner;
    std::chrono::steady_clock::time_point created_at = std::chrono::steady_clock::now();
    bool remote_is_ipv6 = false;
    bool is_launcher = false;
    // Seconds the connection must live before its start report; 60 when absent.
    std::optional<std::int64_t> report_lifetime;
    // Set once when the engine reports the connection closed; from then on the relay ignores it.
    std::atomic<bool> closing{false};
    // The final server the engine chose (its start-up record's value).
    std::uint32_t startup_value = 0;
    std::uint32_t community_server_id = 0;
    // 1 static final server, 2 none, 3 continent, 4 region.
    std::uint32_t fs_choice = 2;
    boost::asio::ip::address local_address;
    boost::asio::ip::address remote_address;
    // The remote as IPv4 when remote_address is IPv4-mapped, else the unspecified IPv4 address.
    boost::asio::ip::address remote_ipv4 = boost::asio::ip::address_v4();
    std::uint16_t local_port = 0;
    std::uint16_t remote_port = 0;
    std::atomic<std::uint64_t> upstream_bytes{0};
    std::atomic<std::uint64_t> downstream_bytes{0};
    ThroughputCounter upstream_rate;
    ThroughputCounter downstream_rate;
    bool report_sent = false;
    std::optional<std::chrono::steady_clock::time_point> closed_at;
    std::variant<TcpSide, UdpSide> transport;
    std::optional<RttSpikeDetector> rtt_spike_detector;
    bool created_reported = false;
    bool multi_internet = false;

    void set_endpoints(const ConnectionInfo &info);

    // A relayed round trip in ms; any thread.
    void add_ping(int ms);
    std::optional<int> get_ping() const;
    // Minimum, maximum and truncated mean; false, outputs untouched, while there is no sample.
    bool get_ping_stats(int &min, int &max, int &average) const;
    // The jitter samples' count and sum, for the views.
    std::pair<std::uint64_t, std::int32_t> jitter() const;

    // Live records in the process.
    static std::uint64_t live_count() { return connection_count.load(); }

private:
    void count_construction();

    struct PingStats {
        std::int32_t min = 2147483647;
        std::int32_t max = -2147483647 - 1;
        std::uint64_t count = 0;
        std::int32_t sum = 0;
    };
    struct JitterStats {
        std::uint64_t count = 0;
        std::int32_t sum = 0;
    };
    mutable std::mutex ping_mutex;
    std::optional<int> last_ping;
    PingStats ping_stats;
    JitterStats jitter_stats;

    static inline std::atomic<std::uint64_t> connection_count{0};
};
