#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <string>

#include <sys/socket.h>

struct IpHeaderView;
namespace platform::nf {
struct TcpConnInfo;
struct UdpConnInfo;
} // namespace platform::nf

// "ICMP", "TCP", "UDP", or "?" for any other protocol number.
const char *protocol_name(std::uint8_t protocol);

// The identity of one flow, always told from the local end (src) to the remote end (dst),
// whichever way the packet it was built from travelled. Plain data, built for every packet.
struct ConnectionInfo {
    std::uint8_t protocol = 0;
    boost::asio::ip::address src_address;
    boost::asio::ip::address dst_address;
    std::uint16_t src_port = 0; // host byte order
    std::uint16_t dst_port = 0;
    std::uint16_t src_port_net = 0; // the same ports in network byte order
    std::uint16_t dst_port_net = 0;
    // The IPv4 form of an IPv4-mapped IPv6 destination; 0.0.0.0 otherwise.
    boost::asio::ip::address dst_address_v4;

    ConnectionInfo() = default;
    ConnectionInfo(std::uint8_t protocol, std::uint16_t src_port, std::uint16_t dst_port,
                   const boost::asio::ip::address &src_address, const boost::asio::ip::address &dst_address);

    // direction 1: a sent packet (its source is the local end); anything else: a received one.
    static ConnectionInfo from_tcp_packet(int direction, const IpHeaderView &ip, const std::uint8_t *tcp);
    static ConnectionInfo from_udp_packet(int direction, const IpHeaderView &ip, const std::uint8_t *udp);
    // family AF_INET reads two sockaddr_in, any other family two sockaddr_in6 (scope 0).
    static ConnectionInfo from_sockaddrs(int family, std::uint8_t protocol, const sockaddr *local,
                                         const sockaddr *remote);

    // From the NetFilter SDK's 28-byte socket addresses: SDK family 2 reads IPv4 ones, any
    // other value IPv6 ones (scope 0). A null local or remote address leaves that side unset.
    static ConnectionInfo from_nf_sockaddrs(std::uint16_t nf_family, std::uint8_t protocol, const std::uint8_t *local,
                                            const std::uint8_t *remote);
    static ConnectionInfo from_nf_tcp_conn_info(const platform::nf::TcpConnInfo &info);
    // The socket's local end only.
    static ConnectionInfo from_nf_udp_conn_info(const platform::nf::UdpConnInfo &info);

    void normalize_destination();
    // "[UDP] 192.168.1.10:50000 -> 203.0.113.5:6250".
    std::string to_string() const;
};
