#pragma once

// Whose socket a connection to a bridge on this machine reached. Any local user may listen on a
// loopback port, also on one a bridge had before the local services restarted: a connection
// goes on only when the listener is this user's or the local services'.

#include "records.h"

#include <boost/asio/ip/tcp.hpp>

#include <optional>
#include <string>
#include <vector>

namespace didezerura::detail {

// Empty when `socket`, connected, reached a bridge off this machine or a listener of this user
// or of the user whose listener serves one of the loopback web-service addresses `services`;
// else what is wrong, in words for the log.
std::optional<std::string> bridge_peer_problem(const boost::asio::ip::tcp::socket &socket,
                                               const std::vector<WebServiceEndpoint> &services);

} // namespace didezerura::detail
