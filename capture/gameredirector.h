#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

class DomainNameServer;
namespace domain_name_server {
struct SniffedRecord;
struct SimpleRecord;
} // namespace domain_name_server

// Moves a game's IPv4 connections from the servers that a domain template names to the server of
// a host name, and puts the game's server back as the source of the replies.
// The packet paths pass over an unregistered redirector, so the game reaches its own servers.
class GameRedirector {
public:
    GameRedirector(std::string app_name, std::string source_domain, std::string destination_domain);
    GameRedirector(const GameRedirector &) = delete;
    GameRedirector &operator=(const GameRedirector &) = delete;

    const std::string app_name;
    const std::string source_domain;
    const std::string destination_domain;

    // Called when the game is enabled: registers the source template and the destination name
    // with the sniffer, once until the next reset.
    void update(DomainNameServer &server);
    // Called when the game is disabled.
    void reset();
    bool is_registered() const { return registered.load(); }

    // True, with the address to send to, when `destination` is a learnt server address of the
    // source template and the destination name has an address. Addresses in network byte order.
    bool find_redirect(std::uint32_t destination, std::uint32_t &redirect) const;
    // Remembers the server that a packet from `source_port` was first sent to before it went to
    // `redirected`. Only the WinpkFilter packet thread calls these two.
    void record_nat(std::uint32_t server, std::uint16_t source_port, std::uint32_t redirected);
    // True, with the server address, when a packet to `destination_port` from `source` answers a
    // redirected one.
    bool find_nat(std::uint32_t source, std::uint16_t destination_port, std::uint32_t &server) const;

private:
    std::atomic<bool> registered{false};
    mutable std::mutex servers_lock;
    std::shared_ptr<domain_name_server::SniffedRecord> servers;
    mutable std::mutex destination_lock;
    std::shared_ptr<domain_name_server::SimpleRecord> destination;
    std::unordered_map<std::uint32_t, std::unordered_map<std::uint16_t, std::uint32_t>> nat;
};
