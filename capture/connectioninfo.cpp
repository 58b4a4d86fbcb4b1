/*
 * Builds the local-to-remote identity of a flow from packet headers, system socket addresses or
 * NetFilter SDK structures. Each source has its own reader for addresses and ports, but they all
 * fill the ports in both byte orders and finish with normalize_destination. That last step keeps
 * dst_address_v4 in agreement with dst_address, so code that assigns dst_address later has to call
 * it again. No builder keeps state between calls.
 */
#include "connectioninfo.h"

#include "capture/addressconversions.h"
#include "capture/ipheaderview.h"
#include "platform/nfapi.h"

#include <boost/format.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cstring>

const char *protocol_name(std::uint8_t protocol)
{
    switch (protocol) {
    case 1: return "ICMP";
    case 6: return "TCP";
    case 17: return "UDP";
    default: return "?";
    }
}

// Takes the ports in host order and derives the network-order copies: 6250 is 0x186A and is stored
// as the bytes 18 6A.
ConnectionInfo::ConnectionInfo(std::uint8_t protocol, std::uint16_t src_port, std::uint16_t dst_port,
                               const boost::asio::ip::address &src_address, const boost::asio::ip::address &dst_address)
    : protocol(protocol), src_address(src_address), dst_address(dst_address), src_port(src_port), dst_port(dst_port),
      src_port_net(htons(src_port)), dst_port_net(htons(dst_port))
{
    normalize_destination();
}

namespace {

// Serves TCP and UDP alike, since both headers start with a two-byte source port followed by a
// two-byte destination port. The caller must pass at least four readable bytes in ports.
ConnectionInfo from_packet(std::uint8_t protocol, int direction, const IpHeaderView &ip, const std::uint8_t *ports)
{
    ConnectionInfo info;
    info.protocol = protocol;
    const auto source = packet_ip_address(ip, 1);
    const auto destination = packet_ip_address(ip, 0);
    std::uint16_t sourcePort, destinationPort;
    // Copied rather than read through a cast, because a header inside a packet may lie at an odd
    // address. The values stay in network order until ntohs below.
    std::memcpy(&sourcePort, ports, 2);
    std::memcpy(&destinationPort, ports + 2, 2);
    if (direction == 1) {
        info.src_address = source;
        info.dst_address = destination;
        info.src_port_net = sourcePort;
        info.dst_port_net = destinationPort;
    } else {
        info.src_address = destination;
        info.dst_address = source;
        info.src_port_net = destinationPort;
        info.dst_port_net = sourcePort;
    }
    info.src_port = ntohs(info.src_port_net);
    info.dst_port = ntohs(info.dst_port_net);
    info.normalize_destination();
    return info;
}

} // namespace

ConnectionInfo ConnectionInfo::from_tcp_packet(int direction, const IpHeaderView &ip, const std::uint8_t *tcp)
{
    return from_packet(6, direction, ip, tcp);
}

ConnectionInfo ConnectionInfo::from_udp_packet(int direction, const IpHeaderView &ip, const std::uint8_t *udp)
{
    return from_packet(17, direction, ip, udp);
}

ConnectionInfo ConnectionInfo::from_sockaddrs(int family, std::uint8_t protocol, const sockaddr *local,
                                              const sockaddr *remote)
{
    // Both pointers must be non-null and cover a whole sockaddr_in or sockaddr_in6, as the full
    // structure is copied. The family argument decides the layout; the family field inside the
    // address is not consulted.
    const auto endpoint = [family](const sockaddr *address, std::uint16_t &portNet) -> boost::asio::ip::address {
        if (family == AF_INET) {
            sockaddr_in in;
            std::memcpy(&in, address, sizeof in);
            portNet = in.sin_port;
            boost::asio::ip::address_v4::bytes_type bytes;
            std::memcpy(bytes.data(), &in.sin_addr, 4);
            return boost::asio::ip::address_v4(bytes);
        }
        sockaddr_in6 in6;
        std::memcpy(&in6, address, sizeof in6);
        portNet = in6.sin6_port;
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), in6.sin6_addr.s6_addr, 16);
        // asio compares scope ids too, so with scope 0 an address taken from a socket equals the
        // same address taken from a packet.
        return boost::asio::ip::address_v6(bytes, 0);
    };
    ConnectionInfo info;
    info.protocol = protocol;
    info.src_address = endpoint(local, info.src_port_net);
    info.dst_address = endpoint(remote, info.dst_port_net);
    info.src_port = ntohs(info.src_port_net);
    info.dst_port = ntohs(info.dst_port_net);
    info.normalize_destination();
    return info;
}

void ConnectionInfo::normalize_destination()
{
    dst_address_v4 = boost::asio::ip::address_v4();
    if (dst_address.is_v6() && dst_address.to_v6().is_v4_mapped())
        dst_address_v4 = boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, dst_address.to_v6());
}

std::string ConnectionInfo::to_string() const
{
    return (boost::format("[%1%] %2%:%3% -> %4%:%5%") % protocol_name(protocol) % src_address.to_string() % src_port
            % dst_address.to_string() % dst_port)
        .str();
}

ConnectionInfo ConnectionInfo::from_nf_sockaddrs(std::uint16_t nf_family, std::uint8_t protocol,
                                                 const std::uint8_t *local, const std::uint8_t *remote)
{
    // Reads the raw bytes by offset: the port at 2, an IPv4 address at 4, an IPv6 address at 8
    // after the flow information. The family is compared with the SDK's own constant rather than
    // the system's AF_INET.
    const auto endpoint = [nf_family](const std::uint8_t *address, std::uint16_t &portNet) {
        std::memcpy(&portNet, address + 2, 2);
        if (nf_family == platform::nf::AfInet) {
            boost::asio::ip::address_v4::bytes_type bytes;
            std::memcpy(bytes.data(), address + 4, 4);
            return boost::asio::ip::address(boost::asio::ip::address_v4(bytes));
        }
        boost::asio::ip::address_v6::bytes_type bytes;
        std::memcpy(bytes.data(), address + 8, 16);
        return boost::asio::ip::address(boost::asio::ip::address_v6(bytes));
    };
    ConnectionInfo info;
    info.protocol = protocol;
    // A side that is skipped keeps port 0 and asio's default address, the IPv4 0.0.0.0.
    if (local)
        info.src_address = endpoint(local, info.src_port_net);
    if (remote)
        info.dst_address = endpoint(remote, info.dst_port_net);
    info.src_port = ntohs(info.src_port_net);
    info.dst_port = ntohs(info.dst_port_net);
    info.normalize_destination();
    return info;
}

ConnectionInfo ConnectionInfo::from_nf_tcp_conn_info(const platform::nf::TcpConnInfo &info)
{
    return from_nf_sockaddrs(info.ipFamily, 6, info.localAddress.bytes.data(), info.remoteAddress.bytes.data());
}

ConnectionInfo ConnectionInfo::from_nf_udp_conn_info(const platform::nf::UdpConnInfo &info)
{
    // The default remote address already suits an IPv4 socket, so just the other families are
    // changed below.
    ConnectionInfo connection = from_nf_sockaddrs(info.ipFamily, 17, info.localAddress.bytes.data(), nullptr);
    // A socket has no remote end yet: the unspecified address of its own family, so that the
    // rules' IP-version test sees an IPv6 socket as IPv6.
    if (info.ipFamily != platform::nf::AfInet) {
        connection.dst_address = boost::asio::ip::address_v6();
        connection.normalize_destination();
    }
    return connection;
}
