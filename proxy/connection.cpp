/*
 * Keeps the relay's state for one connection: the owned game descriptor, byte rates and round-trip
 * statistics. A record adds itself to the process-wide total on construction and leaves it on
 * destruction. Byte counts go into a ring of atomic words stamped with their second, which readers
 * sum without a lock; ping samples go through ping_mutex instead, because last value, extremes and
 * sums must change together. A descriptor wrapper that owns nothing holds -1, and closing,
 * shutting down or resetting it then does nothing.
 */
#include "connection.h"

#include "capture/connectioninfo.h"
#include "core/log.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

std::int64_t ThroughputCounter::currentSecond()
{
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    // Integer division drops the fraction: 2,999,999,999 ns is second 2.
    return ns.count() / 1000000000;
}

GameDescriptor &GameDescriptor::operator=(GameDescriptor &&other) noexcept
{
    if (this != &other) {
        // The descriptor held so far closes first, or it would leak; other keeps -1, so its
        // destructor closes nothing.
        close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

void GameDescriptor::reset_on_close()
{
    if (descriptor_ < 0)
        return;
    // Only an option is set here, so the call must come before close().
    const ::linger zero{1, 0};
    ::setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &zero, sizeof zero);
}

void GameDescriptor::shutdown()
{
    if (descriptor_ >= 0)
        ::shutdown(descriptor_, SHUT_RDWR);
}

// The field turns -1 before the system call, so a second close cannot hit a number the system has
// reused.
void GameDescriptor::close()
{
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
}

void ThroughputCounter::add(std::uint32_t bytes)
{
    add(bytes, currentSecond());
}

std::uint32_t ThroughputCounter::rate() const
{
    return rate(currentSecond());
}

void ThroughputCounter::add(std::uint32_t bytes, std::int64_t nowSecond)
{
    // Seconds compare by their low 32 bits: the steady clock's seconds stay far below that.
    const auto second = static_cast<std::uint32_t>(nowSecond);
    std::size_t current = index_.load(std::memory_order_relaxed);
    std::uint64_t word = buckets_[current].load(std::memory_order_relaxed);
    // A new second takes the next bucket and overwrites the oldest one. Idle seconds get no
    // bucket: adds at seconds 100 and 103 use neighbouring buckets, and rate() goes by stamps, not
    // positions.
    if (static_cast<std::uint32_t>(word >> 32) != second) {
        current = (current + 1) % BucketCount;
        buckets_[current].store(pack(second, bytes), std::memory_order_relaxed);
        index_.store(current, std::memory_order_relaxed);
        return;
    }
    // A count that would pass 32 bits stays at its ceiling instead of carrying into the stamp.
    while (true) {
        const std::uint64_t count = (word & 0xFFFFFFFFu) + bytes;
        const std::uint64_t next =
            pack(second, static_cast<std::uint32_t>(std::min<std::uint64_t>(count, 0xFFFFFFFFu)));
        // On failure word is reloaded with the stored value, and the sum is made again from it.
        if (buckets_[current].compare_exchange_weak(word, next, std::memory_order_relaxed))
            return;
    }
}

ThroughputCounter::Bucket ThroughputCounter::bucket(std::size_t at) const
{
    const std::uint64_t word = buckets_[at % BucketCount].load(std::memory_order_relaxed);
    return {static_cast<std::uint32_t>(word >> 32), static_cast<std::uint32_t>(word)};
}

std::uint32_t ThroughputCounter::rate(std::int64_t nowSecond) const
{
    const auto now = static_cast<std::uint32_t>(nowSecond);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < BucketCount; ++i) {
        const Bucket b = bucket(i);
        // Unsigned: a bucket dated after now is far back, and never counts.
        const std::uint32_t back = now - b.second;
        // With now 105, stamps 100 to 104 count; 105 is still filling and 99 is too old. If the
        // five hold 1000 bytes each, the rate is 1000.
        if (back != 0 && back <= WindowSeconds)
            sum += b.bytes;
    }
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(sum / WindowSeconds, 0xFFFFFFFFu));
}

Connection::Connection()
{
    count_construction();
}

Connection::Connection(const didezerura::CreateConnectionArgs &args, const didezerura::BridgePoolStartupInfo &info,
                       App *app_, std::shared_ptr<ProxyConnOwner> owner_, bool remote_is_ipv6_, bool is_launcher_,
                       std::optional<std::int64_t> report_lifetime_, bool multi_internet_)
    : app(app_), descriptor(info.descriptor),
      connection_id(info.connection_id ? QString::fromUtf8(info.connection_id) : QString()), protocol(args.transport),
      owner(std::move(owner_)), remote_is_ipv6(remote_is_ipv6_), is_launcher(is_launcher_),
      report_lifetime(report_lifetime_), startup_value(info.startup_value),
      community_server_id(args.app_identity.index() == 1 ? std::get<1>(args.app_identity) : 0),
      multi_internet(multi_internet_)
{
    switch (args.final_server_choice_kind) {
    case didezerura::FinalServerChoiceKind::StaticFinalServer: fs_choice = 1; break;
    case didezerura::FinalServerChoiceKind::Region: fs_choice = 4; break;
    case didezerura::FinalServerChoiceKind::Continent: fs_choice = 3; break;
    default: fs_choice = 2; break;
    }
    count_construction();
}

void Connection::count_construction()
{
    // fetch_add returns the value before the addition, hence the 1.
    const std::uint64_t total = connection_count.fetch_add(1) + 1;
    if (Log::isCreated())
        log_debug("Constructed Connection (total: " + std::to_string(total) + ")");
}

Connection::~Connection()
{
    const std::uint64_t total = connection_count.fetch_sub(1) - 1;
    if (Log::isCreated())
        log_debug("Destructed Connection (total: " + std::to_string(total) + ")");
}

void Connection::set_endpoints(const ConnectionInfo &info)
{
    local_address = info.src_address;
    remote_address = info.dst_address;
    remote_ipv4 = info.dst_address_v4;
    local_port = info.src_port;
    remote_port = info.dst_port;
}

void Connection::add_ping(int ms)
{
    std::lock_guard lock(ping_mutex);
    // Jitter needs two samples, so its count stays one behind the ping count. Pings 40, 46, 43
    // give jitter count 2 and sum 9, ping count 3 and sum 129.
    if (last_ping) {
        ++jitter_stats.count;
        jitter_stats.sum += std::abs(ms - *last_ping);
    }
    last_ping = ms;
    ping_stats.min = std::min(ping_stats.min, ms);
    ping_stats.max = std::max(ping_stats.max, ms);
    ++ping_stats.count;
    ping_stats.sum += ms;
}

std::optional<int> Connection::get_ping() const
{
    std::lock_guard lock(ping_mutex);
    return last_ping;
}

bool Connection::get_ping_stats(int &min, int &max, int &average) const
{
    std::lock_guard lock(ping_mutex);
    if (ping_stats.count == 0)
        return false;
    min = ping_stats.min;
    max = ping_stats.max;
    // 129 over 3 samples gives 43; 100 over 3 gives 33, as the cast cuts the fraction.
    average = static_cast<int>(static_cast<double>(ping_stats.sum) / static_cast<double>(ping_stats.count));
    return true;
}

std::pair<std::uint64_t, std::int32_t> Connection::jitter() const
{
    std::lock_guard lock(ping_mutex);
    return {jitter_stats.count, jitter_stats.sum};
}
