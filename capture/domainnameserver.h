#pragma once

#include "udppacketfilter.h"

#include <boost/asio/ip/address.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace domain_name_server {

struct Ipv6BytesHash {
    std::size_t operator()(const std::array<std::uint8_t, 16> &bytes) const noexcept;
};

// The addresses DNS answers gave for the names of one domain template, shared by everyone who
// registered that template. Addresses are only ever added. Written on the packet threads, read
// by the rule match and the game redirectors on others: each set has its own reader-writer lock.
struct SniffedRecord {
    SniffedRecord();

    // IPv4 addresses as they stand in the packet (network byte order).
    mutable std::shared_mutex ipv4_lock;
    std::unordered_set<std::uint32_t> ipv4;
    mutable std::shared_mutex ipv6_lock;
    std::unordered_set<std::array<std::uint8_t, 16>, Ipv6BytesHash> ipv6;

    // Adds the address to the set of its family (an IPv4-mapped IPv6 address counts as IPv6).
    void add(const boost::asio::ip::address &address);
    void add_ipv4(std::uint32_t network_order);
    // Whether the set of the address's family holds it; the other family's set is not looked at.
    bool holds(const boost::asio::ip::address &address) const;
    bool holds_ipv4(std::uint32_t network_order) const;
};

// A host name kept resolved to one IPv4 address.
struct SimpleRecord {
    explicit SimpleRecord(std::string host_name) : name(std::move(host_name)) {}

    std::mutex mutex;
    std::uint32_t address = 0; // network byte order
    std::uint64_t expires = 0; // 100-ns ticks of the system clock
    bool has_address = false;  // never cleared once set
    const std::string name;
};

} // namespace domain_name_server

// Asks the system to drop its DNS resolver cache, so that a game asks again and its answers pass
// through the packet thread.
void flush_windows_dns_cache();

template <class Record>
class DomainTree;

// What the sniffer's resolver thread runs on; tests replace the parts that would reach the
// network or the wall clock.
struct DomainNameServerOptions {
    // A host name to one IPv4 address in network byte order; nothing on failure. Empty: the
    // system's resolver.
    std::function<std::optional<std::uint32_t>(const std::string &)> resolve;
    // 100-ns ticks of the system clock. Empty: the system clock.
    std::function<std::uint64_t()> now;
    std::chrono::milliseconds retry_delay{3000};
};

// The program's one domain-name sniffer. As a UDP packet filter it reads the DNS responses the
// packet thread shows it and learns the addresses that answer registered domain templates; its
// resolver thread keeps registered host names resolved to one IPv4 address each, for three
// hours at a time. It never changes or drops a packet.
class DomainNameServer : public UdpPacketFilter, public std::enable_shared_from_this<DomainNameServer> {
public:
    using Options = DomainNameServerOptions;

    // Flushes the system's DNS cache, so that answers given before it existed are asked again.
    explicit DomainNameServer(Options options = {});
    ~DomainNameServer() override;
    DomainNameServer(const DomainNameServer &) = delete;
    DomainNameServer &operator=(const DomainNameServer &) = delete;

    static constexpr std::uint64_t ResolvedLifetime = 108000000000ull; // 3 hours in 100-ns ticks

    // The record of the template, the same for every call with the same text; null for a template
    // with a "*" anywhere but as its whole leftmost label (logged).
    std::shared_ptr<domain_name_server::SniffedRecord> addDomainTemplate(const std::string &domain_template);
    // A new record for the host name on every call, resolved on the resolver thread (started by
    // the first call; needs the server to be owned by a std::shared_ptr).
    std::shared_ptr<domain_name_server::SimpleRecord> addDomainName(const std::string &host_name);
    // Stops and joins the resolver thread; once only.
    void stopResolver();
    // Makes the resolver look at its list again now, as after a change of the clock.
    void recheck();

    PacketVerdict &filter_inbound(PacketVerdict &verdict, const ConnectionInfo &connection,
                                  std::span<const std::uint8_t> payload) override;

private:
    void run_resolver();
    void wait_resolver(std::uint64_t until);
    std::uint64_t now() const;
    std::optional<std::uint32_t> resolve(const std::string &name) const;

    const Options options;
    std::atomic<bool> stop{false};
    std::once_flag resolver_start;
    std::optional<std::thread> resolver;
    std::mutex event_lock;
    std::condition_variable event;
    bool event_set = false;
    std::mutex resolve_list_lock;
    std::list<std::weak_ptr<domain_name_server::SimpleRecord>> resolve_list;
    std::mutex templates_lock;
    std::unique_ptr<DomainTree<domain_name_server::SniffedRecord>> templates;
};
