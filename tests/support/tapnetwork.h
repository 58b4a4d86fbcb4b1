#pragma once

#include "platform/linux/tapndisapi.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A network of the test's own: the process moves into a new user and network namespace (before
// it starts any thread), where it may make TAP devices and give them addresses; nothing of it
// reaches the host. Empty when that worked, else why not (for the skip message).
std::optional<std::string> enterPrivateNetwork();
// Sets the IPv4 address with its prefix on the interface and brings it and "lo" up.
std::optional<std::string> configureInterface(const std::string &name, const std::string &address, int prefix);
// Adds an IPv6 address, usable at once (no duplicate address detection), to an interface that is up.
std::optional<std::string> addIpv6Address(const std::string &name, const std::string &address, int prefix);

// The far side of a TAP adapter: the wire and everything on it. It answers ARP and IPv6
// neighbour solicitations for every address but the host's, answers A questions to its resolver address from its
// table, and echoes UDP datagrams to its server ports as "server:" and the payload.
class WirePeer {
public:
    WirePeer(platform::TapNdisApi &api, std::uint64_t adapter, std::array<std::uint8_t, 4> host,
             std::array<std::uint8_t, 4> resolver);
    // The adapter outlives the peer when something still holds it (a packet loop finishing on
    // its own thread), and its reader goes on taking the kernel's frames.
    ~WirePeer();
    WirePeer(const WirePeer &) = delete;
    WirePeer &operator=(const WirePeer &) = delete;

    void addName(const std::string &name, std::array<std::uint8_t, 4> address);
    void addUdpServer(std::array<std::uint8_t, 4> address, std::uint16_t port);
    // IPv4 frames that reached the wire, by (destination address, destination port).
    int framesTo(std::array<std::uint8_t, 4> address, std::uint16_t port) const;

    static constexpr std::array<std::uint8_t, 6> Mac{0x02, 0x77, 0, 0, 0, 0x01};

private:
    void onFrame(const std::vector<std::uint8_t> &frame);
    void send(std::vector<std::uint8_t> frame);
    std::vector<std::uint8_t> udpReply(const std::uint8_t *ip, const std::uint8_t *udp,
                                       const std::vector<std::uint8_t> &payload);

    platform::TapNdisApi &api_;
    const std::uint64_t adapter_;
    const std::array<std::uint8_t, 4> host_;
    const std::array<std::uint8_t, 4> resolver_;
    mutable std::mutex mutex_;
    std::map<std::string, std::array<std::uint8_t, 4>> names_;
    std::vector<std::pair<std::array<std::uint8_t, 4>, std::uint16_t>> servers_;
    std::map<std::pair<std::array<std::uint8_t, 4>, std::uint16_t>, int> seen_;
};
