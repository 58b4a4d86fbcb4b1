#include "tapnetwork.h"

#include "capture/packetheaders.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

bool writeFile(const std::string &path, const std::string &text)
{
    std::ofstream file(path);
    file << text;
    file.close();
    return bool(file);
}

std::optional<std::string> bringUp(int socket, const std::string &name)
{
    ifreq request{};
    std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    if (::ioctl(socket, SIOCGIFFLAGS, &request) != 0)
        return "SIOCGIFFLAGS " + name + ": " + std::strerror(errno);
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP | IFF_RUNNING);
    if (::ioctl(socket, SIOCSIFFLAGS, &request) != 0)
        return "SIOCSIFFLAGS " + name + ": " + std::strerror(errno);
    return std::nullopt;
}

} // namespace

std::optional<std::string> enterPrivateNetwork()
{
    if (::access("/dev/net/tun", F_OK) != 0)
        return std::string("no /dev/net/tun");
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0)
        return std::string("the kernel refuses a user and network namespace (CAP_SYS_ADMIN): ") + std::strerror(errno);
    writeFile("/proc/self/setgroups", "deny");
    if (!writeFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
        || !writeFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
        return std::string("cannot map the user into the namespace (CAP_NET_ADMIN missing there)");
    // The reflected frames come from addresses the routes know on the TAP: no reverse-path drop.
    writeFile("/proc/sys/net/ipv4/conf/all/rp_filter", "0");
    writeFile("/proc/sys/net/ipv4/conf/default/rp_filter", "0");
    return std::nullopt;
}

std::optional<std::string> configureInterface(const std::string &name, const std::string &address, int prefix)
{
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return std::string("socket: ") + std::strerror(errno);
    std::optional<std::string> error;
    ifreq request{};
    std::strncpy(request.ifr_name, name.c_str(), IFNAMSIZ - 1);
    auto *in = reinterpret_cast<sockaddr_in *>(&request.ifr_addr);
    in->sin_family = AF_INET;
    ::inet_pton(AF_INET, address.c_str(), &in->sin_addr);
    if (::ioctl(socket, SIOCSIFADDR, &request) != 0)
        error = "SIOCSIFADDR " + name + ": " + std::strerror(errno);
    if (!error) {
        in->sin_addr.s_addr = htonl(prefix == 0 ? 0 : ~std::uint32_t(0) << (32 - prefix));
        if (::ioctl(socket, SIOCSIFNETMASK, &request) != 0)
            error = "SIOCSIFNETMASK " + name + ": " + std::strerror(errno);
    }
    if (!error)
        error = bringUp(socket, name);
    if (!error)
        error = bringUp(socket, "lo");
    ::close(socket);
    return error;
}

std::optional<std::string> addIpv6Address(const std::string &name, const std::string &address, int prefix)
{
    writeFile("/proc/sys/net/ipv6/conf/" + name + "/accept_dad", "0");
    const int socket = ::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return std::string("socket: ") + std::strerror(errno);
    struct {
        in6_addr address;
        std::uint32_t prefix;
        int index;
    } request{};
    ::inet_pton(AF_INET6, address.c_str(), &request.address);
    request.prefix = static_cast<std::uint32_t>(prefix);
    request.index = static_cast<int>(::if_nametoindex(name.c_str()));
    std::optional<std::string> error;
    if (::ioctl(socket, SIOCSIFADDR, &request) != 0)
        error = "SIOCSIFADDR (IPv6) " + name + ": " + std::strerror(errno);
    ::close(socket);
    return error;
}

WirePeer::WirePeer(platform::TapNdisApi &api, std::uint64_t adapter, std::array<std::uint8_t, 4> host,
                   std::array<std::uint8_t, 4> resolver)
    : api_(api), adapter_(adapter), host_(host), resolver_(resolver)
{
    api_.setWire([this](std::uint64_t on, const std::vector<std::uint8_t> &frame) {
        if (on == adapter_)
            onFrame(frame);
    });
}

WirePeer::~WirePeer()
{
    api_.setWire({});
}

void WirePeer::addName(const std::string &name, std::array<std::uint8_t, 4> address)
{
    std::lock_guard lock(mutex_);
    names_[name] = address;
}

void WirePeer::addUdpServer(std::array<std::uint8_t, 4> address, std::uint16_t port)
{
    std::lock_guard lock(mutex_);
    servers_.emplace_back(address, port);
}

int WirePeer::framesTo(std::array<std::uint8_t, 4> address, std::uint16_t port) const
{
    std::lock_guard lock(mutex_);
    const auto found = seen_.find({address, port});
    return found == seen_.end() ? 0 : found->second;
}

void WirePeer::send(std::vector<std::uint8_t> frame)
{
    api_.fromWire(adapter_, frame);
}

void WirePeer::onFrame(const std::vector<std::uint8_t> &frame)
{
    if (frame.size() < 14)
        return;
    const std::uint16_t type = packet::read_be16(frame.data() + 12);
    if (type == 0x0806 && frame.size() >= 42) {
        const std::uint8_t *arp = frame.data() + 14;
        std::array<std::uint8_t, 4> target;
        std::memcpy(target.data(), arp + 24, 4);
        if (packet::read_be16(arp + 6) != 1 || target == host_)
            return;
        std::vector<std::uint8_t> reply(42);
        std::memcpy(reply.data(), frame.data() + 6, 6);
        std::memcpy(reply.data() + 6, Mac.data(), 6);
        reply[12] = 0x08;
        reply[13] = 0x06;
        std::uint8_t *answer = reply.data() + 14;
        std::memcpy(answer, arp, 6); // hardware and protocol types and lengths
        answer[6] = 0;
        answer[7] = 2;
        std::memcpy(answer + 8, Mac.data(), 6);
        std::memcpy(answer + 14, target.data(), 4);
        std::memcpy(answer + 18, arp + 8, 10); // the asker's MAC and address
        send(std::move(reply));
        return;
    }
    if (type == 0x86DD && frame.size() >= 14 + 40 + 24) {
        const std::uint8_t *ip = frame.data() + 14;
        const std::uint8_t *icmp = ip + 40;
        if (ip[6] != 58 || icmp[0] != 135)
            return;
        static const std::uint8_t unspecified[16] = {};
        if (std::memcmp(ip + 8, unspecified, 16) == 0)
            return; // duplicate address detection: nobody answers
        // A neighbour advertisement of the wire's MAC for the target asked for.
        std::vector<std::uint8_t> reply(14 + 40 + 32);
        std::memcpy(reply.data(), frame.data() + 6, 6);
        std::memcpy(reply.data() + 6, Mac.data(), 6);
        reply[12] = 0x86;
        reply[13] = 0xDD;
        std::uint8_t *out = reply.data() + 14;
        out[0] = 0x60;
        packet::write_be16(out + 4, 32);
        out[6] = 58;
        out[7] = 255;
        std::memcpy(out + 8, icmp + 8, 16);
        std::memcpy(out + 24, ip + 8, 16);
        std::uint8_t *advert = out + 40;
        advert[0] = 136;
        advert[4] = 0x60; // solicited, override
        std::memcpy(advert + 8, icmp + 8, 16);
        advert[24] = 2; // target link-layer address
        advert[25] = 1;
        std::memcpy(advert + 26, Mac.data(), 6);
        const std::uint16_t checksum =
            internet_checksum32(advert, 32, ipv6_pseudo_header_sum(out + 8, out + 24, 58, 32));
        packet::store_checksum(advert + 2, checksum);
        send(std::move(reply));
        return;
    }
    if (type != 0x0800 || frame.size() < 34)
        return;
    const std::uint8_t *ip = frame.data() + 14;
    const std::size_t header = static_cast<std::size_t>(ipv4_header_length(ip));
    const std::size_t total = ipv4_total_length(ip);
    if (header < 20 || total < header || 14 + total > frame.size())
        return;
    std::array<std::uint8_t, 4> destination;
    std::memcpy(destination.data(), ip + 16, 4);
    std::uint16_t port = 0;
    const bool transport = (ip[9] == 6 || ip[9] == 17) && total >= header + 8 && !ipv4_is_fragment(ip);
    if (transport)
        port = packet::read_be16(ip + header + 2);
    {
        std::lock_guard lock(mutex_);
        ++seen_[{destination, port}];
    }
    if (!transport || ip[9] != 17)
        return;
    const std::uint8_t *udp = ip + header;
    const std::vector<std::uint8_t> payload(udp + 8, frame.data() + 14 + total);
    if (destination == resolver_ && port == 53 && payload.size() > 12) {
        // The question's name, then one A answer for it when the table knows it.
        std::string name;
        std::size_t p = 12;
        while (p < payload.size() && payload[p] != 0) {
            const std::size_t label = payload[p];
            if (p + 1 + label > payload.size())
                return;
            if (!name.empty())
                name += '.';
            name.append(reinterpret_cast<const char *>(payload.data() + p + 1), label);
            p += 1 + label;
        }
        if (p + 5 > payload.size())
            return;
        std::vector<std::uint8_t> answer(payload.begin(), payload.begin() + static_cast<long>(p + 5));
        answer[2] = 0x81;
        answer[3] = 0x80;
        std::optional<std::array<std::uint8_t, 4>> address;
        {
            std::lock_guard lock(mutex_);
            const auto found = names_.find(name);
            if (found != names_.end())
                address = found->second;
        }
        if (address) {
            answer[7] = 1;
            answer.insert(answer.end(), {0xC0, 0x0C, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4});
            answer.insert(answer.end(), address->begin(), address->end());
        } else {
            answer[3] = 0x83;
        }
        send(udpReply(ip, udp, answer));
        return;
    }
    bool server = false;
    {
        std::lock_guard lock(mutex_);
        for (const auto &[address, serverPort] : servers_)
            server = server || (address == destination && serverPort == port);
    }
    if (server) {
        std::vector<std::uint8_t> reply{'s', 'e', 'r', 'v', 'e', 'r', ':'};
        reply.insert(reply.end(), payload.begin(), payload.end());
        send(udpReply(ip, udp, reply));
    }
}

std::vector<std::uint8_t> WirePeer::udpReply(const std::uint8_t *ip, const std::uint8_t *udp,
                                             const std::vector<std::uint8_t> &payload)
{
    std::vector<std::uint8_t> frame(14 + 20 + 8 + payload.size());
    const std::uint8_t *question = ip - 14;
    std::memcpy(frame.data(), question + 6, 6);
    std::memcpy(frame.data() + 6, Mac.data(), 6);
    frame[12] = 0x08;
    frame[13] = 0x00;
    std::uint8_t *out = frame.data() + 14;
    out[0] = 0x45;
    packet::write_be16(out + 2, static_cast<std::uint16_t>(28 + payload.size()));
    out[8] = 64;
    out[9] = 17;
    std::memcpy(out + 12, ip + 16, 4);
    std::memcpy(out + 16, ip + 12, 4);
    std::uint8_t *reply = out + 20;
    std::memcpy(reply, udp + 2, 2);
    std::memcpy(reply + 2, udp, 2);
    packet::write_be16(reply + 4, static_cast<std::uint16_t>(8 + payload.size()));
    std::memcpy(reply + 8, payload.data(), payload.size());
    ipv4_update_header_checksum(out);
    ipv4_update_udp_checksum(out, reply);
    return frame;
}
