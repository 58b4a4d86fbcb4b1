#pragma once

// Whose socket a connection to a bridge on this machine reached. Any local user may listen on a
// loopback port, also on one a bridge had before the local services restarted, and on the
// services' own port while they are away: a connection goes on only when the listener is this
// user's or that of the process that last proved to be the local services.

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <optional>
#include <string>

namespace didezerura::detail {

bool is_loopback(const boost::asio::ip::address &address);

// `socket`, connected to the web service on this machine, completed a TLS handshake in which
// the service showed a certificate this engine trusts: the user of the socket that answered is
// the local services' from now on.
void web_service_verified(const boost::asio::ip::tcp::socket &socket);

// Empty when `socket`, connected, reached a bridge off this machine or a listener of this user
// or of the user web_service_verified last saw; else what is wrong, in words for the log.
std::optional<std::string> bridge_peer_problem(const boost::asio::ip::tcp::socket &socket);

} // namespace didezerura::detail
