#pragma once

#include <cstdint>
#include <string>

struct IpHeaderView;

// One debug line describing a TCP segment or UDP datagram; only to be called while the log
// exists. Without a transport header the line shows the IP header alone.
void log_tcp_frame(const std::string &label, const IpHeaderView &view, const std::uint8_t *tcp);
void log_udp_frame(const std::string &label, const IpHeaderView &view, const std::uint8_t *udp);
