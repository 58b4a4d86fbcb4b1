#pragma once

#include "udppacketfilter.h"

#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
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
    std::uint32_t address = 0;  // network byte order
    std::uint64_t expires = 0;  // 100-ns ticks of the system clock
    bool has_address = false;   // never cleared once set
    const std::string name;
};

} // namespace domain_name_server

// Asks the system to drop its DNS resolver cache, so that a game asks again and its answers pass
// through the packet thread.
void flush_windows_dns_cache();

// The program's one domain-name sniffer: hands out a shared address record per domain template
// and a resolver record per host name. It does not read DNS answers nor resolve names yet: its
// records stay empty unless something else fills them, and every datagram it is offered passes
// unchanged.
class DomainNameServer : public UdpPacketFilter, public std::enable_shared_from_this<DomainNameServer> {
public:
    // Flushes the system's DNS cache, so that answers given before it existed are asked again.
    DomainNameServer();
    ~DomainNameServer() override;
    DomainNameServer(const DomainNameServer &) = delete;
    DomainNameServer &operator=(const DomainNameServer &) = delete;

    // The record of the template, the same for every call with the same text; null for a template
    // with a "*" anywhere but as its whole leftmost label (logged).
    std::shared_ptr<domain_name_server::SniffedRecord> addDomainTemplate(const std::string &domain_template);
    // A new record for the host name on every call; it gets no address while no resolver runs.
    std::shared_ptr<domain_name_server::SimpleRecord> addDomainName(const std::string &host_name);
    // Nothing runs in the background yet, so there is nothing to stop.
    void stopResolver();

private:
    std::mutex templates_lock;
    std::unordered_map<std::string, std::shared_ptr<domain_name_server::SniffedRecord>> templates;
};
