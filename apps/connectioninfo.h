#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <string>

// The identity of one flow, always told from the local end (source) to the remote end
// (destination). Plain data: built on the stack for every packet the program inspects.
struct ConnectionInfo {
    std::uint8_t protocol = 0; // 1 ICMP, 6 TCP, 17 UDP
    boost::asio::ip::address src_address;
    boost::asio::ip::address dst_address;
    std::uint16_t src_port = 0; // host byte order
    std::uint16_t dst_port = 0;
    std::uint16_t src_port_net = 0; // the same ports in network byte order
    std::uint16_t dst_port_net = 0;
    // The IPv4 form of dst_address when that is an IPv4-mapped IPv6 address, else 0.0.0.0.
    boost::asio::ip::address dst_address_v4;

    ConnectionInfo() = default;
    // Ports in host byte order; addresses copied whole, scope id included.
    ConnectionInfo(std::uint8_t protocol, std::uint16_t src_port, std::uint16_t dst_port,
                   const boost::asio::ip::address &src_address, const boost::asio::ip::address &dst_address);

    void normalize_destination();
    // "[UDP] 192.168.1.10:50000 -> 203.0.113.5:6250"
    std::string to_string() const;
};

// "ICMP", "TCP", "UDP", or "?" for any other number.
const char *protocol_name(std::uint8_t protocol);
