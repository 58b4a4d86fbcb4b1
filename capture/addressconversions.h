#pragma once

#include <QHostAddress>

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <string>
#include <utility>

#include <sys/socket.h>

struct IpHeaderView;

// The packet's source (which == 1) or destination (anything else) address; IPv6 with scope 0.
// A view without a header gives 0.0.0.0.
boost::asio::ip::address packet_ip_address(const IpHeaderView &view, int which);

// A Qt address as an asio address and whether that worked; the error text, when asked for,
// says why not. A null address gives 0.0.0.0.
std::pair<boost::asio::ip::address, bool> to_ipv4(const QHostAddress &address, std::string *error = nullptr);

// A null QHostAddress for anything but IPv4 and IPv6.
QHostAddress to_qhost_address(const boost::asio::ip::address &address);

// Fills family and address of a socket address (sockaddr_in or sockaddr_in6 inside the
// storage; IPv6 with scope 0); port and flow information stay as the caller set them.
bool qhost_to_sockaddr(const QHostAddress &address, sockaddr_storage &socketAddress);

// Dotted text of an IPv4 address given in host byte order.
std::string ipv4_to_string(std::uint32_t address);
// The same for an address in network byte order.
std::string ipv4_net_to_string(std::uint32_t address);
